#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {

// The walk points of one station: the path carriers walk to it, the path
// they walk away on, and a path past it. Each point is a scene object whose
// world position is one walk point, in walking order.
//
// Its template is built by content/PrefabParts.cpp.
class StationWalkingPathHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> walkingToPath;
    std::vector<engine::Ref<engine::GameObject>> walkingAwayPath;
    std::vector<engine::Ref<engine::GameObject>> walkingPastPath;

    // World positions in order, or last to first when reversed; each call
    // builds a new list. A point destroyed since is left out.
    std::vector<engine::Vec3> GetWalkingToPath(bool reverse) const;
    // The world positions of way-point objects (missing ones left out), last first when reversed.
    static std::vector<engine::Vec3> Positions(const std::vector<engine::Ref<engine::GameObject>>& points,
                                               bool reverse);
    std::vector<engine::Vec3> GetWalkingAwayPath(bool reverse) const;
    std::vector<engine::Vec3> GetWalkingPastPathUp() const;   // last to first
    std::vector<engine::Vec3> GetWalkingPastPathDown() const; // first to last

    // Where a new carrier of this station is placed: the last walk-to point.
    // Without one it logs an error and gives the origin.
    engine::Vec3 GetSpawnPoint() const;
};

} // namespace vellora
