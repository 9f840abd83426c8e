#pragma once
#include <string>

#include "core/save/SaveMemberKind.h"
#include "production/boosts/BoostCatalog.h"

namespace vellora {

// One owned boost. The definition fields are copied from the catalog; an id
// the catalog lacks keeps the zero definition and has no effect.
class BoostModel {
public:
    BoostModel(std::string id, int worldID, float timeRemainingS);

    // Fields.
    BoostCatalog::Type Type = BoostCatalog::Type::Ad;
    BoostCatalog::Target Target = BoostCatalog::Target::Undefined;
    float Factor = 0.0f;
    int MaxTimeS = 0;
    // Properties.
    std::string ID;
    int WorldID = 0; // 0 would mean every world
    float TimeRemainingS = 0.0f;

    bool Infinite() const { return MaxTimeS == 0; }
    bool Temporary() const { return MaxTimeS > 0; }
    bool Active() const { return Infinite() || TimeRemainingS > 0.0f; }

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("Type", self.Type, SaveMemberKind::Field, SaveMerge::Kept);
        v("Target", self.Target, SaveMemberKind::Field, SaveMerge::Kept);
        v("Factor", self.Factor, SaveMemberKind::Field, SaveMerge::Kept);
        v("MaxTimeS", self.MaxTimeS, SaveMemberKind::Field, SaveMerge::Kept);
        v("ID", self.ID, SaveMemberKind::Property, SaveMerge::Special);
        v("WorldID", self.WorldID, SaveMemberKind::Property, SaveMerge::Special);
        v("TimeRemainingS", self.TimeRemainingS, SaveMemberKind::Property, SaveMerge::Special);
    }
};

} // namespace vellora
