#pragma once
#include "engine/platform/WindowBackend.h"

namespace vellora::engine {

// No window: no events, a portrait 1080x1920 screen. Tests may push events.
class NullWindowBackend final : public WindowBackend {
public:
    explicit NullWindowBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
    void PollEvents(std::vector<PlatformEvent>& out) override {
        out.insert(out.end(), queued_.begin(), queued_.end());
        queued_.clear();
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool IsHeadless() const override { return true; }

    // Delivered at the next frame's platform phase.
    void Push(const PlatformEvent& e) { queued_.push_back(e); }

private:
    int width_, height_;
    std::vector<PlatformEvent> queued_;
};

} // namespace vellora::engine
