/*
 * Flips a stored on/off state at each click and shows the matching switch object.
 */
#include "ui/buttons/CustomToggleUI.h"

#include <utility>

#include "core/media/AudioManager.h"

namespace vellora {

void CustomToggleUI::Init(engine::Action<> onValueChanged, bool isOn) {
    OnValueChanged = std::move(onValueChanged);
    isOn_ = isOn;
    // A repeated Init would otherwise add a second listener, and one click would flip the state
    // twice.
    onClick.RemoveAllListeners();
    onClick.AddListener(engine::Bind(this, &CustomToggleUI::Click));
    ShowState();
}

void CustomToggleUI::Click() {
    isOn_ = !isOn_;
    ShowState();
    // Called after the flip, so the callback meets the new state.
    OnValueChanged();
    AudioManager::Play(AudioManager::Type::ToggleSwitch);
}

void CustomToggleUI::ShowState() {
    if (OnSwitch) OnSwitch->SetActive(isOn_);
    if (OffSwitch) OffSwitch->SetActive(!isOn_);
}

} // namespace vellora
