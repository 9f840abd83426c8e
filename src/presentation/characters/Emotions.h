#pragma once

namespace vellora::Emotions {

// A character's mood: which face it makes, which prop and particles show
// (CharacterExpressionHandler::SetEmotion).
enum class Emotion {
    happy = 0,
    happy_atUser = 1,
    excited = 2,
    excited_atUser = 3,
    angry = 4,
    sad = 5,
    heart = 6,
    sleepy = 7,
    whistling = 8,
    packet_missing = 9,
    sigh = 10,
    in_love = 11,
    annoyed = 12,
    megafon = 13,
    welcomeCustomers = 14,
    waiting = 15,
    dead = 16,
};

} // namespace vellora::Emotions
