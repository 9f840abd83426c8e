/*
 * Draws one fight on the arena's panels, with the button, the figures and the health bars
 * following the state BattleManager is in. Opening draws the current state first, then adds the
 * next battle's enemy and both products. The player's attack and health come from the team in
 * GameData and are read only while a fight is awaited. During a fight two routines move the health
 * bars, and both sides share one helper that sets the text and the bar together.
 */
#include "battle/BattleWindow.h"

#include "battle/BattleCatalog.h"
#include "battle/BattleUI.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "core/save/DoubleStringConverter.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using State = BattleManager::State;

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

std::string Plus(double value) { return "+" + DoubleStringConverter::ToText(value); }

} // namespace

void BattleWindow::Open() {
    WindowBase::Open();
    BattleManager* manager = BattleManager::instance.get();
    if (!manager) return;
    UpdateUI(manager->currentState);
    if (const BattleCatalog::BattleConfig* battle = manager->NextBattle()) {
        const double total = battle->TotalDefensePower();
        // Total defence power serves as both current and maximum health, so any total above 0
        // starts with a full bar.
        ApplyHealth(enemyHealthText.get(), enemyHealthBar.get(), total, total, false);
        if (enemyAttackPower) enemyAttackPower->text = NumberFormat::NoDecimals(battle->TotalAttackPower());
        if (enemyProductPower) enemyProductPower->text = Plus(battle->ProductPrice());
        if (enemyProductIcon) enemyProductIcon->sprite = battle->ProductIcon();
    }
    if (ownProductPower) ownProductPower->text = Plus(manager->BattleProduct.power);
    if (ownProductIcon) ownProductIcon->sprite = manager->BattleProduct.icon;
}

void BattleWindow::Close() {
    // The window closes itself only when there is no BattleUI to make the switch.
    if (BattleUI::instance) BattleUI::instance->SetState(BattleUI::State::BattleMap);
    else BaseClose();
}

void BattleWindow::UpdateUI(BattleManager::State handlerState) {
    // WaitForFight adds a listener on each call, so the old ones must go first: after two
    // refreshes one tap would otherwise run StartBattleButtonClick twice.
    if (battleButton) battleButton->onClick.RemoveAllListeners();
    auto* image = battleButton ? battleButton->GetComponent<engine::Image>() : nullptr;
    auto look = [&](const char* sprite) {
        if (image) image->sprite = SpriteLoader::GetSpriteByName(sprite);
    };
    engine::GameObject* button = battleButton ? battleButton->gameObject() : nullptr;
    engine::GameObject* close = closeButton ? closeButton->gameObject() : nullptr;
    switch (handlerState) {
    case State::WaitForFight: {
        const bool ready = BattleManager::instance && BattleManager::instance->ReadyToFight();
        Show(scrollClickStopPanel.get(), false);
        Show(button, true);
        if (battleButton) battleButton->interactable = true;
        if (battleButtonText) battleButtonText->text = "FIGHT!";
        look(ready ? "Button_Orange" : "Button_BlueGray");
        if (battleButton) {
            // The button stays interactable while the team is not ready, so that a tap can say why
            // no fight starts. Readiness is read once per call, so a changed lineup needs another
            // UpdateUI to swap the listener.
            if (ready) battleButton->onClick.AddListener(engine::Bind(this, &BattleWindow::StartBattleButtonClick));
            else
                battleButton->onClick.AddListener([] {
                    if (PopUpInfoBarManager::instance)
                        PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::ChampionNotAllSelected);
                });
        }
        Show(close, true);
        Show(sortButton.get(), true);
        Show(lowerPanel.get(), true);
        break;
    }
    case State::PlayerAttack:
    case State::EnemyAttack:
        // This panel stays up through both outcomes, since only WaitForFight hides it again. The
        // lower panel is not touched here and keeps the state it had before the attack.
        Show(scrollClickStopPanel.get(), true);
        Show(button, true);
        if (battleButton) battleButton->interactable = false;
        if (battleButtonText) battleButtonText->text = "FIGHTING";
        look("Button_BlueGray");
        Show(close, false);
        Show(sortButton.get(), false);
        break;
    case State::PlayerWon:
        Show(button, false);
        Show(close, true);
        Show(sortButton.get(), false);
        Show(lowerPanel.get(), false);
        break;
    case State::EnemyWon:
        Show(button, false);
        // Unlike after a win, the close button goes too, until WaitForFight or PlayerWon shows it
        // again.
        Show(close, false);
        Show(sortButton.get(), false);
        Show(lowerPanel.get(), false);
        break;
    }
    // Past this point the player's bar is set to full health. Doing that in the attack states
    // would wipe out the damage already shown through UpdateOwnHealth.
    if (handlerState != State::WaitForFight) return;
    const BattleModel& team = GameData::Battle();
    if (ownAttackPower) ownAttackPower->text = NumberFormat::NoDecimals(team.TotalAttackPower());
    const double defense = team.TotalDefensePower();
    ApplyHealth(ownHealthText.get(), ownHealthBar.get(), defense, defense, false);
}

engine::Routine BattleWindow::UpdateOwnHealth(double currentHealth, double maxHealth, bool animated, bool delayed) {
    return ShowHealth(ownHealthText, ownHealthBar, currentHealth, maxHealth, animated, delayed);
}

engine::Routine BattleWindow::UpdateEnemyHealth(double currentHealth, double maxHealth, bool animated, bool delayed) {
    return ShowHealth(enemyHealthText, enemyHealthBar, currentHealth, maxHealth, animated, delayed);
}

// The Refs are taken by value because the routine may pause: its frame then holds its own copies,
// and the raw pointers are fetched only after the wait.
engine::Routine BattleWindow::ShowHealth(engine::Ref<RisingNumbers> text, engine::Ref<LoadingBarFillHelper> bar,
                                         double currentHealth, double maxHealth, bool animated, bool delayed) {
    if (delayed) co_await engine::WaitSeconds{BattleCatalog::fightAnimationDelay};
    ApplyHealth(text.get(), bar.get(), currentHealth, maxHealth, animated);
}

void BattleWindow::ApplyHealth(RisingNumbers* text, LoadingBarFillHelper* bar, double currentHealth, double maxHealth,
                               bool animated) {
    if (text)
        text->SetAmount(currentHealth, animated, false, false, "", "/" + NumberFormat::NoDecimals(maxHealth), false,
                        false);
    if (!bar) return;
    // The check keeps a side without any defence from dividing by zero; its bar is emptied
    // instead. Otherwise 30 of 120 health fills the bar to 0.25.
    if (maxHealth > 0.0) bar->FillBarAnimated(static_cast<float>(currentHealth / maxHealth), barFillTime, !animated);
    else bar->FillBarInstant(0.0f);
}

void BattleWindow::StartBattleButtonClick() {
    if (BattleManager::instance) BattleManager::instance->StartFight();
}

} // namespace vellora
