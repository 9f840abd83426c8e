#pragma once
#include <string>
#include <vector>

#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class GameObject;
}

// The world background templates "World_<id>_Background": the world's land
// and the markers where its stations stand. The main island lies around the
// world origin, where the main-island view looks; each dock reaches down
// from its marker into the sea or across the beach.
class WorldBackgroundPrefabs {
public:
    WorldBackgroundPrefabs() = delete;

    // A piece of land: its picture, centre and scale.
    struct Land {
        std::string sprite;
        engine::Vec3 centre;
        engine::Vec3 scale;
    };
    struct Layout {
        std::vector<Land> land;
        engine::Vec3 exportPosition;
        engine::Vec3 exportOrderPosition;
        std::vector<engine::Vec3> docks;     // by dock ordinal from 1
        std::vector<engine::Vec3> factories; // by dock ordinal from 1
        std::vector<engine::Vec3> carriers;  // by dock ordinal from 1
        std::vector<engine::Vec3> monuments; // by monument ordinal from 1
    };

    // The layout of a world; an unknown world has none (no markers).
    static const Layout* GetLayout(int worldID);
    static std::string Name(int worldID);

    // Fills a new root with the world's background view, land and markers.
    static void Build(engine::GameObject& root, int worldID);
    // Registers the templates of worlds 1 to 3.
    static void Register();
};

} // namespace vellora
