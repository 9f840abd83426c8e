#pragma once
#include <vector>

#include "engine/Vec3.h"
#include "shop/SpawningPresentCatalog.h"

namespace vellora {

// Times and places the floating presents: every 40 to 50 s of the
// half-second tick a present appears on a free place of the world
// background, at most three at once; a claimed present pays 90 s of idle
// income when its small window closes. Nothing of it is saved.
class SpawningPresentManager {
public:
    SpawningPresentManager() = delete;

    // Two places are one when they lie closer than 0.01 world units.
    struct CustomComparer {
        static bool Equals(engine::Vec3 a, engine::Vec3 b);
    };

    // The occupied places; a world switch empties them.
    static const std::vector<engine::Vec3>& Positions();
    static float Timer();
    static float NextTimer();

    // No present out and a new delay.
    static void Reset();
    // Adds the seconds to the present timer and spawns a present when due.
    static void ProcessTimeTick(float timeAdd);
    // A present on a free place of the current background, if one of five tries finds one.
    static void Spawn();
    // Frees the place and opens the small coin window, which grants as it closes.
    static void Claim(engine::Vec3 position, SpawningPresentCatalog::LocationType locationType);
};

} // namespace vellora
