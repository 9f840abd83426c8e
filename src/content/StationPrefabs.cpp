/*
 * Builds the templates of the factories, carrier buildings, export harbours, export ships and
 * order buildings. A builder adds the view to the root and then, where the view has parts to hold,
 * creates them through PrefabParts and stores them in its fields. The path functions give points
 * relative to the station, and most of them ask SailingWorld whether carriers stop on land or on
 * water. Register ties each builder to a number and files it under a numbered name.
 */
#include "content/StationPrefabs.h"

#include <string>
#include <utility>
#include <vector>

#include "content/PrefabParts.h"
#include "content/WorldBackgroundPrefabs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/world/WorldCatalog.h"
#include "presentation/BasicShipMovementHandler.h"
#include "stations/CarrierUI.h"
#include "stations/LevelButtonUI.h"
#include "stations/LockedPanelUI.h"
#include "stations/PileUI.h"
#include "stations/SilhouetteUI.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "stations/ExportOrderUI.h"
#include "stations/ExportShipUI.h"
#include "stations/ExportUI.h"
#include "stations/FactoryUI.h"

namespace vellora {
namespace {

using engine::Vec3;

// Numbered("PathDock", 2) gives "PathDock2".
std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// Fills only the way to the station; the ways away and past stay empty for every path built here.
PrefabParts::WalkPoints To(std::vector<Vec3> points) { return {std::move(points), {}, {}}; }

} // namespace

bool StationPrefabs::SailingWorld(int worldID) {
    // One lookup, for the factory variant, decides for the whole world, so the paths and the
    // ship's berth agree on land or water.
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
    // Farther out than FactoryCarrierPath in both cases (-2.6 against -1.7, -1.5 against -1.0), so
    // the two kinds of carrier don't wait on the same spot.
    return SailingWorld(worldID) ? To({{0.0f, -2.6f, 0.0f}}) : To({{0.0f, -1.5f, 0.0f}});
}

// Each dock's carrier comes to its own side of the door; boats wait side by
// side on the water before the harbour.
PrefabParts::WalkPoints StationPrefabs::ExportPath(int worldID, int dockOrd) {
    // dockOrd counts from 1. With four docks, dock 2 gives 2 * 1 / 3 - 1, about -0.33. A single
    // dock would divide by zero, so it takes the middle.
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    // -1 for the first dock, +1 for the last, 0 between.
    const float side = docks > 1 ? 2.0f * static_cast<float>(dockOrd - 1) / static_cast<float>(docks - 1) - 1.0f : 0.0f;
    // The boats wait in a shallow arc: the outer ones at x -1.7 and 1.7 with y -2.1, a middle one
    // at x 0 with y -2.3.
    if (SailingWorld(worldID)) return To({{1.7f * side, -2.1f - 0.2f * (1.0f - side * side), 0.0f}});
    // On land the lanes draw together towards the door, from 0.9 to 0.6 at the outer docks.
    return To({{0.9f * side, -1.5f, 0.0f}, {0.6f * side, -0.9f, 0.0f}});
}

// Before the harbour: on the sea behind it, or on the water in front of a
// harbour that faces a channel.
Vec3 StationPrefabs::ExportShipBerth(int worldID) {
    // In a sailing world the berth at -3.8 lies beyond the waiting boats, which go no lower than
    // -2.3.
    return SailingWorld(worldID) ? Vec3{0.0f, -3.8f, 0.0f} : Vec3{0.0f, 3.3f, 0.0f};
}

void StationPrefabs::BuildFactory(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<FactoryUI>();
    PrefabParts::Picture(root, "Building", Numbered("factoryBuilding_", worldID), {0.0f, 1.0f, 0.0f},
                         {1.5f, 1.5f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.75f, 0.0f});
    // Four boxes at the bottom make 4 + 3 + 2 + 1 = 10 in a pile; the last value adds the coin
    // label. Input stands left of the building, output right.
    view->pileInput = PrefabParts::Pile(root, "PileInput", {-1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pileOutput = PrefabParts::Pile(root, "PileOutput", {1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pathCarrier = PrefabParts::Path(root, "PathCarrier", FactoryCarrierPath(worldID));
    view->pathExport = PrefabParts::Path(root, "PathExport", FactoryExportPath(worldID));
}

void StationPrefabs::BuildCarrier(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<CarrierUI>();
    // The building's own tap area.
    auto* tap = root.AddComponent<ButtonHandler>();
    auto* tapArea = root.AddComponent<engine::BoxCollider2D>();
    // With the offset, the tap area spans x -1 to 1 and y -0.2 to 1.6, centred on the building
    // panel's point.
    tapArea->size = {2.0f, 1.8f};
    tapArea->offset = {0.0f, 0.7f};
    tap->SetClickFunction(engine::Bind(view, &CarrierUI::OnBuildingClick));

    engine::GameObject* panel = PrefabParts::Point(root, "BuildingPanel", {0.0f, 0.7f, 0.0f});
    view->mainBuildingPanel = panel;
    // The picture hangs under the panel and not the root, so hiding or moving the panel leaves the
    // badge, pile and lights alone.
    view->mainBuildings.emplace_back(PrefabParts::Picture(*panel, "Building",
                                                          "CarrierBuilding_" + std::to_string(worldID) + "_1", {},
                                                          {1.1f, 1.1f, 1.0f}));
    // Crates stacked beside the door, one more with every look.
    for (int level = 0; level < CarrierLooks; ++level) {
        // Each set is complete in itself: set 3 holds three crates of its own and doesn't build on
        // set 2.
        engine::GameObject* set = PrefabParts::Point(root, "Decoration" + std::to_string(level), {});
        auto* switcher = set->AddComponent<ObjectSwitcherHelper>();
        switcher->activate_objectsDeactivate = false;
        engine::GameObject* crates = PrefabParts::Point(*set, "Crates", {});
        // Two columns, filled in pairs from the bottom: crate 3 (n = 2) is back in the first
        // column, x -1.05, one row up at y -0.25 + 0.22 = -0.03.
        for (int n = 0; n < level; ++n)
            PrefabParts::Picture(*crates, "Crate" + std::to_string(n + 1), "box2_front",
                                 {-1.05f - 0.26f * static_cast<float>(n % 2),
                                  -0.25f + 0.22f * static_cast<float>(n / 2), 0.0f},
                                 {0.24f, 0.24f, 1.0f});
        switcher->objectsActive.emplace_back(crates);
        // Starts with set 0 showing, which has no crates.
        switcher->SetActive(level == 0);
        view->visualLevels.emplace_back(switcher);
    }
    view->newBuildingParticles.emplace_back(PrefabParts::NewBuildingBurst(root, {0.0f, 0.8f, 0.0f}, 0.5f));

    // Warm windows once the station is open.
    engine::GameObject* lights = PrefabParts::Point(root, "Lights", {});
    for (float x : {-0.35f, 0.35f}) {
        auto* light = PrefabParts::Point(*lights, "Window", {x, 0.75f, 0.0f})->AddComponent<engine::Light2D>();
        light->color = engine::Color(1.0f, 0.8f, 0.45f);
        light->intensity = 0.35f;
        light->pointLightOuterRadius = 0.7f;
    }
    // Switching the parent turns both windows on or off together.
    lights->SetActive(false);
    view->lights = lights;

    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.05f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.2f, -0.3f, 0.0f}, {4, 0.25f, false});
    view->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 1.0f, 0.0f});
    view->silhouette = PrefabParts::Silhouette(root, {-1.0f, -0.1f, 0.0f}, "champion_place", {0.7f, 0.9f, 1.0f});
    view->championPoint = PrefabParts::Point(root, "ChampionPoint", {-1.0f, -0.45f, 0.0f});
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", {0.0f, 0.7f, 0.0f});
    // Reads the fields set above, so it has to come after the badge, pile and lock panel are made.
    for (engine::GameObject* readable :
         {view->levelButton->gameObject(), view->pile->gameObject(), view->lockedPanel->gameObject()})
        view->notFlipped.emplace_back(readable);

    // Clouds over the building while it waits for its stars; clear until then.
    engine::GameObject* fog = PrefabParts::Point(root, "Fog", {});
    fog->AddComponent<engine::SortingGroup>();
    // Half the lock panel's lift, -25, brings the clouds in front of the building but keeps them
    // behind the lock panel (-50) and the badge (-100).
    PrefabParts::SortByHeight(*fog, PrefabParts::LockLift / 2.0f);
    const Vec3 clouds[] = {{-0.7f, 0.6f, 0.0f}, {0.6f, 0.9f, 0.0f}, {0.0f, 0.2f, 0.0f}};
    int n = 0;
    for (const Vec3& at : clouds) {
        // The looks repeat when there are fewer of them than clouds, and their sprite names count
        // from 1. The order n counts within the fog's sorting group, so later clouds cover earlier
        // ones.
        engine::SpriteRenderer* cloud =
            PrefabParts::FixedPicture(*fog, "Cloud" + std::to_string(n + 1),
                                      std::string(WorldBackgroundPrefabs::CloudSprite) + "_" +
                                          std::to_string(n % WorldBackgroundPrefabs::CloudLooks + 1),
                                      at, {0.9f, 0.9f, 1.0f}, n);
        // Alpha 0 keeps the cloud unseen until the animator's "show" fades it in.
        cloud->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        auto* animator = cloud->gameObject()->AddComponent<engine::Animator>();
        animator->AddDriver({engine::Animator::DriverKind::Fade, "show", 0.0f, 1.2f});
        view->fog.emplace_back(animator);
        ++n;
    }

    view->pathDeliveryShips = PrefabParts::Path(root, "PathDeliveryShips", CarrierShipsPath(worldID));
    view->pathFactory = PrefabParts::Path(root, "PathFactory", CarrierFactoryPath(worldID));
}

void StationPrefabs::BuildExport(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<ExportUI>();
    // The same number as the picture's scale below; change them together.
    view->buildingScale = 1.4f;
    view->building = PrefabParts::Picture(root, "Building", "exportBuilding_" + std::to_string(worldID) + "_1",
                                          {0.0f, 0.8f, 0.0f}, {1.4f, 1.4f, 1.0f});
    view->levelButton = PrefabParts::Badge(root, {-1.55f, 1.9f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.55f, -0.2f, 0.0f}, {5, 0.25f, true});
    view->shipBerth = PrefabParts::Point(root, "ShipBerth", ExportShipBerth(worldID));
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    // ExportPath expects docks counted from 1, so dock 1's path ends up first in the list.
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
    // Six boxes (3 + 2 + 1) without a coin label. The last false turns off the pile's own sorting
    // by height, as the ship's group already sorts it.
    view->pile = PrefabParts::Pile(root, "Cargo", {0.35f, 0.05f, 0.0f}, {3, 0.22f, false, false});
    // Needs a sorting group on the pile's own object. Order 1 puts the cargo over the hull, which
    // has order 0.
    view->pile->GetComponent<engine::SortingGroup>()->sortingOrder = 1;
}

void StationPrefabs::BuildExportOrder(engine::GameObject& root, int number) {
    root.AddComponent<ExportOrderUI>();
    PrefabParts::Picture(root, "Building", Numbered("exportOrderBuilding_w", number), {0.0f, 0.6f, 0.0f},
                         {0.9f, 0.9f, 1.0f});
}

void StationPrefabs::Register() {
    using Builder = void (*)(engine::GameObject&, int);
    // The lambda is kept after Register returns, so it holds the builder and number by value.
    auto add = [](std::string name, Builder build, int n) {
        engine::Resources::RegisterTemplate(std::move(name), [build, n](engine::GameObject& root) { build(root, n); });
    };
    for (int world = 1; world <= 3; ++world) {
        add(Numbered("FactoryBuildingsPrefab_", world), &BuildFactory, world);
        add(Numbered("CarrierBuildingPrefab_", world), &BuildCarrier, world);
        add(Numbered("ExportBuildingsPrefab_", world), &BuildExport, world);
    }
    for (int n = 1; n <= 6; ++n) add(Numbered("ExportShipPrefab_", n), &BuildExportShip, n);
    // Starts at 2, so no order building is registered for number 1.
    for (int n = 2; n <= 3; ++n) add(Numbered("ExportOrderBuilding_w", n), &BuildExportOrder, n);
}

} // namespace vellora
