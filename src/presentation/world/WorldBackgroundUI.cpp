/*
 * Answers where things stand in the current world and keeps two pieces of changing state: the fog
 * over each dock and the pool of free companion sequences. Init hides the station markers, gives
 * each fog its state and star count, and fills the pool; afterwards each removed quest refreshes
 * the fog states through the event subscribed in Awake. Position getters share one lookup by
 * ordinal and one fallback for missing anchors. Sequences leave the pool through
 * GetRandomAnimaionSequence and come back through a delayed coroutine.
 */
#include "presentation/world/WorldBackgroundUI.h"

#include <algorithm>
#include <string>

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "core/ArrayExtensions.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "engine/render/ScrollPlane.h"
#include "presentation/world/FogGroupHelper.h"
#include "presentation/world/WorldBackgroundPathUI.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/quests/QuestManager.h"

namespace vellora {
namespace {

using Markers = std::vector<engine::Ref<engine::GameObject>>;
using Location = SpawningPresentCatalog::LocationType;

// The element of an ordinal from 1; ordinals outside the list have none.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int ord) {
    // Ordinal 1 reads index 0 and ordinal size() the last entry. An entry whose reference is empty
    // also gives null, so callers need only one check.
    if (ord < 1 || ord > static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(ord - 1)].get();
}

// The caller builds the error text before the call, even when the marker exists; only the logging
// depends on the marker.
engine::Vec3 PositionOr(const engine::GameObject* marker, const std::string& error) {
    if (marker) return marker->transform()->position();
    LogHelper::LogError(error);
    return {};
}

void Show(const Markers& markers, bool shown) {
    for (const auto& m : markers)
        if (m) m->SetActive(shown);
}

// Empty references are not counted, so the result can be smaller than the list.
int Count(const Markers& markers) {
    return static_cast<int>(std::count_if(markers.begin(), markers.end(), [](const auto& m) { return m.get(); }));
}

// Only two states are ever passed on from here; the waiting state in between is left to the fog
// itself.
FogGroupHelper::LockedState FogStateFor(int world, int dockOrd) {
    return ProgressLockCatalog::CanShowDockBehindFog(world, dockOrd) ? FogGroupHelper::LockedState::Unlocked
                                                                     : FogGroupHelper::LockedState::Locked;
}

} // namespace

int WorldBackgroundUI::WorldID() const { return GameData::CurrentWorldID(); }

void WorldBackgroundUI::Awake() { QuestManager::OnQuestRemovedEvent.Add(this, &WorldBackgroundUI::UpdateFogLocks); }

void WorldBackgroundUI::OnDestroy() {
    QuestManager::OnQuestRemovedEvent.Remove(this, &WorldBackgroundUI::UpdateFogLocks);
}

void WorldBackgroundUI::Init() {
    // Hiding the markers does not disturb the getters below, which read the transform whether or
    // not the object is active.
    if (exportPosition) exportPosition->SetActive(false);
    Show(factoryPositions, false);
    Show(carrierPositions, false);
    Show(dockPositions, false);
    InitFogLocks();
    if (animationSequences.empty())
        LogHelper::LogWarning("Animation Sequences for world " + std::to_string(WorldID()) +
                              " not configured! \nCompanions won't be able to appear randomly.");
    // The search keeps a sequence from entering the pool twice, whether it is listed twice or is
    // still in the pool when Init runs again.
    for (const auto& sequence : animationSequences)
        if (sequence && std::find(animationSequencePool.begin(), animationSequencePool.end(), sequence) ==
                            animationSequencePool.end())
            animationSequencePool.push_back(sequence);
}

void WorldBackgroundUI::InitFogLocks() {
    const int world = WorldID();
    for (size_t i = 0; i < dockFogs.size(); ++i) {
        const int dockOrd = static_cast<int>(i) + 1;
        if (FogGroupHelper* fog = dockFogs[i].get())
            fog->Init(FogStateFor(world, dockOrd), StarLockCatalog::StarsNeededForDockFog(world, dockOrd));
    }
}

// Passes the state alone, so the star count given by InitFogLocks has to be set first.
void WorldBackgroundUI::UpdateFogLocks() {
    const int world = WorldID();
    for (size_t i = 0; i < dockFogs.size(); ++i)
        if (FogGroupHelper* fog = dockFogs[i].get()) fog->SetLockedState(FogStateFor(world, static_cast<int>(i) + 1));
}

// The logged dock number counts from 0: a missing anchor for dock 1 is reported as dock 0.
engine::Vec3 WorldBackgroundUI::GetDockPosition(int dockOrd) const {
    return PositionOr(At(dockPositions, dockOrd), "Dock Position not defined in Background Object in World " +
                                                      std::to_string(WorldID()) + " and dock " +
                                                      std::to_string(dockOrd - 1));
}

engine::Vec3 WorldBackgroundUI::GetFactoryPosition(int dockOrd) const {
    return PositionOr(At(factoryPositions, dockOrd), "Factory Position not defined in Background Object in World " +
                                                         std::to_string(WorldID()) + " and dock " +
                                                         std::to_string(dockOrd - 1));
}

engine::Vec3 WorldBackgroundUI::GetCarrierPosition(int dockOrd) const {
    return PositionOr(At(carrierPositions, dockOrd), "Carrier Position not defined in Background Object in World " +
                                                         std::to_string(WorldID()) + " and dock " +
                                                         std::to_string(dockOrd - 1));
}

engine::Vec3 WorldBackgroundUI::GetMonumentPosition(int monumentOrd) const {
    return PositionOr(At(monumentPositions, monumentOrd),
                      "Monument Position not defined in Background Object in World " + std::to_string(WorldID()) +
                          " and monumentOrd " + std::to_string(monumentOrd - 1));
}

engine::Vec3 WorldBackgroundUI::GetExportPosition() const {
    return PositionOr(exportPosition.get(),
                      "Export Position not defined in Background Object in World " + std::to_string(WorldID()));
}

engine::Vec3 WorldBackgroundUI::GetExportOrderPosition() const {
    if (const engine::GameObject* marker = exportOrderPosition.get()) return marker->transform()->position();
    // Off the desktop a missing anchor gives the origin without any log entry.
    if (PlatformHelper::IsDesktop())
        LogHelper::LogError("Export Order Position not defined in Background Object in World " +
                            std::to_string(WorldID()));
    return {};
}

engine::Vec3 WorldBackgroundUI::GetExportOrderDroneStartPosition(int dockOrd) const {
    return DronePosition(droneStartPositions, dockOrd, true);
}

engine::Vec3 WorldBackgroundUI::GetExportOrderDroneEndPosition(int dockOrd) const {
    return DronePosition(droneEndPositions, dockOrd, false);
}

engine::Vec3 WorldBackgroundUI::DronePosition(const Markers& anchors, int dockOrd, bool start) const {
    if (const engine::GameObject* anchor = At(anchors, dockOrd)) return anchor->transform()->position();
    // Beyond the top corners of the scroll plane, each dock's a little apart.
    const int i = dockOrd - 1;
    // Without a plane all edges count as 0, so the result is still a usable offset from the
    // origin.
    const engine::ScrollPlane* plane = scrollPlane.get();
    const float left = plane ? plane->Left() : 0.0f, right = plane ? plane->Right() : 0.0f;
    const float top = plane ? plane->Top() : 0.0f;
    LogHelper::LogWarning("Export Order Drone Position not defined in Background Object in World " +
                          std::to_string(WorldID()) + " and dock " + std::to_string(i));
    // For dock 3 the step is 4. With left -50, right 50 and top 40, the start is (-54, 21) and the
    // end (54, 29). Dock 1 has step 0 and gets the bare offsets.
    const float step = 2.0f * static_cast<float>(i);
    if (start) return {left - 8.0f + step, top - 15.0f - step, 0.0f};
    return {right + step, top - 15.0f + step, 0.0f};
}

WorldBackgroundPathUI* WorldBackgroundUI::GetWalkingPaths(int dockOrd) const { return At(walkingPaths, dockOrd); }

// Draws once: an empty reference leads to the fallback, not to a second draw. Location types other
// than Land and Water leave places null and end there too.
engine::Vec3 WorldBackgroundUI::GetRandomSpawningPresentLocation(Location locationType) const {
    const Markers* places = nullptr;
    if (locationType == Location::Land) places = &spawningPresentLandLocations;
    if (locationType == Location::Water) places = &spawningPresentWaterLocations;
    if (places && !places->empty())
        if (const auto place = PellickExtensions::ArrayExtensions::GetRandom(*places))
            return place->transform()->position();
    return {1.0f, 1.0f, 1.0f};
}

float WorldBackgroundUI::GetRandomPresentRelativeDistribution(Location locationType) const {
    const float land = static_cast<float>(Count(spawningPresentLandLocations));
    const float water = static_cast<float>(Count(spawningPresentWaterLocations));
    // With 3 land and 1 water places the shares are 0.75 and 0.25; with 3 and 0 both are 0.
    // Leaving here also rules out a division by zero.
    if (land <= 0.0f || water <= 0.0f) return 0.0f;
    if (locationType == Location::Land) return land / (land + water);
    if (locationType == Location::Water) return water / (land + water);
    return 0.0f;
}

void WorldBackgroundUI::ShowPresents(bool active) {
    Show(spawningPresentLandLocations, active);
    Show(spawningPresentWaterLocations, active);
}

// Takes from the back, so nothing is drawn at random here: a pool filled as A, B, C hands out C
// first. References to destroyed sequences are dropped for good along the way.
CompanionAnimationSequenceUI* WorldBackgroundUI::GetRandomAnimaionSequence() {
    while (!animationSequencePool.empty()) {
        engine::Ref<CompanionAnimationSequenceUI> last = animationSequencePool.back();
        animationSequencePool.pop_back();
        if (last) return last.get();
    }
    return nullptr;
}

void WorldBackgroundUI::ReturnAnimationSequence(CompanionAnimationSequenceUI* animation) {
    if (animation) StartCoroutine(ReturnLater(animation));
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait and can
// tell afterwards whether the sequence still exists.
engine::Routine WorldBackgroundUI::ReturnLater(engine::Ref<CompanionAnimationSequenceUI> animation) {
    co_await engine::WaitSeconds{5.0f};
    // Checked after the wait because the same sequence may have been given back twice within the
    // five seconds; the second return then adds nothing.
    if (animation &&
        std::find(animationSequencePool.begin(), animationSequencePool.end(), animation) == animationSequencePool.end())
        animationSequencePool.push_back(animation);
}

} // namespace vellora
