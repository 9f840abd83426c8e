#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/text/TextContent.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// A label on a canvas: rich text laid out in its rectangle (font size in
// canvas units), drawn in `color` where no colour tag says otherwise, faded
// by its alpha.
//
//   auto* label = GameObject::Create("Title", panel)->AddComponent<Text>();
//   label->text = "Level <color=green>12</color>";
//   label->alignment = TextAnchor::MiddleCenter;
class Text : public Graphic, public TextContent {
public:
    // The lines as drawn, in canvas units from the rectangle's top left.
    const std::shared_ptr<const TextLayout::Result>& Layout();
    float preferredWidth() { return PreferredSize().width; }
    float preferredHeight() { return PreferredSize().height; }
    // The id of the link under a world point of the canvas; null outside
    // every link.
    const std::string* LinkAt(Vec3 world);
    // The same for a screen point (a pointer's position).
    const std::string* LinkAtScreenPoint(Vec2 screen);

private:
    friend class DrawListBuilder;
};

} // namespace vellora::engine
