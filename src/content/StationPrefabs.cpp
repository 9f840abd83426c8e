#include "content/StationPrefabs.h"

#include <string>
#include <utility>
#include <vector>

#include "content/PrefabParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/world/WorldCatalog.h"
#include "presentation/BasicShipMovementHandler.h"
#include "stations/CarrierUI.h"
#include "stations/ExportOrderUI.h"
#include "stations/ExportShipUI.h"
#include "stations/ExportUI.h"
#include "stations/FactoryUI.h"

namespace vellora {
namespace {

using engine::Vec3;

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

PrefabParts::WalkPoints To(std::vector<Vec3> points) { return {std::move(points), {}, {}}; }

} // namespace

bool StationPrefabs::SailingWorld(int worldID) {
    return CarrierCatalog::GetCarrierType(worldID, 1, CarrierVariant::Factory) == CarrierType::Ship;
}

// Up to the door of the building.
PrefabParts::WalkPoints StationPrefabs::CarrierShipsPath(int) { return To({{0.0f, -1.8f, 0.0f}, {0.0f, -0.9f, 0.0f}}); }

// In front of the building, or a boat's length out on the water behind it.
PrefabParts::WalkPoints StationPrefabs::CarrierFactoryPath(int worldID) {
    return SailingWorld(worldID) ? To({{0.0f, 2.6f, 0.0f}}) : To({{0.0f, -1.35f, 0.0f}});
}

// Before the door, or out on the water in front of it.
PrefabParts::WalkPoints StationPrefabs::FactoryCarrierPath(int worldID) {
    return SailingWorld(worldID) ? To({{0.0f, -1.7f, 0.0f}}) : To({{0.0f, -1.0f, 0.0f}});
}

PrefabParts::WalkPoints StationPrefabs::FactoryExportPath(int worldID) {
    return SailingWorld(worldID) ? To({{0.0f, -2.6f, 0.0f}}) : To({{0.0f, -1.5f, 0.0f}});
}

// Each dock's carrier comes to its own side of the door; boats wait side by
// side on the water before the harbour.
PrefabParts::WalkPoints StationPrefabs::ExportPath(int worldID, int dockOrd) {
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    // -1 for the first dock, +1 for the last, 0 between.
    const float side = docks > 1 ? 2.0f * static_cast<float>(dockOrd - 1) / static_cast<float>(docks - 1) - 1.0f : 0.0f;
    if (SailingWorld(worldID)) return To({{1.7f * side, -2.1f - 0.2f * (1.0f - side * side), 0.0f}});
    return To({{0.9f * side, -1.5f, 0.0f}, {0.6f * side, -0.9f, 0.0f}});
}

// Before the harbour: on the sea behind it, or on the water in front of a
// harbour that faces a channel.
Vec3 StationPrefabs::ExportShipBerth(int worldID) {
    return SailingWorld(worldID) ? Vec3{0.0f, -3.8f, 0.0f} : Vec3{0.0f, 3.3f, 0.0f};
}

void StationPrefabs::BuildFactory(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<FactoryUI>();
    PrefabParts::Picture(root, "Building", Numbered("factoryBuilding_", worldID), {0.0f, 1.0f, 0.0f},
                         {1.5f, 1.5f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.75f, 0.0f});
    view->pileInput = PrefabParts::Pile(root, "PileInput", {-1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pileOutput = PrefabParts::Pile(root, "PileOutput", {1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pathCarrier = PrefabParts::Path(root, "PathCarrier", FactoryCarrierPath(worldID));
    view->pathExport = PrefabParts::Path(root, "PathExport", FactoryExportPath(worldID));
}

void StationPrefabs::BuildCarrier(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<CarrierUI>();
    view->buildingScale = 1.1f;
    view->building = PrefabParts::Picture(root, "Building", "CarrierBuilding_" + std::to_string(worldID) + "_1",
                                          {0.0f, 0.7f, 0.0f}, {1.1f, 1.1f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.05f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.2f, -0.3f, 0.0f}, {4, 0.25f, false});
    view->pathDeliveryShips = PrefabParts::Path(root, "PathDeliveryShips", CarrierShipsPath(worldID));
    view->pathFactory = PrefabParts::Path(root, "PathFactory", CarrierFactoryPath(worldID));
}

void StationPrefabs::BuildExport(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<ExportUI>();
    view->buildingScale = 1.4f;
    view->building = PrefabParts::Picture(root, "Building", "exportBuilding_" + std::to_string(worldID) + "_1",
                                          {0.0f, 0.8f, 0.0f}, {1.4f, 1.4f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {-1.55f, 1.9f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.55f, -0.2f, 0.0f}, {5, 0.25f, true});
    view->shipBerth = PrefabParts::Point(root, "ShipBerth", ExportShipBerth(worldID));
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    for (int dock = 1; dock <= docks; ++dock)
        view->paths.emplace_back(PrefabParts::Path(root, Numbered("PathDock", dock), ExportPath(worldID, dock)));
}

void StationPrefabs::BuildExportShip(engine::GameObject& root, int number) {
    auto* view = root.AddComponent<ExportShipUI>();
    root.AddComponent<BasicShipMovementHandler>();
    // The ship sorts as one by its height, its cargo in front of its hull.
    root.AddComponent<engine::SortingGroup>();
    view->layerHelper = PrefabParts::SortByHeight(root);
    PrefabParts::FixedPicture(root, "Hull", Numbered("exportShip_", number), {}, {1.4f, 1.4f, 1.0f}, 0);
    view->pile = PrefabParts::Pile(root, "Cargo", {0.35f, 0.05f, 0.0f}, {3, 0.22f, false, false});
    view->pile->GetComponent<engine::SortingGroup>()->sortingOrder = 1;
}

void StationPrefabs::BuildExportOrder(engine::GameObject& root, int number) {
    root.AddComponent<ExportOrderUI>();
    PrefabParts::Picture(root, "Building", Numbered("exportOrderBuilding_w", number), {0.0f, 0.6f, 0.0f},
                         {0.9f, 0.9f, 1.0f});
}

void StationPrefabs::Register() {
    using Builder = void (*)(engine::GameObject&, int);
    auto add = [](std::string name, Builder build, int n) {
        engine::Resources::RegisterTemplate(std::move(name), [build, n](engine::GameObject& root) { build(root, n); });
    };
    for (int world = 1; world <= 3; ++world) {
        add(Numbered("FactoryBuildingsPrefab_", world), &BuildFactory, world);
        add(Numbered("CarrierBuildingPrefab_", world), &BuildCarrier, world);
        add(Numbered("ExportBuildingsPrefab_", world), &BuildExport, world);
    }
    for (int n = 1; n <= 6; ++n) add(Numbered("ExportShipPrefab_", n), &BuildExportShip, n);
    for (int n = 2; n <= 3; ++n) add(Numbered("ExportOrderBuilding_w", n), &BuildExportOrder, n);
}

} // namespace vellora
