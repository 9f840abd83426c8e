#pragma once

namespace vellora {

// Sounds and music. Loading the clips, playing them and the music cross-fade
// come with the audio; so far the start-up's call finds nothing to load.
class AudioManager {
public:
    AudioManager() = delete;

    // Loads every sound and music clip once.
    static void Init();
};

} // namespace vellora
