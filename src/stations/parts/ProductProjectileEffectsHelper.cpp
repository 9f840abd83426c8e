/*
 * Runs a throw's three looks through one helper that switches a panel and restarts its particles
 * when it goes from hidden to shown.
 */
#include "stations/parts/ProductProjectileEffectsHelper.h"

#include "engine/render/ParticleSystem.h"

namespace vellora {
namespace {

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (!panel) return;
    // Read before the switch below changes it: a panel that is already on keeps playing without a
    // restart.
    const bool wasShown = panel->activeSelf();
    panel->SetActive(shown);
    // An emitter plays by itself only the first time it is shown.
    if (shown && !wasShown)
        for (engine::ParticleSystem* particles : panel->GetComponentsInChildren<engine::ParticleSystem>())
            particles->Play();
}

} // namespace

void ProductProjectileEffectsHelper::SetActive(bool active) {
    Show(firePanel, active);
    Show(trailPanel, false);
    Show(impactPanel, false);
}

void ProductProjectileEffectsHelper::StartFlying() { Show(trailPanel, true); }

void ProductProjectileEffectsHelper::Arrived() {
    Show(impactPanel, true);
    Show(trailPanel, false);
    Show(firePanel, false);
}

} // namespace vellora
