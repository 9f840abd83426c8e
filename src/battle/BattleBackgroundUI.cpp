#include "battle/BattleBackgroundUI.h"

#include "champions/ChampionModel.h"
#include "core/save/DoubleStringConverter.h"

namespace vellora {
namespace {
std::string SideName(BattleBackgroundUI::Side side) {
    switch (side) {
    case BattleBackgroundUI::Side::Champion: return "Champion";
    case BattleBackgroundUI::Side::Enemy: return "Enemy";
    case BattleBackgroundUI::Side::None: break;
    }
    return "None";
}
} // namespace

void BattleBackgroundUI::SetChampion(int pos, const ChampionModel* champion, const engine::Sprite*) {
    calls.push_back("SetChampion " + std::to_string(pos) + " " + (champion ? std::to_string(champion->ID) : "none"));
}

void BattleBackgroundUI::SetHealth(Side team, int pos, double newHealth, double maxHealth) {
    calls.push_back("SetHealth " + SideName(team) + " " + std::to_string(pos) + " " +
                    DoubleStringConverter::ToText(newHealth) + "/" + DoubleStringConverter::ToText(maxHealth));
}

void BattleBackgroundUI::OwnAttack(int pos, int target) {
    calls.push_back("OwnAttack " + std::to_string(pos) + " " + std::to_string(target));
}

void BattleBackgroundUI::EnemyAttack(int pos, int target) {
    calls.push_back("EnemyAttack " + std::to_string(pos) + " " + std::to_string(target));
}

void BattleBackgroundUI::Cheer(Side team, int pos) {
    calls.push_back("Cheer " + SideName(team) + " " + std::to_string(pos));
}

} // namespace vellora
