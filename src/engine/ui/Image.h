#pragma once
#include "engine/ui/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFill.h"

namespace vellora::engine {

// A sprite filling its rectangle on a canvas (a plain coloured rectangle
// without a sprite): Simple stretches it, Sliced keeps the margins at one
// canvas unit per pixel (divided by pixelsPerUnitMultiplier), Filled shows
// part of it.
//
//   auto* img = GameObject::Create("Bar", panel)->AddComponent<Image>();
//   img->sprite = Sprite::Get("progress_bar");
//   img->type = Image::Type::Filled;
//   img->fill.method = SpriteFill::Method::Horizontal;
//   img->fill.amount = 0.4f;
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    SpriteFill fill;
    // Simple and Filled: keep the sprite's aspect inside the rectangle.
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
};

} // namespace vellora::engine
