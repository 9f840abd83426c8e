#pragma once
#include <string>

#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/ClickableBase.h"

namespace vellora {

// A scene button that runs a callback set by code, or else sends the message
// `triggeredFunction` to `triggeredGO` (its own object when unset).
//
//   tapArea->SetClickFunction(engine::Bind(this, &DockUI::OnDockClick), true);
//   tapArea->SetActive(false);   // its collider off, clicks refused; still shown
class ButtonHandler : public ClickableBase {
public:
    engine::Ref<engine::GameObject> triggeredGO;
    std::string triggeredFunction;
    engine::Action<> externClickFunction;

    void OnClick() override;

    void SetClickFunction(engine::Action<> callback);
    // Sets the callback, then SetActive(active).
    void SetClickFunction(engine::Action<> callback, bool active);

    // Switches the first of the object's 2D box collider, else any 2D
    // collider, and `notActive`. Reaches the overrides of derived buttons
    // (through ApplyActive), never ActionButtonHelper's own SetActive.
    void SetActive(bool active) { ApplyActive(active); }

protected:
    virtual void ApplyActive(bool active);
};

} // namespace vellora
