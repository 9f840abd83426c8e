/*
 * Collects callbacks from any thread in a locked queue, which Drain takes over whole and runs in
 * posting order on its caller's thread. The lock is never held while a callback runs, so callbacks
 * may post more work.
 */
#include "engine/MainThreadDispatcher.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace vellora::engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    std::vector<std::function<void()>> running;
};
Queue& TheQueue() {
    static auto* queue = new Queue(); // worker threads may post during exit
    return *queue;
}
} // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!work) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

int MainThreadDispatcher::Drain() {
    auto& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return 0;
        // The swap empties the queue in one step; work posted from now on lands in items and waits
        // for the next Drain.
        batch.swap(q.items);
    }
    for (auto& work : batch) {
        try {
            // Each item is guarded separately, so one that throws does not stop the rest; it still
            // counts as run.
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main-thread work failed: ") + e.what());
        } catch (...) {
            Log::Error("Main-thread work failed");
        }
    }
    return static_cast<int>(batch.size());
}

int MainThreadDispatcher::PendingCount() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.items.size());
}

void MainThreadDispatcher::Clear() {
    auto& q = TheQueue();
    // Declared outside the locked scope so the callbacks are destroyed after the unlock;
    // destroying what they captured may post again.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.items);
    }
}

} // namespace vellora::engine
