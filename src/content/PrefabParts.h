#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine
class LevelButtonUI;
class StationWalkingPathHelper;

// The pieces the object templates are built from: pictures, marker points,
// walking paths and level badges, each a child of the template's object.
class PrefabParts {
public:
    PrefabParts() = delete;

    // Drawn behind everything of the world.
    static constexpr int BackgroundOrder = -32000;

    // A child showing the sprite of that name (the loader's fallback when it
    // has none), sorted by its height in the world: lower pictures in front.
    static engine::SpriteRenderer* Picture(engine::GameObject& parent, std::string_view child, std::string_view sprite,
                                           engine::Vec3 local, engine::Vec3 scale);
    // The draw order of a picture at that world height.
    static int SortingFor(float worldY);
    // Sorts every picture below `root` by its current world height.
    static void Resort(engine::GameObject& root);

    // An empty child at a local position: a marker, a berth, a walk point.
    static engine::GameObject* Point(engine::GameObject& parent, std::string_view child, engine::Vec3 local);
    // A child path whose walk-to points lie at the given local positions of
    // the parent; the last one is where the path's carrier starts.
    static StationWalkingPathHelper* Path(engine::GameObject& parent, std::string_view child,
                                          std::initializer_list<engine::Vec3> walkingTo);
    // A level badge at a local position.
    static LevelButtonUI* Badge(engine::GameObject& parent, engine::Vec3 local);
};

} // namespace vellora
