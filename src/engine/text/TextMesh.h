#pragma once
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextContent.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// A label in the world, sorted with the sprites: its box is `size` world
// units centred on the object, its font size is in world units too, and it
// turns and scales with its transform (a mirrored parent mirrors the box,
// never the letters).
//
//   auto* label = go->AddComponent<TextMesh>();
//   label->text = "<color=#FFD700>12</color> boxes";
//   label->sortingOrder = 10;
class TextMesh : public Renderer, public TextContent {
public:
    static constexpr float kLayoutUnitsPerWorldUnit = 100.0f;

    TextMesh() : Renderer(Kind::Label) {
        fontSize = 0.36f;
        alignment = TextAnchor::MiddleCenter;
    }

    Color color = Color::white();
    Vec2 size{4.0f, 1.0f};

    // The lines as drawn, in layout units (100 per world unit).
    const std::shared_ptr<const TextLayout::Result>& Layout() {
        return LayoutIn(size.x, size.y, color, kLayoutUnitsPerWorldUnit);
    }
    // World units the text needs on one line per line break.
    Vec2 preferredSize() {
        const auto s = PreferredSize(kLayoutUnitsPerWorldUnit);
        return {s.width, s.height};
    }
    // The id of the link under a world point; null outside every link.
    const std::string* LinkAt(Vec3 world);
};

} // namespace vellora::engine
