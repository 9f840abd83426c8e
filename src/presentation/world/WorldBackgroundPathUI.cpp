/*
 * Stores a dock's paths as lists of way points and turns them into world positions on request. The
 * getters choose a list and hand it to CreateWalkingPath, which leaves order and direction to
 * StationWalkingPathHelper. Ship slots reach their separate fields through one table of member
 * pointers, which MakeVisible walks as well.
 */
#include "presentation/world/WorldBackgroundPathUI.h"

#include <array>

#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace {

using Points = WorldBackgroundPathUI::Points;

// Index 0 is slot 1, so the order of the rows is the slot numbering. If MaxShips grows without a
// new row, the array is padded with null member pointers, which must not be dereferenced.
constexpr std::array<Points WorldBackgroundPathUI::*, WorldBackgroundPathUI::MaxShips> Producers = {
    &WorldBackgroundPathUI::pathProducer_1,  &WorldBackgroundPathUI::pathProducer_2,
    &WorldBackgroundPathUI::pathProducer_3,  &WorldBackgroundPathUI::pathProducer_4,
    &WorldBackgroundPathUI::pathProducer_5,  &WorldBackgroundPathUI::pathProducer_6,
    &WorldBackgroundPathUI::pathProducer_7,  &WorldBackgroundPathUI::pathProducer_8,
    &WorldBackgroundPathUI::pathProducer_9,  &WorldBackgroundPathUI::pathProducer_10,
    &WorldBackgroundPathUI::pathProducer_11, &WorldBackgroundPathUI::pathProducer_12,
};

} // namespace

std::vector<engine::Vec3> WorldBackgroundPathUI::CreateWalkingPath(const Points& points, bool walkingTo) {
    return StationWalkingPathHelper::Positions(points, walkingTo);
}

std::vector<engine::Vec3> WorldBackgroundPathUI::GetExportPathCarrier(bool walkingTo) const {
    return CreateWalkingPath(pathExportCarrier, walkingTo);
}

std::vector<engine::Vec3> WorldBackgroundPathUI::GetExportPathFactory(bool walkingTo) const {
    return CreateWalkingPath(pathExportFactory, walkingTo);
}

std::vector<engine::Vec3> WorldBackgroundPathUI::GetFactoryPath(bool walkingTo) const {
    return CreateWalkingPath(pathFactory, walkingTo);
}

// The slot is checked through ProducerPoints before its list is touched, so slot 0 or 13 yields an
// empty path.
std::vector<engine::Vec3> WorldBackgroundPathUI::GetPathProducerStation(int shipOrd, bool walkingTo) const {
    const Points* points = ProducerPoints(shipOrd);
    return points ? CreateWalkingPath(*points, walkingTo) : std::vector<engine::Vec3>{};
}

bool WorldBackgroundPathUI::IsShipOrd(int shipOrd) { return shipOrd >= 1 && shipOrd <= MaxShips; }

// Slot 12 reads index 11. The pointer refers to the member itself, so changes made through it
// alter the stored path.
Points* WorldBackgroundPathUI::ProducerPoints(int shipOrd) {
    return IsShipOrd(shipOrd) ? &(this->*Producers[static_cast<size_t>(shipOrd - 1)]) : nullptr;
}

const Points* WorldBackgroundPathUI::ProducerPoints(int shipOrd) const {
    return IsShipOrd(shipOrd) ? &(this->*Producers[static_cast<size_t>(shipOrd - 1)]) : nullptr;
}

void WorldBackgroundPathUI::MakeVisible(bool visible) {
    // Empty references are skipped, so a list with gaps is still switched as far as it goes.
    auto show = [visible](Points& points) {
        for (auto& point : points)
            if (point) point->SetActive(visible);
    };
    show(pathExportCarrier);
    show(pathExportFactory);
    show(pathFactory);
    show(pathCarrier);
    for (auto member : Producers) show(this->*member);
}

} // namespace vellora
