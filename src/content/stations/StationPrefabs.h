#pragma once
#include "content/PrefabParts.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class GameObject;
}

// The templates of the land stations, each with its view and the scene values
// the view reads (badge, walking paths, berth): the factories
// "FactoryBuildingsPrefab_<world>", the carrier buildings
// "CarrierBuildingPrefab_<world>", the export harbours
// "ExportBuildingsPrefab_<world>" with their export ships "ExportShipPrefab_<n>",
// and the export-order buildings "ExportOrderBuilding_w2" and "_w3". The
// handlers are added by the world builder.
class StationPrefabs {
public:
    StationPrefabs() = delete;

    // Looks of a carrier building, each with its decoration set.
    static constexpr int CarrierLooks = 5;

    // Where the carriers walk (or, in a world whose factory and export legs
    // are boats, sail) at each station of a world, in the station's own
    // units; the world's background paths start and end at them. Points on
    // the station's middle line stay put when the station is mirrored.
    static PrefabParts::WalkPoints CarrierShipsPath(int worldID);        // the delivery leg's home
    static PrefabParts::WalkPoints CarrierFactoryPath(int worldID);      // where the factory leg loads
    static PrefabParts::WalkPoints FactoryCarrierPath(int worldID);      // the factory leg's home
    static PrefabParts::WalkPoints FactoryExportPath(int worldID);       // where the export leg loads
    static PrefabParts::WalkPoints ExportPath(int worldID, int dockOrd); // the export leg's home
    // Where the export ship waits and loads.
    static engine::Vec3 ExportShipBerth(int worldID);
    // The factory and export legs of the world's docks are boats.
    static bool SailingWorld(int worldID);

    static void BuildFactory(engine::GameObject& root, int worldID);
    static void BuildCarrier(engine::GameObject& root, int worldID);
    static void BuildExport(engine::GameObject& root, int worldID);
    static void BuildExportShip(engine::GameObject& root, int number);
    static void BuildExportOrder(engine::GameObject& root, int number);
    static void BuildExportOrderPile(engine::GameObject& root, int number);
    static void BuildExportOrderDrone(engine::GameObject& root, int number);
    static void Register();
};

} // namespace vellora
