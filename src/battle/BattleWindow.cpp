#include "battle/BattleWindow.h"

#include "battle/BattleCatalog.h"

namespace vellora {

engine::Routine BattleWindow::UpdateOwnHealth(double currentHealth, double maxHealth, bool, bool delayed) {
    return ShowHealth(engine::Ref<BattleWindow>(this), true, {currentHealth, maxHealth}, delayed);
}

engine::Routine BattleWindow::UpdateEnemyHealth(double currentHealth, double maxHealth, bool, bool delayed) {
    return ShowHealth(engine::Ref<BattleWindow>(this), false, {currentHealth, maxHealth}, delayed);
}

engine::Routine BattleWindow::ShowHealth(engine::Ref<BattleWindow> window, bool own, Health health, bool delayed) {
    if (delayed) co_await engine::WaitSeconds{BattleCatalog::fightAnimationDelay};
    if (!window) co_return;
    (own ? window->ownHealth : window->enemyHealth) = health;
}

} // namespace vellora
