/*
 * Filters pointer events down to real taps. An accepted press records its position and sets a
 * flag, the release hands that flag over, and the click uses it up, repeats the checks and calls
 * OnClick.
 */
#include "ui/buttons/ClickableBase.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Animator.h"
#include "engine/Vec2.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {
constexpr const char* kMouseDown = "mousedown";
constexpr const char* kMouseUp = "mouseup";

// Without a window manager (a scene without windows) no window counts as
// open and the event system alone says whether the pointer is over UI.
bool PointerOverUI() {
    if (WindowManager::instance) return WindowManager::instance->IsPointerOverGameObject();
    engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUI();
}

bool AnyWindowOpen() { return WindowManager::instance && WindowManager::instance->AnyWindowOpen(); }

engine::Vec3 At(const engine::PointerEventData& e) { return {e.position.x, e.position.y, 0.0f}; }
} // namespace

// Exactly 10 pixels still counts as a tap: a move of (6, 8) has length 10 and passes.
bool ClickableBase::WasDragging() const { return engine::Vec3::Distance(startPos, endPos) > kDragLimitPx; }

void ClickableBase::OnPointerDown(const engine::PointerEventData& e) {
    if ((notActive || PointerOverUI() || AnyWindowOpen()) && !ignoreOverlays) return;
    startPos = At(e);
    if (animator) {
        if (engine::Input::touchCount() <= 1) animator->SetTrigger(kMouseDown);
        animator->ResetTrigger(kMouseUp);
    }
    noGameObjectAboveBuffer = true;
}

void ClickableBase::OnPointerUp(const engine::PointerEventData&) {
    // Saved before the flag is cleared below; otherwise the click that follows would find no valid
    // press.
    pressedAtRelease_ = noGameObjectAboveBuffer;
    if (animator) animator->SetTrigger(kMouseUp);
    noGameObjectAboveBuffer = false;
}

void ClickableBase::OnPointerClick(const engine::PointerEventData& e) {
    const bool pressed = pressedAtRelease_;
    // Used up even if the click is refused, so one press can't serve two clicks.
    pressedAtRelease_ = false;
    endPos = At(e);
    if (animator) animator->SetTrigger(kMouseUp);
    // Checked again because a window may have opened, or the button been switched off, since the
    // press.
    if ((notActive || !pressed || WasDragging() || PointerOverUI() || AnyWindowOpen()) && !ignoreOverlays) return;
    if (animator) {
        animator->SetTrigger(kMouseUp);
        animator->ResetTrigger(kMouseDown);
        animator->ResetTrigger(kMouseUp);
    }
    OnClick();
}

} // namespace vellora
