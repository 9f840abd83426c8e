/*
 * Starts and stops a layer's wake effects together, skipping empty entries; the wake counts as
 * playing as soon as one effect does, and an empty list as not playing.
 */
#include "stations/delivery/ShipUpgradeLayerUI.h"

#include "engine/render/ParticleSystem.h"

namespace vellora {

void ShipUpgradeLayerUI::TrailSetActive(bool active) {
    for (const auto& effect : particles) {
        if (!effect) continue;
        if (active) effect->Play();
        else effect->Stop();
    }
}

bool ShipUpgradeLayerUI::trailPlaying() const {
    for (const auto& effect : particles)
        if (effect && effect->isPlaying()) return true;
    return false;
}

} // namespace vellora
