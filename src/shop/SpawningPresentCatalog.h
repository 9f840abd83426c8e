#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class Sprite;
}

// The floating presents' timing, worth, icons and scale by world.
class SpawningPresentCatalog {
public:
    SpawningPresentCatalog() = delete;

    enum class LocationType { Land = 0, Water = 1 };

    struct Range {
        float min;
        float max;
    };
    // Seconds until the next present, drawn for each delay.
    static constexpr Range SpawnTimeRange{40.0f, 50.0f};
    static constexpr int MaxPresentsInParallel = 3;
    // Seconds of idle income a present is worth.
    static constexpr int CoinsProductivityS = 90;

    using IconKey = std::pair<int, LocationType>;
    // In the table's order: (1, Land), (1, Water), (2, Land) ...
    static const std::vector<std::pair<IconKey, std::array<std::string, 3>>>& Icons();

    // (s, s); a world without an entry takes world 0's.
    static engine::Vec2 GetScaleForWorld(int worldID);
    // One of the place's three icons at random; a missing world takes the
    // last world with that kind of place, and no such world the missing sprite.
    static const engine::Sprite* GetIcon(int worldID, LocationType locationType);
};

} // namespace vellora
