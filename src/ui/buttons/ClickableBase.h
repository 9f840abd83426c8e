#pragma once
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Animator;
}

// A tappable object of the world (a ship, a building, a character), hit
// through its 2D collider. Taps that land on UI or come while a window is
// open are refused, and so is a press that was dragged more than 10 pixels,
// unless the template sets `ignoreOverlays`.
//
//   class ShipTap : public ClickableBase {
//   protected:
//       void OnClick() override { handler->StartCycle(); }
//   };
class ClickableBase : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float kDragLimitPx = 10.0f;

    // Refuses clicks (see ButtonHandler::SetActive).
    bool notActive = false;
    // Takes clicks over UI, while windows are open, after a drag, without a
    // valid press and while notActive.
    bool ignoreOverlays = false;
    // Set by a valid press, cleared on release.
    bool noGameObjectAboveBuffer = false;
    // Pointer at the press and at the click-release, screen pixels.
    engine::Vec3 startPos;
    engine::Vec3 endPos;
    // Optional; hears "mousedown" and "mouseup".
    engine::Ref<engine::Animator> animator;

    // Moved more than the drag limit between press and release.
    bool WasDragging() const;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerClick(const engine::PointerEventData& e) override;

    // A tap that passed the checks.
    virtual void OnClick() = 0;

private:
    // The engine reports the release before the click; the click judges the
    // press as it stood before that release cleared it.
    bool pressedAtRelease_ = false;
};

} // namespace vellora
