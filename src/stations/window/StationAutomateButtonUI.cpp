/*
 * Fills one of three panels and gives its button a listener that suits the state. The Set methods
 * write texts and listeners themselves and leave the panel switch to SetState, so calling one
 * again with new values refreshes them even when the state stays the same. Taps end in an info bar
 * message, the unlock callback or a logged error.
 */
#include "stations/window/StationAutomateButtonUI.h"

#include <string>

#include "core/LogHelper.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

namespace {
using Message = PopUpInfoBarManager::Message;

void Show(Message message, int par = 0) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message, par);
}

// Old listeners go first: otherwise a refreshed button would also run the earlier ones, with their
// outdated level or price.
void Replace(engine::Button* button, engine::Action<> listener) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(listener));
}
} // namespace

void StationAutomateButtonUI::SetState(State newState) {
    if (newState == currentState) return;
    // The none state is recorded but leaves the panels as they are; the next real state then sets
    // all three again.
    if (newState != State::none) {
        if (panelLocked) panelLocked->SetActive(newState == State::locked);
        if (panelUnlockable) panelUnlockable->SetActive(newState == State::unlockable);
        if (panelUnlocked) panelUnlocked->SetActive(newState == State::unlocked);
    }
    currentState = newState;
}

void StationAutomateButtonUI::SetLocked(int championLevelNeeded, bool hasAnyChampion) {
    if (levelBatch) levelBatch->text = std::to_string(championLevelNeeded);
    if (unlockDescription) {
        unlockDescription->text = "Auto requires Champion lv." + std::to_string(championLevelNeeded);
        // Red when there is a champion and the level is what is missing, white when there is no
        // champion yet.
        unlockDescription->color = hasAnyChampion ? engine::Color::red() : engine::Color::white();
    }
    Replace(lockedButton.get(), engine::Bind(this, [this, championLevelNeeded, hasAnyChampion] {
                LockedOnClick(championLevelNeeded, hasAnyChampion);
            }));
    SetState(State::locked);
}

void StationAutomateButtonUI::LockedOnClick(int championLevelNeeded, bool hasAnyChampion) {
    if (hasAnyChampion) Show(Message::ChampionLevelNeeded, championLevelNeeded);
    else Show(Message::ChampionNotAssigned);
}

void StationAutomateButtonUI::SetUnlockable(double price, bool hasAnyChampion, engine::Action<> unlockFunction) {
    if (unlockButtonPrice) {
        unlockButtonPrice->text = NumberFormat::Default(price, false);
        // The colour is fixed at this call, while a tap checks the coins afresh, so coins earned
        // in between count.
        unlockButtonPrice->color =
            CurrencyManager::CanBuyWithCoins(price) ? engine::Color::white() : engine::Color::red();
    }
    Replace(unlockableButton.get(), engine::Bind(this, [this, price, hasAnyChampion, f = std::move(unlockFunction)] {
                UnlockableOnClick(price, hasAnyChampion, f);
            }));
    SetState(State::unlockable);
}

void StationAutomateButtonUI::UnlockableOnClick(double price, bool hasAnyChampion,
                                                const engine::Action<>& unlockFunction) {
    // Tested before champion and price, so a missing callback is logged on any tap.
    if (!unlockFunction) {
        LogHelper::LogError(NoFunctionMessage);
        return;
    }
    // A missing champion is named before missing coins: with neither, the message is
    // ChampionNotAssigned.
    if (hasAnyChampion && CurrencyManager::CanBuyWithCoins(price)) unlockFunction();
    else Show(hasAnyChampion ? Message::NotEnoughCash : Message::ChampionNotAssigned);
}

void StationAutomateButtonUI::SetUnlocked() {
    SetState(State::unlocked);
    Replace(unlockedButton.get(), engine::Bind(this, &StationAutomateButtonUI::UnlockedOnClick));
}

void StationAutomateButtonUI::UnlockedOnClick() { Show(Message::AlreadyAutomated); }

} // namespace vellora
