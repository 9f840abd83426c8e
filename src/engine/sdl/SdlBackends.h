#pragma once
#include <memory>

#include "engine/AssetIndex.h"
#include "engine/Engine.h"

namespace vellora::engine::sdl {

class SdlContext;
class SdlTextRenderer;

// The SDL layer as the game executable plugs it in:
//
//   AppHooks hooks;
//   hooks.createWindowBackends = SdlBackends::CreateWindowBackends;
//   SdlBackends::InstallOffscreenFactory();  // screenshots of headless runs
//   SdlBackends::TextMetrics fonts;          // real font metrics, for the process
class SdlBackends {
public:
    // The window, its renderer and the sound device; false (config left
    // alone) when no display answered or no window could be opened.
    static bool CreateWindowBackends(EngineConfig& config);
    // The null renderer's screenshots go through an offscreen renderer of
    // the screen's size, made for each screenshot.
    static void InstallOffscreenFactory();
    // Files under "assets/" (in the working directory, else in the source
    // tree) that replace generated pictures and sounds.
    static AssetIndex PictureOverrides();
    static AssetIndex SoundOverrides();

    // While it lives, labels are measured with the real font (SDL_ttf needs
    // no display), headless and windowed alike.
    class TextMetrics {
    public:
        TextMetrics();
        ~TextMetrics();
        TextMetrics(const TextMetrics&) = delete;
        TextMetrics& operator=(const TextMetrics&) = delete;
        bool HasFont() const { return hasFont_; }

    private:
        std::shared_ptr<SdlContext> context_;
        std::unique_ptr<SdlTextRenderer> text_;
        bool hasFont_ = false;
    };
};

} // namespace vellora::engine::sdl
