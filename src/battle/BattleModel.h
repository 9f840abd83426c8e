#pragma once
#include <map>

#include "core/save/SaveMemberKind.h"

namespace vellora {

// Battle progress of one play mode. Its derived members come with the battle.
class BattleModel {
public:
    // Map as the battle code fills it; its order is not key order by construction.
    using AssignmentMap = std::map<int, int>;

    int MaxBattleID = 1; // the next battle to fight
    AssignmentMap AssignedChampions;

    // Derived, not saved.
    int CompletedBattleID() const { return MaxBattleID - 1; }

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("MaxBattleID", self.MaxBattleID, SaveMemberKind::Property, SaveMerge::Read);
        v("AssignedChampions", self.AssignedChampions, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
