#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "presentation/characters/Emotions.h"

namespace vellora {
namespace engine {
class ParticleSystem;
class TextMesh;
} // namespace engine

class CharacterRig;
class ExpressionConfig;
class ExpressionModel;

// A character's face and mood. An emotion picks a face of the rig, sets the
// animator's flags, shows or hides the megaphone and runs the sleep and music
// particles. Emotions chain in time: a direct change drops what was pending,
// a pending step finds a sleeping character asleep and leaves it so.
//
//   expression->SetEmotions(Emotions::Emotion::happy_atUser, 3.0f, Emotions::Emotion::sleepy);
//   expression->SetEmotion(Emotions::Emotion::happy);   // wakes it, nothing pending
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterExpressionHandler : public engine::Component {
public:
    using Emotion = Emotions::Emotion;
    enum class size { s = 0, m = 1 };

    engine::Ref<engine::ParticleSystem> sleepParticles;
    engine::Ref<engine::ParticleSystem> musicParticles;
    engine::Ref<engine::GameObject> speechBubble;
    engine::Ref<engine::TextMesh> speechBubbleContent;
    // The timed emotion steps this character started and that have not been
    // stopped; a direct emotion change stops them all.
    std::vector<engine::RoutineHandle> emotionSteps;
    Emotion currentEmotion = Emotion::happy;

    // Nothing when the emotion is the current one or the character is not
    // active. `withEmoji` and `emojiTimer` are not read; `autoTimed` (only a
    // pending step passes it) keeps the other pending steps.
    void SetEmotion(Emotion emotion, bool withEmoji = false, float emojiTimer = 0.0f, bool autoTimed = false);
    // emotion_1 now, emotion_2 after timer_1 seconds (and emotion_3 after
    // timer_1 + timer_2); pending steps are dropped first, also on an
    // inactive character, which then gets nothing else.
    void SetEmotions(Emotion emotion_1, float timer_1, Emotion emotion_2);
    void SetEmotions(Emotion emotion_1, float timer_1, Emotion emotion_2, float timer_2, Emotion emotion_3);
    // Waits, then sets the emotion unless the character is asleep by then.
    engine::Routine SetEmotionIn(Emotion emotion, float timer);
    // The animator's mood flags off, the megaphone hidden, both particle
    // effects stopped.
    void ResetEmotions();
    // Stops every pending emotion step and forgets them.
    void StopAllEmotionSteps();

    // The speech bubble: size m shows the text (s shows nothing); hidden
    // again after `duration` seconds unless it is 0.
    void ShowSpeechBubble(const std::string& text, float duration, size bubbleSize);
    // The same with an emotion; the hiding is always scheduled.
    void ShowSpeechBubble(const std::string& text, Emotion emotion, float duration, size bubbleSize);
    void DeactivateSpeechBubble(bool resetEmotion);
    engine::Routine DeactivateSpeechBubbleIn(float duration);
    // Mirrors the bubble's text by the sign of a facing (1 or -1).
    void FlipBubble(float direction);
    void ShowSpeechBubbleWithSalesAmount(const std::string& text, const std::string& amount);

    // As dressing writes it (CharacterOutfitHandler).
    void SetExpressionConfig(const ExpressionConfig& expressionConfig, bool init);
    // Writes one face into the rig expression of its type, every part (an
    // empty or unknown key draws nothing); a Default face also goes into
    // "Default_2", looking at the player. Warns when no expression took it.
    void SetExpression(const ExpressionModel& newExpression, bool init);
    // Shows "Default_2"; after `duration` seconds (unless 0) "Default" again.
    void LookAtUser(float duration);
    // Shows "Default".
    void StopLookingAtUser();

private:
    CharacterRig* Rig() const;
    // Starts a pending step and lists it; finished ones leave the list.
    void Pend(engine::Routine step);
    void SetBubbleText(const std::string& text);
    static engine::Routine StopLookingAtUserIn(engine::Ref<CharacterExpressionHandler> handler, float duration);
};

} // namespace vellora
