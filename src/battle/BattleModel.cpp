/*
 * Adds up one power value over the assigned champions by looking their ids up among the owned
 * ones.
 */
#include "battle/BattleModel.h"

#include "core/GameData.h"

namespace vellora {

// Power is a pointer to a ChampionModel method, so the three totals share one loop; an empty team
// gives 0.
template <class Power>
double BattleModel::SumOverTeam(Power power) const {
    const auto& owned = GameData::Champions();
    double sum = 0.0;
    for (const auto& [position, id] : AssignedChampions)
        if (const auto it = owned.find(id); id != 0 && it != owned.end()) sum += (it->second.*power)();
    return sum;
}

double BattleModel::TotalAttackPower() const { return SumOverTeam(&ChampionModel::AttackPower); }
double BattleModel::TotalDefensePower() const { return SumOverTeam(&ChampionModel::DefensePower); }
double BattleModel::TotalPowerScore() const { return SumOverTeam(&ChampionModel::PowerScore); }

} // namespace vellora
