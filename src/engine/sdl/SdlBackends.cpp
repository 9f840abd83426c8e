#include "engine/sdl/SdlBackends.h"

#include <filesystem>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/Camera.h"
#include "engine/Log.h"
#include "engine/text/TextMetrics.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlContext.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlWindowBackend.h"
#include "engine/sdl/SdlWindowTarget.h"

namespace vellora::engine::sdl {
namespace {

std::filesystem::path AssetsRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("assets", ec)) return "assets";
    return std::filesystem::path(VELLORA_SOURCE_DIR) / "assets";
}

} // namespace

AssetIndex SdlBackends::PictureOverrides() { return AssetIndex(AssetsRoot(), {".png"}); }
AssetIndex SdlBackends::SoundOverrides() { return AssetIndex(AssetsRoot(), {".wav", ".ogg"}); }

bool SdlBackends::CreateWindowBackends(EngineConfig& config) {
#if defined(__GLIBC__)
    // A software GL driver keeps each texture's pixels in a large heap block.
    // glibc's sliding mmap threshold rises with the first such block freed,
    // so later ones (labels made anew, say) come from the heap and leave
    // holes in it that are never given back. A fixed threshold keeps them in
    // mappings of their own, returned when the texture goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    auto context = std::make_shared<SdlContext>(true);
    if (!context->HasVideo()) return false;
    auto window = std::make_shared<SdlWindowTarget>(SdlWindowTarget::Options{});
    if (!window->Valid()) return false;
    auto renderer = SdlRenderBackend::ForWindow(window, context, PictureOverrides());
    if (!renderer) return false;
    config.window = std::make_unique<SdlWindowBackend>(context, window);
    config.renderer = std::move(renderer);
    config.audio = std::make_unique<SdlAudioBackend>(SoundOverrides());
    Log::Info("Window open");
    return true;
}

void SdlBackends::InstallOffscreenFactory() {
    RenderBackend::SetOffscreenFactory([]() -> std::unique_ptr<RenderBackend> {
        return SdlRenderBackend::Offscreen(Camera::screenWidth(), Camera::screenHeight(), PictureOverrides());
    });
}

SdlBackends::TextMetrics::TextMetrics()
    : context_(std::make_shared<SdlContext>(false)), text_(std::make_unique<SdlTextRenderer>(nullptr)) {
    hasFont_ = context_->HasText() && text_->HasFont();
    if (hasFont_) engine::TextMetrics::Install(text_->Measurer());
}

SdlBackends::TextMetrics::~TextMetrics() {
    if (hasFont_) engine::TextMetrics::Install(nullptr);
    text_.reset();
    context_.reset();
}

} // namespace vellora::engine::sdl
