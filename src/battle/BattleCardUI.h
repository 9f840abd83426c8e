#pragma once
#include <optional>

#include "battle/BattleCatalog.h"
#include "battle/BattleManager.h"
#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ChampionCardRarityBackgroundUI;
class ChampionCardRarityBadgeUI;
class EnemyCardPortraitUI;

// A small battle card: a champion's, whose tap puts it into the battle team
// or takes it out, or an enemy's with its portrait, the boss mark and the
// dead mark.
//
//   card->Init(champion);                                  // the team grid
//   card->Init(BattleCatalog::battleEnemies().at(6), false, true); // the boss
class BattleCardUI : public engine::Component {
public:
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Image> championIcon;
    engine::Ref<EnemyCardPortraitUI> enemyCardIcon;
    engine::Ref<ChampionCardRarityBadgeUI> rarityBadgeUI;
    engine::Ref<ChampionCardRarityBackgroundUI> rarityBackgroundUI;
    engine::Ref<engine::Image> chinBackground;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> defenseText;
    engine::Ref<engine::GameObject> assignedPanel;
    engine::Ref<engine::Text> assignedAtText;
    engine::Ref<engine::GameObject> deadPanel;

    // Absent on enemy cards.
    std::optional<ChampionModel> champion;

    // The card object is named "BattleCard_<id>", so a tap can name it.
    void Init(const ChampionModel& record);
    void Init(const BattleCatalog::BattleEnemyConfig& enemy, bool isDead, bool isBoss);
    // Init again with the card's champion as the player now owns it.
    void UpdateChampion();

    // The grid rebuilt with one "BattleCardPrefab" per enemy of the battle in
    // position order, the boss marked, and with a fight given those at 0
    // health or less marked dead.
    static void FillEnemyGrid(engine::GameObject* grid, const BattleCatalog::BattleConfig& battle,
                              const BattleManager::FightTeam* fight);
};

} // namespace vellora
