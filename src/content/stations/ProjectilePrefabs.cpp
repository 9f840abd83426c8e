/*
 * Registers one template per row of the Effects table, and builds that row's game object when the
 * template is used. Build hangs a trail panel, an impact panel and, for burning effects, a fire
 * panel under the root, and stores them in one ProductProjectileEffectsHelper. The row's colour
 * tints all of them through the shared Emitter. The helper is switched off as the last step, so a
 * fresh object starts hidden.
 */
#include "content/stations/ProjectilePrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "stations/parts/ProductProjectileEffectsHelper.h"

namespace vellora {
namespace {

using engine::Color;
using engine::ParticleSystem;

struct Effect {
    const char* name;
    Color color;
    bool burns; // a flame while held
};
constexpr Effect Effects[] = {
    {"ProjectileEffect_1", Color(0.95f, 0.9f, 0.75f), false},
    {"ProjectileEffect_2", Color(0.55f, 0.85f, 1.0f), true},
    {"ProjectileEffect_3", Color(1.0f, 0.55f, 0.15f), true},
};

// Drawn in front of the thrown product's holder.
constexpr int EffectOrder = 20;

ParticleSystem* Emitter(engine::GameObject& panel, Color color) {
    auto* particles = panel.AddComponent<ParticleSystem>();
    particles->startColor = color;
    // White with zero alpha as the multiplier keeps the tint and takes only the opacity to nothing
    // by the end of a particle's life.
    particles->endColorMultiply = Color(1.0f, 1.0f, 1.0f, 0.0f);
    particles->additive = true;
    particles->sortingOrder = EffectOrder;
    return particles;
}

void Build(engine::GameObject& root, const Effect& effect) {
    auto* helper = root.AddComponent<ProductProjectileEffectsHelper>();

    engine::GameObject* trail = PrefabParts::Point(root, "TrailPanel", {});
    auto* line = trail->AddComponent<engine::TrailRenderer>();
    line->time = 0.35f;
    line->startWidth = 0.16f;
    line->startColor = effect.color.WithAlpha(0.8f);
    line->endColor = effect.color.WithAlpha(0.0f);
    line->minVertexDistance = 0.05f;
    // One below EffectOrder, so the ribbon lies behind the sparkles of the same panel.
    line->sortingOrder = EffectOrder - 1;
    ParticleSystem* sparkle = Emitter(*trail, effect.color);
    sparkle->loop = true;
    sparkle->rateOverTime = 30.0f;
    sparkle->startLifetimeMin = 0.2f;
    sparkle->startLifetimeMax = 0.4f;
    sparkle->startSpeedMin = 0.1f;
    sparkle->startSpeedMax = 0.3f;
    sparkle->startSizeMin = 0.05f;
    sparkle->startSizeMax = 0.1f;
    // In world space the sparkles stay where they were emitted while the panel flies on; in local
    // space they would travel along with it.
    sparkle->simulationSpace = ParticleSystem::SimulationSpace::World;
    helper->trailPanel = trail;

    engine::GameObject* impact = PrefabParts::Point(root, "ImpactPanel", {});
    ParticleSystem* burst = Emitter(*impact, effect.color);
    burst->duration = 0.8f;
    // All 24 sparks leave at time zero, with lifetimes of 0.3 to 0.6, so they are gone before the
    // 0.8 duration ends.
    burst->bursts = {{0.0f, 24}};
    burst->startLifetimeMin = 0.3f;
    burst->startLifetimeMax = 0.6f;
    burst->startSpeedMin = 1.0f;
    burst->startSpeedMax = 2.5f;
    burst->startSizeMin = 0.08f;
    burst->startSizeMax = 0.18f;
    burst->gravityModifier = 0.2f;
    burst->endSizeFactor = 0.2f;
    helper->impactPanel = impact;

    // For ProjectileEffect_1 this block is skipped: it gets no FirePanel child and firePanel is
    // not assigned here.
    if (effect.burns) {
        engine::GameObject* fire = PrefabParts::Point(root, "FirePanel", {});
        ParticleSystem* flame = Emitter(*fire, effect.color);
        flame->loop = true;
        flame->rateOverTime = 24.0f;
        flame->startLifetimeMin = 0.25f;
        flame->startLifetimeMax = 0.5f;
        flame->startSpeedMin = 0.3f;
        flame->startSpeedMax = 0.6f;
        flame->startSizeMin = 0.1f;
        flame->startSizeMax = 0.2f;
        flame->shapeArcDegrees = 60.0f;
        flame->endSizeFactor = 0.3f;
        fire->transform()->SetLocalRotationZ(30.0f); // the arc opens upwards
        helper->firePanel = fire;
    }
    // Nothing shows until the projectile is held.
    helper->SetActive(false);
}

} // namespace

void ProjectilePrefabs::Register() {
    // The row is captured by value, so the stored callback does not depend on the loop's
    // reference.
    for (const Effect& effect : Effects)
        engine::Resources::RegisterTemplate(effect.name, [effect](engine::GameObject& root) { Build(root, effect); });
}

} // namespace vellora
