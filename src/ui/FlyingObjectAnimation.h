#pragma once
#include "engine/Action.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {

namespace engine {
class Animator;
class Sprite;
} // namespace engine

// One object flying to a destination: straight with a speed that grows, or
// along a curve bent towards a reference point. On arrival (within
// kArriveDistance) it stops, runs its callback once and, when told to,
// destroys itself, after its explosion when it explodes. Speeds and
// distances are in the units of the object's parent (the world's for a
// world object); a destination in another space is seen through the screen.
// A destination object destroyed on the way leaves its last position.
//
//   auto* coin = prefabs->InstantiatePrefabByName("FlyingObjectPrefab", at, panel, true)
//                    ->GetComponent<FlyingObjectAnimation>();
//   coin->SetSprite(SpriteLoader::GetSpriteByName("Icon_GemBlue"));
//   coin->StartFlyingLinearly(true, titleBar->gemIcon.get(), 2.0f, 40.0f);
//
// Its template is built by content/characters/CharacterPrefab.cpp and content/hud/FlightPrefabs.cpp.
class FlyingObjectAnimation : public engine::Component {
public:
    static constexpr float kArriveDistance = 0.02f;
    // From the explosion's start to the object's end.
    static constexpr float kExplosionTime = 0.3f;

    // Raised after each straight flight has arrived.
    static inline engine::Event<> OnCoinArrivedAtTop;

    bool linear = true;
    float acceleration = 0.0f;
    float baseSpeed = 0.0f;
    float currentSpeed = 0.0f;
    // The child that shows the sprite.
    engine::Ref<engine::GameObject> coin;
    // Gets the trigger "start" when the object explodes.
    engine::Ref<engine::Animator> explosion;
    // The destination: the object while it lives, else the position (world).
    engine::Ref<engine::GameObject> destination;
    engine::Vec3 destinationPosition;
    // The curve's start (in the parent) and reference point (object or world position).
    engine::Vec3 initPosition;
    engine::Ref<engine::GameObject> curveRefPoint;
    engine::Vec3 curveRefPosition;
    bool isActive = false;
    bool destroy = false;
    bool explode = false;
    // Curve progress per second, and so far.
    float curveSpeed = 0.0f;
    float count = 0.0f;
    engine::Action<> reportFinished;

    void SetSprite(const engine::Sprite* sprite);
    void SetSprite(const engine::Sprite* sprite, engine::Vec3 scale);

    void StartFlyingLinearly(bool destroyOnArrival, engine::GameObject* target, float startSpeed, float speedUp,
                             engine::Action<> onArrived = {});
    // Destination and reference as objects; as world positions; or a
    // destination object with a reference position.
    void StartFlyingCurve(engine::GameObject* target, engine::GameObject* reference, bool destroyOnArrival,
                          bool explodeOnArrival, float speed, engine::Action<> onArrived = {});
    void StartFlyingCurve(engine::Vec3 destinationPos, engine::Vec3 referencePosition, bool destroyOnArrival,
                          bool explodeOnArrival, float speed, engine::Action<> onArrived = {});
    void StartFlyingCurve(engine::GameObject* target, engine::Vec3 referencePosition, bool destroyOnArrival,
                          bool explodeOnArrival, float speed, engine::Action<> onArrived = {});

    // Destroys the object after the delay, or at once.
    void Kill(float delay);
    void InstantKill();

protected:
    void Update() override;

private:
    void BeginCurve(bool destroyOnArrival, bool explodeOnArrival, float speed, engine::Action<> onArrived);
    // A world position of the object's space in its parent's units.
    engine::Vec3 InParent(engine::Vec3 world) const;
    // The destination's (and the reference's) current point in the parent,
    // remembering the object's position while it lives.
    engine::Vec3 Destination();
    engine::Vec3 Reference();
    void Arrive();
};

} // namespace vellora
