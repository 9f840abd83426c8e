/*
 * Suspends for the delay, then invokes the action held in the coroutine's own frame.
 */
#include "engine/time/DelayedCall.h"

namespace vellora::engine {

Routine CallAfterSeconds(float seconds, Action<> action) {
    co_await WaitSeconds{seconds};
    action();
}

} // namespace vellora::engine
