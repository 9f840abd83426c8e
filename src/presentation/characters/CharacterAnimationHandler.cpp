/*
 * Plays a character's animations by setting flags and triggers on the rig's animator and matching
 * emotions on its expression handler. A request comes in through StartAnimation, or through
 * StartAnimations, which plays one at once and queues up to two more as timed routines. The
 * autoTimed flag tells the two apart: a direct request cancels the queue, a queued step does not.
 * Throws run as a routine of their own, which lets go of the thrown object after a delay and has
 * ResetThrowAnimation put it back in the hand.
 */
#include "presentation/characters/CharacterAnimationHandler.h"

#include "core/LogHelper.h"
#include "core/media/AudioManager.h"
#include "stations/parts/ProductProjectileUI.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Transform.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterRig.h"

namespace vellora {

using Emotion = Emotions::Emotion;

CharacterRig* CharacterAnimationHandler::Rig() const { return GetComponent<CharacterRig>(); }

engine::Animator* CharacterAnimationHandler::CharacterAnimator() const {
    const CharacterRig* rig = Rig();
    return rig ? rig->animator.get() : nullptr;
}

CharacterHandler* CharacterAnimationHandler::Character() const { return GetComponent<CharacterHandler>(); }

ProductProjectileUI* CharacterAnimationHandler::ProductProjectile() const {
    const CharacterHandler* character = Character();
    return character ? character->ProductProjectile() : nullptr;
}

void CharacterAnimationHandler::StartAnimation(CharacterAnimation newAnimation, bool autoTimed) {
    // A queued step must not clear the queue, or it would cancel itself and the steps still to
    // come.
    if (!autoTimed) ResetAnimationQueue();
    engine::Animator* animator = CharacterAnimator();
    auto* expression = GetComponent<CharacterExpressionHandler>();
    // Only turns flags on. They stay on until Reset, which Idle calls, turns them off.
    auto setBool = [animator](std::string_view name) {
        if (animator) animator->SetBool(name, true);
    };
    auto setEmotion = [expression](Emotion emotion) {
        if (expression) expression->SetEmotion(emotion);
    };
    switch (newAnimation) {
    case CharacterAnimation::DieBack:
        // Stops a throw that has not been released yet, so nothing leaves the hand after death.
        ResetThrowAnimation();
        setBool(CharacterRig::DieBack);
        currentAnimation = newAnimation;
        setEmotion(Emotion::dead);
        break;
    case CharacterAnimation::Run:
        setBool(CharacterRig::Run);
        currentAnimation = newAnimation;
        break;
    case CharacterAnimation::Throw_1:
    case CharacterAnimation::Throw_2:
        if (flyingCurveTargetPoint) {
            const int n = newAnimation == CharacterAnimation::Throw_1 ? 1 : 2;
            // A new throw replaces the one still running, so two sequences never release the same
            // object.
            if (throwSequence_) StopCoroutine(throwSequence_);
            throwSequence_ = StartCoroutine(ThrowSequence(n));
        } else {
            LogHelper::LogError("CharacterAnimation: refPoint and targetPoint not defined for flying animation");
        }
        currentAnimation = newAnimation;
        break;
    case CharacterAnimation::Cheer:
        setEmotion(Emotion::happy_atUser);
        // Cheer is shown through the rig's Climb flag, which Reset clears with the others.
        setBool(CharacterRig::Climb);
        currentAnimation = newAnimation;
        break;
    case CharacterAnimation::Idle:
        Reset(autoTimed);
        setEmotion(Emotion::happy);
        currentAnimation = newAnimation;
        break;
    default: break;
    }
}

void CharacterAnimationHandler::StartAnimation(CharacterAnimation newAnimation, engine::GameObject* targetPoint,
                                               engine::Vec3 refPosition) {
    // Stored before the start, because the throw case tests the target and ThrowSequence reads
    // both values at the release.
    flyingCurveTargetPoint = targetPoint;
    flyingCurveRefPosition = refPosition;
    StartAnimation(newAnimation, false);
}

void CharacterAnimationHandler::StartAnimations(CharacterAnimation animation_1, float timer_1,
                                                CharacterAnimation animation_2, float timer_2,
                                                CharacterAnimation animation_3) {
    // Must come before the queueing: as a direct request it empties the old queue, and would take
    // the new steps with it.
    StartAnimation(animation_1, false);
    auto queue = [this](engine::Routine step) {
        if (const engine::RoutineHandle handle = StartCoroutine(std::move(step))) animationQueue.push_back(handle);
    };
    queue(StartAnimationIn(animation_2, timer_1));
    // Both waits start now, so the delays add up: with timers 2 and 3 the second animation starts
    // after 2 seconds and the third after 5.
    if (animation_3 != CharacterAnimation::none) queue(StartAnimationIn(animation_3, timer_1 + timer_2));
}

engine::Routine CharacterAnimationHandler::StartAnimationIn(CharacterAnimation animation, float delay) {
    co_await engine::WaitSeconds{delay};
    StartAnimation(animation, true);
}

void CharacterAnimationHandler::Reset(bool autoTimed) {
    if (engine::Animator* animator = CharacterAnimator()) {
        for (std::string_view name : {CharacterRig::DieBack, CharacterRig::Climb, CharacterRig::Run})
            animator->SetBool(name, false);
        // Throws are started as triggers, so one that is still pending has to be reset too, or it
        // could fire after the return to idle.
        for (std::string_view name : {CharacterRig::Throw_1, CharacterRig::Throw_2}) {
            animator->SetBool(name, false);
            animator->ResetTrigger(name);
        }
    }
    // A queued Idle lets a running throw finish; a direct one calls the object back to the hand.
    if (!autoTimed) ResetThrowAnimation();
}

void CharacterAnimationHandler::ResetAnimationQueue() {
    if (animationQueue.empty()) return;
    for (engine::RoutineHandle step : animationQueue) StopCoroutine(step);
    animationQueue = {};
}

// Serves both to break off a throw and as the callback handed to StartFlying.
void CharacterAnimationHandler::ResetThrowAnimation() {
    if (throwSequence_) StopCoroutine(throwSequence_);
    throwSequence_ = {};
    CharacterHandler* character = Character();
    if (!character || !character->throwObject) return;
    engine::Transform* thrown = character->throwObject->transform();
    if (character->throwObjectHandPanel) thrown->SetParent(character->throwObjectHandPanel->transform(), false);
    // Clears the offset and turn left over from the flight, so the object sits at its parent's
    // origin.
    thrown->SetLocalPosition(engine::Vec3::zero());
    thrown->SetLocalRotationZ(0.0f);
    if (ProductProjectileUI* projectile = ProductProjectile()) projectile->SetActive(true);
}

engine::Routine CharacterAnimationHandler::ThrowSequence(int n) {
    if (auto* expression = GetComponent<CharacterExpressionHandler>())
        expression->SetEmotions(Emotion::angry, AngrySeconds, Emotion::happy);
    if (engine::Animator* animator = CharacterAnimator())
        animator->SetTrigger(n == 1 ? CharacterRig::Throw_1 : CharacterRig::Throw_2);
    co_await engine::WaitSeconds{ReleaseSeconds};
    // Looked up after the wait, since the character's objects may have changed in the meantime.
    CharacterHandler* character = Character();
    // Moved under the flying panel before the flight starts, so that it no longer follows the
    // hand.
    if (character && character->throwObject && character->throwObjectFlyingPanel)
        character->throwObject->transform()->SetParent(character->throwObjectFlyingPanel->transform(), true);
    if (ProductProjectileUI* projectile = ProductProjectile())
        projectile->StartFlying(flyingCurveRefPosition, flyingCurveTargetPoint, ThrowSpeed,
                                engine::Bind(this, &CharacterAnimationHandler::ResetThrowAnimation));
    // Plays as the flight starts, not when it ends, and also when there is no projectile.
    AudioManager::Play(AudioManager::Type::BattleHit);
}

} // namespace vellora
