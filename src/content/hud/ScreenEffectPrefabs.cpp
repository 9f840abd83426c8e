/*
 * Assembles small animated decorations out of tinted images and a motion component, and returns
 * the object that the caller placed by anchors. Shine and Sparkle start from the same Glow image
 * and differ in what they add to it: crossed rays with a slow turn, or a pulse. Spinner instead
 * puts its dots on a ring inside a still frame. The images take no taps, so an effect can lie over
 * a button without blocking it.
 */
#include "content/hud/ScreenEffectPrefabs.h"

#include <cmath>
#include <string>

#include "content/UiParts.h"
#include "engine/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PulsateAnimation.h"
#include "ui/RotateConstantlyHelper.h"

namespace vellora {

using engine::GameObject;
using engine::RectTransform;

namespace {
engine::Image* Glow(engine::Transform* parent, std::string_view name, engine::Vec2 min, engine::Vec2 max,
                    engine::Color color) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Get("effect_glow", engine::SpriteArt::Style::Glow);
    image->color = color;
    // Keeps the glow's proportions when the anchors span an area of another shape.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}
} // namespace

GameObject* ScreenEffectPrefabs::Spinner(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                         engine::Vec2 anchorMax, engine::Color color) {
    RectTransform* frame = UiParts::Area(parent, name, anchorMin, anchorMax);
    // A square ring inside the frame, so the dots stay round whatever the frame's shape.
    RectTransform* ring = RectTransform::For(GameObject::Create("Ring", frame->transform()));
    ring->SetSizeDelta({120, 120});
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        // Eight dots stand 45 degrees apart: dot 0 at (44, 0), dot 2 at (0, 44). With a radius of
        // 44 and a half-size of 13 they reach 57 from the centre, inside the ring's 60.
        const float angle = engine::Mathf::PI * 2.0f * static_cast<float>(i) / kDots;
        RectTransform* dot = RectTransform::For(GameObject::Create("Dot", ring->transform()));
        dot->SetSizeDelta({26, 26});
        dot->SetAnchoredPosition({std::cos(angle) * 44.0f, std::sin(angle) * 44.0f});
        auto* image = dot->gameObject()->AddComponent<engine::Image>();
        image->sprite = engine::Sprite::Get("effect_glow", engine::SpriteArt::Style::Glow);
        engine::Color c = color;
        // Opacity climbs around the ring from a quarter at dot 0 to full at dot 7, which makes the
        // turning visible. Dividing by kDots - 1 is what brings the last dot to exactly 1. The
        // caller's own alpha scales the result.
        c.a *= 0.25f + 0.75f * static_cast<float>(i) / (kDots - 1);
        image->color = c;
        image->raycastTarget = false;
    }
    // Only the ring turns; the returned frame keeps its place and rotation.
    auto* turn = ring->gameObject()->AddComponent<RotateConstantlyHelper>();
    turn->speed = 4.0f;
    turn->clockise = true;
    return frame->gameObject();
}

GameObject* ScreenEffectPrefabs::Shine(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax, engine::Color color) {
    engine::Image* glow = Glow(parent, name, anchorMin, anchorMax, color);
    // Rays: two long thin bars across the glow, turning slowly.
    for (int i = 0; i < 2; ++i) {
        RectTransform* ray = UiParts::Area(glow->transform(), "Ray", {0.5f, 0.0f}, {0.5f, 1.0f});
        // The anchors meet in x and span the parent in y, so 18 is the ray's width and 0 means the
        // glow's full height.
        ray->SetSizeDelta({18, 0});
        // The angles are 45 and 135 degrees, so the two rays cross at right angles.
        ray->transform()->SetLocalRotationZ(45.0f + 90.0f * i);
        auto* image = ray->gameObject()->AddComponent<engine::Image>();
        engine::Color c = color;
        c.a *= 0.45f;
        image->color = c;
        image->raycastTarget = false;
    }
    // The rays are children of the glow, so one component turns them all together.
    glow->gameObject()->AddComponent<RotateConstantlyHelper>()->speed = 0.6f;
    return glow->gameObject();
}

GameObject* ScreenEffectPrefabs::Sparkle(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                         engine::Vec2 anchorMax) {
    engine::Image* glow = Glow(parent, name, anchorMin, anchorMax, engine::Color(1.0f, 1.0f, 0.85f, 0.9f));
    glow->gameObject()->AddComponent<PulsateAnimation>();
    return glow->gameObject();
}

} // namespace vellora
