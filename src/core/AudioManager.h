#pragma once

namespace vellora {

class WindowBase;

// Sounds and music. Loading the clips, playing them and the music cross-fade
// come with the audio; until then the calls are silent.
class AudioManager {
public:
    AudioManager() = delete;

    enum class Type { PopUpInfo = 4, CoinsAdded = 16, PremiumCurrencyAdded = 17 };

    // Loads every sound and music clip once.
    static void Init();
    static void Play(Type /*type*/) {}
    // The open and close sounds of a window, chosen by its class.
    static void PlayWindowOpen(WindowBase* /*window*/) {}
    static void PlayWindowClose(WindowBase* /*window*/) {}
};

} // namespace vellora
