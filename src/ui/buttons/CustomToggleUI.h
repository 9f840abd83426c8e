#pragma once
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {

// An on/off switch on a pressable button: each click flips the state, shows
// the matching object, calls back (the new state is already set) and plays
// the switch sound.
//
//   soundToggle->Init(engine::Bind(this, &SettingsWindow::SoundSwitched), SaveGameManager::SoundEnabled());
//   void SettingsWindow::SoundSwitched() { SaveGameManager::SwitchSound(soundToggle->IsOn()); }
class CustomToggleUI : public ButtonScale {
public:
    engine::Ref<engine::GameObject> OnSwitch;
    engine::Ref<engine::GameObject> OffSwitch;
    engine::Action<> OnValueChanged;

    // Stores the callback and the state and shows the state, without calling
    // back; the toggle's click replaces every other click listener.
    void Init(engine::Action<> onValueChanged, bool isOn);
    bool IsOn() const { return isOn_; }

private:
    void Click();
    void ShowState();

    bool isOn_ = false;
};

} // namespace vellora
