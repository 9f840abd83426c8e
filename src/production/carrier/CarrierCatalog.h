#pragma once
#include <string>
#include <utility>

#include "production/carrier/CarrierType.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"

namespace vellora {

// Static tables of the carrier stations: what runs each leg (a walking
// character or a boat) and the boat's template, the building's template,
// looks and facing, and the step times of the legs. Built once on first use;
// on desktop the first use also checks that worlds 1 to 3 have every row and
// logs what is missing.
class CarrierCatalog {
public:
    CarrierCatalog() = delete;

    // Step times in seconds. The Ship constants are the delivery leg's:
    // walking to one ship, loading at one, walking back per unlocked ship,
    // unloading.
    static constexpr float ShipWalkingToEachTime = 2.0f;
    static constexpr float ShipLoadingEachTime = 1.0f;
    static constexpr float ShipBackTimePerElement = 1.0f;
    static constexpr float ShipUnloadTime = 2.0f;
    static constexpr float FactoryWalkingTime = 4.0f;
    static constexpr float FactoryLoadingTime = 2.0f;
    static constexpr float FactoryWalkingBackTime = 4.0f;
    static constexpr float FactoryUnloadTime = 2.0f;
    static constexpr float ExportWalkingTime = 4.0f;
    static constexpr float ExportLoadingTime = 2.0f;
    static constexpr float ExportWalkingBackTime = 4.0f;
    static constexpr float ExportUnloadTime = 2.0f;

    // (sprite name, scale) of a building look.
    using BuildingLook = std::pair<std::string, float>;

    // Character, with an error, for a leg without a row.
    static CarrierType GetCarrierType(int worldID, int dockOrd, CarrierVariant variant);
    // The leg's boat template; "DeliveryLogPrefab_1", with an error, without a row.
    static std::string GetCarrierPrefabName(int worldID, int dockOrd, CarrierVariant variant);
    // "CarrierBuildingPrefab_1", with an error, without a row.
    static std::string GetCarrierBuildingPrefabName(int worldID, int dock);
    // L, with an error, without a row.
    static Orientation GetCarrierOrientation(int worldID, int dock);
    // 0 when the dock has no row.
    static int GetMaxVisualLevel(int worldID, int dockOrd);
    // The look of a visual level, capped from above by the dock's highest;
    // the generic look for a key without a row (a negative level too).
    static BuildingLook GetCarrierBuilding(int worldID, int dockOrd, int level);

    // The member name of a leg, as the log lines print it.
    static std::string VariantName(CarrierVariant variant);
};

} // namespace vellora
