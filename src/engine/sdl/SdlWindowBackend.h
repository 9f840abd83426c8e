#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/WindowBackend.h"

union SDL_Event;

namespace vellora::engine::sdl {

class SdlContext;
class SdlWindowTarget;

// The game's window on SDL: it reports the 1080 x 1920 reference screen
// (SDL letterboxes it into the resizable window) and turns SDL's events into
// the engine's: closing quits, minimising pauses and restoring resumes, focus
// changes, the mouse (left, right, middle as 0, 1, 2; the wheel) and fingers
// (small ids from 0), in reference pixels. On phones the background events
// arrive through an event filter, which may run on another thread; they are
// queued and handed over in the next frame.
class SdlWindowBackend final : public WindowBackend {
public:
    SdlWindowBackend(std::shared_ptr<SdlContext> context, std::shared_ptr<SdlWindowTarget> window);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    void PollEvents(std::vector<PlatformEvent>& out) override;

    void WaitForEvent(double seconds) override;
    int width() const override;
    int height() const override;
    bool IsHeadless() const override { return false; }

    const std::shared_ptr<SdlWindowTarget>& target() const { return window_; }

    // Turns one SDL event into ours (none for events of no interest).
    void Translate(const SDL_Event& e, std::vector<PlatformEvent>& out);

private:
    static int Filter(void* self, SDL_Event* e);
    int FingerId(int64_t sdlFinger, bool release);
    void CancelFingers(std::vector<PlatformEvent>& out);

    std::shared_ptr<SdlContext> context_;
    std::shared_ptr<SdlWindowTarget> window_;
    std::mutex queueMutex_;
    std::vector<PlatformEvent> queued_;     // from the event filter
    std::map<int64_t, int> fingers_;        // SDL finger -> our id
    std::map<int, PlatformEvent> fingerAt_; // last position of each finger down
    bool minimised_ = false;
};

} // namespace vellora::engine::sdl
