/*
 * Resizes its object, or the start size of its particles, whenever ViewManager raises the relative
 * zoom, listening only while enabled.
 */
#include "presentation/camera/ZoomSizeHelper.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/ViewManager.h"

namespace vellora {

void ZoomSizeHelper::OnEnable() { ViewManager::OnZoomChangedEvent.Add(this, &ZoomSizeHelper::SetSize); }
void ZoomSizeHelper::OnDisable() { ViewManager::OnZoomChangedEvent.Remove(this, &ZoomSizeHelper::SetSize); }

void ZoomSizeHelper::SetSize(float relZoom) {
    if (!isActive) return;
    // Linear and unclamped: from 1 to 2, a relative zoom of 0.5 gives 1.5, and 1.5 gives 2.5.
    const float s = scaleMin + (scaleMax - scaleMin) * relZoom;
    if (isParticleSystem) {
        // The particles start no smaller than s.
        if (auto* particles = GetComponent<engine::ParticleSystem>()) {
            particles->startSizeMin = s;
            // Lifted where needed so that the maximum never falls below the new minimum.
            particles->startSizeMax = std::max(particles->startSizeMax, s);
        }
        return;
    }
    // Mirrored objects stay mirrored.
    const float sign = transform()->localScale().x < 0.0f ? -1.0f : 1.0f;
    transform()->SetLocalScale({sign * s, s, s});
}

} // namespace vellora
