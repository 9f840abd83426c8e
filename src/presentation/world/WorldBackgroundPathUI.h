#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {

// One dock's carrier paths across the world: each a list of way points
// whose world positions the carriers walk (or sail) between two stations.
// A producer path leads to ship slot 1 to 12 from the stop before it (the
// carrier building, then the slot before); the factory path from the
// factory to the carrier building; the export paths from the export
// harbour to the factory, or to the carrier building while the factory is
// locked.
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class WorldBackgroundPathUI : public engine::Component {
public:
    using Points = std::vector<engine::Ref<engine::GameObject>>;

    Points pathExportCarrier;
    Points pathExportFactory;
    Points pathFactory;
    Points pathCarrier;
    Points pathProducer_1;
    Points pathProducer_2;
    Points pathProducer_3;
    Points pathProducer_4;
    Points pathProducer_5;
    Points pathProducer_6;
    Points pathProducer_7;
    Points pathProducer_8;
    Points pathProducer_9;
    Points pathProducer_10;
    Points pathProducer_11;
    Points pathProducer_12;

    static constexpr int MaxShips = 12;

    // Each a new list of world positions: in stored order, or last to first
    // when walkingTo. A way point destroyed since is left out.
    std::vector<engine::Vec3> GetExportPathCarrier(bool walkingTo) const;
    std::vector<engine::Vec3> GetExportPathFactory(bool walkingTo) const;
    std::vector<engine::Vec3> GetFactoryPath(bool walkingTo) const;
    // Ship slots 1 to 12; any other slot gives an empty list.
    std::vector<engine::Vec3> GetPathProducerStation(int shipOrd, bool walkingTo) const;

    // The way points of ship slot 1 to 12, else null.
    Points* ProducerPoints(int shipOrd);
    const Points* ProducerPoints(int shipOrd) const;

    // Shows or hides every way point of all sixteen paths.
    void MakeVisible(bool visible);

    static std::vector<engine::Vec3> CreateWalkingPath(const Points& points, bool walkingTo);

private:
    static bool IsShipOrd(int shipOrd);
};

} // namespace vellora
