#pragma once
#include <string>

#include "production/world/WorldConfigObject.h"

namespace vellora {

class WorldModel;
namespace engine {
class Sprite;
}

// The configuration rows of every world, built once on first use.
class WorldCatalog {
public:
    static constexpr int DefinedWorlds = 3;
    static constexpr int LiveVersionWorlds = 3;

    // Worlds 1 to 4 have rows; any other id gets world 3's row.
    static const WorldConfigObject& GetWorldConfig(int id);
    static std::string WorldName(int id);
    // The world's icon; world 1's, with a warning, for an id without one.
    static const engine::Sprite* WorldIcon(int id);
    // True while the world's record shows no progress beyond its starting state.
    // A world the save does not hold counts as new.
    static bool WorldIsNew(int id);
    // The same test on a given world record (the save merge asks it of the
    // record it is filling).
    static bool WorldIsNew(const WorldModel& world);
};

} // namespace vellora
