#pragma once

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

    static void BuildFactory(engine::GameObject& root, int worldID);
    static void BuildCarrier(engine::GameObject& root, int worldID);
    static void BuildExport(engine::GameObject& root, int worldID);
    static void BuildExportShip(engine::GameObject& root, int number);
    static void BuildExportOrder(engine::GameObject& root, int number);
    static void Register();
};

} // namespace vellora
