/*
 * Shows the outcome of the fight that BattleManager has just finished and leads out of it. Open
 * reads the battle and the enemies' remaining health from the manager, and the won button hands
 * control back through ProcessWin.
 */
#include "battle/BattleFinishedWindow.h"

#include "battle/BattleCardUI.h"
#include "battle/BattleManager.h"
#include "battle/BattleWindow.h"
#include "champions/items/ItemCatalog.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

void BattleFinishedWindow::Open(State state) {
    const BattleManager* manager = BattleManager::instance.get();
    // Still the battle just fought, because MaxBattleID moves on only in ProcessWin, after this
    // window is shown.
    const BattleCatalog::BattleConfig* battle = manager ? manager->NextBattle() : nullptr;
    if (battle) {
        BattleCardUI::FillEnemyGrid(championGrid.get(), *battle,
                                    manager->CurrentEnemy ? &*manager->CurrentEnemy : nullptr);
        if (rewardIcon) rewardIcon->sprite = ItemCatalog::GetSpriteForItem(battle->Reward.first, true);
        if (rewardAmount) rewardAmount->text = "x" + NumberFormat::NoDecimals(battle->Reward.second);
    }
    if (wonPanel) wonPanel->SetActive(state == State::Won);
    if (lostPanel) lostPanel->SetActive(state == State::Lost);
    WindowBase::Open();
}

void BattleFinishedWindow::WonButtonClick() {
    if (BattleManager::instance) BattleManager::instance->ProcessWin();
    if (BattleWindow::instance) BattleWindow::instance->Close();
    Close();
}

void BattleFinishedWindow::LostButtonClick() {
    // No call to ProcessWin here, so MaxBattleID stays and the same battle comes next.
    if (BattleWindow::instance) BattleWindow::instance->Close();
    Close();
}

} // namespace vellora
