/*
 * Dresses one button for either an upgrade or an unlock and guards the purchase behind it. Each
 * Init call writes label and price and binds a handler holding that price and command; a click
 * then checks the command, checks the coins, runs the command and plays the sound. Price and level
 * count are fixed at Init, so a changed offer needs a new Init call.
 */
#include "stations/window/StationUpgradeButtonUI.h"

#include "core/LogHelper.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "core/media/AudioManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

namespace {
// Checks the coins at the moment of the click, since the balance may have changed after the price
// was drawn. A refusal also shows the info bar message. No coins are deducted here.
bool Affordable(double cost) {
    if (CurrencyManager::CanBuyWithCoins(cost)) return true;
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::NotEnoughCash);
    return false;
}
} // namespace

void StationUpgradeButtonUI::SetCost(double cost) {
    if (!costText) return;
    costText->text = NumberFormat::Default(cost, false);
    // The colour reflects the balance at this call and does not follow it afterwards.
    costText->color = CurrencyManager::CanBuyWithCoins(cost) ? engine::Color::white() : engine::Color::red();
}

void StationUpgradeButtonUI::InitForUpgrade(double cost, int levelToUpgrade, engine::Action<int> upgradeFunction) {
    if (topText) topText->text = "Upgrade +" + std::to_string(levelToUpgrade);
    SetCost(cost);
    if (!button) return;
    // Clearing first keeps one handler on the button; otherwise a tap would also run the purchases
    // bound by earlier calls.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::Bind(this, [this, cost, levelToUpgrade, f = std::move(upgradeFunction)] {
        LevelUpClick(cost, levelToUpgrade, f);
    }));
}

void StationUpgradeButtonUI::InitForUnlock(double cost, engine::Action<> unlockFunction) {
    if (topText) topText->text = "UNLOCK";
    SetCost(cost);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(
        engine::Bind(this, [this, cost, f = std::move(unlockFunction)] { UnlockOnClick(cost, f); }));
}

void StationUpgradeButtonUI::LevelUpClick(double cost, int levelToUpgrade, const engine::Action<int>& upgradeFunction) {
    // A missing command is logged before the coin check, so it is reported even when the price is
    // out of reach.
    if (!upgradeFunction) {
        LogHelper::LogError(NoFunctionMessage);
        return;
    }
    if (!Affordable(cost)) return;
    upgradeFunction(levelToUpgrade);
    AudioManager::Play(AudioManager::Type::StationUpgrade);
}

void StationUpgradeButtonUI::UnlockOnClick(double cost, const engine::Action<>& unlockFunction) {
    if (!unlockFunction) {
        LogHelper::LogError(NoFunctionMessage);
        return;
    }
    if (!Affordable(cost)) return;
    unlockFunction();
    AudioManager::Play(AudioManager::Type::StationUnlock);
}

} // namespace vellora
