#pragma once
#include <string>
#include <utility>

#include "core/Direction_h.h"

namespace vellora {

// Static tables of the export station: building looks, ship and building
// templates, the facing of its champion and the ship's step times. Lookups
// never throw; a missing key falls back as each one says.
//
// On desktop builds the first use after start checks that every world has its
// building and first ship template, and logs what is missing.
class ExportCatalog {
public:
    ExportCatalog() = delete;

    // Seconds of the ship's trip steps in daylight.
    static constexpr float LoadTime = 2.0f;
    static constexpr float SendTime = 5.0f;
    static constexpr float ArriveTime = 5.0f;
    static constexpr float TotalTimeRaw() { return LoadTime + SendTime + ArriveTime; }

    // 0 when the world has no row.
    static int GetMaxVisualLevel(int worldID);
    // (sprite name, scale) of the building; a level above the world's highest
    // look is capped first. A missing row gives the (0, 0) fallback.
    static std::pair<std::string, float> GetExportBuilding(int worldID, int level);
    // (template name, number) of the ship. A level beyond the world's rows is
    // capped with a warning; a missing row warns and gives the first ship.
    static std::pair<std::string, int> GetExportShipPrefab(int worldID, int visualLevel);
    // The building's template; a missing world logs an error and gets the first.
    static std::string GetExportPrefabName(int worldID);
    // The facing of the champion standing at the station; right when unknown.
    static PellickExtensions::Direction_h GetChampionOrientation(int worldID);
};

} // namespace vellora
