/*
 * Copies the next battle's values into the window before opening it, and passes the enter tap on
 * to BattleManager.
 */
#include "battle/BattleStartWindow.h"

#include "battle/BattleCardUI.h"
#include "battle/BattleManager.h"
#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

void BattleStartWindow::Open() {
    const BattleCatalog::BattleConfig* battle =
        BattleManager::instance ? BattleManager::instance->NextBattle() : nullptr;
    // Null without a BattleManager or once the battles are won; the window is then not opened.
    // Past this line the manager is known to exist, so the title uses it unchecked.
    if (!battle) return;
    BattleCardUI::FillEnemyGrid(championGrid.get(), *battle, nullptr);
    if (nextBattleText)
        nextBattleText->text =
            "Next battle: " + BattleCatalog::BattleIDToNameString(BattleManager::instance->CurrentBattleMapID(),
                                                                  GameData::Battle().MaxBattleID);
    if (totalAttackText) totalAttackText->text = NumberFormat::NoDecimals(battle->TotalAttackPower());
    if (totalDefenseText) totalDefenseText->text = NumberFormat::NoDecimals(battle->TotalDefensePower());
    if (productText) productText->text = NumberFormat::NoDecimals(battle->ProductPrice());
    if (productIcon) productIcon->sprite = battle->ProductIcon();
    if (rewardIcon) rewardIcon->sprite = ItemCatalog::GetSpriteForItem(battle->Reward.first, true);
    if (rewardAmount) rewardAmount->text = "x" + NumberFormat::NoDecimals(battle->Reward.second);
    // Last, so that the window opens with its content already filled in.
    WindowBase::Open();
}

void BattleStartWindow::EnterBattleClick() {
    // The window closes before EnterBattle shows the arena; without a BattleManager the tap just
    // closes it.
    Close();
    if (BattleManager::instance) BattleManager::instance->EnterBattle();
}

} // namespace vellora
