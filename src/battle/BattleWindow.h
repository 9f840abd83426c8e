#pragma once
#include <optional>

#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {

// The running battle. The champion manager fills its grid with one battle
// card per owned champion. Its buttons, texts and bars come with the window;
// until then it keeps the fight state and the health totals it was told.
class BattleWindow : public WindowBase, public engine::SingleInstance<BattleWindow> {
public:
    struct Health {
        double current = 0.0;
        double max = 0.0;
    };

    engine::Ref<engine::GameObject> championCardGrid;
    std::optional<BattleManager::State> shownState;
    std::optional<Health> ownHealth;
    std::optional<Health> enemyHealth;

    // Destroys every card of the grid.
    void ChampionGridReset() {
        if (championCardGrid) championCardGrid->DestroyChildren();
    }
    // The buttons and panels for a fight state.
    void UpdateUI(BattleManager::State handlerState) { shownState = handlerState; }
    // Timed steps the caller starts: one side's health display, after
    // BattleCatalog::fightAnimationDelay when delayed.
    engine::Routine UpdateOwnHealth(double currentHealth, double maxHealth, bool animated, bool delayed);
    engine::Routine UpdateEnemyHealth(double currentHealth, double maxHealth, bool animated, bool delayed);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    static engine::Routine ShowHealth(engine::Ref<BattleWindow> window, bool own, Health health, bool delayed);
};

} // namespace vellora
