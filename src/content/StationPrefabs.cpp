#include "content/StationPrefabs.h"

#include <string>

#include "content/PrefabParts.h"
#include "content/WorldBackgroundPrefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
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

} // namespace

void StationPrefabs::BuildFactory(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<FactoryUI>();
    PrefabParts::Picture(root, "Building", Numbered("factoryBuilding_", worldID), {0.0f, 1.0f, 0.0f},
                         {1.5f, 1.5f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.75f, 0.0f});
    view->pileInput = PrefabParts::Pile(root, "PileInput", {-1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pileOutput = PrefabParts::Pile(root, "PileOutput", {1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    // The factory leg walks up from the dock pile to the door.
    view->pathCarrier = PrefabParts::Path(root, "PathCarrier", {{0.0f, -1.2f, 0.0f}, {0.4f, -1.8f, 0.0f}});
}

void StationPrefabs::BuildCarrier(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<CarrierUI>();
    view->buildingScale = 1.1f;
    view->building = PrefabParts::Picture(root, "Building", "CarrierBuilding_" + std::to_string(worldID) + "_1",
                                          {0.0f, 0.7f, 0.0f}, {1.1f, 1.1f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.05f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.2f, -0.3f, 0.0f}, {4, 0.25f, false});
    // The delivery leg walks down to the head of the pier.
    view->pathDeliveryShips = PrefabParts::Path(root, "PathDeliveryShips", {{0.0f, -0.8f, 0.0f}, {0.2f, -2.2f, 0.0f}});
}

void StationPrefabs::BuildExport(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<ExportUI>();
    view->buildingScale = 1.4f;
    view->building = PrefabParts::Picture(root, "Building", "exportBuilding_" + std::to_string(worldID) + "_1",
                                          {0.0f, 0.8f, 0.0f}, {1.4f, 1.4f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {-1.55f, 1.9f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.55f, -0.2f, 0.0f}, {5, 0.25f, true});
    view->shipBerth = PrefabParts::Point(root, "ShipBerth", {0.0f, 3.3f, 0.0f});
    // One export path per dock, from the harbour to the dock's factory.
    const WorldBackgroundPrefabs::Layout* layout = WorldBackgroundPrefabs::GetLayout(worldID);
    if (!layout) return;
    for (size_t dock = 0; dock < layout->factories.size(); ++dock) {
        const Vec3 toFactory = layout->factories[dock] - layout->exportPosition;
        view->paths.emplace_back(PrefabParts::Path(root, "PathDock" + std::to_string(dock + 1),
                                                   {{0.0f, -0.6f, 0.0f}, toFactory + Vec3{0.0f, -1.0f, 0.0f}}));
    }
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
