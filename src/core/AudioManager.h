#pragma once

namespace vellora {

// Sounds and music. Only the effects the currencies play so far, and they
// are silent: loading the clips and playing them comes with the audio.
class AudioManager {
public:
    AudioManager() = delete;

    enum class Type { CoinsAdded = 16, PremiumCurrencyAdded = 17 };

    static void Play(Type /*type*/) {}
};

} // namespace vellora
