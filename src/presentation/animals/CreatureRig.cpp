/*
 * Animates a creature each frame from one running phase: walking or running bounces the body and
 * swings the legs, other states keep the legs straight and let the body breathe.
 */
#include "presentation/animals/CreatureRig.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vellora {

void CreatureRig::Update() {
    const bool walking = state == State::Walk || state == State::Run;
    // One cycle takes about 0.7 s when walking and 3.1 s otherwise.
    phase_ += engine::Time::deltaTime() * (walking ? 9.0f : 2.0f);
    if (phase_ > 6.2831853f) phase_ -= 6.2831853f;
    const float wave = std::sin(phase_);
    if (body) {
        engine::Vec3 p = body->transform()->localPosition();
        // The absolute value gives two bounces per cycle and never sinks the body below 0.
        p.y = walking ? std::fabs(wave) * 0.06f : 0.0f;
        body->transform()->SetLocalPosition(p);
        const float breath = walking ? 1.0f : 1.0f + wave * 0.02f;
        body->transform()->SetLocalScale({1.0f, breath, 1.0f});
    }
    for (size_t i = 0; i < legs.size(); ++i) {
        if (!legs[i]) continue;
        // Neighbouring legs in the list swing in opposite directions.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        legs[i]->transform()->SetLocalRotationZ(walking ? wave * 25.0f * sign : 0.0f);
    }
}

} // namespace vellora
