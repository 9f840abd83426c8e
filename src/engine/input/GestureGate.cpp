#include "engine/input/GestureGate.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace vellora::engine {

Static<std::function<bool()>> GestureGate::startsOverUI;

namespace {
bool StartsOverUI() {
    const std::function<bool()>& test = GestureGate::startsOverUI;
    if (test) return test();
    EventSystem* events = EventSystem::current();
    return events && events->IsPointerOverUI();
}

bool AnyFingerDown() {
    for (const Touch& t : Input::touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}
} // namespace

bool GestureGate::Allowed() {
    const bool held = AnyFingerDown() || Input::GetMouseButton(0);
    const bool released = held_ && !held; // the last move of a drag comes with its release
    if (held && !held_) allowed_ = !StartsOverUI();
    held_ = held;
    if (held || released) return allowed_;
    // A wheel turn is a gesture of its own.
    if (Input::mouseScrollDelta() != 0.0f) return !StartsOverUI();
    return true;
}

} // namespace vellora::engine
