#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Animator;
}
class CharacterHandler;
class CharacterRig;
class ProductProjectileUI;

// A character's body actions through its animator: falling back dead,
// running, the two throws of battle, cheering and back to idle, with a queue
// of timed follow-ups that the next direct action replaces. A throw makes an
// angry face, swings, lets the held product go 0.22 s later and flies it to
// the target point along a curve through the reference position.
//
//   animation->flyingCurveRefPosition = above;
//   animation->flyingCurveTargetPoint = enemy->targetPoint;
//   animation->StartAnimation(CharacterAnimationHandler::CharacterAnimation::Throw_1);
//   animation->StartAnimations(Cheer, 1.3f, Idle, 0.0f, none);   // cheer, idle after 1.3 s
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterAnimationHandler : public engine::Component {
public:
    enum class CharacterAnimation { none = 0, DieBack = 1, Run = 2, Throw_1 = 3, Throw_2 = 4, Cheer = 5, Idle = 6 };

    // The thrown product's speed along its curve (progress per second).
    static constexpr float ThrowSpeed = 4.0f;
    // From the swing's start to the product leaving the hand.
    static constexpr float ReleaseSeconds = 0.22f;
    // The angry face of a throw lasts this long.
    static constexpr float AngrySeconds = 0.8f;

    CharacterAnimation currentAnimation = CharacterAnimation::none;
    engine::Vec3 flyingCurveRefPosition;
    engine::Ref<engine::GameObject> flyingCurveTargetPoint;
    std::vector<engine::RoutineHandle> animationQueue;

    // Unless autoTimed (a queued step), the queue is dropped first. A throw
    // without a target point logs an error and starts nothing.
    void StartAnimation(CharacterAnimation newAnimation, bool autoTimed);
    void StartAnimation(CharacterAnimation newAnimation) { StartAnimation(newAnimation, false); }
    void StartAnimation(CharacterAnimation newAnimation, engine::GameObject* targetPoint, engine::Vec3 refPosition);
    // animation_1 now, animation_2 after timer_1 and, unless none,
    // animation_3 after timer_1 + timer_2.
    void StartAnimations(CharacterAnimation animation_1, float timer_1, CharacterAnimation animation_2, float timer_2,
                         CharacterAnimation animation_3);
    engine::Routine StartAnimationIn(CharacterAnimation animation, float delay);
    // Every action off; unless autoTimed also the product back in the hand.
    // currentAnimation stays.
    void Reset(bool autoTimed);
    void ResetAnimationQueue();
    // Stops a running throw and puts the product back into the hand, shown.
    void ResetThrowAnimation();

    bool throwing() const { return IsRunning(throwSequence_); }

private:
    CharacterRig* Rig() const;
    engine::Animator* CharacterAnimator() const;
    CharacterHandler* Character() const;
    ProductProjectileUI* ProductProjectile() const;
    engine::Routine ThrowSequence(int n);

    engine::RoutineHandle throwSequence_;
};

} // namespace vellora
