#pragma once
#include "engine/scene/Component.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace vellora::engine {

// A UI button: a click on it (or on a raycast target below it that has no
// handler of its own) runs `onClick` while it is interactable and enabled.
// Press animations override the pointer hooks and call the base.
//
//   auto* b = GameObject::Create("Ok", panel)->AddComponent<Button>();
//   b->gameObject()->AddComponent<Image>()->sprite = Sprite::Get("button_green");
//   b->onClick.AddListener(Bind(this, &ConfirmWindow::Confirm));
class Button : public Component, public PointerHandler {
public:
    UIEvent onClick;
    bool interactable = true;

    // Pressed and not yet released.
    bool isPressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

} // namespace vellora::engine
