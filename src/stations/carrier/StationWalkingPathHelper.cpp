/*
 * Turns the scene objects that mark a station's walk paths into lists of world positions. The path
 * getters share Positions and differ only in the list and the direction they pass.
 */
#include "stations/carrier/StationWalkingPathHelper.h"

#include <algorithm>

#include "core/LogHelper.h"

namespace vellora {
std::vector<engine::Vec3>
StationWalkingPathHelper::Positions(const std::vector<engine::Ref<engine::GameObject>>& points, bool reverse) {
    std::vector<engine::Vec3> out;
    out.reserve(points.size());
    // Skipped points shorten the result, so an index in it need not match the index in `points`.
    for (const auto& point : points)
        if (point) out.push_back(point->transform()->position());
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}

std::vector<engine::Vec3> StationWalkingPathHelper::GetWalkingToPath(bool reverse) const {
    return Positions(walkingToPath, reverse);
}

std::vector<engine::Vec3> StationWalkingPathHelper::GetWalkingAwayPath(bool reverse) const {
    return Positions(walkingAwayPath, reverse);
}

std::vector<engine::Vec3> StationWalkingPathHelper::GetWalkingPastPathUp() const {
    return Positions(walkingPastPath, true);
}

std::vector<engine::Vec3> StationWalkingPathHelper::GetWalkingPastPathDown() const {
    return Positions(walkingPastPath, false);
}

engine::Vec3 StationWalkingPathHelper::GetSpawnPoint() const {
    // The empty test comes first because back() on an empty vector is undefined. If the last point
    // is gone, no earlier one is tried: the origin is returned.
    if (!walkingToPath.empty() && walkingToPath.back()) return walkingToPath.back()->transform()->position();
    LogHelper::LogError("SpawnPoint not defined for Carrier. Returning Vector3.zero");
    return engine::Vec3::zero();
}

} // namespace vellora
