#pragma once
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class LoadingBarFillHelper;
class RisingNumbers;

// The panels over the arena: both sides' health, attack and product, the
// champion cards (one per owned champion, filled by the champion manager)
// with their sort button, and the fight button, which follows the fight.
// Its close leaves the arena through the battle view.
class BattleWindow : public WindowBase, public engine::SingleInstance<BattleWindow> {
public:
    engine::Ref<RisingNumbers> ownHealthText;
    engine::Ref<RisingNumbers> enemyHealthText;
    engine::Ref<LoadingBarFillHelper> ownHealthBar;
    engine::Ref<LoadingBarFillHelper> enemyHealthBar;
    engine::Ref<engine::Text> ownAttackPower;
    engine::Ref<engine::Text> enemyAttackPower;
    engine::Ref<engine::Image> ownProductIcon;
    engine::Ref<engine::Image> enemyProductIcon;
    engine::Ref<engine::Text> ownProductPower;
    engine::Ref<engine::Text> enemyProductPower;
    engine::Ref<engine::GameObject> lowerPanel;
    engine::Ref<engine::Button> battleButton;
    engine::Ref<engine::Text> battleButtonText;
    engine::Ref<engine::GameObject> championCardGrid;
    engine::Ref<engine::GameObject> scrollClickStopPanel;
    engine::Ref<engine::GameObject> sortButton;

    static constexpr float barFillTime = 0.45f;

    void Open() override;
    // Back to the battle map, whose switch hides the window.
    void Close() override;
    void BaseClose() { WindowBase::Close(); }
    // Buttons, panels and the team figures for a fight state.
    void UpdateUI(BattleManager::State handlerState);
    // Timed steps the caller starts: one side's health, after
    // BattleCatalog::fightAnimationDelay when delayed.
    engine::Routine UpdateOwnHealth(double currentHealth, double maxHealth, bool animated, bool delayed);
    engine::Routine UpdateEnemyHealth(double currentHealth, double maxHealth, bool animated, bool delayed);
    void StartBattleButtonClick();
    // Destroys every card of the grid.
    void ChampionGridReset() {
        if (championCardGrid) championCardGrid->DestroyChildren();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    static engine::Routine ShowHealth(engine::Ref<RisingNumbers> text, engine::Ref<LoadingBarFillHelper> bar,
                                      double currentHealth, double maxHealth, bool animated, bool delayed);
    static void ApplyHealth(RisingNumbers* text, LoadingBarFillHelper* bar, double currentHealth, double maxHealth,
                            bool animated);
};

} // namespace vellora
