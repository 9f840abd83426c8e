#pragma once
#include <map>
#include <vector>

#include "engine/render/ScrollPlane.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/characters/CharacterBattleHandler.h"

namespace vellora {
namespace engine {
class Sprite;
} // namespace engine
class BattleBackgroundVisualConfigHelper;
class CharacterHandler;
class ChampionModel;

// One arena: its layouts (one per battle of its map) and the pooled
// characters standing on them, the champions on the left facing right, the
// enemies on the right facing left. The fight plays its throws, health
// bars and cheers here.
//
//   arena->Init();                                  // the next battle's enemies and team
//   arena->SetChampion(2, &champion, product.icon);
//   arena->OwnAttack(2, 1);
class BattleBackgroundUI : public engine::Component {
public:
    using Side = CharacterBattleHandler::Type;

    static constexpr float bossScale = 1.5f;

    std::vector<engine::Ref<BattleBackgroundVisualConfigHelper>> visualBattleConfigs;
    std::map<int, engine::Ref<CharacterHandler>> enemies;
    std::map<int, engine::Ref<CharacterHandler>> champions;

    // The layout of the next battle (the first, logged, when it has none);
    // null without layouts.
    BattleBackgroundVisualConfigHelper* CurrentVisualBattleConfig() const;
    engine::ScrollPlane* ScrollPlane() const;

    // Shows the current layout with the next battle's enemies and the team.
    void Init();
    // Every character back to the pool.
    void ResetCharacters();
    // The champion on a team position holding the product; none clears it.
    // (Virtual so that the fight's calls can be recorded.)
    virtual void SetChampion(int pos, const ChampionModel* champion, const engine::Sprite* product);
    // After the animation delay.
    virtual void SetHealth(Side team, int pos, double newHealth, double maxHealth);
    virtual void Cheer(Side team, int pos);
    virtual void OwnAttack(int pos, int target);
    virtual void EnemyAttack(int pos, int target);

    CharacterBattleHandler* OwnTeamHandler(int position) const;
    CharacterBattleHandler* EnemyHandler(int position) const;
    // Loads the enemies again when any stands off its point.
    void CheckPositions();

private:
    void LoadEnemies();
    void LoadChampions();
    CharacterBattleHandler* HandlerOn(Side team, int pos) const;
};

} // namespace vellora
