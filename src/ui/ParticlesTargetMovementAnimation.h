#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {

namespace engine {
class Sprite;
}

// Drives the particle emitter on its object as a reward flight: a play bursts
// the particles where the emitter stands, lets them spread for `delay`
// seconds, then pulls every one towards the target, faster each second, and
// removes each one that comes within kRemoveDistance of it. Distances and
// speeds are in the emitter's own units (its particles' space).
//
//   coins->InitAndPlay(SpriteLoader::GetSpriteByName("Icon_Gold", false), 25, titleBar->goldIcon.get());
//   sparks->InitAndPlayFromGameObject(button);   // burst from the button, same target
//
// Its template is built by content/hud/FlightPrefabs.cpp.
class ParticlesTargetMovementAnimation : public engine::Component {
public:
    // At most this many particles are read per frame, and burst per play.
    static constexpr int kMaxAmount = engine::ParticleSystem::kMaxParticles;
    static constexpr float kBurstDelay = 0.082f;
    // Closer than this, a particle is left where it is.
    static constexpr float kStopDistance = 0.1f;
    static constexpr float kRemoveDistance = 1.5f;

    bool playOnEnable = false;
    // Where the particles fly: this object's centre, or the fixed point
    // `targetPos` (relative to the emitter) with `useTartPos`, or the centre
    // of the screen with `targetIsCenter`, which wins over both.
    engine::Ref<engine::GameObject> target;
    engine::Vec3 targetPos;
    bool useTartPos = false;
    bool targetIsCenter = false;
    // Each play first moves the emitter to the centre of the screen.
    bool recenterEmissionCenter = false;
    float delay = kBurstDelay;
    bool isReady = false;  // the delay has passed
    bool isActive = false; // the pull runs, until the next play
    float baseSpeed = 1.0f;
    float acceleration = 1.0f;
    float speed = 0.0f;
    // The emitter on the same object, looked up when it wakes.
    engine::Ref<engine::ParticleSystem> emitter;

    // A burst of `amount` particles (0 to kMaxAmount), the sprite set first;
    // nothing without a sprite or an emitter. With a target, it is stored first.
    void InitAndPlay(const engine::Sprite* sprite, int amount, engine::GameObject* newTarget);
    void InitAndPlay(const engine::Sprite* sprite, int amount);
    // The same with the emitter's own sprite; nothing without an emitter.
    void InitAndPlay(int amount, engine::GameObject* newTarget);
    void InitAndPlay(int amount);
    // Plays the emitter as it is set up, the sprite first when one is given.
    void InitAndPlay(const engine::Sprite* sprite = nullptr);
    void InitAndPlayFromGameObject(engine::GameObject* startObject);
    void InitAndPlayFromPosition(engine::Vec3 position);
    void InitAndPlayFromScreenCenter();
    // The emitter's sprite sheet becomes this one sprite.
    void SetSprite(const engine::Sprite* sprite);

    // The pull's destination in the particles' space; false when it has none
    // (its target object missing), and then nothing is pulled.
    bool TargetPosition(engine::Vec3& out);
    // One frame of the pull over the emitter's particles, as every frame of
    // an active emitter runs it.
    void Pull(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Play(const engine::Sprite* sprite);
    void SetBurst(int amount);
    engine::Vec3 ScreenCentreWorld() const;
    engine::Routine ReadyAfter(float seconds);

    engine::RoutineHandle ready_;
    // Shared by every emitter, used only within one emitter's frame step.
    static engine::ParticleSystem::Placement particles_[kMaxAmount];
};

} // namespace vellora
