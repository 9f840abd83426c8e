/*
 * Carries the behaviour common to the station windows, while each subclass supplies UpdateUI.
 * Opening binds the arrows, initialises the toggle, refreshes and then shows the window; while
 * enabled, champion and coin events and the toggle lead back to UpdateUI. The protected helpers
 * turn station values passed in by the subclass into the state of the automate button and the
 * champion card.
 */
#include "stations/window/StationWindow.h"

#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/media/AudioManager.h"
#include "presentation/camera/ViewManager.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "stations/window/WindowSwitchHelper.h"

namespace vellora {

// Falls back to a single level when Max pays for nothing: at level 7 the offer is then target
// level 8, one level, at nextCost, even if the coins do not cover it.
LevelPurchase::Affordable StationWindow::UpgradeOffer(bool max, const LevelPurchase::Affordable& maxAffordable,
                                                      int level, double nextCost) {
    if (max && maxAffordable.levels > 0) return maxAffordable;
    return {level + 1, 1, nextCost};
}

// Each listener added here has its matching removal in OnDisable; keep the two lists in step, or a
// disabled window would go on receiving events.
void StationWindow::OnEnable() {
    WindowBase::OnEnable();
    ChampionManager::OnEconomyChampionAssignedEvent.Add(this, &StationWindow::ChampionEventListener);
    ChampionManager::OnChampionUpgradedEvent.Add(this, &StationWindow::ChampionEventListener);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &StationWindow::UpdateUI);
}

void StationWindow::OnDisable() {
    ChampionManager::OnEconomyChampionAssignedEvent.Remove(this, &StationWindow::ChampionEventListener);
    ChampionManager::OnChampionUpgradedEvent.Remove(this, &StationWindow::ChampionEventListener);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &StationWindow::UpdateUI);
    WindowBase::OnDisable();
}

void StationWindow::ChampionEventListener() {
    if (IsOpen()) UpdateUI();
}

void StationWindow::OpenWindow() {
    BindArrows();
    // Must precede UpdateUI: Init copies the shared state into the toggle, and MaxMode reads it
    // from there.
    if (upgradeFactorToggle) upgradeFactorToggle->Init(engine::Bind(this, &StationWindow::ToggleOnValueChanged), false);
    UpdateUI();
    WindowBase::Open();
}

bool StationWindow::MaxMode() const {
    return upgradeFactorToggle && upgradeFactorToggle->state == StationUpgradeFactorToggleUI::State::Max;
}

void StationWindow::Close() {
    if (ViewManager::instance) ViewManager::instance->FocusedWindowClosed();
    WindowBase::Close();
}

void StationWindow::NextWindowClick() { WindowSwitchHelper::NextClick(); }
void StationWindow::PreviousWindowClick() { WindowSwitchHelper::PreviousClick(); }

void StationWindow::BindArrows() {
    if (nextWindowButton) {
        nextWindowButton->onClick.RemoveAllListeners();
        nextWindowButton->onClick.AddListener(engine::Bind(this, &StationWindow::NextWindowClick));
    }
    if (previousWindowButton) {
        previousWindowButton->onClick.RemoveAllListeners();
        previousWindowButton->onClick.AddListener(engine::Bind(this, &StationWindow::PreviousWindowClick));
    }
}

void StationWindow::UpdateAutomateButton(bool managed, bool suitable, int levelNeeded, bool hasChampion,
                                         double managerCost, engine::Action<> unlockManager) {
    // The order decides: a managed station shows as unlocked whatever the other flags say, and the
    // level needed matters only when neither flag is set.
    if (!automateButton) return;
    if (managed) automateButton->SetUnlocked();
    else if (suitable) automateButton->SetUnlockable(managerCost, hasChampion, std::move(unlockManager));
    else automateButton->SetLocked(levelNeeded, hasChampion);
}

void StationWindow::UpdateChampionCard(StationType type, int dockOrd, int championID, bool managed, bool suitable) {
    if (championCard) {
        const auto& champions = GameData::Champions();
        const auto it = champions.find(championID);
        // An ID without a champion record gives nullopt, which stands for the empty slot.
        championCard->SetChampion(it != champions.end() ? std::optional<ChampionModel>(it->second) : std::nullopt);
        // Type and dock are captured by value, so the tap opens the picker for the station of the
        // latest refresh.
        championCard->SetClickFunction(engine::Bind(this, [type, dockOrd] {
            if (ChampionAssignWindow::instance) ChampionAssignWindow::instance->Open(type, dockOrd);
        }));
    }
    // Compared before wasManaged is overwritten, so only a change from false to true sounds:
    // refreshes with false, true, true play it once, at the second. The flag belongs to the window
    // and not to a station, so showing a managed station after an unmanaged one also counts as a
    // change unless wasManaged is set beforehand.
    if (!wasManaged && managed) AudioManager::PlayIn(AudioManager::Type::Automated, 0.3f);
    wasManaged = managed;
    if (championCard) championCard->SetSuitableForAutomation(suitable);
}

} // namespace vellora
