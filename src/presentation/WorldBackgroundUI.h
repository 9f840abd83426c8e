#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {

// A world's background with the markers where its stations stand. The
// markers are objects the background template sets; ordinal 1 is the first
// of each list. Fog locks and the companion sequences come with the world
// presentation.
class WorldBackgroundUI : public engine::Component {
public:
    int worldID = 0;
    std::vector<engine::Ref<engine::GameObject>> dockPositions;
    std::vector<engine::Ref<engine::GameObject>> factoryPositions;
    std::vector<engine::Ref<engine::GameObject>> carrierPositions;
    std::vector<engine::Ref<engine::GameObject>> monumentPositions;
    engine::Ref<engine::GameObject> exportPosition;
    engine::Ref<engine::GameObject> exportOrderPosition;
    // Companion animation sequences configured for the world.
    int animationSequenceCount = 0;

    // World positions of the markers; a missing one logs an error and gives the origin.
    engine::Vec3 GetDockPosition(int dockOrd) const;
    engine::Vec3 GetFactoryPosition(int dockOrd) const;
    engine::Vec3 GetCarrierPosition(int dockOrd) const;
    engine::Vec3 GetMonumentPosition(int monumentOrd) const;
    engine::Vec3 GetExportPosition() const;
    engine::Vec3 GetExportOrderPosition() const;

    // Hides the station markers and checks the companion sequences.
    void Init();
};

} // namespace vellora
