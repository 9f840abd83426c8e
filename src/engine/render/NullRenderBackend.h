#pragma once
#include "engine/render/RenderBackend.h"

namespace vellora::engine {

// Headless: draws nothing and builds no draw list. A screenshot goes through
// the offscreen factory when one is installed.
class NullRenderBackend final : public RenderBackend {
public:
    void Render(Engine&) override {}
    bool WriteScreenshot(Engine& engine, const std::string& path) override;
    bool IsNull() const override { return true; }
};

} // namespace vellora::engine
