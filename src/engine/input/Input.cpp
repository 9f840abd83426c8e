/*
 * Gives static read access to the current engine's input state. The state is looked up on each
 * call and nothing is kept here. Without an engine the getters that read it return neutral values:
 * zero, false, an empty list, or 1 for the pinch ratio.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"

namespace vellora::engine {
namespace {

const InputState* State() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->eventSystem().input() : nullptr;
}

// Guards the three-element button arrays against an index out of range.
bool ValidButton(int b) { return b >= 0 && b < 3; }

} // namespace

int Input::touchCount() {
    const InputState* s = State();
    return s ? static_cast<int>(s->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* s = State();
    // A bad index gives a default Touch instead of failing.
    if (!s || index < 0 || index >= static_cast<int>(s->touches.size())) return {};
    return s->touches[static_cast<size_t>(index)];
}

// The reference is to the live list, which changes with the next frame's events; copy a touch to
// keep it longer.
const std::vector<Touch>& Input::touches() {
    // Static, so that the returned reference stays valid.
    static const std::vector<Touch> none;
    const InputState* s = State();
    return s ? s->touches : none;
}

bool Input::mousePresent() { return Platform::Current().IsDesktop(); }

Vec2 Input::mousePosition() {
    const InputState* s = State();
    return s ? s->mousePosition : Vec2{};
}

bool Input::GetMouseButton(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->mouseHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->mouseDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->mouseUp[static_cast<size_t>(button)];
}

float Input::mouseScrollDelta() {
    const InputState* s = State();
    return s ? s->wheel : 0.0f;
}

float Input::pinchRatio() {
    const InputState* s = State();
    // Callers divide by this, so the neutral value is 1, not 0.
    return s ? s->pinchRatio : 1.0f;
}

Vec2 Input::panDelta() {
    const InputState* s = State();
    return s ? s->panDelta : Vec2{};
}

bool Input::isPanning() {
    const InputState* s = State();
    return s && s->panning;
}

} // namespace vellora::engine
