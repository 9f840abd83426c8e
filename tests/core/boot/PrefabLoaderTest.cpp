/*
 * Registers small templates by name, has PrefabLoader copy them into the scene and checks parent,
 * position, scale, name and components of each copy. The spawn methods find their parents through
 * shared objects: the world registry for backgrounds and monuments, the world builder for pools
 * and battle objects, and the pools for characters and companions. Those have to exist before
 * anything is spawned into them, so the tests create them in that order and check in some cases
 * what happens when one is missing. Failures show as a null result and an error in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCatalog.h"
#include "battle/BattleMapUI.h"
#include "champions/companions/CompanionUI.h"
#include "content/characters/CharacterPrefab.h"
#include "content/world/WorldObjectPrefab.h"
#include "core/ConstantsCatalog.h"
#include "core/boot/GameScenes.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/boot/PrefabLoader.h"
#include "core/save/DataLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/movers/AnimalMovementHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/characters/CharacterCarrierDeliveryShip.h"
#include "presentation/characters/CharacterCarrierExport.h"
#include "presentation/characters/CharacterCarrierFactory.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentCatalog.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;

// Compares axis by axis with a small tolerance, since positions that pass through parent
// transforms pick up rounding errors; the text names the failing case.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Gives each test a PrefabLoader of its own and remembers the templates it registers by name.
class Prefabs : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loader = Create("PrefabLoader")->AddComponent<PrefabLoader>();
    }
    void TearDown() override {
        // Templates are registered through static calls and do not belong to the fixture, so a
        // name left behind could be found by a later test that expects it to be missing.
        for (const std::string& name : registered) engine::Resources::UnregisterTemplate(name);
        EngineTest::TearDown();
    }
    // Without a builder the template is a bare object, enough where a test looks at nothing but
    // name, parent and placement.
    void Template(const std::string& name, engine::Resources::Builder builder = {}) {
        engine::Resources::RegisterTemplate(name, std::move(builder));
        registered.push_back(name);
    }
    int PrefabErrors(const std::string& name) {
        return logs().Count("Could not find prefab: " + name, engine::LogLevel::Error);
    }

    PrefabLoader* loader = nullptr;
    std::vector<std::string> registered;
};

TEST_F(Prefabs, ByNameWithTheEnginesErrorForAMissingOne) {
    Template("CratePrefab");
    ASSERT_TRUE(PrefabLoader::GetPrefabByName("CratePrefab"));
    EXPECT_EQ(PrefabLoader::GetPrefabByName("CratePrefab")->name, "CratePrefab");
    EXPECT_FALSE(PrefabLoader::GetPrefabByName("NoSuchPrefab"));
    EXPECT_FALSE(PrefabLoader::GetPrefabByName(""));
    // The engine's own log: no stack trace appended.
    const auto lines = logs().Lines();
    // Guards the index below: with fewer than two lines, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, "Could not find prefab: NoSuchPrefab");
    // An empty name is looked up and reported like any other, which leaves the message ending in
    // its space.
    EXPECT_EQ(lines.back().text, "Could not find prefab: ");
    EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
}

TEST_F(Prefabs, CopiesLandAtTheirPositionWithinTheParent) {
    Template("CratePrefab", [](GameObject& root) { GameObject::Create("Lid", root.transform()); });
    Template("PlacedPrefab", [](GameObject& root) { root.transform()->SetLocalPosition({1, 2, 0}); });
    GameObject* panel = Create("Panel");
    panel->transform()->SetPosition({10, -4, 0});
    // Turns the loader itself, to show that InstantiatePrefab hands its rotation on to the copy,
    // while LoadAndInstantiate at the end does not.
    loader->transform()->SetRotationZ(90.0f);

    // The position counts within the parent: {3, 1, 0} under a panel at {10, -4, 0} lies at {13,
    // -3, 0} in the world.
    GameObject* copy = loader->InstantiatePrefab(*PrefabLoader::GetPrefabByName("CratePrefab"), panel, {3, 1, 0}, true);
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->transform()->localPosition(), {3, 1, 0}, "local");
    ExpectNear(copy->transform()->position(), {13, -3, 0}, "world");
    EXPECT_FLOAT_EQ(copy->transform()->localRotationZ(), 90.0f);
    EXPECT_EQ(copy->name(), "CratePrefab(Clone)");
    // The one child is the lid that the template's builder made, so the copy carries the whole
    // tree and not just its root.
    EXPECT_EQ(copy->transform()->childCount(), 1);

    // The false asks for no returned object, but the copy is made all the same: the panel now has
    // two children. A name given here replaces the one ending in (Clone).
    EXPECT_EQ(loader->InstantiatePrefab(*PrefabLoader::GetPrefabByName("CratePrefab"), panel, {}, false, "Crate2"),
              nullptr);
    ASSERT_EQ(panel->transform()->childCount(), 2);
    EXPECT_EQ(panel->transform()->GetChild(1)->gameObject()->name(), "Crate2");

    // Spawning by name keeps the template's plain name and applies the one scale factor to all
    // three axes.
    GameObject* scaled = loader->InstantiatePrefabByName("CratePrefab", {0, 5, 0}, panel, true, 0.5f);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->name(), "CratePrefab");
    ExpectNear(scaled->transform()->localScale(), {0.5f, 0.5f, 0.5f}, "scale");
    ExpectNear(scaled->transform()->localPosition(), {0, 5, 0}, "by name");
    EXPECT_EQ(loader->InstantiatePrefabByName("NoSuchPrefab", {}, panel, true, 1.0f), nullptr);
    // The two copies from above and the scaled one; the failed lookup added nothing.
    EXPECT_EQ(panel->transform()->childCount(), 3);
    EXPECT_EQ(PrefabErrors("NoSuchPrefab"), 1);

    // The template's own placement, unturned.
    GameObject* placed = PrefabLoader::LoadAndInstantiate("PlacedPrefab", panel);
    ASSERT_NE(placed, nullptr);
    ExpectNear(placed->transform()->localPosition(), {1, 2, 0}, "template's own");
    EXPECT_FLOAT_EQ(placed->transform()->localRotationZ(), 0.0f);
    EXPECT_EQ(PrefabLoader::LoadAndInstantiate("NoSuchPrefab", panel), nullptr);
}

TEST_F(Prefabs, WorldObjectsGoUnderTheRegistryPanelsAtTheBackgroundMarkers) {
    // The marker errors name the current world of the save.
    const DataLoader save;
    WorldObjectPrefab::Register();
    const std::string first = MonumentCatalog::GetMonumentPrefab(3, 1);
    const std::string second = MonumentCatalog::GetMonumentPrefab(3, 2);
    Template("World_9_Background", [](GameObject& root) {
        auto* view = root.AddComponent<WorldBackgroundUI>();
        // Only monument 1 has its marker.
        GameObject* marker = GameObject::Create("MonumentMarker", root.transform());
        marker->transform()->SetLocalPosition({6, 1, 0});
        view->monumentPositions.push_back(marker);
    });
    Template(first);
    Template(second);

    // Nothing to spawn into yet.
    EXPECT_EQ(loader->SpawnWorldBackground(9, true), nullptr);
    EXPECT_EQ(logs().Count("No world registry: World_9_Background is not spawned.", engine::LogLevel::Error), 1);

    GameObject* worldObjectsPanel = Create("WorldObjectsPanel");
    // Lifted by 100 so that world and local positions differ: the marker at {6, 1, 0} in the
    // background reads {6, 101, 0} in the world.
    worldObjectsPanel->transform()->SetPosition({0, 100, 0});
    GameObject* registryObject = loader->SpawnWorldObject(worldObjectsPanel, true);
    ASSERT_NE(registryObject, nullptr);
    EXPECT_EQ(registryObject->transform()->parent(), worldObjectsPanel->transform());
    ASSERT_TRUE(WorldObjects::instance);
    WorldObjects& registry = *WorldObjects::instance;

    // Null here is no failure, since the false asks for no returned object; the background is
    // fetched from its panel instead.
    EXPECT_EQ(loader->SpawnWorldBackground(9, false), nullptr);
    ASSERT_EQ(registry.worldBackgroundPanel->transform()->childCount(), 1);
    GameObject* background = registry.worldBackgroundPanel->transform()->GetChild(0)->gameObject();
    ExpectNear(background->transform()->localPosition(), {}, "background");
    // The registry has to know the background before the monuments are spawned, because their
    // markers are read from it.
    registry.SetWorldBackgroundUI(background->GetComponent<WorldBackgroundUI>());

    // The marker's world position becomes the position within the panel.
    GameObject* monument1 = loader->SpawnMonument(3, 1, true);
    ASSERT_NE(monument1, nullptr);
    EXPECT_EQ(monument1->transform()->parent(), registry.townhallPanel->transform());
    ExpectNear(monument1->transform()->localPosition(), {6, 101, 0}, "monument 1");
    EXPECT_EQ(monument1->name(), first + "(Clone)");
    // A monument without a marker stands at the origin.
    GameObject* monument2 = loader->SpawnMonument(3, 2, true);
    ASSERT_NE(monument2, nullptr);
    ExpectNear(monument2->transform()->localPosition(), {}, "monument 2");
    // Spawned a third time without returning it, hence three children below. Monument 1 has a
    // marker, so the missing marker is logged once, for monument 2.
    EXPECT_EQ(loader->SpawnMonument(3, 1, false), nullptr);
    EXPECT_EQ(registry.townhallPanel->transform()->childCount(), 3);
    EXPECT_EQ(logs().Count("Monument Position not defined in Background Object"), 1);

    EXPECT_EQ(loader->SpawnWorldBackground(8, true), nullptr);
    EXPECT_EQ(PrefabErrors("World_8_Background"), 1);
    // A world without a template leaves the background that is already there in its place.
    EXPECT_EQ(registry.worldBackgroundPanel->transform()->childCount(), 1);
}

TEST_F(Prefabs, RunObjectsGoUnderTheWorldBuilder) {
    GameObject* builder = Create("InitGameObjectManager");
    builder->AddComponent<InitGameObjectManager>();
    // Moved off the origin, so a position set in world space instead of within the parent would
    // miss the expected values.
    builder->transform()->SetPosition({1, 1, 0});
    Template("CharacterPoolPrefab");
    Template("AnimalPoolPrefab", [](GameObject& root) { root.AddComponent<AnimalPool>(); });
    Template("CharacterPrefab");
    Template("BattleObject");
    Template(BattleCatalog::GetBattleMapPrefabName(2), [](GameObject& root) { root.AddComponent<BattleMapUI>(); });
    Template(BattleCatalog::GetBattleBackgroundPrefabName(1));
    Template("CrabCompanion", [](GameObject& root) { root.AddComponent<AnimalHandler>(); });

    // The spawns run while the table is filled, from top to bottom, so both pools stand before the
    // character and the companion further down need them.
    const struct {
        const char* what;
        GameObject* object;
        Vec3 position;
        std::string name;
    } cases[] = {
        {"character pool", loader->SpawnCharacterPool(), ConstantsCatalog::characterPoolPosition, "CharacterPool"},
        {"animal pool", loader->SpawnAnimalPool(), ConstantsCatalog::animalPoolPosition, "AnimalPool"},
        {"battle object", loader->SpawnBattleObject(), ConstantsCatalog::battleBackgroundPosition, "BattleObject"},
        {"battle map", loader->SpawnBattleMap(2), ConstantsCatalog::battleMapPosition, "BattleMap"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.object, nullptr) << c.what;
        EXPECT_EQ(c.object->transform()->parent(), builder->transform()) << c.what;
        ExpectNear(c.object->transform()->localPosition(), c.position, c.what);
        // The copies carry fixed names without the template's ending: CharacterPoolPrefab becomes
        // CharacterPool.
        EXPECT_EQ(c.object->name(), c.name) << c.what;
    }
    // The map's number is written into the component of the copy; the template does not set it.
    EXPECT_EQ(cases[3].object->GetComponent<BattleMapUI>()->battleMapID, 2);

    GameObject* character = loader->SpawnCharacter({2, 3, 0}, 0.8f, "AddonCharacter");
    ASSERT_NE(character, nullptr);
    // Row 0 of the table is the character pool, which takes the character in place of the world
    // builder.
    EXPECT_EQ(character->transform()->parent(), cases[0].object->transform());
    EXPECT_EQ(character->name(), "AddonCharacter");
    ExpectNear(character->transform()->localPosition(), {2, 3, 0}, "character");
    ExpectNear(character->transform()->localScale(), {0.8f, 0.8f, 0.8f}, "character scale");

    GameObject* companion = loader->SpawnCompanion({0, 1, 0}, "CrabCompanion", 0.5f);
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->transform()->parent(), cases[1].object->transform());
    EXPECT_EQ(companion->name(), "CrabCompanion");
    // The template brings its own AnimalHandler, and spawning must not add a second one. The
    // movement handler and the CompanionUI are not in the template and come with the spawning.
    EXPECT_EQ(companion->GetComponents<AnimalHandler>().size(), 1u);
    EXPECT_NE(companion->GetComponent<AnimalMovementHandler>(), nullptr);
    EXPECT_NE(companion->GetComponent<CompanionUI>(), nullptr);
    ExpectNear(companion->transform()->localScale(), {0.5f, 0.5f, 0.5f}, "companion scale");
    EXPECT_EQ(loader->SpawnCompanion({}, "NoSuchCompanion", 0.5f), nullptr);

    GameObject* arena = Create("BattleBackgroundPanel");
    GameObject* background = loader->SpawnBattleBackground(arena, 1);
    ASSERT_NE(background, nullptr);
    // Unlike the battle object and the map, the arena's background goes under the panel passed in,
    // not under the world builder.
    EXPECT_EQ(background->transform()->parent(), arena->transform());
    EXPECT_EQ(background->name(), BattleCatalog::GetBattleBackgroundPrefabName(1));
    ExpectNear(background->transform()->localPosition(), ConstantsCatalog::battleBackgroundPosition, "arena");
}

TEST_F(Prefabs, CharacterCarriersAreLentByThePool) {
    // Carriers come from the pool, so without one the call gives null and logs an error instead of
    // building a character itself.
    EXPECT_EQ(loader->SpawnCharacterCarrier({}, CarrierVariant::Export), nullptr);
    EXPECT_EQ(logs().Count("No character pool: the carrier is not spawned.", engine::LogLevel::Error), 1);

    // The real builder is needed here, where the test above made do with an empty template: the
    // checks read the character's handler, its amount panel and its slider icon.
    Template("CharacterPrefab", CharacterPrefab::Build);
    Create("CharacterPool")->AddComponent<CharacterPool>();
    for (CarrierVariant leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export}) {
        GameObject* carrier = loader->SpawnCharacterCarrier({4, -2, 0}, leg);
        ASSERT_NE(carrier, nullptr);
        ExpectNear(carrier->transform()->position(), {4, -2, 0}, "carrier");
        EXPECT_NE(carrier->GetComponent<CarrierCarrierUI>(), nullptr);
        // Each leg must bring its own component and neither of the other two, so every pass checks
        // all three against the leg asked for.
        EXPECT_EQ(carrier->GetComponent<CharacterCarrierDeliveryShip>() != nullptr, leg == CarrierVariant::Delivery);
        EXPECT_EQ(carrier->GetComponent<CharacterCarrierFactory>() != nullptr, leg == CarrierVariant::Factory);
        EXPECT_EQ(carrier->GetComponent<CharacterCarrierExport>() != nullptr, leg == CarrierVariant::Export);
        const auto* character = carrier->GetComponent<CharacterHandler>();
        EXPECT_EQ(character->currentType, CharacterHandler::LayerManagementType::continuous);
        // Their load shows over their heads, with the icon.
        EXPECT_TRUE(character->amountPanel->activeSelf());
        EXPECT_TRUE(character->sliderIcon->activeSelf());
    }
}

TEST_F(Prefabs, ThePersistentLoaderOfTheFirstScene) {
    // The fixture's own loader came first; the scene's copy gives way.
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::Boot);
    // Gives the scene's copy a frame to start, find the loader already in place and go.
    Step();
    EXPECT_EQ(PrefabLoader::instance.get(), loader);
    int copies = 0;
    // Objects that are destroyed but still listed among the roots are skipped through IsAlive, so
    // a copy on its way out does not count.
    for (GameObject* root : engine::SceneManager::GetSceneByBuildIndex(GameScenes::Boot)->GetRootGameObjects())
        if (root->IsAlive() && root->GetComponent<PrefabLoader>()) ++copies;
    EXPECT_EQ(copies, 0);

    // Loading the first scene anew keeps the loader.
    engine::SceneManager::LoadScene(GameScenes::Boot);
    Step();
    // The same pointer as before the two loads: the loader outlives the change of scene and is not
    // replaced by the one the scene brings along.
    EXPECT_EQ(PrefabLoader::instance.get(), loader);
}

} // namespace
} // namespace vellora
