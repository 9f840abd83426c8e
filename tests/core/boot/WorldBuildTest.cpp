#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCatalog.h"
#include "battle/BattleManager.h"
#include "battle/BattleUI.h"
#include "content/GameTemplates.h"
#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "core/economy/IdleCashManager.h"
#include "core/boot/InitGame.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/scene/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "presentation/characters/CharacterPool.h"
#include "presentation/world/LayerHelper.h"
#include "engine/input/PinchZoom.h"
#include "engine/render/Camera.h"
#include "presentation/camera/ViewManager.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/carrier/CarrierHandler.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryHandler.h"
#include "production/world/DockCatalog.h"
#include "production/export/ExportCatalog.h"
#include "production/export/ExportHandler.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/factory/FactoryCatalog.h"
#include "production/factory/FactoryHandler.h"
#include "production/world/WorldCatalog.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/monuments/MonumentCatalog.h"
#include "progression/monuments/MonumentUI.h"
#include "progression/tutorial/TutorialElementUI.h"
#include "services/PlayFabLogin.h"
#include "services/ReportingEventsManager.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierShipUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

using engine::LogLevel;

// Every template name the catalogs give for worlds 1 to 3, and those of the
// objects of the run.
std::vector<std::string> NamedTemplates() {
    std::vector<std::string> names = {"WorldObjectPrefab", "BackgroundAnimation", "CharacterPoolPrefab", "BattleObject",
                                      "TutorialArrowSpritePrefab"};
    for (int map = 1; map <= 9; ++map) names.push_back(BattleCatalog::GetBattleMapPrefabName(map));
    for (int world = 1; world <= 3; ++world) {
        const WorldConfigObject& config = WorldCatalog::GetWorldConfig(world);
        names.push_back("World_" + std::to_string(world) + "_Background");
        names.push_back(ExportCatalog::GetExportPrefabName(world));
        for (int level = 0; level <= 12; ++level)
            names.push_back(ExportCatalog::GetExportShipPrefab(world, level).first);
        names.push_back(ExportOrderCatalog::GetExportOrderPrefabName(world));
        for (const auto& [dock, slots] : config.AmountStationsPerDock) {
            names.push_back(FactoryCatalog::GetFactoryPrefabName(world, dock));
            names.push_back(DockCatalog::GetDockPrefab(world, dock));
            names.push_back(CarrierCatalog::GetCarrierBuildingPrefabName(world, dock));
            for (CarrierVariant leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export})
                if (CarrierCatalog::GetCarrierType(world, dock, leg) == CarrierType::Ship)
                    names.push_back(CarrierCatalog::GetCarrierPrefabName(world, dock, leg));
            for (int slot = 1; slot <= slots; ++slot)
                names.push_back(DeliveryCatalog::GetDeliveryStationPrefabName(world, dock, slot));
        }
        for (const auto& [monument, stages] : config.StagesPerMonuments)
            names.push_back(MonumentCatalog::GetMonumentPrefab(world, monument));
    }
    return names;
}

class WorldBuildTest : public test::BootedGameTest {
protected:
    static WorldObjects& Registry() { return *WorldObjects::instance; }

    void SwitchAndWait(int world) {
        InitGame::instance->SwitchWorld(world);
        ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
    }

    static void ExpectBadge(const LevelButtonUI* badge, int level, int arcs) {
        ASSERT_TRUE(badge && badge->levelText);
        EXPECT_EQ(badge->levelText->text, std::to_string(level));
        EXPECT_TRUE(badge->globalContainer->activeInHierarchy());
        EXPECT_EQ(badge->radialFillObject1->activeSelf(), arcs > 0);
        EXPECT_EQ(badge->radialFillObject2->activeSelf(), arcs > 2);
        EXPECT_TRUE(badge->onClick);
    }
    static void ExpectHidden(const PileUI* pile) {
        ASSERT_TRUE(pile && pile->mainContainer);
        EXPECT_FALSE(pile->mainContainer->activeSelf());
        EXPECT_GE(pile->boxes.size(), 6u);
    }

    // What a built world must hold, by the world's configuration.
    void ExpectWorld(int world) {
        SCOPED_TRACE("world " + std::to_string(world));
        const WorldConfigObject& config = WorldCatalog::GetWorldConfig(world);
        WorldObjects& registry = Registry();
        ASSERT_TRUE(registry.GetWorldBackgroundUI());
        EXPECT_EQ(registry.GetWorldBackgroundUI()->worldIDEditor, world);
        ASSERT_TRUE(registry.GetExportHandler());
        EXPECT_EQ(registry.GetExportHandler()->WorldID(), world);
        ASSERT_TRUE(registry.GetExportUI());
        ASSERT_TRUE(registry.GetExportShipUI());
        // The ship came from its spawn point to the berth, and is sorted there.
        EXPECT_EQ(registry.GetExportShipUI()->transform()->position(), registry.GetExportUI()->shipLoadingPosition());
        EXPECT_EQ(registry.GetExportShipUI()->GetComponent<engine::SortingGroup>()->sortingOrder,
                  LayerHelper::GetLayerForPosition(registry.GetExportUI()->shipLoadingPosition()));
        // Every badge shows its station's level at once; the piles of closed
        // stations wait hidden, the harbour's is always there.
        const LevelButtonUI* exportBadge = registry.GetExportUI()->levelButton.get();
        ASSERT_TRUE(exportBadge && exportBadge->levelText);
        EXPECT_EQ(exportBadge->levelText->text, std::to_string(GameData::Export().Level));
        EXPECT_EQ(exportBadge->gameObject()->activeSelf(),
                  ProgressLockCatalog::CanShowLevelButton(StationType::Export, world, 0));
        EXPECT_TRUE(registry.GetExportUI()->pile->gameObject()->activeSelf());
        EXPECT_TRUE(registry.GetExportOrderHandler());
        ASSERT_TRUE(registry.GetExportOrderUI());
        EXPECT_TRUE(registry.GetExportOrderUI()->initialized);
        EXPECT_EQ(static_cast<int>(registry.factoryHandlers().size()), config.AmountDocks());
        EXPECT_EQ(static_cast<int>(registry.dockUIs().size()), config.AmountDocks());
        EXPECT_EQ(static_cast<int>(registry.carrierHandler().size()), config.AmountDocks());
        EXPECT_EQ(static_cast<int>(registry.monumentUIs().size()), static_cast<int>(config.StagesPerMonuments.size()));
        size_t slots = 0;
        for (const auto& [dock, count] : config.AmountStationsPerDock) {
            slots += static_cast<size_t>(count);
            ASSERT_TRUE(registry.GetDockUI(dock));
            EXPECT_EQ(static_cast<int>(registry.GetDockUI(dock)->dockSections.size()), count);
            ASSERT_TRUE(registry.GetFactoryHandler(dock));
            EXPECT_EQ(registry.GetFactoryHandler(dock)->DockOrd, dock);
            // A factory's badge is set up, and shows only once the factory is open.
            const LevelButtonUI* factoryBadge = registry.GetFactoryUI(dock)->levelButton.get();
            ASSERT_TRUE(factoryBadge && factoryBadge->levelText);
            EXPECT_EQ(factoryBadge->levelText->text, std::to_string(GameData::Factories().at(dock).Level));
            EXPECT_TRUE(factoryBadge->onClick);
            EXPECT_FALSE(GameData::Factories().at(dock).Unlocked());
            EXPECT_FALSE(factoryBadge->gameObject()->activeInHierarchy());
            // A carrier building shows its pile once open, and its badge
            // when the progress allows it too.
            const CarrierUI* carrier = registry.GetCarrierUI(dock);
            const bool open = carrier->currentLockedState == CarrierUI::LockedState::Unlocked;
            if (open && ProgressLockCatalog::CanShowLevelButton(StationType::Carrier, world, dock))
                ExpectBadge(carrier->levelButton.get(), GameData::Carriers().at(dock).Level, 3);
            else EXPECT_FALSE(carrier->levelButton->globalContainer->activeInHierarchy());
            if (open) EXPECT_TRUE(carrier->pile->mainContainer->activeSelf());
            else ExpectHidden(carrier->pile.get());
            ExpectHidden(registry.GetFactoryUI(dock)->pileInput.get());
            ExpectHidden(registry.GetFactoryUI(dock)->pileOutput.get());
            for (int slot = 1; slot <= count; ++slot) {
                DeliveryHandler* ship = registry.GetDeliveryShipHandler(dock, slot);
                ASSERT_TRUE(ship);
                EXPECT_EQ(ship->gameObject()->name(),
                          "DeliveryShip_" + std::to_string(dock) + "_" + std::to_string(slot));
                EXPECT_EQ(ship->transform()->position(), registry.GetDockUI(dock)->GetShipPos(slot));
                const DockSectionUI* section = registry.GetDockUI(dock)->GetDockSection(slot);
                EXPECT_TRUE(section->levelButtonInitialized);
                // A berth shows its badge once its slot is bought and the progress
                // allows it; its pile is its ship's to fill.
                if (ship->Data()->Unlocked &&
                    ProgressLockCatalog::CanShowLevelButton(StationType::Delivery, world, dock))
                    ExpectBadge(section->levelButton.get(), ship->Data()->Level, 1);
                else EXPECT_FALSE(section->levelButton->globalContainer->activeInHierarchy());
            }
            // Each leg runs on a boat or a pooled character, as the catalog says.
            const struct {
                CarrierVariant variant;
                CarrierCarrierUI* view;
            } legs[] = {{CarrierVariant::Delivery, registry.GetCarrierDelivery(dock)},
                        {CarrierVariant::Factory, registry.GetCarrierFactory(dock)},
                        {CarrierVariant::Export, registry.GetCarrierExport(dock)}};
            for (const auto& leg : legs) {
                ASSERT_TRUE(leg.view);
                const CarrierType type = CarrierCatalog::GetCarrierType(world, dock, leg.variant);
                EXPECT_EQ(leg.view->carrierType, type);
                EXPECT_EQ(leg.view->carrierVariant, leg.variant);
                EXPECT_EQ(leg.view->dockOrd, dock);
                EXPECT_EQ(leg.view->GetComponent<CarrierShipUI>() != nullptr, type == CarrierType::Ship);
                if (const auto* facing = leg.view->GetComponent<ShipOrientationHandler>()) {
                    EXPECT_EQ(facing->currentOrientation, CarrierCatalog::GetCarrierOrientation(world, dock));
                }
                EXPECT_EQ(leg.view->GetComponent<CharacterHandler>() != nullptr, type == CarrierType::Character);
            }
        }
        EXPECT_EQ(registry.deliveryShipHandlers().size(), slots);
        EXPECT_EQ(registry.deliveryShipUIs().size(), slots);
        EXPECT_TRUE(InitGameObjectManager::instance->initCompleted);
        // Every picture the build asked for exists.
        EXPECT_EQ(logs().Count("Sprite not found"), 0);
    }
};

TEST_F(WorldBuildTest, EveryTemplateTheCatalogsNameExists) {
    test::BootedGameTest::Launch();
    for (const std::string& name : NamedTemplates()) EXPECT_TRUE(engine::Resources::HasTemplate(name)) << name;
    // A world without its own order building gets the fallback's.
    EXPECT_EQ(ExportOrderCatalog::GetExportOrderPrefabName(4), "ExportOrderBuilding_w2");
    EXPECT_EQ(logs().Count("ExportOrder building prefab name not configured. Returning Fallback.", LogLevel::Error), 1);
}

TEST_F(WorldBuildTest, TheFirstWorldIsBuiltInOneFrameWithEveryStation) {
    int built = 0;
    Launch();
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(Create("Listener"), [&] {
        ++built;
        // Raised after the view mode is set and before the build counts as complete.
        // A new player without a battle won: the tutorial's first framing.
        EXPECT_EQ(ViewManager::instance->currentViewMode, ViewManager::ViewMode::mainIslandTutorialScene1);
        EXPECT_FALSE(InitGameObjectManager::instance->initCompleted);
    });
    ASSERT_TRUE(StepToWorld());
    EXPECT_EQ(built, 1);
    ExpectWorld(1);
    EXPECT_EQ(logs().Count("", LogLevel::Error), 0);
    // The camera looks at the whole island from afar.
    EXPECT_EQ(ViewManager::instance->Camera()->orthographicSize, 70.0f);

    // Only dock 1's walking export and delivery carriers carry a tutorial arrow, 8.2 above them.
    std::vector<TutorialCatalog::TutorialElementType> arrows;
    for (int dock = 1; dock <= 2; ++dock)
        for (CarrierCarrierUI* leg : {Registry().GetCarrierExport(dock), Registry().GetCarrierFactory(dock),
                                      Registry().GetCarrierDelivery(dock)})
            for (TutorialElementUI* arrow : leg->gameObject()->GetComponentsInChildren<TutorialElementUI>(true)) {
                arrows.push_back(arrow->type);
                EXPECT_EQ(arrow->transform()->localPosition(), engine::Vec3(0.0f, 8.2f, 0.0f));
            }
    EXPECT_EQ(arrows, (std::vector{TutorialCatalog::TutorialElementType::CarrierExport1,
                                   TutorialCatalog::TutorialElementType::CarrierDock1}));
    // The objects of the run: particles, character pool, battle object and maps 1 and 2.
    EXPECT_TRUE(CharacterPool::instance);
    ASSERT_TRUE(BattleUI::instance);
    EXPECT_EQ(BattleUI::instance->GetAllBattleMapUIIDs(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(BattleManager::instance);
    EXPECT_EQ(BattleManager::instance->gameObject(), BattleUI::instance->gameObject());

    // The first slot is bought, the others are not.
    EXPECT_EQ(Registry().GetDeliveryShipUI(1, 1)->currentLockedState, DeliveryUI::LockedState::unlocked);
    EXPECT_NE(Registry().GetDeliveryShipUI(1, 2)->currentLockedState, DeliveryUI::LockedState::unlocked);
    // Only the dock of a pier has pier pictures.
    EXPECT_FALSE(Registry().GetDockUI(1)->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>().empty());
}

TEST_F(WorldBuildTest, SwitchRebuildsInStepsAndEndsWithLoadingDone) {
    ASSERT_TRUE(BootToWorld());
    engine::GameObject* listener = Create("Listener");
    int resets = 0, switched = 0, done = 0;
    double switchedAt = -1.0, doneAt = -1.0;
    InitGame::OnGlobalWorldResetEvent.Add(listener, [&] { ++resets; });
    InitGame::OnWorldIDSwitchedEvent.Add(listener, [&] {
        ++switched;
        switchedAt = engine::Time::time();
    });
    InitGame::OnLoadingDoneEvent.Add(listener, [&] {
        ++done;
        doneAt = engine::Time::time();
    });
    ExportHandler* oldExport = Registry().GetExportHandler();
    // Six walkers of world 1 out of the twenty pooled characters.
    EXPECT_EQ(CharacterPool::instance->pooledCount(), 14);

    // The backend is not ready: the switch waits after the world id changed,
    // with the busy overlay over everything.
    FullScreenLoadingAnimation* busy = FullScreenLoadingAnimation::instance.get();
    ASSERT_TRUE(busy);
    EXPECT_FALSE(busy->shown());
    PlayFabLogin::ReadyToLoadMainScene = false;
    int invoked = 0;
    InitGame::instance->SwitchWorld(2, [&] {
        ++invoked;
        EXPECT_EQ(GameData::CurrentWorldID(), 1);
    });
    EXPECT_EQ(resets, 1);
    // The old world stops at once: its handlers are switched off.
    EXPECT_FALSE(oldExport->enabled());
    // The walkers come back, and the skipper of the one ship shown joins them.
    EXPECT_EQ(CharacterPool::instance->pooledCount(), 21);
    // A second switch while one runs is refused.
    InitGame::instance->SwitchWorld(3);
    EXPECT_TRUE(logs().Contains("A world switch is under way: the switch to world 3 is refused."));
    Step();
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(GameData::CurrentWorldID(), 2);
    RunFor(1.0);
    EXPECT_EQ(switched, 0);
    EXPECT_TRUE(busy->shown());
    // It takes every tap, above the windows.
    engine::Graphic* top = engine::EventSystem::current()->RaycastUI({540, 960});
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->transform()->IsChildOf(busy->transform()));
    PlayFabLogin::ReadyToLoadMainScene = true;
    Step();
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(busy->shown());

    // Eight waits of 0.15 s: the old world stays until the first step.
    EXPECT_TRUE(Registry().GetExportHandler() == oldExport);
    ASSERT_TRUE(StepUntil([&] { return done > 0; }));
    EXPECT_NEAR(doneAt - switchedAt, 8 * 0.15, 8 * kDt + 1e-6);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(done, 1);
    ExpectWorld(2);
    EXPECT_EQ(ViewManager::instance->Pinch()->zoomTarget, ViewManager::maxZoomOut());
    EXPECT_TRUE(ReportingEventsManager::WasSent("design", "WorldStarted:World2"));
    // The new world's walking carriers are taken from the pool again.
    EXPECT_EQ(CharacterPool::instance->pooledCount(), 17);

    SwitchAndWait(3);
    ExpectWorld(3);
    SwitchAndWait(1);
    ExpectWorld(1);
    // The walkers' tutorial arrows went with their worlds: world 1's two are
    // the only ones among the pooled characters.
    EXPECT_EQ(CharacterPool::instance->gameObject()->GetComponentsInChildren<TutorialElementUI>(true).size(), 2u);
    // Three worlds later the pool still has enough characters.
    EXPECT_EQ(logs().Count("Pool empty"), 0);
    EXPECT_EQ(CharacterPool::instance->pooledCount(), 14);
    EXPECT_EQ(logs().Count("", LogLevel::Error), 0);
}

// Handlers hold their records between frames; every switch and every load
// must hand them the records of the world and the save now in force.
TEST_F(WorldBuildTest, HandlersReadTheRecordsOfTheWorldAndTheSaveInForce) {
    ASSERT_TRUE(BootToWorld());
    auto expectRecordsOf = [&](int world) {
        SCOPED_TRACE("world " + std::to_string(world));
        ASSERT_EQ(GameData::CurrentWorldID(), world);
        WorldModel& records = *GameData::World(world);
        int handlers = 0;
        for (auto& [dockOrd, dock] : records.Docks) {
            for (auto& [ord, slot] : dock.Deliveries) {
                const DeliveryHandler* ship = Registry().GetDeliveryShipHandler(dockOrd, ord, false);
                ASSERT_TRUE(ship);
                EXPECT_EQ(ship->Data(), &slot) << dockOrd << ":" << ord;
                ++handlers;
            }
            ASSERT_TRUE(Registry().GetCarrierHandler(dockOrd, false));
            EXPECT_EQ(Registry().GetCarrierHandler(dockOrd, false)->Data(), &records.Carriers.at(dockOrd));
            ASSERT_TRUE(Registry().GetFactoryHandler(dockOrd));
            EXPECT_EQ(Registry().GetFactoryHandler(dockOrd)->Data(), &records.Factories.at(dockOrd));
        }
        EXPECT_GT(handlers, 0);
        EXPECT_EQ(&Registry().GetExportHandler()->Data(), &records.Export);
    };
    RunFor(2.0);
    expectRecordsOf(1);

    // Mid-switch the old world's handlers still stand; the id has changed, so
    // what they hold is the new world's.
    InitGame::instance->SwitchWorld(2);
    Step();
    ASSERT_EQ(GameData::CurrentWorldID(), 2);
    EXPECT_EQ(Registry().GetDeliveryShipHandler(1, 1, false)->Data(),
              &GameData::World(2)->Docks.at(1).Deliveries.at(1));
    ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
    RunFor(1.0);
    expectRecordsOf(2);
    SwitchAndWait(3);
    RunFor(1.0);
    expectRecordsOf(3);
    SwitchAndWait(1);
    RunFor(1.0);
    expectRecordsOf(1);

    // A save loaded anew replaces every record: the handlers find the new ones.
    DataLoader::instance->Save();
    DataLoader::instance->Load();
    expectRecordsOf(1);
    RunFor(1.0);
    expectRecordsOf(1);
}

// The new world's idle income is offered before its stations are built; the
// player may take it at once, before the order platform exists. The platform
// still starts.
TEST_F(WorldBuildTest, TheOrderPlatformStartsAfterIncomeTakenDuringTheSwitch) {
    ASSERT_TRUE(BootToWorld());
    InitGame::instance->SwitchWorld(2);
    ASSERT_TRUE(StepUntil([] { return IdleCashManager::IdleCashInProgress; }));
    ASSERT_TRUE(WelcomeBackWindow::instance->IsOpen());
    WelcomeBackWindow::instance->BaseClose();
    EXPECT_FALSE(IdleCashManager::IdleCashInProgress);
    ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
    ASSERT_TRUE(ExportOrderHandler::Instance());
    EXPECT_NE(ExportOrderHandler::Instance()->CurrentState(), ExportOrderHandler::State::None);
}

// The build goes on without a station whose template is missing.
TEST_F(WorldBuildTest, AMissingTemplateLeavesOnlyItsStationOut) {
    const struct {
        const char* name;
        const char* expect; // a log line of the miss
    } cases[] = {
        {"FactoryBuildingsPrefab_1", "Could not find prefab: FactoryBuildingsPrefab_1"},
        {"DockPrefab_w1", "Could not find prefab: DockPrefab_w1"},
        {"DeliveryShipPrefab_0", "Could not find prefab: DeliveryShipPrefab_0"},
        {"CarrierBuildingPrefab_1", "Could not find prefab: CarrierBuildingPrefab_1"},
        {"ExportBuildingsPrefab_1", "Could not find prefab: ExportBuildingsPrefab_1"},
        {"ExportShipPrefab_1", "Could not find prefab: ExportShipPrefab_1"},
        {"World_1_Background", "WorldBackgroundUI is null."},
        {"WorldObjectPrefab", "No world registry: the build step is skipped."},
    };
    ASSERT_TRUE(BootToWorld());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs().Clear();
        ASSERT_TRUE(engine::Resources::HasTemplate(c.name));
        engine::Resources::UnregisterTemplate(c.name);
        InitGame::OnGlobalWorldResetEvent.Raise();
        InitGameObjectManager::instance->InitGameObjects();
        EXPECT_TRUE(logs().Contains(c.expect));
        EXPECT_TRUE(InitGameObjectManager::instance->initCompleted);
        // The rest of the world runs.
        RunFor(5.0);
        GameTemplates::Register();
    }
    InitGame::OnGlobalWorldResetEvent.Raise();
    InitGameObjectManager::instance->InitGameObjects();
    ExpectWorld(1);
    EXPECT_EQ(logs().Count("Pool empty"), 0);
}

} // namespace
} // namespace vellora
