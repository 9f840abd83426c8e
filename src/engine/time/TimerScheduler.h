#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Ref.h"
#include "engine/time/TimerHandle.h"

namespace vellora::engine {

class Component;

// The engine's repeating and one-shot timers (Component::Invoke and
// InvokeRepeating are the way in), checked in creation order once per frame.
class TimerScheduler {
public:
    TimerHandle Add(Component* owner, Action<> callback, float firstDelay, float period, bool repeating, int64_t frame,
                    double time);
    void Cancel(TimerHandle handle);
    void CancelAllOf(const Component* owner);
    void CancelAll();
    bool IsActive(TimerHandle handle) const;
    bool AnyOf(const Component* owner) const;
    size_t count() const { return timers_.size(); }

    void Run(int64_t frame, double time);

private:
    struct Timer {
        uint64_t id;
        Ref<Component> owner;
        const Component* ownerRaw;
        Action<> callback;
        int64_t startFrame;
        double startTime;
        double next; // elapsed seconds of the next firing
        double period;
        bool repeating;
        bool cancelled;
    };
    static bool Live(const Timer& t) { return !t.cancelled && t.owner.get() != nullptr; }
    std::deque<Timer> timers_;
    uint64_t nextId_ = 1;
    int running_ = 0;
    bool dirty_ = false;
};

} // namespace vellora::engine
