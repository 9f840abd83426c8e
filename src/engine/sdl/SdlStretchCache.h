#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace vellora::engine::sdl {

// SDL's software renderer stretches a picture anew on every draw, and one
// that is mirrored, or reaches past the target's edge, it first stretches
// whole into a temporary surface and then blends that in: close in, the
// island's pictures are several times the screen and cost most of the frame.
// This keeps what those steps make (the stretched, mirrored picture, cut to
// the part inside the target) as a texture of its own, so that the next
// frame blends it in unscaled: the same pixels, a fraction of the work.
// Made with SDL's own stretch, so the result is the one SDL would draw.
// Only for the software renderer at a scale of 1 (Applies says so), and
// only for what two frames in a row draw alike; what a frame did not draw
// is let go at the next.
class SdlStretchCache {
public:
    explicit SdlStretchCache(SDL_Renderer* renderer);
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    // The renderer draws in software into its own output, unscaled, with no
    // viewport offset: where the cache gives SDL's exact pixels.
    static bool Applies(SDL_Renderer* renderer);

    // Starts a frame: lets go of what the last frame did not draw.
    void BeginFrame();
    // Draws `src` of `texture` as SDL_RenderCopyF (unmirrored) or
    // SDL_RenderCopyExF at angle 0 (mirrored) would draw it at `dst`, with
    // the texture's blend mode and colour and alpha modulation as they are
    // set. False when it does not draw it that way (the caller then draws
    // as usual): an unmirrored copy that SDL would not stretch, one whose
    // stretch a clip rectangle cuts, one the last frame did not draw alike,
    // or one past the memory budget.
    // Rectangles of the target that later pictures overwrite whole.
    struct Hidden {
        static constexpr size_t kMost = 4;
        SDL_Rect rects[kMost]{};
    };
    bool Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, bool flipY,
              const Hidden* hidden = nullptr);
    // Where the kept picture Draw would draw with these is opaque through
    // and through, in target pixels: a rectangle it overwrites whatever lies
    // beneath, when it is blended by alpha at full alpha. Empty when nothing
    // is kept for them yet. What is drawn before it there never shows, so
    // Draw leaves out the one of the `hidden` rectangles that takes the most.
    SDL_Rect Opaque(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, bool flipY) const;
    void Clear();

    size_t Size() const { return entries_.size(); }
    size_t Pixels() const { return pixels_; }
    // At most this many target-sized pictures are kept.
    static constexpr int kBudgetScreens = 4;

private:
    struct Key {
        SDL_Texture* texture;
        int sx, sy, sw, sh; // the picture in its texture
        int w, h;           // stretched to
        bool flipX, flipY;
        int cx, cy, cw, ch; // the part kept, in the stretched picture
        auto Tie() const { return std::tie(texture, sx, sy, sw, sh, w, h, flipX, flipY, cx, cy, cw, ch); }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t used = 0; // the frame that last drew it
        SDL_Rect opaque{}; // in the kept picture
    };
    // Where SDL would draw these: the key of the kept picture and the part
    // of the target it covers.
    enum class Placed { LeftToSdl, Nowhere, Kept };
    Placed Place(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, bool flipY, Key& key,
                 SDL_Rect& seen) const;
    SDL_Texture* Make(const Key& key, SDL_Rect& opaque);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::map<Key, uint64_t> wanted_; // drawn by SDL, by the frame that last did
    size_t pixels_ = 0;
    uint64_t frame_ = 0;
};

} // namespace vellora::engine::sdl
