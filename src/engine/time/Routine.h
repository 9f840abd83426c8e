#pragma once
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vellora::engine {

// A timed routine: a C++20 coroutine that a component runs with
// StartCoroutine. It starts lazily; StartCoroutine runs its first step at
// once, in the frame of the call, up to its first co_await.
//
//   Routine Blink(float pause) {           // parameters by value
//       for (int i = 0; i < 3; ++i) {
//           panel->SetActive(!panel->activeSelf());
//           co_await WaitSeconds{pause};    // resumes at the first frame where pause has passed
//       }
//       co_await NextFrame{};               // the next frame, after the updates
//       co_await EndOfFrame{};              // after rendering, in this frame
//   }
//   RoutineHandle h = StartCoroutine(Blink(0.5f));
//
// A routine belongs to its component: it ends when the component's object is
// deactivated or destroyed, by StopCoroutine(h) or StopAllCoroutines().
// Disabling the component alone does not stop it.
//
// Compiler rules (GCC 12 mishandles these, double frees under ASan): only the
// awaitables below go into co_await; no lambda, std::string or std::function
// temporary inside a co_await expression; no capturing lambda as a coroutine;
// parameters by value or as engine handles (Ref, ids), never references.
class Routine {
public:
    struct promise_type {
        uint32_t slot = 0; // the scheduler's record, set when started

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The id of a running routine; stays harmless after the routine ended.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Resume in the next frame, after the per-frame updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame, after rendering (the next frame's end when
// awaited at the end of a frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resume at the first frame in which at least `seconds` of frame time have
// passed since the call; never in the frame of the call, so 0 waits one frame.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// GCC 12 needs these trivially destructible (see above).
static_assert(std::is_trivially_destructible_v<NextFrame>);
static_assert(std::is_trivially_destructible_v<EndOfFrame>);
static_assert(std::is_trivially_destructible_v<WaitSeconds>);

} // namespace vellora::engine
