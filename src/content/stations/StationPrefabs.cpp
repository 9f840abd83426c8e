/*
 * Builds the game objects of the stations (factory, carrier, export harbour) and of the export
 * ships, order platforms, piles and drones, and registers each builder under a numbered template
 * name. A builder first adds its view component to the root, then creates the children with
 * PrefabParts and stores them in the view's fields, so the view can switch them later. The small
 * path functions supply the walking points the station builders turn into paths. They ask
 * SailingWorld whether a world's carriers are ships, which keeps the stops of neighbouring
 * stations consistently on land or on water.
 */
#include "content/stations/StationPrefabs.h"

#include <string>
#include <utility>
#include <vector>

#include "content/PrefabParts.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Animator.h"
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
#include "presentation/movers/BasicShipMovementHandler.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"
#include "presentation/movers/BasicDroneMovementHandler.h"
#include "presentation/world/FogPrefabUI.h"
#include "stations/orders/ExportOrderDroneUI.h"
#include "stations/orders/ExportOrderPileUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "engine/text/TextMesh.h"
#include "ui/RisingNumbers.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryAnimationUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {
namespace {

using engine::Vec3;

// The number follows the stem directly, so a stem brings its own underscore where the name needs
// one: "factoryBuilding_" and 2 give "factoryBuilding_2", while "PathDock" and 2 give "PathDock2".
std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// Fills only the first of the three WalkPoints members; the other two stay empty for the routes
// built here.
PrefabParts::WalkPoints To(std::vector<Vec3> points) { return {std::move(points), {}, {}}; }

// Product stages of the factories' ladders (every dock has three), their
// level-step looks and the harbours' looks.
constexpr int FactoryStages = 3;
// The count includes look 0, which has no crates, so five looks mean four steps that add
// something.
constexpr int FactoryLooks = 5;
constexpr int ExportLooks = 5;
// Places for piles on the order platform (orders name at most this many docks).
constexpr int ExportOrderPileSlots = 4;

// The object's own tap area.
void TapArea(engine::GameObject& root, engine::Vec2 size, engine::Vec2 offset, engine::Action<> click) {
    // Button and collider sit on the same object, the root, so the offset is measured from the
    // station's origin. The factory's size {2.6, 2.2} with offset {0, 1} covers x from -1.3 to 1.3
    // and y from -0.1 to 2.1.
    auto* tap = root.AddComponent<ButtonHandler>();
    auto* area = root.AddComponent<engine::BoxCollider2D>();
    area->size = size;
    area->offset = offset;
    tap->SetClickFunction(std::move(click));
}

// A decoration or extension set, added to the view's list; its view switches it.
engine::GameObject* Switcher(engine::GameObject& parent, const std::string& name,
                             std::vector<engine::Ref<ObjectSwitcherHelper>>& sets) {
    // Three levels are made: the set carries the switcher, Content is what the switcher turns on
    // and off, and the caller hangs its pictures under the returned Content. Pictures put on the
    // set itself would not be in objectsActive.
    engine::GameObject* set = PrefabParts::Point(parent, name, {});
    auto* switcher = set->AddComponent<ObjectSwitcherHelper>();
    switcher->activate_objectsDeactivate = false;
    engine::GameObject* content = PrefabParts::Point(*set, "Content", {});
    switcher->objectsActive.emplace_back(content);
    // Asked before the switcher joins the list, so only the first set of a list starts on. Moving
    // this below the emplace_back would start them all switched off.
    switcher->SetActive(sets.empty());
    sets.emplace_back(switcher);
    return content;
}

// Rising puffs: smoke, steam or foam, off until played.
engine::ParticleSystem* Puffs(engine::GameObject& parent, std::string_view name, Vec3 at, float rate, float alpha) {
    // Rate and alpha are the only looks a caller chooses. With lifetimes of 0.6 to 1.1, about 0.85
    // on average, a rate of 7 keeps roughly six puffs alive, while a rate of 0.8 mostly shows one
    // or none.
    auto* puffs = PrefabParts::Point(parent, name, at)->AddComponent<engine::ParticleSystem>();
    puffs->playOnAwake = false;
    puffs->loop = true;
    puffs->rateOverTime = rate;
    puffs->startLifetimeMin = 0.6f;
    puffs->startLifetimeMax = 1.1f;
    puffs->startSpeedMin = 0.2f;
    puffs->startSpeedMax = 0.5f;
    puffs->startSizeMin = 0.08f;
    puffs->startSizeMax = 0.16f;
    puffs->shapeRadius = 0.06f;
    puffs->shapeArcDegrees = 60.0f;
    // Negative gravity makes the puffs drift upwards, while endSizeFactor lets them grow to twice
    // their size as they fade out.
    puffs->gravityModifier = -0.03f;
    puffs->startColor = engine::Color(1.0f, 1.0f, 1.0f, alpha);
    puffs->endColorMultiply = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    puffs->endSizeFactor = 2.0f;
    // Puffs already released stay behind when the parent moves, which matters for the foam of a
    // sailing ship.
    puffs->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    puffs->sortingOrder = 5;
    return puffs;
}

// Clouds over a building that waits for its stars; clear until then.
std::vector<engine::Ref<engine::Animator>> Fog(engine::GameObject& root) {
    return PrefabParts::Fog(root, {{-0.9f, 0.7f, 0.0f}, {0.8f, 1.1f, 0.0f}, {0.0f, 0.3f, 0.0f}, {0.1f, 1.8f, 0.0f}});
}

} // namespace

// One lookup decides for the whole world: the other carriers are not asked. The carrier, factory
// and export paths and the ship's berth all branch on this answer, so a station that asked
// something else could send a boat to a stop on land.
bool StationPrefabs::SailingWorld(int worldID) {
    return CarrierCatalog::GetCarrierType(worldID, 1, CarrierVariant::Factory) == CarrierType::Ship;
}

// Up to the door of the building.
PrefabParts::WalkPoints StationPrefabs::CarrierShipsPath(int) { return To({{0.0f, -1.8f, 0.0f}, {0.0f, -0.9f, 0.0f}}); }

// In front of the building, or a boat's length out on the water behind it.
PrefabParts::WalkPoints StationPrefabs::CarrierFactoryPath(int worldID) {
    // Positive y lies behind the building and negative y in front of it, so the two kinds of world
    // use opposite sides of the carrier station.
    return SailingWorld(worldID) ? To({{0.0f, 2.6f, 0.0f}}) : To({{0.0f, -1.35f, 0.0f}});
}

// Before the door, or out on the water in front of it.
PrefabParts::WalkPoints StationPrefabs::FactoryCarrierPath(int worldID) {
    return SailingWorld(worldID) ? To({{0.0f, -1.7f, 0.0f}}) : To({{0.0f, -1.0f, 0.0f}});
}

// Lies further out than the stop of FactoryCarrierPath, by 0.9 on water (-2.6 against -1.7) and by
// 0.5 on land (-1.5 against -1.0), so arriving and departing carriers do not share one spot.
PrefabParts::WalkPoints StationPrefabs::FactoryExportPath(int worldID) {
    return SailingWorld(worldID) ? To({{0.0f, -2.6f, 0.0f}}) : To({{0.0f, -1.5f, 0.0f}});
}

// Each dock's carrier comes to its own side of the door; boats wait side by
// side on the water before the harbour.
PrefabParts::WalkPoints StationPrefabs::ExportPath(int worldID, int dockOrd) {
    // Dock numbers run from 1 to docks; a number outside that range would give a side beyond -1 or
    // +1. With three docks, dock 2 gives 2 * 1 / 2 - 1 = 0. A single dock takes the middle, which
    // also avoids dividing by docks - 1 = 0.
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    // -1 for the first dock, +1 for the last, 0 between.
    const float side = docks > 1 ? 2.0f * static_cast<float>(dockOrd - 1) / static_cast<float>(docks - 1) - 1.0f : 0.0f;
    // The term in side * side bows the row of boats: the outer docks wait at y = -2.1 and a middle
    // one at -2.3. For three docks the stops are (-1.7, -2.1), (0, -2.3) and (1.7, -2.1).
    if (SailingWorld(worldID)) return To({{1.7f * side, -2.1f - 0.2f * (1.0f - side * side), 0.0f}});
    // On land the route has two points and narrows towards the door: the first of several docks
    // goes from (-0.9, -1.5) to (-0.6, -0.9).
    return To({{0.9f * side, -1.5f, 0.0f}, {0.6f * side, -0.9f, 0.0f}});
}

// Before the harbour: on the sea behind it, or on the water in front of a
// harbour that faces a channel.
Vec3 StationPrefabs::ExportShipBerth(int worldID) {
    // In a sailing world the berth at -3.8 lies beyond the waiting boats of ExportPath, which stop
    // no further out than -2.3.
    return SailingWorld(worldID) ? Vec3{0.0f, -3.8f, 0.0f} : Vec3{0.0f, 3.3f, 0.0f};
}

// Children fall into two groups. What hangs under Building vanishes together with it; what hangs
// under the root, such as the silhouette, the points and the paths, does not. Choose the parent of
// a new part by that rule.
void StationPrefabs::BuildFactory(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<FactoryUI>();
    TapArea(root, {2.6f, 2.2f}, {0.0f, 1.0f}, engine::Bind(view, &FactoryUI::OnBuildingClick));

    engine::GameObject* building = PrefabParts::Point(root, "Building", {});
    view->building = building;
    PrefabParts::Picture(*building, "Main", Numbered("factoryBuilding_", worldID), {0.0f, 1.0f, 0.0f},
                         {1.5f, 1.5f, 1.0f});
    // One annex per product stage, set 0 the bare building.
    const Vec3 annexes[] = {{-1.45f, 0.75f, 0.0f}, {1.45f, 0.75f, 0.0f}, {0.0f, 2.05f, 0.0f}};
    // Runs from 0 to FactoryStages inclusive, giving four sets for three stages, so a set's index
    // in visualExtensions is its stage. Stage 3 reads annexes[2], the last entry; raising
    // FactoryStages needs another position in that array and another extension picture per world.
    for (int stage = 0; stage <= FactoryStages; ++stage) {
        engine::GameObject* set = Switcher(*building, "Extension" + std::to_string(stage), view->visualExtensions);
        if (stage > 0)
            PrefabParts::Picture(*set, "Annex",
                                 "factoryExtension_" + std::to_string(worldID) + "_" + std::to_string(stage),
                                 annexes[stage - 1], {0.75f, 0.75f, 1.0f});
    }
    // Crates pile up beside the door with every level step.
    for (int look = 0; look < FactoryLooks; ++look) {
        // A set holds just its own crate, not those of the lower looks. Look 1 stands at x = -0.95
        // and look 4 at -0.95 + 0.28 * 3 = -0.11, so the crates of different sets do not cover
        // each other when shown together.
        engine::GameObject* set = Switcher(*building, "Decoration" + std::to_string(look), view->visualLevels);
        if (look > 0)
            PrefabParts::Picture(*set, "Crate", "box2_front",
                                 {-0.95f + 0.28f * static_cast<float>(look - 1), -0.05f, 0.0f}, {0.25f, 0.25f, 1.0f});
    }
    // Two machines before the wall: a plate in the product's colour with its icon.
    for (int n = 0; n < 2; ++n) {
        // The first machine stands left of the middle and the second right of it, and their order
        // in view->animations matches their names.
        engine::GameObject* machineObject =
            PrefabParts::Point(*building, "Machine" + std::to_string(n + 1), {n == 0 ? -0.45f : 0.45f, 0.35f, 0.0f});
        auto* machine = machineObject->AddComponent<FactoryAnimationUI>();
        view->animations.emplace_back(machine);
        auto* animator = machineObject->AddComponent<engine::Animator>();
        // The driver bobs the whole machine object, so plate, icon and both puff emitters move
        // with it.
        animator->AddDriver({engine::Animator::DriverKind::Bob, "running", 0.06f, 0.45f});
        machine->animator = animator;
        machine->coloredObjects.emplace_back(
            PrefabParts::Picture(*machineObject, "Plate", "factoryMachine_plate", {}, {0.42f, 0.42f, 1.0f})
                ->gameObject());
        machine->productIcons.emplace_back(
            PrefabParts::Picture(*machineObject, "ProductIcon", "box2_front", {0.0f, 0.02f, 0.0f}, {0.26f, 0.26f, 1.0f})
                ->gameObject());
        // Running and idle puffs rise from the same point and differ only in density: 7 per second
        // at alpha 0.9 against 0.8 per second at alpha 0.35. Neither plays by itself, since Puffs
        // turns playOnAwake off.
        machine->runningParticles.emplace_back(Puffs(*machineObject, "Running", {0.0f, 0.3f, 0.0f}, 7.0f, 0.9f));
        machine->idleParticles.emplace_back(Puffs(*machineObject, "Idle", {0.0f, 0.3f, 0.0f}, 0.8f, 0.35f));
    }
    view->particles.emplace_back(Puffs(*building, "Chimney", {0.45f, 2.15f, 0.0f}, 4.0f, 1.0f));
    view->newBuildingParticles.emplace_back(PrefabParts::NewBuildingBurst(*building, {0.0f, 1.0f, 0.0f}, 0.5f));
    view->fog = Fog(*building);

    // A factory not shown yet hides all of it.
    view->levelButton = PrefabParts::Badge(*building, {0.0f, 2.75f, 0.0f});
    view->pileInput = PrefabParts::Pile(*building, "PileInput", {-1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->pileOutput = PrefabParts::Pile(*building, "PileOutput", {1.35f, -0.35f, 0.0f}, {4, 0.25f, true});
    view->lockedPanel = PrefabParts::LockPanel(*building, {0.0f, 1.1f, 0.0f});
    // From here on the parts belong to the root again, so hiding the building leaves the
    // champion's place and the focus point alone.
    view->silhouette = PrefabParts::Silhouette(root, {-2.05f, 0.25f, 0.0f}, "champion_place", {0.7f, 0.9f, 1.0f});
    view->championPoint = PrefabParts::Point(root, "ChampionPoint", {-2.05f, -0.1f, 0.0f});
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", {0.0f, 1.0f, 0.0f});
    // Reads the fields assigned above through gameObject(), so this loop has to stay behind all
    // four assignments.
    for (engine::GameObject* readable : {view->levelButton->gameObject(), view->pileInput->gameObject(),
                                         view->pileOutput->gameObject(), view->lockedPanel->gameObject()})
        view->notFlipped.emplace_back(readable);
    // These routes come from the same public functions that other code can ask, so a changed stop
    // has to be changed there and not here.
    view->pathCarrier = PrefabParts::Path(root, "PathCarrier", FactoryCarrierPath(worldID));
    view->pathExport = PrefabParts::Path(root, "PathExport", FactoryExportPath(worldID));
}

// Has the same overall plan as BuildFactory, but the main building sits in a panel of its own,
// while badge, pile, lock panel and fog hang directly under the root and stay when only that panel
// is switched off.
void StationPrefabs::BuildCarrier(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<CarrierUI>();
    // The building's own tap area.
    auto* tap = root.AddComponent<ButtonHandler>();
    auto* tapArea = root.AddComponent<engine::BoxCollider2D>();
    tapArea->size = {2.0f, 1.8f};
    tapArea->offset = {0.0f, 0.7f};
    tap->SetClickFunction(engine::Bind(view, &CarrierUI::OnBuildingClick));

    // The panel is raised to y = 0.7 and the picture sits at the panel's origin, so moving or
    // scaling the panel works around the building's middle and not its foot.
    engine::GameObject* panel = PrefabParts::Point(root, "BuildingPanel", {0.0f, 0.7f, 0.0f});
    view->mainBuildingPanel = panel;
    view->mainBuildings.emplace_back(PrefabParts::Picture(*panel, "Building",
                                                          "CarrierBuilding_" + std::to_string(worldID) + "_1", {},
                                                          {1.1f, 1.1f, 1.0f}));
    // Crates stacked beside the door, one more with every look.
    for (int level = 0; level < CarrierLooks; ++level) {
        // Unlike the factory's sets, each set here holds its complete stack: level 3 has three
        // crates of its own. One set at a time is therefore enough, and two shown together would
        // draw crates on top of each other.
        engine::GameObject* set = PrefabParts::Point(root, "Decoration" + std::to_string(level), {});
        auto* switcher = set->AddComponent<ObjectSwitcherHelper>();
        switcher->activate_objectsDeactivate = false;
        engine::GameObject* crates = PrefabParts::Point(*set, "Crates", {});
        // Crates go in pairs, the remainder choosing the column and the quotient the row. For n =
        // 3 the column is 1 and the row 1, which gives x = -1.31 and y = -0.03. Level 0 runs no
        // pass and leaves an empty set.
        for (int n = 0; n < level; ++n)
            PrefabParts::Picture(*crates, "Crate" + std::to_string(n + 1), "box2_front",
                                 {-1.05f - 0.26f * static_cast<float>(n % 2),
                                  -0.25f + 0.22f * static_cast<float>(n / 2), 0.0f},
                                 {0.24f, 0.24f, 1.0f});
        switcher->objectsActive.emplace_back(crates);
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
    // The lights are switched through their common parent, so a window added to this group later
    // follows without further wiring.
    lights->SetActive(false);
    view->lights = lights;

    view->levelButton = PrefabParts::Badge(root, {0.0f, 2.05f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.2f, -0.3f, 0.0f}, {4, 0.25f, false});
    view->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 1.0f, 0.0f});
    view->silhouette = PrefabParts::Silhouette(root, {-1.0f, -0.1f, 0.0f}, "champion_place", {0.7f, 0.9f, 1.0f});
    view->championPoint = PrefabParts::Point(root, "ChampionPoint", {-1.0f, -0.45f, 0.0f});
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", {0.0f, 0.7f, 0.0f});
    // Needs the badge, the pile and the lock panel to be assigned already, as each is reached
    // through its view field.
    for (engine::GameObject* readable :
         {view->levelButton->gameObject(), view->pile->gameObject(), view->lockedPanel->gameObject()})
        view->notFlipped.emplace_back(readable);

    // Clouds over the building while it waits for its stars; clear until then.
    engine::GameObject* fog = PrefabParts::Point(root, "Fog", {});
    fog->AddComponent<engine::SortingGroup>();
    // Half of LockLift is given as the lift for sorting the clouds, and the group makes them sort
    // as one, with their own orders 0 to 2 counting only among themselves.
    PrefabParts::SortByHeight(*fog, PrefabParts::LockLift / 2.0f);
    const Vec3 clouds[] = {{-0.7f, 0.6f, 0.0f}, {0.6f, 0.9f, 0.0f}, {0.0f, 0.2f, 0.0f}};
    int n = 0;
    for (const Vec3& at : clouds) {
        // The counter serves three purposes: the object name counts from 1, the sprite number
        // wraps round after CloudLooks pictures, and the raw value is the order within the group,
        // so later clouds lie over earlier ones.
        engine::SpriteRenderer* cloud =
            PrefabParts::FixedPicture(*fog, "Cloud" + std::to_string(n + 1),
                                      std::string(WorldBackgroundPrefabs::CloudSprite) + "_" +
                                          std::to_string(n % WorldBackgroundPrefabs::CloudLooks + 1),
                                      at, {0.9f, 0.9f, 1.0f}, n);
        // Starts fully transparent, and the Fade driver below works on the same cloud object.
        // Without this the clouds would cover a building that is not waiting.
        cloud->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        auto* animator = cloud->gameObject()->AddComponent<engine::Animator>();
        animator->AddDriver({engine::Animator::DriverKind::Fade, "show", 0.0f, 1.2f});
        view->fog.emplace_back(animator);
        ++n;
    }

    view->pathDeliveryShips = PrefabParts::Path(root, "PathDeliveryShips", CarrierShipsPath(worldID));
    view->pathFactory = PrefabParts::Path(root, "PathFactory", CarrierFactoryPath(worldID));
}

// The harbour differs from the other stations in having one path per dock and a berth for the
// ship. Both depend on the world, the paths also on its number of docks.
void StationPrefabs::BuildExport(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<ExportUI>();
    TapArea(root, {2.6f, 2.0f}, {0.0f, 0.8f}, engine::Bind(view, &ExportUI::BuildingClick));
    engine::GameObject* panel = PrefabParts::Point(root, "BuildingPanel", {0.0f, 0.8f, 0.0f});
    view->mainBuildingPanel = panel;
    view->mainBuildingSprites.emplace_back(PrefabParts::Picture(*panel, "Building",
                                                                "exportBuilding_" + std::to_string(worldID) + "_1", {},
                                                                {1.4f, 1.4f, 1.0f}));
    // Barrels and crates on the quay, one more with every look.
    for (int look = 0; look < ExportLooks; ++look) {
        engine::GameObject* set = Switcher(root, "Decoration" + std::to_string(look), view->visualLevels);
        // The whole stack of a look is built in its set, two crates to a row: look 4 fills two
        // rows, the upper one at y = -0.3 + 0.23 = -0.07. Look 0 stays empty.
        for (int n = 0; n < look; ++n)
            PrefabParts::Picture(*set, "Crate" + std::to_string(n + 1), "box2_front",
                                 {-1.1f - 0.27f * static_cast<float>(n % 2), -0.3f + 0.23f * static_cast<float>(n / 2),
                                  0.0f},
                                 {0.25f, 0.25f, 1.0f});
    }
    view->newBuildingParticles.emplace_back(PrefabParts::NewBuildingBurst(root, {0.0f, 0.9f, 0.0f}, 0.5f));
    view->levelButton = PrefabParts::Badge(root, {-1.55f, 1.9f, 0.0f});
    view->pile = PrefabParts::Pile(root, "Pile", {1.55f, -0.2f, 0.0f}, {5, 0.25f, true});
    view->shipLoadingPoint = PrefabParts::Point(root, "ShipLoadingPoint", ExportShipBerth(worldID));
    view->silhouette = PrefabParts::Silhouette(root, {-2.2f, 0.2f, 0.0f}, "champion_place", {0.7f, 0.9f, 1.0f});
    view->championPoint = PrefabParts::Point(root, "ChampionPoint", {-2.2f, -0.15f, 0.0f});
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", {0.0f, 0.8f, 0.0f});
    const int docks = WorldCatalog::GetWorldConfig(worldID).AmountDocks();
    // Docks count from 1 but the list from 0, so dock 1 finds its path at index 0. The count comes
    // from the same configuration that ExportPath uses to spread the docks, so the last path lands
    // exactly at the right end.
    for (int dock = 1; dock <= docks; ++dock)
        view->paths.emplace_back(PrefabParts::Path(root, Numbered("PathDock", dock), ExportPath(worldID, dock)));
}

// The number picks only the hull picture; size, cargo place, bar and button are the same for each
// ship.
void StationPrefabs::BuildExportShip(engine::GameObject& root, int number) {
    auto* view = root.AddComponent<ExportShipUI>();
    root.AddComponent<BasicShipMovementHandler>();
    TapArea(root, {2.0f, 1.2f}, {0.0f, 0.3f}, engine::Bind(view, &ExportShipUI::OnShipClick));
    // The ship sorts as one by its height, its cargo in front of its hull.
    root.AddComponent<engine::SortingGroup>();
    view->layerHelper = PrefabParts::SortByHeight(root);
    // Orders inside the ship's group run from back to front: -1 for wake and gangway, 0 for the
    // hull, 1 for the cargo, 4 and 5 for the loading bar, 6 and 7 for the button. A new part has
    // to find its place in this row.
    PrefabParts::FixedPicture(root, "Hull", Numbered("exportShip_", number), {}, {1.4f, 1.4f, 1.0f}, 0);
    view->pile = PrefabParts::Pile(root, "Cargo", {0.35f, 0.05f, 0.0f}, {3, 0.22f, false, false});
    // The cargo must carry a SortingGroup of its own, because the result is used at once; its
    // inner parts then stay together between hull and bar.
    view->pile->GetComponent<engine::SortingGroup>()->sortingOrder = 1;
    view->arriveAcceleration = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    view->sendAcceleration = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // The loading bar over the deck, shown while loading.
    constexpr float BarWidth = 1.3f, BarHeight = 0.24f, Rim = 0.04f;
    engine::GameObject* bar = PrefabParts::Point(root, "LoadingBar", {0.0f, 1.25f, 0.0f});
    engine::SpriteRenderer* back = PrefabParts::FixedPicture(*bar, "Background", "LoadingBar_Black", {}, {1, 1, 1}, 4);
    back->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    back->size = {BarWidth, BarHeight};
    // Starts one rim inside the left edge, at -0.65 + 0.04 = -0.61. With the full width of 1.3 -
    // 0.08 = 1.22 a bar growing rightwards ends at 0.61, leaving the same rim on the right.
    engine::SpriteRenderer* filler = PrefabParts::FixedPicture(*bar, "Filler", "LoadingBar_FillerGreen",
                                                               {-BarWidth / 2.0f + Rim, 0.0f, 0.0f}, {1, 1, 1}, 5);
    filler->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    // The width starts at zero and is left to the fill helper; the height is 0.24 - 0.08 = 0.16,
    // so the rim shows above and below as well.
    filler->size = {0.0f, BarHeight - 2.0f * Rim};
    auto* fill = filler->gameObject()->AddComponent<LoadingBarFillSpriteHelper>();
    fill->minWidth = 0.12f;
    fill->maxWidth = BarWidth - 2.0f * Rim;
    // The width limits are set first, so the bar is emptied with its final range already in place.
    fill->FillBarInstant(0.0f);
    view->loadingbar = fill;
    view->loadingbarPanel = bar;
    bar->SetActive(false);

    // The round start button over the ship, for a ship nobody manages.
    engine::GameObject* actionRoot = PrefabParts::Point(root, "ActionButton", {0.0f, 1.75f, 0.0f});
    actionRoot->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    auto* action = actionRoot->AddComponent<ActionButtonHelper>();
    // The collider and the helper stay on the outer object while the visible pictures sit in
    // Container, so the helper can move or hide the looks without touching the tap area.
    engine::GameObject* container = PrefabParts::Point(*actionRoot, "Container", {});
    PrefabParts::FixedPicture(*container, "Plate", "Button_Station", {}, {0.6f, 0.6f, 1.0f}, 6);
    action->iconSprite = PrefabParts::FixedPicture(*container, "Icon", "icon_ExportAd_1", {}, {0.4f, 0.4f, 1.0f}, 7);
    action->container = container;
    action->SetActive(false);
    view->actionButton = action;

    // The wake behind the stern while sailing (to the left: the stern is on the right).
    engine::GameObject* trailObject = PrefabParts::Point(root, "Trail", {0.9f, 0.0f, 0.0f});
    auto* line = trailObject->AddComponent<engine::TrailRenderer>();
    line->time = 0.9f;
    line->startWidth = 0.2f;
    line->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.7f);
    line->endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    line->sortingOrder = -1;
    view->trail = line;
    // With the stern on the right the bow is on the left, so this foam belongs to the bow and the
    // trail above to the stern.
    engine::GameObject* spray = PrefabParts::Point(root, "Spray", {-0.95f, 0.0f, 0.0f});
    // The view gets two handles on the foam: the particle system here and the Spray object in
    // activeWhileMoving. Switching the object on does not start the foam, because Puffs leaves
    // playOnAwake off; the system has to be played too.
    view->particles.emplace_back(Puffs(*spray, "Foam", {}, 14.0f, 0.8f));
    view->activeWhileMoving.emplace_back(spray);
    // The mooring lines while at the quay.
    engine::GameObject* moored = PrefabParts::Point(root, "Moored", {});
    PrefabParts::FixedPicture(*moored, "Gangway", "exportShip_gangway", {0.0f, -0.45f, 0.0f}, {0.2f, 0.35f, 1.0f}, -1);
    view->activeStanding.emplace_back(moored);
}

// Only the building and the pile places sit under MainContent. Drones, lock panel, fog and claim
// effects hang under the root, so the content can be hidden while the lock and the clouds stay
// visible.
void StationPrefabs::BuildExportOrder(engine::GameObject& root, int number) {
    auto* view = root.AddComponent<ExportOrderUI>();
    TapArea(root, {3.0f, 2.0f}, {0.0f, 0.6f}, engine::Bind(view, &ExportOrderUI::OnClick));
    engine::GameObject* content = PrefabParts::Point(root, "MainContent", {});
    view->mainContent = content;
    PrefabParts::Picture(*content, "Building", Numbered("exportOrderBuilding_w", number), {0.0f, 0.6f, 0.0f},
                         {0.9f, 0.9f, 1.0f});
    // The piles stand in a row in front of the building; drones are placed
    // in world space by the layout's anchors.
    engine::GameObject* piles = PrefabParts::Point(*content, "PilesPanel", {});
    view->pilesPanel = piles;
    // Places lie 1.0 apart from x = -1.5 to 1.5, and every second one is set back by 0.1: y is
    // -0.55, -0.45, -0.55, -0.45. Place n has index n - 1 in pilePositions.
    for (int n = 1; n <= ExportOrderPileSlots; ++n)
        view->pilePositions.emplace_back(PrefabParts::Point(*piles, Numbered("PilePosition", n),
                                                            {-1.5f + 1.0f * static_cast<float>(n - 1),
                                                             -0.55f + 0.1f * static_cast<float>((n - 1) % 2), 0.0f}));
    view->dronesPanel = PrefabParts::Point(root, "DronesPanel", {});
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", {0.0f, 0.6f, 0.0f});

    view->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 0.9f, 0.0f});
    // The stars are set up before the panel is switched off, so it is ready when the view shows
    // it.
    view->lockedPanel->InitTypeStars(1);
    view->lockedPanel->gameObject()->SetActive(false);
    engine::GameObject* fog = PrefabParts::Point(root, "Fog", {});
    // A fixed order, not one by height as for the carrier's fog, puts these clouds at the level of
    // the world's own fog.
    fog->AddComponent<engine::SortingGroup>()->sortingOrder = WorldBackgroundPrefabs::FogOrder;
    const WorldBackgroundPrefabs::Cloud clouds[] = {{{-0.9f, 0.7f, 0.0f}, {0.9f, 0.9f, 1.0f}},
                                                    {{0.8f, 1.0f, 0.0f}, {0.9f, 0.9f, 1.0f}},
                                                    {{0.0f, 0.2f, 0.0f}, {1.0f, 1.0f, 1.0f}}};
    int n = 0;
    // The counter passes 0, 1, 2, one number per cloud, and the list keeps the same order.
    for (const auto& cloud : clouds) view->fog.emplace_back(WorldBackgroundPrefabs::BuildCloud(*fog, n++, cloud));

    // The reward waits: sparkles and a banner over the building.
    auto* particles = PrefabParts::NewBuildingBurst(root, {0.0f, 1.0f, 0.0f}, 0.9f);
    // Turns the one-time building burst into a steady stream: it loops at 14 particles per second,
    // and clearing the bursts keeps a puff from repeating with each loop.
    particles->loop = true;
    particles->rateOverTime = 14.0f;
    particles->bursts.clear();
    view->claimParticles = particles;
    engine::GameObject* banner = PrefabParts::Point(root, "ClaimBanner", {0.0f, 2.1f, 0.0f});
    banner->AddComponent<engine::SortingGroup>();
    PrefabParts::SortByHeight(*banner, PrefabParts::BadgeLift);
    engine::SpriteRenderer* plate =
        PrefabParts::FixedPicture(*banner, "Plate", "exportOrder_claimBanner", {}, {1, 1, 1}, 0);
    plate->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    plate->size = {1.5f, 0.5f};
    PrefabParts::Label(*banner, "Text", {}, 0.3f, 1)->text = "CLAIM";
    auto* bannerAnimator = banner->AddComponent<engine::Animator>();
    engine::Animator::Driver show{engine::Animator::DriverKind::Fade, "active", 0.0f, 0.3f};
    // Both drivers listen to "active", so a single switch fades the banner in and sets it bobbing;
    // renaming one alone would separate the two effects.
    bannerAnimator->AddDriver(show);
    bannerAnimator->AddDriver({engine::Animator::DriverKind::Bob, "active", 0.08f, 1.2f});
    view->claimBanner = bannerAnimator;
}

// The number is ignored, so the pile templates 1 and 2 build identical objects and exist only as
// separate names.
void StationPrefabs::BuildExportOrderPile(engine::GameObject& root, int) {
    auto* pile = root.AddComponent<ExportOrderPileUI>();
    // Has to run first: it fills the pile's fields, and the code below takes mainContainer,
    // storageText and storageIcon from them. The container is dereferenced for the rope without a
    // check.
    PrefabParts::BuildPile(root, *pile, {3, 0.28f, false, true});
    // The percentage stands under the pile, clear of the building behind it.
    engine::GameObject* container = pile->mainContainer.get();
    // Goes over pointers to the references, so the pile's own fields are cleared and not copies of
    // them. The usual storage text and icon are replaced here by the percentage, and an empty
    // field is simply passed over.
    for (engine::Ref<engine::GameObject>* part : {&pile->storageText, &pile->storageIcon}) {
        if (*part) engine::Object::Destroy(part->get());
        *part = nullptr;
    }
    engine::TextMesh* percent = PrefabParts::Label(root, "FillRate", {0.0f, -0.25f, 0.0f}, 0.4f, 100);
    percent->size = {1.2f, 0.36f};
    percent->text = "0%";
    // The number display is kept as a component, but its object starts hidden, so whoever shows
    // the percentage has to activate the object as well.
    pile->fillRateDisplay = percent->gameObject()->AddComponent<RisingNumbers>();
    percent->gameObject()->SetActive(false);
    engine::SpriteRenderer* rope =
        PrefabParts::FixedPicture(*container, "Rope", "exportOrder_rope", {0.0f, 0.75f, 0.0f}, {1, 1, 1}, 50);
    rope->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    rope->size = {0.06f, 0.8f};
    // The rope hangs in the container and moves with the pile's contents, whereas the percentage
    // and the pickup point belong to the root.
    pile->rope = rope->gameObject();
    rope->gameObject()->SetActive(false);
    // Sits 1.25 above the pile's origin and 0.5 above the rope's middle, so the rope lies between
    // the goods and the drone.
    pile->dronePickupPoint = PrefabParts::Point(root, "DronePickupPoint", {0.0f, 1.25f, 0.0f});
}

// The piles panel is at the drone's own origin. A pile whose pickup point is brought there has its
// origin 1.25 lower, which is how it comes to hang below the body.
void StationPrefabs::BuildExportOrderDrone(engine::GameObject& root, int number) {
    auto* drone = root.AddComponent<ExportOrderDroneUI>();
    root.AddComponent<engine::Animator>();
    root.AddComponent<BasicDroneMovementHandler>()->accelerationCurve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Drones fly over everything of the world.
    root.AddComponent<engine::SortingGroup>()->sortingOrder = WorldBackgroundPrefabs::FogOrder + 10;
    // The drone's group stands ten above FogOrder, so these small orders matter only within the
    // drone: rotors at 2 in front of the body at 1.
    PrefabParts::FixedPicture(root, "Body", Numbered("exportOrderDrone_", number), {}, {0.9f, 0.5f, 1.0f}, 1);
    for (float x : {-0.4f, 0.4f})
        PrefabParts::FixedPicture(root, x < 0 ? "RotorLeft" : "RotorRight", "exportOrder_rotor", {x, 0.3f, 0.0f},
                                  {0.5f, 0.12f, 1.0f}, 2);
    // The pile hangs under the drone: its pickup point meets the drone.
    drone->PilesPanel = PrefabParts::Point(root, "PilesPanel", {});
}

// Builders are stored as plain function pointers with one number, which works only for static
// functions of exactly this signature. Nothing is built here; world and carrier catalogues are
// read when a builder runs.
void StationPrefabs::Register() {
    using Builder = void (*)(engine::GameObject&, int);
    auto add = [](std::string name, Builder build, int n) {
        // Copies the builder and the number into the callback, which outlives this call; capturing
        // them by reference would leave it with dangling parameters.
        engine::Resources::RegisterTemplate(std::move(name), [build, n](engine::GameObject& root) { build(root, n); });
    };
    // Each world needs its three station templates together, and the number here becomes the
    // worldID used for pictures, paths and dock counts.
    for (int world = 1; world <= 3; ++world) {
        add(Numbered("FactoryBuildingsPrefab_", world), &BuildFactory, world);
        add(Numbered("CarrierBuildingPrefab_", world), &BuildCarrier, world);
        add(Numbered("ExportBuildingsPrefab_", world), &BuildExport, world);
    }
    for (int n = 1; n <= 6; ++n) add(Numbered("ExportShipPrefab_", n), &BuildExportShip, n);
    // Order buildings start at 2, so no template "ExportOrderBuilding_w1" is registered here.
    for (int n = 2; n <= 3; ++n) add(Numbered("ExportOrderBuilding_w", n), &BuildExportOrder, n);
    for (int n = 1; n <= 2; ++n) {
        add(Numbered("ExportOrderPilePrefab_", n), &BuildExportOrderPile, n);
        add(Numbered("ExportOrderDrone_", n), &BuildExportOrderDrone, n);
    }
}

} // namespace vellora
