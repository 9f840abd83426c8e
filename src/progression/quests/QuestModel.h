#pragma once
#include <optional>
#include <string>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {

// One active quest of a world. The catalog values are written to the save but
// come from the catalog again on load.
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

    // Derived, not saved.
    // Share of the target reached, at most 1; 1 for a target of 0 or less.
    float Progress() const;
    bool Done() const { return ReachedValue >= TargetValue; }
    // A start time from a clock that was set (2020 or later).
    bool TimeStartedIsValid() const;
    std::string Description() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Type", self.Type, SaveMemberKind::Field, SaveMerge::Special);
        v("TargetValue", self.TargetValue, SaveMemberKind::Field, SaveMerge::Kept);
        v("AffectsID", self.AffectsID, SaveMemberKind::Field, SaveMerge::Kept);
        v("BoxReward", self.BoxReward, SaveMemberKind::Field, SaveMerge::Kept);
        v("ID", self.ID, SaveMemberKind::Property, SaveMerge::Special);
        v("ReachedValue", self.ReachedValue, SaveMemberKind::Coin, SaveMerge::Read);
        v("TimeStarted", self.TimeStarted, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
