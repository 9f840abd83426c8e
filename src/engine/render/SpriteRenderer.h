#pragma once
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"

namespace vellora::engine {

// A sprite in the world, centred on its object. Simple draws the picture at
// its own size (pixels / 100 world units, times the transform's scale);
// Sliced stretches it to `size` keeping the margins; Filled shows part of it
// at `size` (or its own size). A negative scale mirrors it.
//
//   auto* sr = go->AddComponent<SpriteRenderer>();
//   sr->sprite = Sprite::Get("box_banana_front");
//   sr->sortingOrder = -static_cast<int>(100 * go->transform()->position().y);
class SpriteRenderer : public Renderer {
public:
    enum class DrawMode { Simple, Sliced, Filled };

    SpriteRenderer() : Renderer(Kind::Sprite) {}

    const Sprite* sprite = nullptr; // nothing drawn without one
    Color color = Color::white();
    DrawMode drawMode = DrawMode::Simple;
    // Sliced and Filled: the size in local units; zero takes the sprite's own.
    Vec2 size;
    SpriteFill fill;
    bool flipX = false;
    bool flipY = false;

    // The size drawn, in local units before the transform's scale.
    Vec2 DrawSize() const;
};

} // namespace vellora::engine
