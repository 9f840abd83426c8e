#include "presentation/characters/CharacterRig.h"

#include <algorithm>
#include <cmath>

#include "core/LogHelper.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vellora {
namespace {

constexpr float kTau = 6.28318530718f;
// Seconds of one stride, walking and running.
constexpr float kWalkPeriod = 0.7f;
constexpr float kRunPeriod = 0.36f;
constexpr float kFallSeconds = 0.35f;
constexpr float kThrowSeconds = 0.5f;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// An arm's swing over a throw: back and up, over forward, then down again.
float ThrowSwing(float t) {
    if (t < 0.2f) return -130.0f * Smooth(t / 0.2f);
    if (t < 0.32f) return -130.0f + 200.0f * Smooth((t - 0.2f) / 0.12f);
    return 70.0f * (1.0f - Smooth((t - 0.32f) / (kThrowSeconds - 0.32f)));
}

void Turn(const engine::Ref<engine::GameObject>& joint, float degrees) {
    if (!joint) return;
    engine::Transform* t = joint->transform();
    if (t->localRotationZ() != degrees) t->SetLocalRotationZ(degrees);
}

} // namespace

const engine::Sprite* CharacterRig::ClothesFor(std::string_view part) const {
    const std::string name = baseOutfitName + "_" + std::string(part);
    for (const engine::Sprite* sprite : clothes)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

void CharacterRig::Initialize() {
    if (hairRenderer) hairRenderer->sprite = hair;
    if (maskRenderer) maskRenderer->sprite = mask;
    if (glassesRenderer) glassesRenderer->sprite = glasses;
    for (const ClothesSlot& slot : clothesSlots)
        if (slot.renderer) slot.renderer->sprite = ClothesFor(slot.part);
    SetExpression(expression, true);
}

void CharacterRig::SetExpression(std::string_view name, bool changeEyes) {
    if (expressions.size() < 3) {
        LogHelper::LogError("Character must have at least 3 basic expressions: Default, Angry and Dead.");
        return;
    }
    const auto it =
        std::find_if(expressions.begin(), expressions.end(), [name](const Expression& e) { return e.name == name; });
    if (it == expressions.end()) return;
    expression = it->name;
    if (eyebrowsRenderer) eyebrowsRenderer->sprite = it->eyebrows;
    if (changeEyes && eyesRenderer) eyesRenderer->sprite = it->eyes;
    if (mouthRenderer) mouthRenderer->sprite = it->mouth;
}

void CharacterRig::MegafonIsActive(bool active) {
    if (megafon) megafon->SetActive(active);
}

CharacterRig::Pose CharacterRig::PoseNow(float dt) {
    // Asked every frame of every character: hashed once.
    using Name = engine::Animator::ParameterName;
    static constexpr Name kThrow[2] = {Throw_1, Throw_2};
    static constexpr Name kDieBack{DieBack}, kClimb{Climb}, kRun{Run}, kWalk{Walk}, kMegafon{Megafon};
    Pose p;
    // Most characters stand or walk on for many frames: the parameters are
    // read again only once one of them changed.
    const engine::Animator* a = animator.get();
    if ((a ? a->parametersVersion() : 0) != seen_.version) {
        for (int i = 0; i < 2; ++i)
            if (animator && animator->ConsumeTrigger(kThrow[i])) throwing_[static_cast<size_t>(i)] = 0.0f;
        seen_ = {
            a ? a->parametersVersion() : 0, Param(kDieBack), Param(kClimb), Param(kRun), Param(kWalk), Param(kMegafon)};
    }

    const bool dead = seen_.dead;
    fallen_ = std::clamp(fallen_ + (dead ? dt : -dt) / kFallSeconds, 0.0f, 1.0f);
    cheering_ = seen_.climb ? std::max(cheering_, 0.0f) + dt : -1.0f;

    const bool running = seen_.run;
    if (running || seen_.walk) {
        stride_ = std::fmod(stride_ + dt * kTau / (running ? kRunPeriod : kWalkPeriod), kTau);
        const float s = std::sin(stride_);
        const float legs = running ? 40.0f : 24.0f, arms = running ? 50.0f : 20.0f;
        p.legR = legs * s;
        p.legL = -legs * s;
        // The knee bends while its leg swings back.
        p.shinR = -0.9f * std::max(0.0f, -p.legR);
        p.shinL = -0.9f * std::max(0.0f, -p.legL);
        p.armR = -arms * s;
        p.armL = arms * s;
        p.forearmR = p.forearmL = running ? 70.0f : 15.0f;
        p.bodyAngle = running ? -10.0f : 0.0f;
        p.bodyLift = (running ? 0.04f : 0.015f) * std::fabs(std::sin(stride_));
    } else {
        stride_ = 0.0f;
    }

    if (cheering_ >= 0.0f) {
        // Both arms up in a V beside the head, the hands waving.
        const float wave = 12.0f * std::sin(cheering_ * 9.0f);
        p.armR = -120.0f + wave;
        p.armL = 120.0f - wave;
        p.forearmR = -45.0f;
        p.forearmL = 45.0f;
        p.bodyLift = 0.06f * std::fabs(std::sin(cheering_ * 6.0f));
    }
    if (seen_.megafon) {
        p.armR = 95.0f;
        p.forearmR = 15.0f;
    }
    for (int i = 0; i < 2; ++i) {
        float& t = throwing_[static_cast<size_t>(i)];
        if (t < 0.0f) continue;
        (i == 0 ? p.armR : p.armL) = ThrowSwing(t);
        (i == 0 ? p.forearmR : p.forearmL) = 20.0f;
        t += dt;
        if (t > kThrowSeconds) t = -1.0f;
    }

    if (fallen_ > 0.0f) {
        // Falls back about the feet and lies there, arms and legs loose.
        const float f = Smooth(fallen_);
        p.bodyAngle = 85.0f * f;
        p.bodyLift = 0.08f * f;
        p.armR = p.armL = 40.0f * f;
        p.forearmR = p.forearmL = 0.0f;
        p.legR = p.legL = 10.0f * f;
        p.shinR = p.shinL = 0.0f;
    }
    return p;
}

void CharacterRig::Apply(const Pose& p) {
    // Nothing else turns the joints, and each holds what the last pose put
    // there (or a value equal to it): the same pose again would write nothing.
    if (applied_ && p == applied_) return;
    applied_ = p;
    Turn(joints.body, p.bodyAngle);
    if (joints.body) {
        engine::Transform* t = joints.body->transform();
        const engine::Vec3 at{0.0f, p.bodyLift, 0.0f};
        if (t->localPosition() != at) t->SetLocalPosition(at);
    }
    Turn(joints.legL, p.legL);
    Turn(joints.legR, p.legR);
    Turn(joints.shinL, p.shinL);
    Turn(joints.shinR, p.shinR);
    Turn(joints.armL, p.armL);
    Turn(joints.armR, p.armR);
    Turn(joints.forearmL, p.forearmL);
    Turn(joints.forearmR, p.forearmR);
}

void CharacterRig::LateUpdate() { Apply(PoseNow(engine::Time::deltaTime())); }

} // namespace vellora
