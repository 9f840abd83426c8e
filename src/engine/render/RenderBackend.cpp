/*
 * Holds the process-wide offscreen factory and lets the null back end take screenshots by making
 * an offscreen renderer for each call and passing the request on to it.
 */
#include "engine/render/RenderBackend.h"

#include "engine/Log.h"
#include "engine/render/NullRenderBackend.h"

namespace vellora::engine {
namespace {
// Created on the first call, so a factory can be installed even from another file's static
// initialiser.
RenderBackend::Factory& Offscreen() {
    static RenderBackend::Factory factory;
    return factory;
}
} // namespace

void RenderBackend::SetOffscreenFactory(Factory factory) { Offscreen() = std::move(factory); }
const RenderBackend::Factory& RenderBackend::OffscreenFactory() { return Offscreen(); }

// No factory, or a factory that returns null, ends in the logged error and false.
bool NullRenderBackend::WriteScreenshot(Engine& engine, const std::string& path) {
    if (const auto& factory = OffscreenFactory()) {
        if (auto offscreen = factory()) return offscreen->WriteScreenshot(engine, path);
    }
    Log::Error("Screenshot not written (" + path + "): this build has no offscreen renderer");
    return false;
}

} // namespace vellora::engine
