#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/CharacterBattleHandler.h"

namespace vellora {
namespace engine {
class Sprite;
} // namespace engine
class ChampionModel;

// The arena of a battle. Its figures come with the arena; until then each
// call is noted here in call order, which is what tests read.
class BattleBackgroundUI : public engine::Component {
public:
    using Side = CharacterBattleHandler::Type;

    std::vector<std::string> calls;

    // The champion on a team position holding the product; none clears it.
    void SetChampion(int pos, const ChampionModel* champion, const engine::Sprite* product);
    void SetHealth(Side team, int pos, double newHealth, double maxHealth);
    void OwnAttack(int pos, int target);
    void EnemyAttack(int pos, int target);
    void Cheer(Side team, int pos);
};

} // namespace vellora
