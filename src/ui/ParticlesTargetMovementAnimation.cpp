/*
 * Runs a reward burst in two phases. The InitAndPlay overloads store a target, sprite or burst
 * size as needed and end in Play, which restarts the emitter and its delay; afterwards Update
 * calls Pull once per frame. The phase is carried by two flags: ReadyAfter raises isReady, Update
 * trades it for isActive, and Play clears both. Pull asks TargetPosition for the destination each
 * frame, so a moving target is followed.
 */
#include "ui/ParticlesTargetMovementAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenSpace.h"

namespace vellora {

engine::ParticleSystem::Placement ParticlesTargetMovementAnimation::particles_[kMaxAmount];

void ParticlesTargetMovementAnimation::Awake() { emitter = GetComponent<engine::ParticleSystem>(); }

void ParticlesTargetMovementAnimation::OnEnable() {
    if (playOnEnable) Play(nullptr);
}

void ParticlesTargetMovementAnimation::InitAndPlay(const engine::Sprite* sprite, int amount,
                                                   engine::GameObject* newTarget) {
    // The target is replaced even when the call below returns early for want of a sprite or
    // emitter, and later plays will use it.
    target = newTarget;
    InitAndPlay(sprite, amount);
}

void ParticlesTargetMovementAnimation::InitAndPlay(const engine::Sprite* sprite, int amount) {
    if (!sprite || !emitter) return;
    SetSprite(sprite);
    SetBurst(amount);
    Play(nullptr);
}

void ParticlesTargetMovementAnimation::InitAndPlay(int amount, engine::GameObject* newTarget) {
    target = newTarget;
    InitAndPlay(amount);
}

void ParticlesTargetMovementAnimation::InitAndPlay(int amount) {
    if (!emitter) return;
    SetBurst(amount);
    Play(nullptr);
}

// Skips SetBurst, so the emitter's own bursts and the current delay stay in force.
void ParticlesTargetMovementAnimation::InitAndPlay(const engine::Sprite* sprite) { Play(sprite); }

void ParticlesTargetMovementAnimation::InitAndPlayFromGameObject(engine::GameObject* startObject) {
    if (startObject) {
        const engine::Vec3 at = engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(startObject),
                                                             startObject->transform(), transform());
        transform()->SetPosition(at);
    }
    // Otherwise Play would move the emitter to the screen centre and undo the position just set.
    // The flag stays off for later plays too. With no start object the burst comes from where the
    // emitter stands.
    recenterEmissionCenter = false;
    Play(nullptr);
}

void ParticlesTargetMovementAnimation::InitAndPlayFromPosition(engine::Vec3 position) {
    transform()->SetPosition(position);
    recenterEmissionCenter = false;
    Play(nullptr);
}

void ParticlesTargetMovementAnimation::InitAndPlayFromScreenCenter() {
    recenterEmissionCenter = true;
    Play(nullptr);
}

void ParticlesTargetMovementAnimation::SetSprite(const engine::Sprite* sprite) {
    if (emitter) emitter->SetSprite(sprite);
}

// The emitter is used unchecked here, so callers must test it first. The list is replaced by a
// single burst at time 0, which keeps repeated plays from adding up.
void ParticlesTargetMovementAnimation::SetBurst(int amount) {
    // Grants pass what they granted; the pull serves at most kMaxAmount.
    emitter->bursts.assign(1, {0.0f, std::clamp(amount, 0, kMaxAmount)});
    delay = kBurstDelay;
}

engine::Vec3 ParticlesTargetMovementAnimation::ScreenCentreWorld() const {
    // Rounded down to whole pixels: a width of 1125 gives 562.
    const engine::Vec2 centre{std::floor(engine::Camera::screenWidth() / 2.0f),
                              std::floor(engine::Camera::screenHeight() / 2.0f)};
    return engine::ScreenSpace::FromScreen(centre, transform());
}

void ParticlesTargetMovementAnimation::Play(const engine::Sprite* sprite) {
    if (!emitter) return;
    engine::ScreenSpace::Settle(transform());
    if (recenterEmissionCenter) {
        const engine::Vec3 centre = ScreenCentreWorld();
        transform()->SetPosition({centre.x, centre.y, 0.0f});
    }
    if (sprite) SetSprite(sprite);
    emitter->Clear();
    isActive = false;
    isReady = false;
    // Speed gathered during the last pull must not carry over, or the new burst would start its
    // flight at the old pace.
    speed = baseSpeed;
    emitter->Clear();
    emitter->Play();
    // A new burst waits its own delay.
    StopCoroutine(ready_);
    // On an inactive object no timer starts, so isReady stays false and this burst is not pulled.
    if (gameObject()->activeInHierarchy()) ready_ = StartCoroutine(ReadyAfter(delay));
}

engine::Routine ParticlesTargetMovementAnimation::ReadyAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    isReady = true;
}

bool ParticlesTargetMovementAnimation::TargetPosition(engine::Vec3& out) {
    engine::ScreenSpace::Settle(transform());
    const bool world = emitter && emitter->simulationSpace == engine::ParticleSystem::SimulationSpace::World;
    engine::Vec3 point;
    if (targetIsCenter) {
        point = ScreenCentreWorld();
    } else if (useTartPos) {
        // targetPos is relative to the emitter, so it needs converting only when the particles
        // live in world space. The other two sources give world points and need the opposite
        // conversion, at the end of the method.
        out = world ? transform()->TransformPoint(targetPos) : targetPos;
        out.z = 0.0f;
        return true;
    } else {
        engine::GameObject* go = target.get();
        if (!go) return false;
        point = engine::ScreenSpace::Convert(engine::ScreenSpace::CentreOf(go), go->transform(), transform());
    }
    out = world ? point : transform()->InverseTransformPoint(point);
    out.z = 0.0f;
    return true;
}

void ParticlesTargetMovementAnimation::Update() {
    // The pull starts in the first Update after the delay has passed. Nothing here ends it; it
    // runs on until Play resets isActive.
    if (isReady) {
        isReady = false;
        isActive = true;
    } else if (!isActive) {
        return;
    }
    Pull(engine::Time::deltaTime());
}

void ParticlesTargetMovementAnimation::Pull(float dt) {
    // Speed grows before the checks below, so it keeps rising while there is no target. From 1
    // with acceleration 1 it is about 3 after two seconds, and a target that appears then pulls at
    // that speed.
    speed += acceleration * dt;
    if (!emitter) return;
    engine::Vec3 found;
    // Without a destination the burst stays where it spread.
    if (!TargetPosition(found)) return;
    const engine::Vec3 goal = found; // not through a reference: kept in registers
    const int n = emitter->GetPlacements(particles_, kMaxAmount);
    if (n == 0) return;
    const float step = speed * dt;
    // The distances first, a block at a time: their square roots then run
    // back to back instead of stalling each particle's move.
    constexpr int kBlock = 64;
    float distance[kBlock];
    for (int first = 0; first < n; first += kBlock) {
        // The last block may be short: 150 particles are handled as 64, 64 and 22.
        const int count = std::min(kBlock, n - first);
        engine::ParticleSystem::Placement* block = particles_ + first;
        for (int i = 0; i < count; ++i) distance[i] = (goal - block[i].position).magnitude();
        for (int i = 0; i < count; ++i) {
            engine::ParticleSystem::Placement& p = block[i];
            // The kStopDistance test below also keeps step / d from dividing by zero. With d = 4
            // and step = 1 the particle covers a quarter of the remaining way.
            const float d = distance[i];
            // At most `step` towards the goal, landing on it when it is closer.
            if (d > kStopDistance) p.position = d <= step ? goal : p.position + (goal - p.position) * (step / d);
            // d is the distance before this frame's move. A particle at 2 with a step of 3 lands
            // on the goal now and is removed on the next frame, when its distance is 0.
            if (d < kRemoveDistance) p.remainingLifetime = -1.0f;
        }
    }
    // The moves and lifetimes were changed in the shared buffer only; this hands them back to the
    // emitter.
    emitter->SetPlacements(particles_, n);
}

} // namespace vellora
