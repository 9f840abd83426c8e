#pragma once
#include <optional>
#include <string>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"
#include "progression/QuestCatalog.h"

namespace vellora {

// One active quest of a world. The catalog values are written to the save but
// come from the catalog again on load. Its derived members come with the quests.
class QuestModel {
public:
    // Copies the catalog row and starts the quest at the current server time.
    explicit QuestModel(int id);

    // Fields: copies of the catalog row.
    QuestCatalog::Type Type{};
    double TargetValue = 0.0;
    int AffectsID = 0;
    std::optional<std::string> BoxReward;
    // Properties.
    int ID = 0;
    double ReachedValue = 0.0;
    engine::DateTime TimeStarted;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Type", self.Type, SaveMemberKind::Field);
        v("TargetValue", self.TargetValue, SaveMemberKind::Field);
        v("AffectsID", self.AffectsID, SaveMemberKind::Field);
        v("BoxReward", self.BoxReward, SaveMemberKind::Field);
        v("ID", self.ID, SaveMemberKind::Property);
        v("ReachedValue", self.ReachedValue, SaveMemberKind::Coin);
        v("TimeStarted", self.TimeStarted, SaveMemberKind::Property);
    }
};

} // namespace vellora
