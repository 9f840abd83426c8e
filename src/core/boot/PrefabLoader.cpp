/*
 * Turns template names into live objects and places them in the world. Spawn is the common path:
 * it checks the name, creates the copy and names it, or returns null after the error is logged.
 * Stations go through SpawnInWorld, which takes the parent panel and the position from the current
 * registry, while pools and battle objects hang under the world builder. Positions are read from
 * the registered background, and for delivery ships from the registered dock view, so those must
 * be registered first. Where a method has returnObject, it decides what the caller gets back, not
 * whether the object is created.
 */
#include "core/boot/PrefabLoader.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/BattleCatalog.h"
#include "battle/BattleMapUI.h"
#include "champions/companions/CompanionUI.h"
#include "core/ConstantsCatalog.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/LogHelper.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/characters/CharacterCarrierFactory.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/DockCatalog.h"
#include "production/export/ExportCatalog.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/factory/FactoryCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentCatalog.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierShipUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/factory/FactoryUI.h"

namespace vellora {
namespace {

// Null while there is no builder; the callers then pass a null parent on to Spawn.
engine::GameObject* WorldBuilderObject() {
    return InitGameObjectManager::instance ? InitGameObjectManager::instance->gameObject() : nullptr;
}

// The registry a world object is spawned into; without one nothing is spawned.
WorldObjects* Registry(std::string_view what) {
    // The error is logged here once for every caller, but null is still returned, so the result
    // has to be tested before use.
    if (!WorldObjects::instance) LogHelper::LogError("No world registry: " + std::string(what) + " is not spawned.");
    return WorldObjects::instance.get();
}

// A template may already carry the component. Adding it only when absent keeps that one, with
// whatever the template has set on it, instead of putting a second beside it.
template <class T>
void AddIfMissing(engine::GameObject& go) {
    if (!go.GetComponent<T>()) go.AddComponent<T>();
}

// Accepts null so that a spawn result can be passed straight in, even when the template was
// missing.
void SetScale(engine::GameObject* go, float scale) {
    if (go) go->transform()->SetLocalScale({scale, scale, scale});
}

// Wraps a position known in advance in the same form as a marker lookup, so SpawnInWorld needs one
// path for both. The position is captured by value because the function outlives this call.
PrefabLoader::Where Fixed(engine::Vec3 position) {
    return [position](const WorldObjects&) { return position; };
}

// A marker of the registered background; without a background every station
// stands at the origin.
PrefabLoader::Where AtMarker(std::function<engine::Vec3(const WorldBackgroundUI&)> marker) {
    // The background is looked up when the returned function runs, not when it is built, so it is
    // the one registered at the moment of spawning that counts.
    return [marker = std::move(marker)](const WorldObjects& registry) {
        const WorldBackgroundUI* background = registry.GetWorldBackgroundUI();
        return background ? marker(*background) : engine::Vec3{};
    };
}

} // namespace

// A Prefab is a name that has passed this check, so holding one means the template was found. An
// empty name is refused before the resources are asked and is logged like an unknown one.
std::optional<PrefabLoader::Prefab> PrefabLoader::GetPrefabByName(std::string_view name) {
    if (!name.empty() && engine::Resources::HasTemplate(name)) return Prefab{std::string(name)};
    engine::Log::Error("Could not find prefab: " + std::string(name));
    return std::nullopt;
}

// The copy takes the loader's own Z rotation, so turning the loader object turns what it spawns.
// An empty objectName leaves the name the copy was created with.
engine::GameObject* PrefabLoader::InstantiatePrefab(const Prefab& prefab, engine::GameObject* parentPanel,
                                                    engine::Vec3 position, bool returnObject,
                                                    std::string_view objectName) const {
    engine::GameObject* copy =
        engine::Resources::Instantiate(prefab.name, position, parentPanel ? parentPanel->transform() : nullptr,
                                       transform()->rotationZ());
    if (copy && !objectName.empty()) copy->SetName(std::string(objectName));
    return returnObject ? copy : nullptr;
}

// The template name also serves as the object's name. The scale is set after spawning and replaces
// the template's own local scale.
engine::GameObject* PrefabLoader::InstantiatePrefabByName(std::string_view name, engine::Vec3 position,
                                                          engine::GameObject* parentPanel, bool returnObject,
                                                          float scale) const {
    engine::GameObject* copy = Spawn(name, parentPanel, position, name);
    SetScale(copy, scale);
    return returnObject ? copy : nullptr;
}

// Unlike InstantiatePrefab, this passes no rotation from the loader and sets no name; the position
// is zero.
engine::GameObject* PrefabLoader::LoadAndInstantiate(std::string_view prefabName, engine::GameObject* parentPanel) {
    if (!GetPrefabByName(prefabName)) return nullptr;
    return engine::Resources::Instantiate(prefabName, {}, parentPanel ? parentPanel->transform() : nullptr);
}

// The checked name is what InstantiatePrefab requires, so the lookup has to come first. It asks
// for the copy back unconditionally, because callers go on to add components to it.
engine::GameObject* PrefabLoader::Spawn(std::string_view name, engine::GameObject* parent, engine::Vec3 position,
                                        std::string_view objectName) const {
    const std::optional<Prefab> prefab = GetPrefabByName(name);
    return prefab ? InstantiatePrefab(*prefab, parent, position, true, objectName) : nullptr;
}

// The parent comes from the caller rather than from a registry panel, so this works while no
// registry exists yet.
engine::GameObject* PrefabLoader::SpawnWorldObject(engine::GameObject* parent, bool returnObject) const {
    engine::GameObject* go = Spawn("WorldObjectPrefab", parent, {});
    return returnObject ? go : nullptr;
}

// The panel is a pointer to a member of WorldObjects, so a caller can choose the parent without
// having a registry in hand. Both the panel and the position are resolved only after the registry
// check, against the same registry.
engine::GameObject* PrefabLoader::SpawnInWorld(const std::string& name, Panel panel, const Where& where,
                                               std::string_view objectName) const {
    WorldObjects* registry = Registry(name);
    if (!registry) return nullptr;
    return Spawn(name, (registry->*panel).get(), where(*registry), objectName);
}

// World 2 asks for the template "World_2_Background". The position is fixed at zero because the
// background is itself the source of the markers and cannot be placed by one.
engine::GameObject* PrefabLoader::SpawnWorldBackground(int worldID, bool returnObject) const {
    engine::GameObject* go = SpawnInWorld("World_" + std::to_string(worldID) + "_Background",
                                          &WorldObjects::worldBackgroundPanel, Fixed({}));
    return returnObject ? go : nullptr;
}

engine::GameObject* PrefabLoader::SpawnMonument(int worldID, int monumentOrd, bool returnObject) const {
    const Where marker =
        AtMarker([monumentOrd](const WorldBackgroundUI& b) { return b.GetMonumentPosition(monumentOrd); });
    engine::GameObject* go =
        SpawnInWorld(MonumentCatalog::GetMonumentPrefab(worldID, monumentOrd), &WorldObjects::townhallPanel, marker);
    return returnObject ? go : nullptr;
}

// The offset is set as a local position once the arrow hangs under its parent, so {0, 5.5, 0}
// means 5.5 units along the parent's y axis and the arrow follows when the parent moves. A
// template without the tutorial element or the sorting group still yields an arrow, only without
// that setting.
engine::GameObject* PrefabLoader::AddTutorialArrow(engine::GameObject& parent,
                                                   TutorialCatalog::TutorialElementType type, engine::Vec3 local,
                                                   int sortingOrder) const {
    engine::GameObject* arrow = InstantiatePrefabByName("TutorialArrowSpritePrefab", {}, &parent, true);
    if (!arrow) return nullptr;
    arrow->transform()->SetLocalPosition(local);
    if (auto* element = arrow->GetComponentInChildren<TutorialElementUI>(true)) element->type = type;
    if (auto* group = arrow->GetComponentInChildren<engine::SortingGroup>(true)) group->sortingOrder = sortingOrder;
    return arrow;
}

// The ship starts at the loader's fallback position instead of a background marker. The catalog
// returns a pair, of which only the first part, the template name, is needed here.
engine::GameObject* PrefabLoader::SpawnExportShip(int worldID, int visualLevel, bool returnObject) const {
    engine::GameObject* go = SpawnInWorld(ExportCatalog::GetExportShipPrefab(worldID, visualLevel).first,
                                          &WorldObjects::exportPanel, Fixed(fallBackSpawnPosition));
    if (go && worldID == 1) AddTutorialArrow(*go, TutorialCatalog::TutorialElementType::ExportShip, {0, 5.5f, 0}, 10);
    return returnObject ? go : nullptr;
}

engine::GameObject* PrefabLoader::SpawnExport(int worldID, bool returnObject) const {
    engine::GameObject* go = SpawnInWorld(ExportCatalog::GetExportPrefabName(worldID), &WorldObjects::exportPanel,
                                          AtMarker([](const WorldBackgroundUI& b) { return b.GetExportPosition(); }));
    return returnObject ? go : nullptr;
}

engine::GameObject* PrefabLoader::SpawnFactory(int worldID, int dock, bool returnObject) const {
    // Dock 3 gives the object name "Factory_3". That temporary string lives until the whole call
    // has ended, and SetName receives its own copy, so passing it as a view is enough.
    engine::GameObject* go =
        SpawnInWorld(FactoryCatalog::GetFactoryPrefabName(worldID, dock), &WorldObjects::factoryPanel,
                     AtMarker([dock](const WorldBackgroundUI& b) { return b.GetFactoryPosition(dock); }),
                     "Factory_" + std::to_string(dock));
    // The direction is applied only when the template carries the view; a factory without one is
    // still spawned and returned.
    if (auto* view = go ? go->GetComponent<FactoryUI>() : nullptr)
        view->SetDirection(FactoryCatalog::GetFactoryOrientation(worldID, dock));
    // Both conditions matter: the arrow belongs to the first factory of the first world, and the
    // other factories get none.
    if (go && worldID == 1 && dock == 1)
        AddTutorialArrow(*go, TutorialCatalog::TutorialElementType::Factory1StageUp, {0, 3.6f, 0}, 10);
    return returnObject ? go : nullptr;
}

engine::GameObject* PrefabLoader::SpawnDock(int worldID, int dock, bool returnObject) const {
    engine::GameObject* go =
        SpawnInWorld(DockCatalog::GetDockPrefab(worldID, dock), &WorldObjects::docksPanel,
                     AtMarker([dock](const WorldBackgroundUI& b) { return b.GetDockPosition(dock); }),
                     "Dock_" + std::to_string(dock));
    if (auto* view = go ? go->GetComponent<DockUI>() : nullptr) {
        // The dock takes its side from the carrier of the same dock number, so the two face
        // consistently. Every orientation other than L is turned into R, so the view receives one
        // of just these two values.
        const bool left = CarrierCatalog::GetCarrierOrientation(worldID, dock) == Orientation::L;
        view->SetOrientation(left ? Orientation::L : Orientation::R);
    }
    return returnObject ? go : nullptr;
}

// The dock with the same number has to be registered before its ships are spawned, because the
// berth is read from its view during the spawn.
engine::GameObject* PrefabLoader::SpawnDeliveryShip(int worldID, int dock, int ord) const {
    // At the berth of the registered dock view; without one at the origin.
    const Where berth = [dock, ord](const WorldObjects& registry) {
        const DockUI* dockView = registry.GetDockUI(dock);
        return dockView ? dockView->GetShipPos(ord) : engine::Vec3{};
    };
    const std::string name = DeliveryCatalog::GetDeliveryStationPrefabName(worldID, dock, ord);
    // Dock 2 with slot 3 gives "DeliveryShip_2_3", so the name is distinct for each pair of dock
    // and slot.
    engine::GameObject* go = SpawnInWorld(name, &WorldObjects::deliveryShipsPanel, berth,
                                          "DeliveryShip_" + std::to_string(dock) + "_" + std::to_string(ord));
    if (!go) return nullptr;
    // These three make the object a working delivery slot whatever the template brings along. They
    // are only added here; initialising the handler is left to the caller.
    AddIfMissing<DeliveryShipUI>(*go);
    AddIfMissing<DeliveryUI>(*go);
    AddIfMissing<DeliveryHandler>(*go);
    if (worldID == 1 && dock == 1 && ord == 1)
        AddTutorialArrow(*go, TutorialCatalog::TutorialElementType::DeliveryShip1, {0, 4.2f, 0}, 10);
    return go;
}

// The building shares carrierPanel with the boats from SpawnCarrierShip, so code walking that
// panel's children meets both; the name prefixes tell them apart.
engine::GameObject* PrefabLoader::SpawnCarrier(int worldID, int dock, bool returnObject) const {
    engine::GameObject* go =
        SpawnInWorld(CarrierCatalog::GetCarrierBuildingPrefabName(worldID, dock), &WorldObjects::carrierPanel,
                     AtMarker([dock](const WorldBackgroundUI& b) { return b.GetCarrierPosition(dock); }),
                     "CarrierBuilding_" + std::to_string(dock));
    if (auto* view = go ? go->GetComponent<CarrierUI>() : nullptr)
        view->SetDirection(CarrierCatalog::GetCarrierOrientation(worldID, dock));
    return returnObject ? go : nullptr;
}

// The caller supplies the position, since the background markers used in this code give a place
// for the carrier building but not for its separate legs.
engine::GameObject* PrefabLoader::SpawnCarrierShip(engine::Vec3 position, int worldID, int dock,
                                                   CarrierVariant carrierVariant, bool returnObject) const {
    // Indexed by the numeric value of the variant, so the order must follow the enum, and a
    // variant added there needs its entry here. For dock 2 the factory leg is named
    // "CarrierShip_2_Factory".
    static constexpr const char* kLegs[] = {"Delivery", "Factory", "Export"};
    engine::GameObject* go =
        SpawnInWorld(CarrierCatalog::GetCarrierPrefabName(worldID, dock, carrierVariant), &WorldObjects::carrierPanel,
                     Fixed(position),
                     "CarrierShip_" + std::to_string(dock) + "_" + kLegs[static_cast<int>(carrierVariant)]);
    if (go) {
        // The boats share the raft's template with the delivery ships; they
        // serve no slot.
        engine::Object::Destroy(go->GetComponent<DeliveryShipUI>());
        engine::Object::Destroy(go->GetComponent<DeliveryUI>());
        // The carrier parts go on after the delivery parts have been given up for destruction,
        // which turns the shared template into a boat that belongs to a carrier leg.
        AddIfMissing<CarrierCarrierUI>(*go);
        AddIfMissing<CarrierShipUI>(*go);
    }
    return returnObject ? go : nullptr;
}

// Shares exportPanel with the export station and the export ship, but stands at its own marker of
// the background.
engine::GameObject* PrefabLoader::SpawnExportOrder(int worldID, bool returnObject) const {
    engine::GameObject* go =
        SpawnInWorld(ExportOrderCatalog::GetExportOrderPrefabName(worldID), &WorldObjects::exportPanel,
                     AtMarker([](const WorldBackgroundUI& b) { return b.GetExportOrderPosition(); }));
    return returnObject ? go : nullptr;
}

// The walker is borrowed from the character pool rather than created from a template, so it has to
// go back there and must not be destroyed with the world. Without a pool the result is null, which
// callers must expect.
engine::GameObject* PrefabLoader::SpawnCharacterCarrier(engine::Vec3 position, CarrierVariant carrierVariant) const {
    if (!CharacterPool::instance) {
        LogHelper::LogError("No character pool: the carrier is not spawned.");
        return nullptr;
    }
    CharacterHandler* character =
        CharacterPool::instance->GetCharacter(position, CharacterHandler::LayerManagementType::initial);
    engine::GameObject* go = character->gameObject();
    // Added without looking for an existing one, so a walker is expected to come from the pool
    // free of carrier components.
    go->AddComponent<CarrierCarrierUI>();
    // Each walker gets one leg behaviour, matching the part of the route it serves. A new variant
    // needs its own case, or its walker would be left with the shared carrier component alone.
    switch (carrierVariant) {
    case CarrierVariant::Delivery: go->AddComponent<CharacterCarrierDeliveryShip>(); break;
    case CarrierVariant::Factory: go->AddComponent<CharacterCarrierFactory>(); break;
    case CarrierVariant::Export: go->AddComponent<CharacterCarrierExport>(); break;
    }
    // The walker was requested with the initial layer type and is switched to continuous only now,
    // after its carrier components are in place.
    character->SetLayerType(CharacterHandler::LayerManagementType::continuous);
    character->EnableAmount(true, true);
    return go;
}

// SpawnCharacter finds this object by the name "CharacterPool" under the builder, so the name
// given here and the one searched for there must change together.
engine::GameObject* PrefabLoader::SpawnCharacterPool() const {
    return Spawn("CharacterPoolPrefab", WorldBuilderObject(), ConstantsCatalog::characterPoolPosition, "CharacterPool");
}

engine::GameObject* PrefabLoader::SpawnAnimalPool() const {
    return Spawn("AnimalPoolPrefab", WorldBuilderObject(), ConstantsCatalog::animalPoolPosition, "AnimalPool");
}

engine::GameObject* PrefabLoader::SpawnCharacter(engine::Vec3 position, float scale,
                                                 std::string_view objectName) const {
    engine::GameObject* parent = nullptr;
    // Both the builder and the pool under it may be absent. The parent then stays null and the
    // character is spawned without one, so a missing pool does not stop the spawn.
    if (engine::GameObject* builder = WorldBuilderObject())
        if (engine::Transform* pool = builder->transform()->Find("CharacterPool")) parent = pool->gameObject();
    engine::GameObject* go = Spawn("CharacterPrefab", parent, position, objectName);
    SetScale(go, scale);
    return go;
}

// The parent is reached through the pool's instance, not by name as for characters, so renaming
// the animal pool object has no effect here. The handler, movement and view components are added
// where the template lacks them, and the scale comes last.
engine::GameObject* PrefabLoader::SpawnCompanion(engine::Vec3 position, std::string_view prefabName,
                                                 float scale) const {
    engine::GameObject* parent = AnimalPool::instance ? AnimalPool::instance->gameObject() : nullptr;
    engine::GameObject* go = Spawn(prefabName, parent, position, prefabName);
    if (!go) return nullptr;
    AddIfMissing<AnimalHandler>(*go);
    AddIfMissing<AnimalMovementHandler>(*go);
    AddIfMissing<CompanionUI>(*go);
    SetScale(go, scale);
    return go;
}

engine::GameObject* PrefabLoader::SpawnBattleObject() const {
    return Spawn("BattleObject", WorldBuilderObject(), ConstantsCatalog::battleBackgroundPosition, "BattleObject");
}

// The object is called "BattleMap" whichever template the catalog picks, so its name does not tell
// which map it shows; the map learns its number through Init. A template without the map view is
// returned without that step.
engine::GameObject* PrefabLoader::SpawnBattleMap(int mapID) const {
    engine::GameObject* go = Spawn(BattleCatalog::GetBattleMapPrefabName(mapID), WorldBuilderObject(),
                                   ConstantsCatalog::battleMapPosition, "BattleMap");
    if (go)
        if (auto* map = go->GetComponent<BattleMapUI>()) map->Init(mapID);
    return go;
}

// Uses the same position constant as the battle object, but hangs under the panel the caller
// passes and keeps the template name as its own, so different backgrounds can be told apart by
// name.
engine::GameObject* PrefabLoader::SpawnBattleBackground(engine::GameObject* battleBackgroundPanel,
                                                        int backgroundID) const {
    const std::string name = BattleCatalog::GetBattleBackgroundPrefabName(backgroundID);
    return Spawn(name, battleBackgroundPanel, ConstantsCatalog::battleBackgroundPosition, name);
}

} // namespace vellora
