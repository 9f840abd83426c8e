#pragma once
#include <map>

#include "core/save/SaveMemberKind.h"

namespace vellora {

// Battle progress of one play mode: the next battle and the champion team.
class BattleModel {
public:
    // Team position (1 to n) -> champion id; 0 marks an empty position.
    using AssignmentMap = std::map<int, int>;

    int MaxBattleID = 1; // the next battle to fight
    AssignmentMap AssignedChampions;

    // Derived, not saved.
    int NextBattleID() const { return MaxBattleID; }
    int CompletedBattleID() const { return MaxBattleID - 1; }
    // Over the assigned champions the current play mode owns; empty
    // positions and ids not owned are skipped.
    double TotalAttackPower() const;
    double TotalDefensePower() const;
    double TotalPowerScore() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("MaxBattleID", self.MaxBattleID, SaveMemberKind::Property, SaveMerge::Read);
        v("AssignedChampions", self.AssignedChampions, SaveMemberKind::Property, SaveMerge::Read);
    }

private:
    template <class Power>
    double SumOverTeam(Power power) const;
};

} // namespace vellora
