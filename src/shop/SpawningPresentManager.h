#pragma once

namespace vellora {

// The floating presents. A stand-in until the presents exist: no present spawns.
class SpawningPresentManager {
public:
    SpawningPresentManager() = delete;

    // Adds the seconds to the present timer and spawns a present when due.
    static void ProcessTimeTick(float timeAdd);
};

} // namespace vellora
