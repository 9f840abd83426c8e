#pragma once
#include <string_view>

#include "engine/render/Color.h"
#include "engine/text/TextAnchor.h"
#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// The pieces the screen templates are built from: rectangles placed by
// anchors, pictures, labels and buttons, each a child of its parent.
class UiParts {
public:
    UiParts() = delete;

    // Spans the parent between the anchors, without offsets.
    static engine::RectTransform* Area(engine::GameObject* go, engine::Vec2 anchorMin = {0, 0},
                                       engine::Vec2 anchorMax = {1, 1});
    // A new child doing the same.
    static engine::RectTransform* Area(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax);
    // A picture filling the object's rectangle (a plain colour without a sprite);
    // sprites are sliced.
    static engine::Image* Picture(engine::GameObject* go, std::string_view sprite,
                                  engine::Color color = engine::Color::white());
    // A sprite of the game's manifest kept in its proportions in a new child
    // between the anchors; it never takes a tap.
    static engine::Image* Icon(engine::Transform* parent, std::string_view name, std::string_view sprite,
                               engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                               engine::Color color = engine::Color::white());
    // A soft disc of `color` in a new child between the anchors, darkening
    // what lies below (a locked or sleeping picture); it never takes a tap.
    static engine::Image* Shade(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                engine::Vec2 anchorMax, engine::Color color);
    // A label filling a new child between the anchors; it never takes a tap.
    static engine::Text* Label(engine::Transform* parent, std::string_view name, std::string_view text, float fontSize,
                               engine::Color color, engine::Vec2 anchorMin = {0, 0}, engine::Vec2 anchorMax = {1, 1},
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
    // The same label kept on one line (a fit test sees it overflow rather than wrap).
    static engine::Text* Line(engine::Transform* parent, std::string_view name, std::string_view text, float fontSize,
                              engine::Color color, engine::Vec2 anchorMin = {0, 0}, engine::Vec2 anchorMax = {1, 1},
                              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
    // A button picture between the anchors with a centred label of one line,
    // or of the lines it breaks itself (none when empty).
    static engine::Button* Button(engine::Transform* parent, std::string_view name, std::string_view sprite,
                                  engine::Color color, std::string_view label, float fontSize, engine::Vec2 anchorMin,
                                  engine::Vec2 anchorMax);
};

} // namespace vellora
