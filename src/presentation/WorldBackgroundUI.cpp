/*
 * Answers where a world's stations, monuments and export stand by reading the positions of marker
 * objects in the background. The getters find a marker by its ordinal and pass it to PositionOr,
 * which covers the missing ones. Init deactivates the station markers but keeps them in their
 * lists, so the lookups still find them afterwards.
 */
#include "presentation/WorldBackgroundUI.h"

#include <string>

#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "engine/scene/GameObject.h"

namespace vellora {
namespace {
using Markers = std::vector<engine::Ref<engine::GameObject>>;

const engine::GameObject* Marker(const Markers& markers, int ord) {
    // The range is checked before the cast, since ordinal 0 would otherwise become a huge index.
    // With three markers, ordinal 3 reads index 2 and ordinal 4 gives null, just like an empty
    // slot.
    if (ord < 1 || ord > static_cast<int>(markers.size())) return nullptr;
    return markers[static_cast<size_t>(ord - 1)].get();
}

// A missing marker yields the origin, which a caller can't tell from a marker that really stands
// there. The message is a finished string, so the getters build it even when the marker exists.
engine::Vec3 PositionOr(const engine::GameObject* marker, const std::string& error) {
    if (marker) return marker->transform()->position();
    LogHelper::LogError(error);
    return {};
}

void Hide(const Markers& markers) {
    for (const auto& m : markers)
        if (m) m->SetActive(false);
}
} // namespace

engine::Vec3 WorldBackgroundUI::GetDockPosition(int dockOrd) const {
    return PositionOr(Marker(dockPositions, dockOrd), "Dock Position not defined in Background Object in World " +
                                                          std::to_string(worldID) + " and dock " +
                                                          std::to_string(dockOrd));
}

engine::Vec3 WorldBackgroundUI::GetFactoryPosition(int dockOrd) const {
    return PositionOr(Marker(factoryPositions, dockOrd), "Factory Position not defined in Background Object in World " +
                                                             std::to_string(worldID) + " and dock " +
                                                             std::to_string(dockOrd));
}

engine::Vec3 WorldBackgroundUI::GetCarrierPosition(int dockOrd) const {
    return PositionOr(Marker(carrierPositions, dockOrd), "Carrier Position not defined in Background Object in World " +
                                                             std::to_string(worldID) + " and dock " +
                                                             std::to_string(dockOrd));
}

engine::Vec3 WorldBackgroundUI::GetMonumentPosition(int monumentOrd) const {
    return PositionOr(Marker(monumentPositions, monumentOrd),
                      "Monument Position not defined in Background Object in World " + std::to_string(worldID) +
                          " and monumentOrd " + std::to_string(monumentOrd));
}

engine::Vec3 WorldBackgroundUI::GetExportPosition() const {
    return PositionOr(exportPosition.get(),
                      "Export Position not defined in Background Object in World " + std::to_string(worldID));
}

engine::Vec3 WorldBackgroundUI::GetExportOrderPosition() const {
    if (const engine::GameObject* marker = exportOrderPosition.get()) return marker->transform()->position();
    // Unlike the other markers, a missing one is reported on desktop only; elsewhere the caller
    // gets the origin without a log entry.
    if (PlatformHelper::IsDesktop())
        LogHelper::LogError("Export Order Position not defined in Background Object in World " +
                            std::to_string(worldID));
    return {};
}

// Monument markers and the export order marker are left as the template set them. Missing
// companion sequences cause a warning, not a failure.
void WorldBackgroundUI::Init() {
    if (exportPosition) exportPosition->SetActive(false);
    Hide(factoryPositions);
    Hide(carrierPositions);
    Hide(dockPositions);
    if (animationSequenceCount == 0)
        LogHelper::LogWarning("Animation Sequences for world " + std::to_string(worldID) +
                              " not configured! \nCompanions won't be able to appear randomly.");
}

} // namespace vellora
