#pragma once

namespace vellora::engine::sdl {

// SDL, SDL_ttf and SDL_image for the life of the object; nested contexts
// share one initialisation. Without video (headless) nothing needs a display:
// offscreen targets, text and PNG files still work.
class SdlContext {
public:
    explicit SdlContext(bool video);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // Video was asked for and a display answered.
    bool HasVideo() const { return video_; }
    bool HasText() const { return text_; }
    bool HasImages() const { return images_; }

    // Picks SDL's display-less video and audio drivers unless the user has
    // chosen others in SDL_VIDEODRIVER / SDL_AUDIODRIVER. Call before the
    // first context.
    static void PreferHeadlessDrivers();

private:
    bool video_ = false;
    bool text_ = false;
    bool images_ = false;
};

} // namespace vellora::engine::sdl
