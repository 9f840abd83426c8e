/*
 * Keeps every started coroutine in a slot of records_ and drives it from one wait to the next. An
 * awaitable's await_suspend queues the slot with its generation; the matching Run method later
 * takes that queue, drops stale entries and resumes those that are due. Stopping a running routine
 * only marks it, and Resume passes it to Finish once control is back. Resumed code and frame
 * destructors can start routines and so move records_, which is why no Record reference may be
 * used across either.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/scene/Component.h"
#include "engine/Log.h"
#include "engine/time/Time.h"

namespace vellora::engine {

RoutineScheduler* RoutineScheduler::current_ = nullptr;

void Routine::promise_type::unhandled_exception() const noexcept {
    try {
        // The coroutine calls this from inside its own catch handler, so a bare throw raises the
        // active exception again to find its type. The routine then reaches its final suspend, and
        // Resume finishes it as done.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an exception");
    }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    if (auto* s = RoutineScheduler::current()) s->QueueNextFrame(h.promise().slot);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    if (auto* s = RoutineScheduler::current()) s->QueueEndOfFrame(h.promise().slot);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (auto* s = RoutineScheduler::current()) s->QueueSeconds(h.promise().slot, seconds);
}

RoutineScheduler::RoutineScheduler() { current_ = this; }

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    // A scheduler constructed later may have taken over current_, and must then keep it.
    if (current_ == this) current_ = nullptr;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // From here on the scheduler owns the frame. An empty Routine has nothing to run and yields
    // the empty handle.
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    uint32_t slot;
    if (!free_.empty()) {
        // A reused slot keeps the generation that Finish raised, so handles to its former routine
        // do not match the new one.
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& rec = records_[slot];
    rec.frame = frame;
    rec.owner = owner;
    rec.used = true;
    rec.running = false;
    rec.cancelled = false;
    ++used_;
    // The awaitables see only the coroutine handle, so the slot must be in the promise before the
    // first step runs.
    frame.promise().slot = slot;
    // The handle is built and given to the owner before Resume, because the first step may already
    // finish the routine, which removes it from that list, or may move records_. The returned
    // handle can thus belong to a routine that has ended.
    const RoutineHandle handle{slot, rec.generation};
    if (owner) owner->routines_.push_back(handle);
    Resume(slot);
    return handle;
}

// A queue entry or handle counts only while its generation equals that of the slot. This lets Stop
// leave old entries in the queues: they are skipped when their turn comes.
bool RoutineScheduler::Valid(const Waiter& w) const {
    if (w.slot >= records_.size()) return false;
    const Record& r = records_[w.slot];
    return r.used && !r.cancelled && r.generation == w.generation;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return Valid({handle.slot, handle.generation}); }

void RoutineScheduler::Resume(uint32_t slot) {
    Routine::Handle frame = records_[slot].frame;
    records_[slot].running = true;
    frame.resume(); // may start or stop routines: records_ can grow
    Record& rec = records_[slot];
    rec.running = false;
    // A cancelled routine has usually just queued its next wait; Finish raises the generation, so
    // that entry becomes stale.
    if (frame.done() || rec.cancelled) Finish(slot);
}

void RoutineScheduler::DetachFromOwner(uint32_t slot) {
    Record& rec = records_[slot];
    if (!rec.owner) return;
    std::erase(rec.owner->routines_, RoutineHandle{slot, rec.generation});
    rec.owner = nullptr;
}

void RoutineScheduler::Finish(uint32_t slot) {
    // Must come before the generation changes, since the owner's list is searched for the handle
    // with the current one.
    DetachFromOwner(slot);
    Record& rec = records_[slot];
    // Held in a local, because the record is cleared and its slot is free for reuse before the
    // frame is destroyed.
    Routine::Handle frame = rec.frame;
    rec.frame = {};
    rec.used = false;
    rec.running = false;
    rec.cancelled = false;
    // Generation 0 marks an empty handle, so a counter that wraps goes on at 1.
    if (++rec.generation == 0) rec.generation = 1;
    free_.push_back(slot);
    --used_;
    // Last: the frame's destructors may start or stop routines.
    if (frame) frame.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    // Detached at once, even if the routine is still running, so that the later Finish does not
    // touch an owner that may be gone.
    DetachFromOwner(handle.slot);
    Record& rec = records_[handle.slot];
    if (rec.running) rec.cancelled = true; // destroyed at its next co_await
    else Finish(handle.slot);
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (!owner || owner->routines_.empty()) return;
    std::vector<RoutineHandle> handles;
    // The list is taken away first, so nothing that happens during Finish can change the one being
    // walked. With the owner cleared below, Finish does not search it either.
    handles.swap(owner->routines_);
    for (const RoutineHandle h : handles) {
        // Checked for each handle, as destroying an earlier frame may have stopped a later
        // routine.
        if (!IsRunning(h)) continue;
        Record& rec = records_[h.slot];
        rec.owner = nullptr;
        if (rec.running) rec.cancelled = true;
        else Finish(h.slot);
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t slot = 0; slot < records_.size(); ++slot) {
        Record& rec = records_[slot];
        if (!rec.used) continue;
        if (rec.running) {
            rec.cancelled = true;
            DetachFromOwner(slot);
        } else {
            Finish(slot);
        }
    }
    nextFrame_.clear();
    endOfFrame_.clear();
    timed_.clear();
}

void RoutineScheduler::QueueNextFrame(uint32_t slot) {
    Record& rec = records_[slot];
    rec.waitFrame = Time::frameCount();
    nextFrame_.push_back({slot, rec.generation});
}

void RoutineScheduler::QueueEndOfFrame(uint32_t slot) { endOfFrame_.push_back({slot, records_[slot].generation}); }

void RoutineScheduler::QueueSeconds(uint32_t slot, float seconds) {
    Record& rec = records_[slot];
    rec.waitFrame = Time::frameCount();
    rec.waitStart = Time::time();
    rec.waitSeconds = seconds >= 0.0f ? seconds : 0.0f; // NaN and negatives wait one frame
    timed_.push_back({slot, rec.generation});
}

void RoutineScheduler::RunNextFrame(int64_t frame) {
    if (nextFrame_.empty()) return;
    // Routines resumed below queue their next wait in the emptied nextFrame_, not in the list
    // being walked. The three Run methods share scratch_, so none of them may be called from a
    // routine that another one is resuming.
    std::swap(nextFrame_, scratch_);
    kept_.clear();
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const Waiter w = scratch_[i];
        if (!Valid(w)) continue;
        // A wait queued in this same frame is held back: one queued in frame 10 resumes when frame
        // 11 is passed.
        if (records_[w.slot].waitFrame >= frame) kept_.push_back(w);
        else Resume(w.slot);
    }
    scratch_.clear();
    if (!kept_.empty()) {
        // Held-back waiters go ahead of those queued during the loop, which keeps the order of
        // queueing.
        kept_.insert(kept_.end(), nextFrame_.begin(), nextFrame_.end());
        std::swap(nextFrame_, kept_);
        kept_.clear();
    }
}

void RoutineScheduler::RunTimed(int64_t frame, double time) {
    if (timed_.empty()) return;
    std::swap(timed_, scratch_);
    kept_.clear();
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const Waiter w = scratch_[i];
        if (!Valid(w)) continue;
        const Record& rec = records_[w.slot];
        // Both conditions must hold. A wait of 0.5 s begun at time 2.0 in frame 10, with steps of
        // 0.2 s, resumes in frame 13 at 2.6. A wait of 0 passes the time test at once and is held
        // only by the frame test.
        const bool due = frame > rec.waitFrame && time - rec.waitStart >= static_cast<double>(rec.waitSeconds);
        if (due) Resume(w.slot);
        else kept_.push_back(w);
    }
    scratch_.clear();
    kept_.insert(kept_.end(), timed_.begin(), timed_.end());
    std::swap(timed_, kept_);
    kept_.clear();
}

void RoutineScheduler::RunEndOfFrame() {
    if (endOfFrame_.empty()) return;
    // A routine that awaits the end of frame again lands in the emptied queue and so waits for the
    // next call; no frame number is needed.
    std::swap(endOfFrame_, scratch_);
    for (size_t i = 0; i < scratch_.size(); ++i) {
        const Waiter w = scratch_[i];
        if (Valid(w)) Resume(w.slot);
    }
    scratch_.clear();
}

} // namespace vellora::engine
