#pragma once
#include "engine/Action.h"
#include "engine/time/Routine.h"

namespace vellora::engine {

// A routine that waits `seconds` of frame time (at least one frame) and then
// runs `action` once. Like every routine it ends, without the call, when its
// component's object is deactivated or destroyed, or when it is stopped.
//
//   wait = StartCoroutine(CallAfterSeconds(2.0f, Bind(this, &Ship::Unloaded)));
//   StopCoroutine(wait);                    // Unloaded never runs
Routine CallAfterSeconds(float seconds, Action<> action);

} // namespace vellora::engine
