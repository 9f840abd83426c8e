#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/Vec3.h"
#include "shop/SpawningPresentCatalog.h"

namespace vellora {
namespace engine {
class ScrollPlane;
}
class CompanionAnimationSequenceUI;
class FogGroupHelper;
class WorldBackgroundPathUI;

// A world's background: its land and everything placed on it by hand, the
// anchors where stations, monuments, the export-order platform and its
// drones stand, the carriers' paths, the present places, the camera's scroll
// planes, the fog over the docks not open yet and the companions' ambient
// walks. Lists by dock (or monument) ordinal hold ordinal 1 first.
//
// Its template is built by content/world/WorldBackgroundPrefabs.cpp.
class WorldBackgroundUI : public engine::Component {
public:
    engine::Ref<engine::ScrollPlane> scrollPlane;
    // Its object's position is the tutorial's camera point.
    engine::Ref<engine::ScrollPlane> tutorialPlane;
    std::vector<engine::Ref<engine::GameObject>> spawningPresentLandLocations;
    std::vector<engine::Ref<engine::GameObject>> spawningPresentWaterLocations;
    engine::Ref<engine::GameObject> exportPosition;
    engine::Ref<engine::GameObject> exportOrderPosition;
    std::vector<engine::Ref<engine::GameObject>> droneStartPositions;
    std::vector<engine::Ref<engine::GameObject>> droneEndPositions;
    std::vector<engine::Ref<engine::GameObject>> factoryPositions;
    std::vector<engine::Ref<engine::GameObject>> carrierPositions;
    std::vector<engine::Ref<engine::GameObject>> dockPositions;
    std::vector<engine::Ref<engine::GameObject>> monumentPositions;
    int worldIDEditor = 0;
    engine::Ref<engine::GameObject> editorMessage;
    std::vector<engine::Ref<WorldBackgroundPathUI>> walkingPaths;
    std::vector<engine::Ref<FogGroupHelper>> dockFogs;
    std::vector<engine::Ref<CompanionAnimationSequenceUI>> animationSequences;
    // The sequences free to be played, in the order they came back.
    std::vector<engine::Ref<CompanionAnimationSequenceUI>> animationSequencePool;
    std::vector<engine::Ref<CompanionAnimationSequenceUI>> animationSequenceInUse;

    // Hides the station markers, sets every dock's fog and fills the pool.
    void Init();
    // Each fog as its dock's progress allows; run on every quest collected.
    void InitFogLocks();
    void UpdateFogLocks();

    // World positions of the anchors; a missing one logs an error and gives the origin.
    engine::Vec3 GetDockPosition(int dockOrd) const;
    engine::Vec3 GetFactoryPosition(int dockOrd) const;
    engine::Vec3 GetCarrierPosition(int dockOrd) const;
    engine::Vec3 GetMonumentPosition(int monumentOrd) const;
    engine::Vec3 GetExportPosition() const;
    engine::Vec3 GetExportOrderPosition() const;
    // Where a dock's export-order drone appears and flies off to; without an
    // anchor, a point beyond the scroll plane's top corner, with a warning.
    engine::Vec3 GetExportOrderDroneStartPosition(int dockOrd) const;
    engine::Vec3 GetExportOrderDroneEndPosition(int dockOrd) const;

    // The dock's paths, or null.
    WorldBackgroundPathUI* GetWalkingPaths(int dockOrd) const;

    // A random place of that kind, (1, 1, 1) when there is none; the kind's
    // share of all places, 0 unless both kinds have some.
    engine::Vec3 GetRandomSpawningPresentLocation(SpawningPresentCatalog::LocationType locationType) const;
    float GetRandomPresentRelativeDistribution(SpawningPresentCatalog::LocationType locationType) const;
    void ShowPresents(bool active);

    // The last free sequence, taken out of the pool, or null; a sequence
    // given back is free again 5 s later.
    CompanionAnimationSequenceUI* GetRandomAnimaionSequence();
    void ReturnAnimationSequence(CompanionAnimationSequenceUI* animation);

    int WorldID() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vec3 DronePosition(const std::vector<engine::Ref<engine::GameObject>>& anchors, int dockOrd,
                               bool start) const;
    engine::Routine ReturnLater(engine::Ref<CompanionAnimationSequenceUI> animation);
};

} // namespace vellora
