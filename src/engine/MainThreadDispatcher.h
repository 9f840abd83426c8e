#pragma once
#include <functional>

namespace vellora::engine {

// Work handed to the main thread. Post from any thread; the engine runs the
// queue once per frame in its dispatcher phase. Asynchronous answers (backend,
// HTTP) always arrive this way, never inside the call that asked, even when
// they are ready at once. Work posted while the queue runs waits a frame.
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before the call; returns how many ran.
    static int Drain();
    static int PendingCount();
    static void Clear();
};

} // namespace vellora::engine
