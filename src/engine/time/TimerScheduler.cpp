/*
 * Holds timers in the order they were added and fires those that are due when Run gets the frame
 * number and time. Each timer keeps its next firing as seconds elapsed since its own start.
 * Cancelling marks an entry, and entries are removed only while no Run is active, because a
 * callback may add or cancel timers while the loop still refers to its own.
 */
#include "engine/time/TimerScheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"

namespace vellora::engine {

TimerHandle TimerScheduler::Add(Component* owner, Action<> callback, float firstDelay, float period, bool repeating,
                                int64_t frame, double time) {
    Timer t;
    t.id = nextId_++;
    t.owner = owner;
    // The plain address is what CancelAllOf and AnyOf compare; the Ref serves to tell whether the
    // owner still exists.
    t.ownerRaw = owner;
    t.callback = std::move(callback);
    t.startFrame = frame;
    t.startTime = time;
    t.next = firstDelay >= 0.0f ? firstDelay : 0.0; // NaN and negatives: the next frame
    t.period = std::isfinite(period) ? period : 0.0;
    t.repeating = repeating;
    t.cancelled = false;
    timers_.push_back(std::move(t));
    return {timers_.back().id};
}

void TimerScheduler::Cancel(TimerHandle handle) {
    for (auto& t : timers_)
        if (t.id == handle.id) {
            t.cancelled = true;
            dirty_ = true;
        }
}

void TimerScheduler::CancelAllOf(const Component* owner) {
    for (auto& t : timers_)
        if (t.ownerRaw == owner) {
            t.cancelled = true;
            dirty_ = true;
        }
}

void TimerScheduler::CancelAll() {
    for (auto& t : timers_) t.cancelled = true;
    dirty_ = true;
    // During Run this would destroy the callback being executed, so the marked entries are left
    // for the end of Run.
    if (running_ == 0) timers_.clear();
}

bool TimerScheduler::IsActive(TimerHandle handle) const {
    for (const auto& t : timers_)
        if (t.id == handle.id) return Live(t);
    return false;
}

bool TimerScheduler::AnyOf(const Component* owner) const {
    for (const auto& t : timers_)
        if (t.ownerRaw == owner && Live(t)) return true;
    return false;
}

void TimerScheduler::Run(int64_t frame, double time) {
    if (timers_.empty()) return;
    // Fixed before the loop, so timers added by callbacks are first looked at in a later Run.
    const size_t count = timers_.size();
    ++running_;
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i]; // a deque keeps references through appends
        if (!Live(t)) {
            t.cancelled = true;
            dirty_ = true;
            continue;
        }
        if (frame <= t.startFrame) continue;
        const double elapsed = time - t.startTime;
        if (elapsed < t.next) continue;
        // The timer's state is settled before its callback runs, so a one-shot timer is already
        // inactive inside its own callback. A repeating timer with period 1 that was due at 2 and
        // is checked at 4.5 fires once and moves on by floor(2.5) + 1 = 3 periods, to 5.
        if (!t.repeating) {
            t.cancelled = true;
            dirty_ = true;
        } else if (t.period > 0.0) {
            // One firing per frame; skip what was missed, keep the phase.
            t.next += (std::floor((elapsed - t.next) / t.period) + 1.0) * t.period;
            while (t.next <= elapsed) t.next += t.period;
        } else {
            t.next = elapsed; // no period: every frame
        }
        t.callback();
    }
    --running_;
    // If a callback calls Run, the inner call leaves the erasing to the outermost one.
    if (dirty_ && running_ == 0) {
        std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
        dirty_ = false;
    }
}

} // namespace vellora::engine
