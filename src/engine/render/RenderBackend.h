#pragma once
#include <functional>
#include <memory>
#include <string>

namespace vellora::engine {

class Engine;

// Draws the scene once per frame (render phase) and writes screenshots.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(Engine& engine) = 0;
    // Renders the current state and writes it as a PNG; false when it could not.
    virtual bool WriteScreenshot(Engine& engine, const std::string& path) = 0;
    virtual bool IsNull() const { return false; }
    // The last Render drew the same picture as the one before and left the
    // window as it was: the loop may slow down until something changes.
    virtual bool LastFrameStill() const { return false; }

    // Offscreen renderer used for screenshots when running on the null
    // renderer; installed by the SDL back end library.
    using Factory = std::function<std::unique_ptr<RenderBackend>()>;
    static void SetOffscreenFactory(Factory factory);
    static const Factory& OffscreenFactory();
};

} // namespace vellora::engine
