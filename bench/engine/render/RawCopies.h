/*
 * Turns a finished draw list once into a flat array of texture copies, then replays that array on
 * each frame, so the replay does no sorting, lookup or text rendering. The constructor walks the
 * commands in list order, borrowing sprite textures from the cache and making one texture for each
 * visible text segment. Frame() only clears, copies and flushes. The renderer and the borrowed
 * textures must stay alive as long as frames are drawn.
 */
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/sdl/SdlSprite.h"
#include "engine/sdl/SdlTextRenderer.h"
#include "engine/sdl/SdlTextureCache.h"

namespace vellora::bench {

// The baseline of the render benchmarks: what a draw list shows, as plain
// SDL_RenderCopy calls of the very same sprite textures at the same places
// and of label textures made straight with SDL_ttf.
class RawCopies {
public:
    RawCopies(SDL_Renderer* renderer, engine::sdl::SdlTextureCache& textures, const engine::DrawList& list)
        : renderer_(renderer) {
        // One font at one size serves all labels. If it can't be opened, text commands are skipped
        // and only sprites are copied.
        TTF_Font* font = TTF_OpenFont(engine::sdl::SdlTextRenderer::Fonts{}.regular.c_str(), 36);
        for (const engine::DrawCommand& cmd : list.commands) {
            if (cmd.kind == engine::DrawCommand::Kind::Sprite && cmd.sprite) {
                const engine::sdl::SdlSprite* s = textures.Get(cmd.sprite->name(), cmd.sprite->style());
                // The texture stays the cache's and is kept out of text_, so the destructor leaves
                // it alone. Positions round but sizes truncate: x = 10.6 becomes 11, a width of
                // 10.6 becomes 10.
                copies_.push_back({s->texture,
                                   {s->x, s->y, s->width, s->height},
                                   {static_cast<int>(std::lround(cmd.x)), static_cast<int>(std::lround(cmd.y)),
                                    static_cast<int>(cmd.width), static_cast<int>(cmd.height)}});
            } else if (cmd.kind == engine::DrawCommand::Kind::Text && cmd.layout && font) {
                for (const auto& seg : cmd.layout->segments) {
                    if (seg.text.find_first_not_of(' ') == std::string::npos) continue;
                    // Rendered white, because the colour modulation below multiplies: 255 * c /
                    // 255 gives exactly c.
                    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, seg.text.c_str(), {255, 255, 255, 255});
                    if (!surf) continue;
                    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surf);
                    SDL_SetTextureColorMod(t, seg.style.color.r, seg.style.color.g, seg.style.color.b);
                    copies_.push_back(
                        {t,
                         {0, 0, surf->w, surf->h},
                         {static_cast<int>(cmd.x + seg.x), static_cast<int>(cmd.y + seg.y), surf->w, surf->h}});
                    text_.push_back(t);
                    // Freed only now, since both rectangles above read the surface's size.
                    SDL_FreeSurface(surf);
                }
            }
        }
        if (font) TTF_CloseFont(font);
    }
    ~RawCopies() {
        for (SDL_Texture* t : text_) SDL_DestroyTexture(t);
    }
    // A copy would destroy the text textures a second time.
    RawCopies(const RawCopies&) = delete;
    RawCopies& operator=(const RawCopies&) = delete;

    void Frame() const {
        SDL_SetRenderDrawColor(renderer_, 40, 90, 140, 255);
        SDL_RenderClear(renderer_);
        for (const Copy& c : copies_) SDL_RenderCopy(renderer_, c.texture, &c.src, &c.dst);
        // SDL may batch copies, so the flush makes the frame pay for submitting them.
        SDL_RenderFlush(renderer_);
    }
    size_t size() const { return copies_.size(); }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_Rect dst;
    };
    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    std::vector<SDL_Texture*> text_;
};

} // namespace vellora::bench
