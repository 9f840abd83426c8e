/*
 * Small helpers that build UI objects from anchors, a graphic and a colour. Area places a
 * rectangle as a fraction of its parent, and the helpers that create a child start from it;
 * Picture instead dresses an object the caller already has. Icons, shades and labels take no
 * touches, so a tap on them reaches the button or panel beneath.
 */
#include "content/UiParts.h"

#include <string>

#include "core/media/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {

using engine::GameObject;
using engine::RectTransform;

RectTransform* UiParts::Area(GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    RectTransform* rt = RectTransform::For(go);
    rt->SetAnchors(anchorMin, anchorMax);
    // Zero offsets make the rectangle exactly the span between the anchors: {0.42, 0.1} to {0.94,
    // 0.4} covers 52% of the parent's width and 30% of its height.
    rt->SetOffsets({0, 0}, {0, 0});
    return rt;
}

RectTransform* UiParts::Area(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax) {
    return Area(GameObject::Create(std::string(name), parent), anchorMin, anchorMax);
}

engine::Image* UiParts::Picture(GameObject* go, std::string_view sprite, engine::Color color) {
    auto* image = go->AddComponent<engine::Image>();
    // With an empty name the image keeps its default sprite and type and only takes the colour.
    // Slicing keeps a sprite's borders from being stretched with the area.
    if (!sprite.empty()) {
        image->sprite = engine::Sprite::Get(sprite);
        image->type = engine::Image::Type::Sliced;
    }
    image->color = color;
    return image;
}

engine::Image* UiParts::Icon(engine::Transform* parent, std::string_view name, std::string_view sprite,
                             engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Color color) {
    auto* image = Area(parent, name, anchorMin, anchorMax)->gameObject()->AddComponent<engine::Image>();
    // Goes through the SpriteLoader, unlike Picture, and is fitted in proportion instead of
    // sliced.
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Image* UiParts::Shade(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax, engine::Color color) {
    auto* image = Area(parent, name, anchorMin, anchorMax)->gameObject()->AddComponent<engine::Image>();
    // Asks for the glow style by name, so callers choose only the place and the tint.
    image->sprite = engine::Sprite::Get("lock_shade", engine::SpriteArt::Style::Glow);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::Text* UiParts::Label(engine::Transform* parent, std::string_view name, std::string_view text, float fontSize,
                             engine::Color color, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                             engine::TextAnchor alignment, bool bold) {
    RectTransform* rt = Area(parent, name, anchorMin, anchorMax);
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    // Copies the text, so the caller's string need not outlive the call.
    label->text = std::string(text);
    label->fontSize = fontSize;
    label->bold = bold;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Text* UiParts::Line(engine::Transform* parent, std::string_view name, std::string_view text, float fontSize,
                            engine::Color color, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::TextAnchor alignment, bool bold) {
    engine::Text* label = Label(parent, name, text, fontSize, color, anchorMin, anchorMax, alignment, bold);
    // Without wrapping, text too long for its area stays on one line; only breaks in the text
    // itself start a new one.
    label->wordWrap = false;
    return label;
}

engine::Button* UiParts::Button(engine::Transform* parent, std::string_view name, std::string_view sprite,
                                engine::Color color, std::string_view label, float fontSize, engine::Vec2 anchorMin,
                                engine::Vec2 anchorMax) {
    RectTransform* rt = Area(parent, name, anchorMin, anchorMax);
    Picture(rt->gameObject(), sprite, color);
    // One line, or the lines the label itself breaks.
    if (!label.empty()) Line(rt->transform(), "Label", label, fontSize, engine::Color::white());
    // Sits on the same object as the picture. With an empty label no child is made, which leaves
    // the face free for the caller's own content.
    return rt->gameObject()->AddComponent<engine::Button>();
}

} // namespace vellora
