/*
 * Builds lamps and window glows whose light runs against the daylight. Both public methods create
 * an object under the given parent and pass through NightLight, which pairs a point light with a
 * helper that follows the day. Lamp adds a pole and a head with its own fade and pulse. Nothing
 * here updates per frame; the attached components do that.
 */
#include "content/world/LampPrefabs.h"

#include "content/PrefabParts.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "presentation/daylight/DaylightAnimatorHelper.h"
#include "presentation/daylight/DaylightLightHelper.h"
#include "presentation/daylight/DaylightTransparencyHelper.h"

namespace vellora {
namespace {
constexpr engine::Color kWarm{1.0f, 0.78f, 0.38f, 1.0f};

// A point light that shines as the day's light fades.
void NightLight(engine::GameObject& go, float radius, float strength) {
    auto* light = go.AddComponent<engine::Light2D>();
    light->type = engine::Light2D::Type::Point;
    light->color = kWarm;
    light->pointLightOuterRadius = radius;
    // Starts dark; the helper beside it raises the intensity, up to `strength` as its maxValue.
    light->intensity = 0.0f;
    auto* follow = go.AddComponent<DaylightLightHelper>();
    follow->inverse = true;
    follow->maxValue = strength;
}
} // namespace

engine::GameObject* LampPrefabs::Lamp(engine::GameObject& parent, std::string_view name, engine::Vec3 at) {
    engine::GameObject* lamp = PrefabParts::Point(parent, name, at);
    // The centre height of 0.55 is half of 1.1, so a one-unit sprite with a centred pivot stands
    // on the lamp's foot.
    PrefabParts::Picture(*lamp, "Pole", PoleSprite, {0.0f, 0.55f, 0.0f}, {0.14f, 1.1f, 1.0f})->color =
        engine::Color::FromBytes(58, 52, 60);
    engine::SpriteRenderer* head =
        PrefabParts::Picture(*lamp, "Head", HeadSprite, {0.0f, 1.15f, 0.0f}, {0.55f, 0.55f, 1.0f});
    head->color = kWarm;
    // By day the head is a dim glass, at night it glows and pulses softly.
    auto* fade = head->gameObject()->AddComponent<DaylightTransparencyHelper>();
    fade->inverse = true;
    fade->minValue = 0.25f;
    auto* animator = head->gameObject()->AddComponent<engine::Animator>();
    // The pulse depends on the animator's "on" parameter; the helper below is inverted to match
    // the fade and uses 0.5 as its threshold.
    animator->AddDriver({engine::Animator::DriverKind::Pulse, "on", 0.08f, 1.6f});
    auto* on = head->gameObject()->AddComponent<DaylightAnimatorHelper>();
    on->inverse = true;
    on->onThreshold = 0.5f;
    // Attached to the head, so the light spreads from the bulb's height and not from the foot.
    NightLight(*head->gameObject(), 1.8f, 0.75f);
    return lamp;
}

engine::GameObject* LampPrefabs::WindowGlow(engine::GameObject& parent, std::string_view name, engine::Vec3 at,
                                            float radius) {
    engine::GameObject* glow = PrefabParts::Point(parent, name, at);
    // The radius is the distance from `at` to the light's edge. There is no sprite, only light,
    // and it is weaker than a lamp's 0.75.
    NightLight(*glow, radius, 0.55f);
    return glow;
}

} // namespace vellora
