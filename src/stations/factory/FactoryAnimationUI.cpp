/*
 * Switches one machine between running and idling and applies its product look, speed and boost
 * colour. The running and idle particles are opposites: starting one set stops the other. The last
 * speed is remembered in currentSpeed, which both the normal and the boost path write.
 */
#include "stations/factory/FactoryAnimationUI.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"

namespace vellora {
namespace {

bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// A running effect goes on rather than starting over.
void Run(engine::ParticleSystem& effect) {
    if (!effect.isPlaying()) effect.Play();
}

} // namespace

void FactoryAnimationUI::SetProduct(const engine::Sprite* product, engine::Color color) {
    for (const auto& icon : productIcons)
        if (auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->sprite = product;
    for (const auto& tinted : coloredObjects)
        if (auto* renderer = tinted ? tinted->GetComponent<engine::SpriteRenderer>() : nullptr) renderer->color = color;
}

void FactoryAnimationUI::AnimationSetActive(bool active, float speed) {
    // Particle speeds are rewritten only on a change. After a boost at 2, a call with 1 differs
    // from currentSpeed and so resets both particle sets.
    if (currentSpeed != speed) {
        if (animator) animator->speed = speed;
        for (const auto& effect : runningParticles)
            if (effect) effect->simulationSpeed = speed;
        for (const auto& effect : idleParticles)
            if (effect) effect->simulationSpeed = speed;
        currentSpeed = speed;
    }
    // A hidden machine's animator is not given the bool; a later call has to set it once the
    // machine is shown.
    if (animator && gameObject()->activeInHierarchy()) {
        animator->speed = speed;
        animator->SetBool("running", active);
    }
    for (const auto& effect : runningParticles) {
        if (!Shown(effect)) continue;
        if (active) Run(*effect);
        else effect->Stop();
    }
    for (const auto& effect : idleParticles) {
        if (!Shown(effect)) continue;
        if (active) effect->Stop();
        else Run(*effect);
    }
}

void FactoryAnimationUI::BoostSetActive(bool active, float speed) {
    for (const auto& effect : runningParticles) {
        if (!effect) continue;
        effect->startColor = active ? BoostColor : engine::Color::white();
        effect->simulationSpeed = speed;
    }
    if (animator && gameObject()->activeInHierarchy()) animator->speed = speed;
    // Remembered so that the next AnimationSetActive notices a different speed.
    currentSpeed = speed;
}

} // namespace vellora
