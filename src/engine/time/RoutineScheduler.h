#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"

namespace vellora::engine {

class Component;

// Runs the routines of the engine (Component::StartCoroutine is the way in).
// A routine is never destroyed while it runs: stopping it from inside (its
// own StopCoroutine, deactivating or destroying its owner) takes effect at
// its next co_await, where its frame is destroyed.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t runningCount() const { return used_; }

    // Phases.
    void RunNextFrame(int64_t frame);
    void RunTimed(int64_t frame, double time);
    void RunEndOfFrame();

    // For the awaitables.
    static RoutineScheduler* current() { return current_; }
    void QueueNextFrame(uint32_t slot);
    void QueueEndOfFrame(uint32_t slot);
    void QueueSeconds(uint32_t slot, float seconds);

private:
    struct Record {
        Routine::Handle frame;
        Component* owner = nullptr;
        uint32_t generation = 1;
        bool used = false;
        bool running = false;
        bool cancelled = false;
        int64_t waitFrame = 0;
        double waitStart = 0.0;
        float waitSeconds = 0.0f;
    };
    struct Waiter {
        uint32_t slot;
        uint32_t generation;
    };

    void Resume(uint32_t slot);
    void Finish(uint32_t slot);
    bool Valid(const Waiter& w) const;
    void DetachFromOwner(uint32_t slot);

    static RoutineScheduler* current_;
    std::vector<Record> records_;
    std::vector<uint32_t> free_;
    size_t used_ = 0;
    std::vector<Waiter> nextFrame_, endOfFrame_, timed_;
    std::vector<Waiter> scratch_, kept_;
};

} // namespace vellora::engine
