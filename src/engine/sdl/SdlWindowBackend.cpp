/*
 * Turns SDL's events into PlatformEvents, by two paths that meet in PollEvents. Filter catches the
 * app's suspend, resume and terminate events as SDL is about to queue them and puts them in a list
 * guarded by a mutex; the rest wait in SDL's own queue until PollEvents passes them through
 * Translate. Fingers are tracked in two maps, one from SDL's finger to a small id and one from
 * that id to its last event, so that touches can be cancelled when the window is minimised or
 * loses focus.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlWindowTarget.h"

namespace vellora::engine::sdl {
namespace {

using Type = PlatformEvent::Type;

PlatformEvent Make(Type type, float x = 0.0f, float y = 0.0f, int64_t id = 0, bool touch = false) {
    PlatformEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.id = id;
    e.isTouch = touch;
    return e;
}

// Other buttons give -1, which Translate drops. The number becomes the pointer id, so the left
// button and the first finger are both 0 and only isTouch tells them apart.
int MouseButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

SdlWindowBackend::SdlWindowBackend(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlWindowTarget> window)
    : context_(std::move(context)), window_(std::move(window)) {
    // SDL keeps this raw pointer, so the object must stay at its address until the destructor
    // takes the filter off.
    SDL_SetEventFilter(&SdlWindowBackend::Filter, this);
}

SdlWindowBackend::~SdlWindowBackend() {
    // Comes first, so that no event reaches Filter while the members are being released. The
    // window is then let go before the context.
    SDL_SetEventFilter(nullptr, nullptr);
    window_.reset();
    context_.reset();
}

int SdlWindowBackend::width() const { return window_ ? window_->Width() : 1080; }
int SdlWindowBackend::height() const { return window_ ? window_->Height() : 1920; }

// Phones send these while the app is being suspended, possibly from another
// thread: queue them at once instead of waiting for the next poll.
int SdlWindowBackend::Filter(void* self, SDL_Event* e) {
    auto* w = static_cast<SdlWindowBackend*>(self);
    Type type;
    switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND: type = Type::Pause; break;
    case SDL_APP_DIDENTERFOREGROUND: type = Type::Resume; break;
    case SDL_APP_TERMINATING: type = Type::Quit; break;
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_LOWMEMORY: return 0; // nothing of ours to do
    // 1 lets the event into SDL's queue; 0 drops it, so what is queued here does not reach
    // Translate a second time.
    default: return 1;
    }
    std::lock_guard lock(w->queueMutex_);
    w->queued_.push_back(Make(type));
    return 0;
}

// Gives a finger the same small id from down to up. With 0 and 1 down, lifting 0 frees it and the
// next finger takes 0, while the other stays 1.
int SdlWindowBackend::FingerId(int64_t sdlFinger, bool release) {
    auto it = fingers_.find(sdlFinger);
    if (it == fingers_.end()) {
        // The lowest id no finger down holds.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
        it = fingers_.emplace(sdlFinger, id).first;
    }
    const int id = it->second;
    if (release) fingers_.erase(it);
    return id;
}

// Each cancel repeats the finger's last event, so it carries its id and last position. With both
// maps empty, later motion or release of those fingers is ignored until they go down again.
void SdlWindowBackend::CancelFingers(std::vector<PlatformEvent>& out) {
    for (auto& [id, last] : fingerAt_) {
        PlatformEvent c = last;
        c.type = Type::PointerCancel;
        out.push_back(c);
    }
    fingerAt_.clear();
    fingers_.clear();
}

void SdlWindowBackend::Translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
    const float W = static_cast<float>(width()), H = static_cast<float>(height());
    switch (e.type) {
    case SDL_QUIT: out.push_back(Make(Type::Quit)); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.push_back(Make(Type::Quit)); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the events: one Pause however often this is reported, and a Resume
            // only after a Pause, so the window first being shown sends none.
            if (!minimised_) {
                minimised_ = true;
                CancelFingers(out);
                out.push_back(Make(Type::Pause));
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) {
                minimised_ = false;
                out.push_back(Make(Type::Resume));
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(Make(Type::FocusGained)); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Before FocusLost, so that the touches have ended by the time the loss is seen.
            CancelFingers(out);
            out.push_back(Make(Type::FocusLost));
            break;
        default: break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break; // a finger, reported as such
        const int b = MouseButton(e.button.button);
        if (b < 0) break;
        // The renderer's logical size already turned these into reference pixels.
        out.push_back(Make(e.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                           static_cast<float>(e.button.x), static_cast<float>(e.button.y), b));
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(Make(Type::PointerMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), 0));
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // SDL_GetMouseState answers in window coordinates, unlike the button and motion events, so
        // the position is converted here.
        const auto p = window_->WindowToReference(static_cast<float>(mx), static_cast<float>(my));
        PlatformEvent w = Make(Type::Wheel, p.x, p.y);
        w.value = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        // A purely sideways scroll has a y of 0 and sends nothing.
        if (w.value != 0.0f) out.push_back(w);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // the mouse, reported as such
        const bool up = e.type == SDL_FINGERUP;
        // Without this test FingerId would give a new id to a finger that was never reported down,
        // or was cancelled.
        if (e.type != SDL_FINGERDOWN && !fingers_.count(e.tfinger.fingerId)) break;
        const int id = FingerId(e.tfinger.fingerId, up);
        const Type type = e.type == SDL_FINGERDOWN ? Type::PointerDown : up ? Type::PointerUp : Type::PointerMove;
        // SDL reports touches as fractions: x 0.5 on a width of 1080 becomes 540.
        const PlatformEvent f = Make(type, e.tfinger.x * W, e.tfinger.y * H, id, true);
        if (up) fingerAt_.erase(id);
        else fingerAt_[id] = f;
        out.push_back(f);
        break;
    }
    default: break;
    }
}

// Returns at once if Filter has already queued something, since that is not in SDL's queue and
// would not end the wait. The lock is released before waiting so that Filter can take it. The time
// is cut to whole milliseconds: 0.016 waits 16, and anything under 0.001 does not wait.
void SdlWindowBackend::WaitForEvent(double seconds) {
    {
        std::lock_guard lock(queueMutex_);
        if (!queued_.empty()) return;
    }
    // Null: the event stays queued for PollEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

// Appends to the list without clearing it, events from Filter first. The lock covers only the
// copying, because SDL_PollEvent can itself run Filter, which takes the same lock; what Filter
// queues during the loop comes out at the next call.
void SdlWindowBackend::PollEvents(std::vector<PlatformEvent>& out) {
    {
        std::lock_guard lock(queueMutex_);
        out.insert(out.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
}

} // namespace vellora::engine::sdl
