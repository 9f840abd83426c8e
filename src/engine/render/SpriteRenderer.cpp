/*
 * Settles a sprite's drawn size; outside Simple mode, one non-zero axis makes `size` win.
 */
#include "engine/render/SpriteRenderer.h"

namespace vellora::engine {

Vec2 SpriteRenderer::DrawSize() const {
    if (!sprite) return {};
    if (drawMode != DrawMode::Simple && (size.x != 0.0f || size.y != 0.0f)) return size;
    return sprite->size();
}

} // namespace vellora::engine
