/*
 * Switches between one level and Max, keeping the chosen state either in the toggle itself or in a
 * value shared by all non-local toggles.
 */
#include "stations/window/StationUpgradeFactorToggleUI.h"

#include "core/media/AudioManager.h"

namespace vellora {

engine::Static<StationUpgradeFactorToggleUI::State> StationUpgradeFactorToggleUI::GlobalState =
    StationUpgradeFactorToggleUI::State::One;

void StationUpgradeFactorToggleUI::Init(engine::Action<> onValueChanged, bool localState) {
    OnValueChanged = std::move(onValueChanged);
    usesLocalState = localState;
    // A local toggle skips this and keeps the state it already has.
    if (!usesLocalState) state = GlobalState;
    UpdateUI();
}

void StationUpgradeFactorToggleUI::ToggleClick() {
    AudioManager::Play(AudioManager::Type::ToggleSwitch);
    state = state == State::One ? State::Max : State::One;
    if (!usesLocalState) GlobalState = state;
    UpdateUI();
    // Called last, so an owner that reads the state in its callback gets the new value.
    if (OnValueChanged) OnValueChanged();
}

void StationUpgradeFactorToggleUI::UpdateUI() {
    if (MaxObject) MaxObject->SetActive(state == State::Max);
    if (OneObject) OneObject->SetActive(state == State::One);
}

} // namespace vellora
