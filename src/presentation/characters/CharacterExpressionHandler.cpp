/*
 * Shows a character's mood and speech by driving the rig's face sprites, animator flags, two
 * particle effects and a speech bubble. SetEmotion clears the extras of the last mood and then
 * applies one row of a table. Delayed changes, such as a following emotion, hiding the bubble or
 * looking away, are coroutines that Pend keeps in the one list emotionSteps. A direct change of
 * emotion stops that whole list, so the order of SetEmotion and Pend matters throughout.
 */
#include "presentation/characters/CharacterExpressionHandler.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterOutfitHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "presentation/characters/ExpressionConfig.h"
#include "presentation/characters/ExpressionModel.h"

namespace vellora {
namespace {

using Emotion = Emotions::Emotion;

// A missing key gives a null sprite, which empties that part of the face instead of keeping the
// old one.
const engine::Sprite* Find(const std::optional<std::string>& key) {
    return key ? SpriteLoader::GetOutfitSprite(*key) : nullptr;
}

enum class Particles { none, sleep, music };

// What an emotion shows on top of the reset: a face (none keeps the one
// shown), an animator flag, a particle effect, the megaphone.
struct EmotionLook {
    std::string_view face;
    std::string_view flag;
    Particles particles = Particles::none;
    bool megafon = false;
};

// Rows are picked by the emotion's number, so their order must follow the enum: number 7 takes the
// eighth row, the Sleepy face with the sleep particles. A new emotion needs its row at the
// matching place and a larger array size.
constexpr std::array<EmotionLook, 17> kLooks{{
    {"Default", {}},                                    // happy
    {"Default_2", {}},                                  // happy_atUser
    {"Excited", {}},                                    // excited
    {"Excited_2", {}},                                  // excited_atUser
    {"Angry", {}},                                      // angry, eyes kept
    {{}, {}},                                           // sad
    {"Hearts", {}},                                     // heart
    {"Sleepy", {}, Particles::sleep},                   // sleepy
    {"Whistle", {}, Particles::music},                  // whistling
    {"Sigh", {}},                                       // packet_missing
    {"Sigh", {}},                                       // sigh
    {"InLove", {}},                                     // in_love
    {"Annoyed", {}},                                    // annoyed
    {{}, CharacterRig::Megafon, Particles::none, true}, // megafon
    {{}, CharacterRig::WelcomeCustomers},               // welcomeCustomers
    {{}, CharacterRig::Waiting},                        // waiting
    {"Dead", {}},                                       // dead
}};

void StopEmitting(const engine::Ref<engine::ParticleSystem>& particles) {
    if (particles && particles->isEmitting()) particles->Stop();
}

} // namespace

CharacterRig* CharacterExpressionHandler::Rig() const { return GetComponent<CharacterRig>(); }

void CharacterExpressionHandler::SetEmotion(Emotion emotion, bool /*withEmoji*/, float /*emojiTimer*/, bool autoTimed) {
    // Returns before anything changes: repeating the current emotion leaves queued steps running,
    // and an inactive object keeps its old currentEmotion, so the same call can still take effect
    // once it is active.
    if (emotion == currentEmotion || !gameObject()->activeInHierarchy()) return;
    // A queued step passes autoTimed, as stopping the list here would also stop the step itself
    // and the ones after it.
    if (!autoTimed) StopAllEmotionSteps();
    currentEmotion = emotion;
    // Looks only switch things on, so the last one's flag, megaphone and particles must go off
    // first, or they would mix with the new ones.
    ResetEmotions();
    const auto index = static_cast<size_t>(emotion);
    // A number beyond the table still counts as the current emotion, but shows only the reset.
    if (index >= kLooks.size()) return;
    const EmotionLook& look = kLooks[index];
    CharacterRig* rig = Rig();
    // The second argument is false for angry alone, which is how that face leaves the eyes as they
    // are.
    if (rig && !look.face.empty()) rig->SetExpression(look.face, emotion != Emotion::angry);
    if (rig && rig->animator && !look.flag.empty()) rig->animator->SetBool(look.flag, true);
    if (rig && look.megafon) rig->MegafonIsActive(true);
    if (look.particles == Particles::sleep && sleepParticles) sleepParticles->Play();
    if (look.particles == Particles::music && musicParticles) musicParticles->Play();
}

void CharacterExpressionHandler::SetEmotions(Emotion emotion_1, float timer_1, Emotion emotion_2) {
    // Needed although SetEmotion also stops the steps: when emotion_1 is already shown, SetEmotion
    // returns early and old steps would run into the new sequence.
    StopAllEmotionSteps();
    if (!gameObject()->activeInHierarchy()) return;
    SetEmotion(emotion_1);
    Pend(SetEmotionIn(emotion_2, timer_1));
}

void CharacterExpressionHandler::SetEmotions(Emotion emotion_1, float timer_1, Emotion emotion_2, float timer_2,
                                             Emotion emotion_3) {
    StopAllEmotionSteps();
    if (!gameObject()->activeInHierarchy()) return;
    SetEmotion(emotion_1);
    Pend(SetEmotionIn(emotion_2, timer_1));
    // Both waits start now, not one after the other, so the third needs the sum: timers of 1.5 and
    // 2 bring it after 3.5 s.
    Pend(SetEmotionIn(emotion_3, timer_1 + timer_2));
}

engine::Routine CharacterExpressionHandler::SetEmotionIn(Emotion emotion, float timer) {
    co_await engine::WaitSeconds{timer};
    // A sleeping character stays asleep until someone sets its mood directly.
    if (currentEmotion != Emotion::sleepy) SetEmotion(emotion, false, 0.0f, true);
}

void CharacterExpressionHandler::ResetEmotions() {
    CharacterRig* rig = Rig();
    if (rig && rig->animator)
        for (std::string_view flag :
             {CharacterRig::Ready, CharacterRig::Megafon, CharacterRig::WelcomeCustomers, CharacterRig::Waiting})
            rig->animator->SetBool(flag, false);
    if (rig) rig->MegafonIsActive(false);
    StopEmitting(sleepParticles);
    StopEmitting(musicParticles);
}

void CharacterExpressionHandler::StopAllEmotionSteps() {
    // Covers everything Pend has stored, including the timers that hide the bubble or end a look
    // at the user.
    for (engine::RoutineHandle step : emotionSteps) StopCoroutine(step);
    emotionSteps.clear();
}

void CharacterExpressionHandler::Pend(engine::Routine step) {
    // Steps that have run their course leave the list.
    std::erase_if(emotionSteps, [this](engine::RoutineHandle h) { return !IsRunning(h); });
    const engine::RoutineHandle handle = StartCoroutine(std::move(step));
    // A start that yields no handle leaves nothing to stop later, so it is not listed.
    if (handle) emotionSteps.push_back(handle);
}

void CharacterExpressionHandler::SetBubbleText(const std::string& text) {
    if (speechBubbleContent) speechBubbleContent->text = text;
}

void CharacterExpressionHandler::ShowSpeechBubble(const std::string& text, float duration, size bubbleSize) {
    if (bubbleSize == size::m) {
        SetBubbleText(text);
        if (speechBubble) speechBubble->SetActive(true);
    }
    // Duration 0 starts no timer, and the bubble stays until something else hides it.
    if (duration != 0.0f) Pend(DeactivateSpeechBubbleIn(duration));
}

void CharacterExpressionHandler::ShowSpeechBubble(const std::string& text, Emotion emotion, float duration,
                                                  size bubbleSize) {
    SetBubbleText(text);
    // Must come before Pend below: a change of emotion clears the step list and would take the new
    // hide timer with it.
    SetEmotion(emotion);
    if (speechBubble) speechBubble->SetActive(false);
    if (bubbleSize == size::m) {
        SetBubbleText(text);
        if (speechBubble) speechBubble->SetActive(true);
    }
    Pend(DeactivateSpeechBubbleIn(duration));
}

void CharacterExpressionHandler::DeactivateSpeechBubble(bool resetEmotion) {
    if (speechBubble) speechBubble->SetActive(false);
    // Goes through the direct path, so unless happy is already shown it also drops the queued
    // steps.
    if (resetEmotion) SetEmotion(Emotion::happy);
}

engine::Routine CharacterExpressionHandler::DeactivateSpeechBubbleIn(float duration) {
    co_await engine::WaitSeconds{duration};
    if (speechBubble) speechBubble->SetActive(false);
}

void CharacterExpressionHandler::FlipBubble(float direction) {
    if (!speechBubbleContent) return;
    engine::Transform* t = speechBubbleContent->transform();
    engine::Vec3 scale = t->localScale();
    // Multiplies the current scale instead of setting a side: -1 turns 0.5 into -0.5, and a second
    // -1 turns it back, so callers must pass -1 only when the side changes.
    scale.x *= direction;
    t->SetLocalScale(scale);
}

void CharacterExpressionHandler::ShowSpeechBubbleWithSalesAmount(const std::string& /*text*/,
                                                                 const std::string& /*amount*/) {}

void CharacterExpressionHandler::SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init) {
    if (CharacterRig* rig = Rig()) CharacterOutfitHandler::WriteExpressionConfig(*rig, expressionConfig, init);
}

void CharacterExpressionHandler::SetExpression(const ExpressionModel& newExpression, bool init) {
    const std::string_view typeName = ExpressionModel::TypeName(newExpression.expressionType);
    bool set = false;
    if (CharacterRig* rig = Rig()) {
        const bool isDefault = newExpression.expressionType == ExpressionModel::ExpressionType::Default;
        // The loop goes on after a match because a Default model fills two entries: the one of its
        // own name and Default_2, which gets the same brows and mouth but eyes turned to the left.
        for (CharacterRig::Expression& expression : rig->expressions) {
            if (expression.name == typeName) {
                expression.eyes = Find(newExpression.Eyes);
            } else if (isDefault && expression.name == "Default_2") {
                const std::optional<std::string> eyes =
                    newExpression.Eyes
                        ? std::optional(ExpressionConfig::TransformToLeftLookingEyes(*newExpression.Eyes))
                        : std::nullopt;
                expression.eyes = Find(eyes);
            } else {
                continue;
            }
            expression.eyebrows = Find(newExpression.EyeBrows);
            expression.mouth = Find(newExpression.Mouth);
            if (init) rig->Initialize();
            set = true;
        }
    }
    // Reached without a rig as well as when no entry has the type's name.
    if (!set) LogHelper::LogWarning(" ! Expression was not set: " + std::string(typeName));
}

void CharacterExpressionHandler::LookAtUser(float duration) {
    // Changes the face on the rig only; currentEmotion keeps its value, and duration 0 leaves the
    // look in place.
    if (CharacterRig* rig = Rig()) rig->SetExpression("Default_2", true);
    if (duration != 0.0f) Pend(StopLookingAtUserIn(this, duration));
}

void CharacterExpressionHandler::StopLookingAtUser() {
    // Returns to the Default face whatever the current emotion is, not to the face shown before
    // the look.
    if (CharacterRig* rig = Rig()) rig->SetExpression("Default", true);
}

engine::Routine CharacterExpressionHandler::StopLookingAtUserIn(engine::Ref<CharacterExpressionHandler> handler,
                                                                float duration) {
    co_await engine::WaitSeconds{duration};
    // The handler may be gone once the wait is over, so the reference is tested before use.
    if (handler) handler->StopLookingAtUser();
}

} // namespace vellora
