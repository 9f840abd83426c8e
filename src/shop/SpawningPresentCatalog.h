#pragma once

namespace vellora {

// The floating presents' catalog. So far only the kinds of place where a
// present may appear; the presents themselves come with the shop.
class SpawningPresentCatalog {
public:
    SpawningPresentCatalog() = delete;

    enum class LocationType { Land = 0, Water = 1 };
};

} // namespace vellora
