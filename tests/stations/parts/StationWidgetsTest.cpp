/*
 * Checks the parts that station views are built from, by their positions, returned values and log
 * lines: dock sections, walking paths, badge arcs, turned buildings and ship layers. Much of it is
 * about input a part cannot use, which gives a fallback, a clamped value or nothing, often with
 * one log line. The log is shared by all steps of a test, so it has to be empty before the step
 * whose message is checked; ExpectOnly fails on leftover lines and clears the log after its
 * checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/world/WorldObjectPrefab.h"
#include "core/boot/InitGameObjectManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "production/world/DockCatalog.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryShipUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"
#include "stations/delivery/ShipUpgradeLayerUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;

class StationWidgetsTest : public test::EngineTest {
protected:
    // The one line logged since the last clear, at its level, without the trace.
    void ExpectOnly(LogLevel level, const std::string& message) {
        // A wrong count returns from this helper at the ASSERT, before Clear, while the calling
        // test goes on, so any lines left over reach the next call too.
        const auto lines = logs().Lines();
        ASSERT_EQ(lines.size(), 1u) << message;
        EXPECT_EQ(lines[0].level, level);
        EXPECT_EQ(lines[0].text, message + "\n\n" + stackTrace);
        logs().Clear();
    }

    GameObject* Point(Vec3 at) {
        GameObject* go = Create("Point");
        go->transform()->SetPosition(at);
        return go;
    }
};

TEST_F(StationWidgetsTest, DockLaysOutItsSectionsAndFallsBackToSectionOne) {
    GameObject* go = Create("Dock");
    // Off the origin, so the results show that the dock's position is added: x is 10 + 1.5 or 10 -
    // 1.5, and y starts at 20 + 2.
    go->transform()->SetPosition({10, 20, 0});
    auto* dock = go->AddComponent<DockUI>();
    dock->x_right = 1.5f;
    dock->x_left = -1.5f;
    dock->start_y = 2.0f;
    dock->Init({"dock1_way_start", "dock1_way_long", "dock1_way_1", "dock1_way_end"}, 2, 3);

    // Slot 1 on the right, then alternating, a step of the catalog lower each.
    const float step = DockCatalog::GetVerticalDockDistance(1, 2);
    ASSERT_EQ(dock->dockSections.size(), 3u);
    EXPECT_EQ(dock->currentAmount, 3);
    EXPECT_EQ(dock->GetShipPos(1), Vec3(11.5f, 22.0f, 0));
    EXPECT_EQ(dock->GetShipPos(2), Vec3(8.5f, 22.0f + step, 0));
    EXPECT_EQ(dock->GetShipPos(3), Vec3(11.5f, 22.0f + 2 * step, 0));
    DockSectionUI* second = dock->GetDockSection(2);
    EXPECT_EQ(second->gameObject()->name(), "DockSection_2_2");
    EXPECT_EQ(second->shipOrd, 2);
    ASSERT_TRUE(second->levelButton);
    EXPECT_TRUE(logs().Lines().empty());

    EXPECT_EQ(dock->GetDockSection(4), dock->GetDockSection(1));
    // The comparison above has already logged the fallback; clearing and asking again checks that
    // one request logs one line.
    logs().Clear();
    dock->GetDockSection(4);
    ExpectOnly(LogLevel::Error, "DockUI 2: docksection not found for shipOrd: 4 returning fallback ord: 1");

    // A second Init replaces the sections; with none there is nothing to fall back to.
    dock->Init({}, 2, 0);
    EXPECT_EQ(dock->GetDockSection(1), nullptr);
    ExpectOnly(LogLevel::Error, "DockUI 2: docksection not found for shipOrd: 1 returning null");
    // World zero, not the dock's own place at (10, 20): without a section there is no position to
    // offer.
    EXPECT_EQ(dock->GetShipPos(1), Vec3::zero());
}

TEST_F(StationWidgetsTest, DockMirrorsItsFlippedPartsOnlyWhenFacingRight) {
    auto* dock = Create("Dock")->AddComponent<DockUI>();
    GameObject* part = Create("Part", dock->transform());
    part->transform()->SetLocalPosition({3, 1, 0});
    // The null entry is a part that is not set; SetOrientation has to pass over it.
    dock->flippedPanel = {part, nullptr};
    for (Orientation o : {Orientation::L, Orientation::TL, Orientation::none}) dock->SetOrientation(o);
    EXPECT_EQ(part->transform()->localPosition(), Vec3(3, 1, 0));
    dock->SetOrientation(Orientation::R);
    EXPECT_EQ(part->transform()->localPosition(), Vec3(-3, 1, 0));
}

TEST_F(StationWidgetsTest, SectionBadgeNeedsTheSlotsHandler) {
    WorldObjectPrefab::Register();
    ASSERT_TRUE(engine::Resources::Instantiate(WorldObjectPrefab::Name));
    auto* dock = Create("Dock")->AddComponent<DockUI>();
    dock->Init({}, 1, 1);
    // Drops whatever the set-up logged, so that only the warning from InitLevelButton is counted.
    logs().Clear();
    DockSectionUI* section = dock->GetDockSection(1);
    section->InitLevelButton();
    EXPECT_FALSE(section->levelButtonInitialized);
    ExpectOnly(LogLevel::Warning, "DeliveryShipHandler 1 1 not found. Returning null.");
}

TEST_F(StationWidgetsTest, WalkingPathsAndTheirSpawnPoint) {
    auto* path = Create("Path")->AddComponent<StationWalkingPathHelper>();
    const Vec3 a{1, 0, 0}, b{2, 1, 0}, c{3, 2, 0};
    // The spawn point is the last one listed, c; passing true to GetWalkingToPath gives the points
    // from there back to a.
    path->walkingToPath = {Point(a), Point(b), Point(c)};
    path->walkingPastPath = {Point(a), Point(b)};
    EXPECT_EQ(path->GetWalkingToPath(false), (std::vector<Vec3>{a, b, c}));
    EXPECT_EQ(path->GetWalkingToPath(true), (std::vector<Vec3>{c, b, a}));
    EXPECT_EQ(path->GetWalkingPastPathUp(), (std::vector<Vec3>{b, a}));
    EXPECT_EQ(path->GetWalkingPastPathDown(), (std::vector<Vec3>{a, b}));
    EXPECT_TRUE(path->GetWalkingAwayPath(false).empty());
    EXPECT_EQ(path->GetSpawnPoint(), c);
    EXPECT_TRUE(logs().Lines().empty());

    path->walkingToPath.clear();
    // A path without points is an empty list and logs nothing; the one error checked below comes
    // from GetSpawnPoint.
    EXPECT_TRUE(path->GetWalkingToPath(true).empty());
    EXPECT_EQ(path->GetSpawnPoint(), Vec3::zero());
    ExpectOnly(LogLevel::Error, "SpawnPoint not defined for Carrier. Returning Vector3.zero");

    // The export station's path per dock, the first for a dock without one.
    auto* exportUI = Create("Export")->AddComponent<ExportUI>();
    EXPECT_EQ(exportUI->Path(1), nullptr);
    ExpectOnly(LogLevel::Error, "ExportUI: Path for dockOrder 1 not found.");
    auto* second = Create("Path2")->AddComponent<StationWalkingPathHelper>();
    // Docks count from 1 and the list from 0: dock 2 takes paths[1], and dock 3 is past the end.
    exportUI->paths = {path, second};
    EXPECT_EQ(exportUI->Path(2), second);
    EXPECT_EQ(exportUI->Path(3), path);
    ExpectOnly(LogLevel::Error, "ExportUI: Path for dockOrder 3 not found.");
    // No dock has ordinal 0 or below: the first path, never one before the list.
    EXPECT_EQ(exportUI->Path(0), path);
    ExpectOnly(LogLevel::Error, "ExportUI: Path for dockOrder 0 not found.");
    EXPECT_EQ(exportUI->Path(-2), path);
    ExpectOnly(LogLevel::Error, "ExportUI: Path for dockOrder -2 not found.");
}

TEST_F(StationWidgetsTest, BadgeArcsAreClampedProgress) {
    auto* badge = Create("Badge")->AddComponent<LevelButtonUI>();
    struct Case {
        float in, out;
    };
    // NaN needs its own case: its comparisons with 0 and 1 are false, so a plain clamp would let
    // it through, while the badge must show 0. Infinity clamps to 1 like any value that is too
    // large.
    for (const Case& c :
         {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-0.1f, 0.0f}, Case{std::nanf(""), 0.0f}, Case{INFINITY, 1.0f}}) {
        badge->SetRadialFiller1(c.in);
        badge->SetRadialFiller2(c.in);
        badge->SetRadialFiller3(c.in);
        EXPECT_EQ(badge->fill1, c.out) << c.in;
        EXPECT_EQ(badge->fill2, c.out);
        EXPECT_EQ(badge->fill3, c.out);
    }
    // The angle is the part not yet filled: a quarter gives 360 * (1 - 0.25) = 270, and a full arc
    // gives 0.
    EXPECT_EQ(LevelButtonUI::ArcAngle(0.0f), 360.0f);
    EXPECT_EQ(LevelButtonUI::ArcAngle(0.25f), 270.0f);
    EXPECT_EQ(LevelButtonUI::ArcAngle(1.0f), 0.0f);
}

TEST_F(StationWidgetsTest, BuildingsTurnOnlyRightOrLeft) {
    auto* carrier = Create("Carrier")->AddComponent<CarrierUI>();
    auto* factory = Create("Factory")->AddComponent<FactoryUI>();
    carrier->SetDirection(Orientation::L);
    factory->SetDirection(Orientation::L);
    EXPECT_TRUE(logs().Lines().empty());

    // The same refusal is a warning from the carrier but an error from the factory, so the two
    // expected levels differ on purpose.
    carrier->SetDirection(Orientation::TL);
    ExpectOnly(LogLevel::Warning, "CarrierUI can only handle Orientation.L and Orientation.R but TL was set");
    factory->SetDirection(Orientation::BR);
    ExpectOnly(LogLevel::Error, "FactoryUI can only handle Orientation.L and Orientation.R but BR was set");
    // Both keep the value they were told, unturned; R mirrors them.
    EXPECT_EQ(carrier->orientation, Orientation::TL);
    EXPECT_EQ(carrier->transform()->localScale().x, 1.0f);
    carrier->SetDirection(Orientation::R);
    EXPECT_EQ(carrier->transform()->localScale().x, -1.0f);
    EXPECT_EQ(factory->orientation, Orientation::BR);
    EXPECT_EQ(factory->transform()->localScale().x, 1.0f);
    factory->SetDirection(Orientation::R);
    EXPECT_EQ(factory->transform()->localScale().x, -1.0f);
}

TEST_F(StationWidgetsTest, ShipShowsOneLookLayerClampedToFourteen) {
    GameObject* ship = Create("Ship");
    // SetUpgradeLevel on the slot reaches the layers through the ship component on the same object
    // and the upgrade handler on its child; the test calls neither in between.
    auto* slot = ship->AddComponent<DeliveryUI>();
    ship->AddComponent<DeliveryShipUI>();
    auto* upgrades = Create("Hull", ship->transform())->AddComponent<ShipUpgradeHandler>();
    std::vector<ShipUpgradeLayerUI*> layers;
    for (int level = 0; level <= 14; ++level) {
        GameObject* layerObject = Create("Layer" + std::to_string(level), upgrades->transform());
        auto* layer = layerObject->AddComponent<ShipUpgradeLayerUI>();
        layer->mainContainer = Create("Container", layerObject->transform());
        auto* wake = layerObject->AddComponent<engine::ParticleSystem>();
        // Otherwise the wake could start by itself, and trailPlaying below would not show that
        // TrailSetActive started it.
        wake->playOnAwake = false;
        layer->particles.emplace_back(wake);
        upgrades->upgradeLayers.push_back(layer);
        layers.push_back(layer);
    }
    // Collects the index of each visible layer, so two shown at once would fail against a single
    // number. It reads the test's own list, which keeps all 15 layers when the handler's list is
    // cut.
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(layers.size()); ++i)
            if (layers[static_cast<size_t>(i)]->mainContainer->activeSelf()) out.push_back(i);
        return out;
    };

    slot->Init(1, 1, DeliveryType::Ship);
    slot->SetUpgradeLevel(3, false);
    EXPECT_EQ(shown(), std::vector<int>{3});
    // The layers run from 0 to 14, so 20 becomes 14 and, further down, -2 becomes 0. The ship
    // stores the clamped level, not the one asked for.
    slot->SetUpgradeLevel(20, false);
    EXPECT_EQ(shown(), std::vector<int>{14});
    EXPECT_EQ(ship->GetComponent<DeliveryShipUI>()->currentVisualLevel, 14);
    slot->SetUpgradeLevel(-2, false);
    EXPECT_EQ(shown(), std::vector<int>{0});

    upgrades->TrailSetActive(true);
    EXPECT_TRUE(layers[0]->trailPlaying());

    // A level the ship has no layer for hides them all.
    upgrades->upgradeLayers.resize(2);
    logs().Clear();
    // Level 5 lies within 0 to 14, so clamping would not change it, but only layers 0 and 1
    // remain. Layer 0, visible until now, must be hidden as well.
    upgrades->SetVisualUpgradeLevel(5);
    EXPECT_TRUE(shown().empty());
    ExpectOnly(LogLevel::Warning, "ShipUpgradeHandler Hull: no upgrade layer for level 5");
}

} // namespace
} // namespace vellora
