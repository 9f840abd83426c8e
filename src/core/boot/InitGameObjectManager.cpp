/*
 * Builds the objects of the run once and those of a world on every load or switch, spawning them
 * through PrefabLoader and entering their handlers and views in the WorldObjects registry.
 * InitGameObjectsStart must come first: it clears the old world and creates the registry the later
 * steps fill. InitCarriers must follow InitExport and InitFactory, because it reads walking paths
 * from the views they registered. Each step from InitExport to InitExportOrder fetches loader and
 * registry anew and does nothing without them. InitGameObjects runs all steps at once, while a
 * world switch calls them one by one with pauses between.
 */
#include "core/boot/InitGameObjectManager.h"

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleMapUI.h"
#include "battle/BattleUI.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/PrefabLoader.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SortingGroup.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/camera/ViewManager.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/DockCatalog.h"
#include "production/export/ExportHandler.h"
#include "production/export/ExportModel.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentUI.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace {

using Element = TutorialCatalog::TutorialElementType;

constexpr engine::Vec3 TutorialArrowOffset{0.0f, 8.2f, 0.0f};

// The loader of the first scene; a build without one creates nothing.
const PrefabLoader* Loader() {
    if (!PrefabLoader::instance) LogHelper::LogError("No prefab loader: the world's objects are not built.");
    return PrefabLoader::instance.get();
}

// The registry of the world being built; the steps after a failed start find none.
WorldObjects* Registry() {
    if (!WorldObjects::instance) LogHelper::LogError("No world registry: the build step is skipped.");
    return WorldObjects::instance.get();
}

template <class T>
T* Ensure(engine::GameObject& go) {
    // A prefab may already carry its handler; adding a second one would leave two of them acting
    // on the same station.
    if (T* existing = go.GetComponent<T>()) return existing;
    return go.AddComponent<T>();
}

template <class T>
T* ViewOf(engine::GameObject* go) {
    // Null passes through, so a spawn call can be wrapped directly and one check covers both a
    // failed spawn and a missing component.
    return go ? go->GetComponent<T>() : nullptr;
}

void DestroyChildren(engine::GameObject* parent) {
    if (parent) parent->DestroyChildren();
}

int AmountDocks(int worldID) { return WorldCatalog::GetWorldConfig(worldID).AmountDocks(); }

// Where a leg's carrier is placed: the last point of its walking path.
engine::Vec3 SpawnPoint(const StationWalkingPathHelper* path, int dockOrd, CarrierVariant variant) {
    // A missing path only costs the placement: the carrier is still created, at the origin.
    if (path) return path->GetSpawnPoint();
    LogHelper::LogError("No walking path for the " + CarrierCatalog::VariantName(variant) + " carrier of dock " +
                        std::to_string(dockOrd) + ": it starts at the origin.");
    return engine::Vec3::zero();
}

} // namespace

void InitGameObjectManager::Awake() {
    ClaimInstance(false, false);
    // A panel that is already assigned is kept. InitGameObjectsStart destroys the panel's children
    // on every rebuild, so nothing that has to outlive a world may be placed under it.
    if (!worldObjectsPanel) worldObjectsPanel = engine::GameObject::Create("WorldObjectsPanel", transform());
}

void InitGameObjectManager::InitPermanentGameObjects() {
    const PrefabLoader* loader = Loader();
    if (!loader) return;
    loader->InstantiatePrefabByName("BackgroundAnimation", {}, gameObject(), true, 1.0f);
    if (auto* pool = ViewOf<CharacterPool>(loader->SpawnCharacterPool())) pool->Init();
    // The battle manager checked next belongs to this object, so the spawn has to come first.
    loader->SpawnBattleObject();
    if (!BattleManager::instance) {
        LogHelper::LogError("No battle manager on the battle object: no battle maps are built.");
        return;
    }

    const int current = BattleManager::instance->CurrentBattleMapID();
    std::vector<int> maps;
    // Builds the previous, current and next map, and map ids start at 1: with map 5 current these
    // are 4, 5 and 6, with map 1 only 1 and 2.
    if (current - 1 >= 1) maps.push_back(current - 1);
    maps.push_back(current);
    maps.push_back(current + 1);
    for (int id : maps) {
        auto* map = ViewOf<BattleMapUI>(loader->SpawnBattleMap(id));
        if (map && BattleUI::instance) BattleUI::instance->SetBattleMapUI(id, map);
    }
    // Comes after the loop, so the battle view starts with its maps already handed over.
    if (BattleUI::instance) BattleUI::instance->Init();
}

void InitGameObjectManager::InitGameObjects() {
    // The sprites of the current world are loaded before anything that shows them is built. A
    // world switch does not come through here and loads them itself.
    SpriteLoader::LoadCurrentWorldSprites();
    InitGameObjectsStart();
    InitExport();
    InitFactory();
    InitDelivery();
    InitCarriers();
    InitMonuments();
    InitExportOrder();
    InitGameObjectsEnd();
}

void InitGameObjectManager::InitGameObjectsStart() {
    // Stays false until InitGameObjectsEnd, so during a switch it also covers the pauses between
    // the steps.
    initCompleted = false;
    // The first build of a run finds no registry.
    if (WorldObjects* old = WorldObjects::instance.get()) {
        // These two panels are reached through the old registry, so they are emptied before the
        // instance is cleared below.
        DestroyChildren(old->deliveryShipsPanel.get());
        DestroyChildren(old->worldBackgroundPanel.get());
    }
    DestroyChildren(worldObjectsPanel.get());
    // The arrows are destroyed from their own list, so they go even if their carriers do not hang
    // under one of the cleared panels.
    for (const engine::Ref<engine::GameObject>& arrow : carrierArrows_) engine::Object::Destroy(arrow.get());
    carrierArrows_.clear();
    // Makes room for the new registry's claim. If the spawn below fails, the later steps find null
    // and stop instead of filling the old world's registry.
    WorldObjects::instance = nullptr;

    const PrefabLoader* loader = Loader();
    if (!loader) return;
    // The new registry claims the instance as it is created.
    loader->SpawnWorldObject(worldObjectsPanel.get(), true);
    WorldObjects* registry = Registry();
    if (!registry) return;

    const int world = GameData::CurrentWorldID();
    if (auto* background = ViewOf<WorldBackgroundUI>(loader->SpawnWorldBackground(world, true))) {
        // Registered before Init, so code that Init reaches can already find the background in the
        // registry.
        registry->SetWorldBackgroundUI(background);
        background->Init();
    }
}

void InitGameObjectManager::InitExport() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    const int world = GameData::CurrentWorldID();

    // The export level decides which look the ship is spawned with, so the level is turned into a
    // visual level before the spawn.
    const int visualLevel = GameBalancing::GetExportLevelBoost(world, GameData::Export().Level).VisualLevel;
    if (auto* ship = ViewOf<ExportShipUI>(loader->SpawnExportShip(world, visualLevel, true))) {
        registry->SetExportShipUI(ship);
        ship->Init();
    }

    engine::GameObject* station = loader->SpawnExport(world, true);
    if (!station) return;
    auto* handler = Ensure<ExportHandler>(*station);
    // Handler and view are both registered before Init, so Init can look up either of them. The
    // factory and delivery steps keep the same order.
    registry->SetExportHandler(handler);
    registry->SetExportUI(station->GetComponent<ExportUI>());
    handler->Init(world);
}

void InitGameObjectManager::InitFactory() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    const int world = GameData::CurrentWorldID();
    for (int dockOrd = 1; dockOrd <= AmountDocks(world); ++dockOrd) {
        engine::GameObject* factory = loader->SpawnFactory(world, dockOrd, true);
        // One factory that fails to spawn does not stop the others. The factory carrier of that
        // dock then has no path to start from.
        if (!factory) continue;
        auto* handler = Ensure<FactoryHandler>(*factory);
        registry->SetFactoryHandler(dockOrd, handler);
        registry->SetFactoryUI(dockOrd, factory->GetComponent<FactoryUI>());
        handler->Init(world, dockOrd);
    }
}

void InitGameObjectManager::InitDelivery() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    const int world = GameData::CurrentWorldID();
    const WorldConfigObject& config = WorldCatalog::GetWorldConfig(world);
    // Goes by the configured entries, each a dock and its number of ships: an entry of dock 2 with
    // 3 ships builds dock 2 and then ships 1, 2 and 3 for it.
    for (const auto& [dockOrd, amountShips] : config.AmountStationsPerDock) {
        DockUI* dock = ViewOf<DockUI>(loader->SpawnDock(world, dockOrd, true));
        if (dock) {
            // Init comes before the ships, whose loop asks this dock for its sections. Without a
            // dock view the ships are still built and only the level buttons are left out.
            dock->Init(DockCatalog::GetDockSpritesForWorld(world, dockOrd), dockOrd, amountShips);
            registry->SetDockUI(dockOrd, dock);
        }
        for (int ord = 1; ord <= amountShips; ++ord) {
            engine::GameObject* ship = loader->SpawnDeliveryShip(world, dockOrd, ord);
            if (!ship) continue;
            auto* handler = Ensure<DeliveryHandler>(*ship);
            registry->SetDeliveryShipHandler(dockOrd, ord, handler);
            registry->SetDeliveryShipUI(dockOrd, ord, ship->GetComponent<DeliveryUI>());
            handler->Init(world, dockOrd, ord);
            // The button is set up after the ship's handler has been registered and initialised,
            // so it can draw on both.
            if (DockSectionUI* section = dock ? dock->GetDockSection(ord) : nullptr) section->InitLevelButton();
        }
    }
}

void InitGameObjectManager::InitCarriers() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    const int world = GameData::CurrentWorldID();
    for (int dockOrd = 1; dockOrd <= AmountDocks(world); ++dockOrd) {
        // Stays null when the building fails to spawn. The three carriers are built all the same,
        // and only the delivery leg loses its path.
        CarrierUI* building = nullptr;
        if (engine::GameObject* go = loader->SpawnCarrier(world, dockOrd, true)) {
            auto* handler = Ensure<CarrierHandler>(*go);
            registry->SetCarrierHandler(dockOrd, handler);
            handler->Init(world, dockOrd);
            building = go->GetComponent<CarrierUI>();
            registry->SetCarrierUI(dockOrd, building);
            if (building) building->Init();
        }

        // One export station serves all docks and holds a path for each, while the factory view
        // belongs to this dock alone.
        const ExportUI* exportView = registry->GetExportUI(false);
        const FactoryUI* factoryView = registry->GetFactoryUI(dockOrd);
        struct Leg {
            CarrierVariant variant;
            const StationWalkingPathHelper* path;
            Element arrow;
            void (WorldObjects::*set)(int, engine::Ref<CarrierCarrierUI>);
        };
        // Each row ties a leg to the owner of its path, its tutorial arrow and the registry setter
        // for its view, so the loop below needs no case for each leg. The null checks let a leg go
        // on without its path.
        const Leg legs[] = {
            {CarrierVariant::Export, exportView ? exportView->Path(dockOrd) : nullptr, Element::CarrierExport1,
             &WorldObjects::SetCarrierExport},
            {CarrierVariant::Factory, factoryView ? factoryView->pathCarrier.get() : nullptr, Element::None,
             &WorldObjects::SetCarrierFactory},
            {CarrierVariant::Delivery, building ? building->pathDeliveryShips.get() : nullptr, Element::CarrierDock1,
             &WorldObjects::SetCarrierDelivery},
        };
        const Orientation orientation = CarrierCatalog::GetCarrierOrientation(world, dockOrd);
        for (const Leg& leg : legs) {
            const CarrierType type = CarrierCatalog::GetCarrierType(world, dockOrd, leg.variant);
            const engine::Vec3 position = SpawnPoint(leg.path, dockOrd, leg.variant);
            // Ships are spawned for a given world and dock; any other type becomes a character,
            // which needs only a position and its leg.
            engine::GameObject* carrier = type == CarrierType::Ship
                                              ? loader->SpawnCarrierShip(position, world, dockOrd, leg.variant, true)
                                              : loader->SpawnCharacterCarrier(position, leg.variant);
            if (!carrier) continue;
            // Arrows go only to walking carriers of the first dock. If all three legs there are
            // characters, the export and delivery ones get an arrow and the factory one does not;
            // dock 2 gets none.
            if (type == CarrierType::Character && dockOrd == 1 && leg.arrow != Element::None)
                carrierArrows_.emplace_back(loader->AddTutorialArrow(*carrier, leg.arrow, TutorialArrowOffset, 0));
            auto* view = carrier->GetComponent<CarrierCarrierUI>();
            if (!view) continue;
            // The carrier view is entered in the registry only after its Init, so whoever finds it
            // there gets one that knows its dock, type and leg.
            view->Init(dockOrd, type, leg.variant, orientation);
            (registry->*leg.set)(dockOrd, view);
        }
    }
}

void InitGameObjectManager::InitMonuments() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    const int world = GameData::CurrentWorldID();
    // The number of entries gives the number of monuments: four entries build monuments 1 to 4,
    // whatever their stages.
    const int count = static_cast<int>(WorldCatalog::GetWorldConfig(world).StagesPerMonuments.size());
    for (int monumentOrd = 1; monumentOrd <= count; ++monumentOrd) {
        auto* monument = ViewOf<MonumentUI>(loader->SpawnMonument(world, monumentOrd, true));
        if (!monument) continue;
        registry->SetMonumentUI(monumentOrd, monument);
        monument->Init(world, monumentOrd);
    }
}

void InitGameObjectManager::InitExportOrder() {
    const PrefabLoader* loader = Loader();
    WorldObjects* registry = Registry();
    if (!loader || !registry) return;
    engine::GameObject* platform = loader->SpawnExportOrder(GameData::CurrentWorldID(), true);
    if (!platform) return;
    auto* handler = Ensure<ExportOrderHandler>(*platform);
    // The view may be missing: the handler is registered regardless, and only the view's Init is
    // left out.
    auto* view = platform->GetComponent<ExportOrderUI>();
    registry->SetExportOrderHandler(handler);
    registry->SetExportOrderUI(view);
    // The handler's own start waits for the first idle-income report, so
    // there is nothing to initialise on it before its view.
    if (view) view->Init();
}

void InitGameObjectManager::InitGameObjectsEnd() {
    // The camera is set to the main island before the event, so listeners find the view already in
    // place.
    if (ViewManager::instance) ViewManager::instance->SetViewMode(ViewManager::ViewMode::mainIsland, true);
    OnGameObjectsInitializedEvent.Raise();
    // Set after the event, so listeners still read false while it is being raised. Code that needs
    // the finished world can test this flag instead of waiting for the event.
    initCompleted = true;
}

} // namespace vellora
