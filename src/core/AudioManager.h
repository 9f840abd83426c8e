#pragma once

namespace vellora {

// Sounds and music. Loading the clips, playing them and the music cross-fade
// come with the audio; until then the calls are silent.
class AudioManager {
public:
    AudioManager() = delete;

    enum class Type { Click = 0, CoinsAdded = 16, PremiumCurrencyAdded = 17 };

    // Loads every sound and music clip once.
    static void Init();
    static void Play(Type /*type*/) {}
};

} // namespace vellora
