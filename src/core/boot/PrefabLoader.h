#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/Vec3.h"
#include "progression/tutorial/TutorialCatalog.h"
#include "production/carrier/CarrierVariant.h"

namespace vellora {
namespace engine {
class GameObject;
}
class WorldObjects;

// Object templates by name, and the spawn operations that know for each kind
// of world, character and battle object which template to take, where to put
// it, under which panel and under which name. A spawned object is created at
// its position, turned like the loader, and then parented keeping its local
// values, so every position given here is a position within the parent.
// A missing template is logged and nothing is created.
//
// A persistent single instance of the first scene; a later copy destroys
// itself.
//
//   PrefabLoader::instance->SpawnMonument(world, 1, true);
//   if (auto prefab = PrefabLoader::GetPrefabByName("ShopWindowPrefab"))
//       PrefabLoader::instance->InstantiatePrefab(*prefab, windowParent, {}, true);
class PrefabLoader : public engine::Component, public engine::SingleInstance<PrefabLoader> {
public:
    // A template known to exist.
    struct Prefab {
        std::string name;
    };

    // Where objects start that move to their place by themselves afterwards.
    static constexpr engine::Vec3 fallBackSpawnPosition{50.0f, 50.0f, 0.0f};

    // The template of that name, or nothing after the error
    // "Could not find prefab: " + name in the engine's log.
    static std::optional<Prefab> GetPrefabByName(std::string_view name);

    // A copy of the template at `position` within `parentPanel` (the scene
    // root without one), named `objectName` when one is given (else the
    // engine's copy name). The copy is returned only with returnObject.
    engine::GameObject* InstantiatePrefab(const Prefab& prefab, engine::GameObject* parentPanel, engine::Vec3 position,
                                          bool returnObject, std::string_view objectName = {}) const;
    // The same by template name, named after the template, at local scale
    // (scale, scale, scale); nothing when there is no template.
    engine::GameObject* InstantiatePrefabByName(std::string_view name, engine::Vec3 position,
                                                engine::GameObject* parentPanel, bool returnObject,
                                                float scale = 1.0f) const;
    // The tutorial's arrow highlight of that element under `parent`, at the
    // local position with that draw order; null without the template.
    engine::GameObject* AddTutorialArrow(engine::GameObject& parent, TutorialCatalog::TutorialElementType type,
                                         engine::Vec3 local, int sortingOrder) const;
    // A copy under `parentPanel` as the template places itself.
    static engine::GameObject* LoadAndInstantiate(std::string_view prefabName, engine::GameObject* parentPanel);

    // The world's objects, under the panels of the world registry and at the
    // markers of the registered world background.
    engine::GameObject* SpawnWorldObject(engine::GameObject* parent, bool returnObject) const;
    engine::GameObject* SpawnWorldBackground(int worldID, bool returnObject) const;
    engine::GameObject* SpawnMonument(int worldID, int monumentOrd, bool returnObject) const;
    // At the fallback spawn position: the station's view moves it to its berth.
    engine::GameObject* SpawnExportShip(int worldID, int visualLevel, bool returnObject) const;
    engine::GameObject* SpawnExport(int worldID, bool returnObject) const;
    // Turned by the factory's facing.
    engine::GameObject* SpawnFactory(int worldID, int dock, bool returnObject) const;
    // Turned L when the dock's carrier building faces L, else R.
    engine::GameObject* SpawnDock(int worldID, int dock, bool returnObject) const;
    // At slot `ord`'s berth of the registered dock view, named
    // "DeliveryShip_<dock>_<ord>", with the slot's views and handler added
    // when the template lacks them. Null, and nothing created, without a template.
    engine::GameObject* SpawnDeliveryShip(int worldID, int dock, int ord) const;
    // Turned by the carrier building's facing.
    engine::GameObject* SpawnCarrier(int worldID, int dock, bool returnObject) const;
    // A carrier boat of a leg, with its bridge and boat view added.
    engine::GameObject* SpawnCarrierShip(engine::Vec3 position, int worldID, int dock, CarrierVariant carrierVariant,
                                         bool returnObject) const;
    engine::GameObject* SpawnExportOrder(int worldID, bool returnObject) const;

    // A pooled character made the carrier of a leg: the leg's bridge and
    // walker are added, and it sorts continuously with its amount shown.
    // Null only when there is no character pool.
    engine::GameObject* SpawnCharacterCarrier(engine::Vec3 position, CarrierVariant carrierVariant) const;

    // The objects of the whole run, under the world builder's object.
    engine::GameObject* SpawnCharacterPool() const;
    engine::GameObject* SpawnAnimalPool() const;
    // Under the world builder's "CharacterPool".
    engine::GameObject* SpawnCharacter(engine::Vec3 position, float scale, std::string_view objectName) const;
    // Under the animal pool, with the animal's handler, mover and view.
    engine::GameObject* SpawnCompanion(engine::Vec3 position, std::string_view prefabName, float scale) const;
    engine::GameObject* SpawnBattleObject() const;
    // The map's view is initialised with its id.
    engine::GameObject* SpawnBattleMap(int mapID) const;
    engine::GameObject* SpawnBattleBackground(engine::GameObject* battleBackgroundPanel, int backgroundID) const;

    // Under which panel of the world registry, and where within it.
    using Panel = engine::Ref<engine::GameObject> WorldObjects::*;
    using Where = std::function<engine::Vec3(const WorldObjects&)>;

protected:
    void Awake() override { ClaimInstance(true); }

private:
    // A world object under the registry's panel; nothing without a registry.
    engine::GameObject* SpawnInWorld(const std::string& name, Panel panel, const Where& where,
                                     std::string_view objectName = {}) const;
    // Template, parent, position and name, as every spawn operation does it.
    engine::GameObject* Spawn(std::string_view name, engine::GameObject* parent, engine::Vec3 position,
                              std::string_view objectName = {}) const;
};

} // namespace vellora
