/*
 * Checks how view modes, focuses and glides steer the main camera: its position, its orthographic
 * size, the zoom bounds and the plane that limits it. The fixture builds the island background,
 * the camera and a small battle map, and a probe on the mode event records the changes. A request
 * goes into the view manager, which sets the pinch zoom and the glide helper, and frames then
 * carry the camera to its goal. How many battles are won matters throughout, since a request for
 * the island ends in a tutorial framing until the first victory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleMapIsland.h"
#include "battle/BattleMapUI.h"
#include "battle/BattleUI.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "core/boot/GameScenes.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/GameData.h"
#include "engine/input/DragPan.h"
#include "engine/input/PinchZoom.h"
#include "engine/input/ViewConstraint.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/Transform.h"
#include "presentation/camera/CameraPositionHelper.h"
#include "presentation/camera/ViewManager.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "presentation/camera/ZoomSizeHelper.h"
#include "production/world/WorldObjects.h"
#include "support/BootedGameTest.h"
#include "support/HudTest.h"

namespace vellora {
namespace {

using engine::Vec3;
using Mode = ViewManager::ViewMode;

// The HUD over world 1's background, with the main camera as the main scene
// builds it and a battle map with its plane.
class ViewManagerTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        auto* registry = Create("WorldObjects")->AddComponent<WorldObjects>();
        engine::GameObject* background = Create("World_1_Background");
        WorldBackgroundPrefabs::Build(*background, 1);
        registry->SetWorldBackgroundUI(background->GetComponent<WorldBackgroundUI>());
        GameScenes::BuildMainCamera();
        auto* battle = Create("BattleObject")->AddComponent<BattleUI>();
        engine::GameObject* mapObject = Create("BattleMap");
        // Moved 100 to the right, so that the battle map lies apart from the island around x 0.
        mapObject->transform()->SetPosition({100, 0, 0});
        auto* map = mapObject->AddComponent<BattleMapUI>();
        map->scrollPlane = Create("MapPlane", mapObject->transform())->AddComponent<engine::ScrollPlane>();
        // 24 wide and 80 high. The width decides the zoom expected when the battle map opens.
        map->scrollPlane->SetEdges(-12, 12, -40, 40);
        // Map 1's first islands; after one battle won the second is next.
        map->battleMapID = 1;
        for (float y : {-30.0f, -20.0f, -10.0f}) {
            auto* island = Create("Island", mapObject->transform())->AddComponent<BattleMapIsland>();
            island->transform()->SetLocalPosition({0, y, 0});
            map->islands.emplace_back(island);
        }
        battle->CurrentMapUI = map;
        // Records the modes in the order they are announced, so tests can tell a repeated
        // announcement from none at all.
        ViewManager::OnViewModeChangedEvent.Add(Create("Probe"), [this](Mode m) { events.push_back(m); });
        Step();
    }
    static ViewManager& view() { return *ViewManager::instance; }
    static engine::PinchZoom& pinch() { return *view().Pinch(); }
    static engine::Camera& camera() { return *view().Camera(); }
    static CameraPositionHelper& glide() { return *view().PositionHelper(); }
    static Vec3 At() { return camera().transform()->position(); }
    // MaxBattleID is the next battle to fight, not the last one won: 0 won gives 1, 1 won gives 2.
    void WonBattles(int won) { data().Battle.MaxBattleID = won + 1; }
    static Vec3 TutorialPoint() { return view().TutorialPlane()->transform()->position(); }

    std::vector<Mode> events;
};

TEST_F(ViewManagerTest, RequestsOfTheIslandBeforeTheFirstBattleBecomeTutorialFramings) {
    struct Case {
        const char* name;
        bool newPlayer;
        int won;
        Mode from;
        Mode expected;
    };
    // The outcome depends on the player, the victories and the mode being left. "New, from the
    // island" asks for the mode already set and still ends in scene 1, so the request is converted
    // before it is compared with the current mode.
    const Case cases[] = {
        {"new, from scene 2", true, 0, Mode::mainIslandTutorialScene2, Mode::mainIslandTutorialScene2},
        {"new, from the battle map", true, 0, Mode::battleMapWindow, Mode::mainIslandTutorialScene2},
        {"new, at the start", true, 0, Mode::none, Mode::mainIslandTutorialScene1},
        {"new, from the island", true, 0, Mode::mainIsland, Mode::mainIslandTutorialScene1},
        {"returning", false, 0, Mode::none, Mode::mainIslandTutorialScene2},
        {"after a battle", true, 1, Mode::mainIslandTutorialScene1, Mode::mainIsland},
    };
    for (const Case& c : cases) {
        loader->NewPlayer = c.newPlayer;
        WonBattles(c.won);
        // Written directly, so that the starting mode is in place without being entered or
        // announced.
        view().currentViewMode = c.from;
        view().SetViewMode(Mode::mainIsland, true);
        EXPECT_EQ(view().currentViewMode, c.expected) << c.name;
    }
    // Scene 1 is the far view without input.
    loader->NewPlayer = true;
    WonBattles(0);
    view().currentViewMode = Mode::none;
    view().SetViewMode(Mode::mainIsland, true);
    EXPECT_EQ(camera().orthographicSize, 70.0f);
    EXPECT_FALSE(pinch().fingerActive);
    EXPECT_FALSE(view().Drag()->enabled());
}

TEST_F(ViewManagerTest, TheIslandSettlesAtTwentyThreeWhereItWasLeft) {
    // With one battle won the request for the island stays a request for the island.
    WonBattles(1);
    view().SetViewMode(Mode::mainIsland, true);
    // The camera starts at 20 while the target is already 23; the pinch zoom closes the gap over
    // the following frames.
    EXPECT_EQ(camera().orthographicSize, 20.0f);
    EXPECT_EQ(pinch().zoomTarget, 23.0f);
    EXPECT_EQ(At(), (Vec3{0, 0, -20}));
    EXPECT_EQ(view().Constraint()->plane.get(), view().MainScrollPlane());
    RunFor(2.0);
    EXPECT_NEAR(camera().orthographicSize, 23.0f, 1e-3f);

    // The same mode again does nothing; the developer mode is applied every time.
    events.clear();
    view().SetViewMode(Mode::mainIsland, false);
    EXPECT_TRUE(events.empty());
    view().SetViewMode(Mode::noConstrains, false);
    view().SetViewMode(Mode::noConstrains, false);
    EXPECT_EQ(events, (std::vector<Mode>{Mode::noConstrains, Mode::noConstrains}));
    EXPECT_EQ(view().Constraint()->plane.get(), nullptr);

    // Back from the battle map: the island's place again, always at 23.
    view().SetViewMode(Mode::mainIsland, false);
    camera().transform()->SetPosition({3, 4, -20});
    // At 23 the plane leaves only 3 units of vertical room, so the zoom goes in to 12 to let the
    // camera stay at y 4. It also differs from 23, which shows that the place is remembered and
    // the zoom is not.
    pinch().zoomTarget = 12.0f;
    RunFor(2.0);
    view().SetViewMode(Mode::battleMapWindow, false);
    EXPECT_EQ(view().Constraint()->plane.get(), view().BattleMapScrollPlane());
    // The orthographic size is half the view's height, so a width of 24 on a 1080 by 1920 screen
    // needs 24 * 1920 / 1080 / 2, about 21.33.
    EXPECT_NEAR(pinch().zoomTarget, 24.0f * 1920.0f / 1080.0f * 0.5f, 1e-3f); // as wide as the map
    EXPECT_TRUE(glide().isMoving);                                            // down to the next island
    // One battle is won, so the second island is next. Its local y of -20 is also its world y, as
    // the map object stands at y 0.
    EXPECT_EQ(glide().target.y, -20.0f);
    RunFor(1.0);
    view().SetViewMode(Mode::mainIsland, false);
    // Checked without a frame in between: the place is restored at once, not glided to, even
    // though the battle map had started a glide.
    EXPECT_EQ(At(), (Vec3{3, 4, -20}));
    EXPECT_EQ(pinch().zoomTarget, 23.0f);

    // The zoom setting re-applies the mode at once.
    SaveGameManager::PlayerPrefs::SwitchMaxZoomDisabled(true);
    PlatformHelper::Performance::OnZoomSettingsChangedEvent.Raise();
    EXPECT_EQ(camera().orthographicSize, 20.0f);
    // The bound follows the device's setting, the target does not: with a bound of 16.5 the target
    // is still 23 right after the mode is applied.
    EXPECT_EQ(pinch().upperBound, PlatformHelper::Performance::MaxZoomEnabled() ? 24.0f : 16.5f);
    EXPECT_EQ(pinch().zoomTarget, 23.0f);
}

TEST_F(ViewManagerTest, FocusesGiveBackTheZoomFromBeforeTheFirst) {
    WonBattles(1);
    view().SetViewMode(Mode::mainIsland, true);
    RunFor(2.0);
    view().FocusDockSection(1, 1);
    EXPECT_EQ(pinch().zoomTarget, 12.0f);
    RunFor(1.0);
    // Opened while the dock focus is still active. The zoom to give back must stay 23 and not
    // become the dock's 12, which closing the window proves below.
    view().FocusCarrier(1, 14);
    EXPECT_EQ(pinch().zoomTarget, 14.0f);
    view().FocusedWindowClosed();
    EXPECT_NEAR(pinch().zoomTarget, 23.0f, 1e-3f);
    EXPECT_FALSE(view().isFocused);

    // A focus from the battle map first brings the island back through the footer.
    view().SetViewMode(Mode::battleMapWindow, false);
    view().FocusMonument(1);
    EXPECT_EQ(view().currentViewMode, Mode::mainIsland);
    // Asked of the background, so that the expected target follows the layout of the world.
    const Vec3 monument = view().Objects()->GetWorldBackgroundUI()->GetMonumentPosition(1);
    EXPECT_EQ(glide().target, monument);
    EXPECT_EQ(pinch().zoomTarget, 15.0f);
}

TEST_F(ViewManagerTest, InTheTutorialAClosedFocusGlidesToTheTutorialPoint) {
    // A returning player without a victory lands in scene 2, which the ASSERT confirms before the
    // focus is tried.
    loader->NewPlayer = false;
    view().SetViewMode(Mode::mainIsland, true);
    ASSERT_EQ(view().currentViewMode, Mode::mainIslandTutorialScene2);
    view().FocusExport(12);
    events.clear();
    view().FocusedWindowClosed();
    // Here closing does not give back the earlier zoom: it starts another focus, on the tutorial
    // point at 21, and isFocused therefore stays true.
    EXPECT_EQ(glide().target, TutorialPoint());
    EXPECT_EQ(pinch().zoomTarget, 21.0f);
    EXPECT_TRUE(view().isFocused);
    EXPECT_TRUE(events.empty()); // already in scene 2
    RunFor(3.0);
    // The glide may end a little short of its target, so arrival is measured with a tolerance of
    // 0.3.
    EXPECT_LT(engine::Vec2::Distance(At().xy(), TutorialPoint().xy()), 0.3f);
}

TEST_F(ViewManagerTest, TheFirstDockZoomUsesTheWholeMaximumZoomOut) {
    SaveGameManager::PlayerPrefs::SwitchMaxZoomDisabled(true);
    ASSERT_FALSE(PlatformHelper::Performance::MaxZoomEnabled());
    // Without a victory the dock is shown from 21, which is also the upper bound then; after one
    // it is 16, just under the bound of 16.5.
    const std::pair<int, float> cases[] = {{0, 21.0f}, {1, 16.0f}};
    for (const auto& [won, zoom] : cases) {
        WonBattles(won);
        view().ZoomInAnimation();
        // The bound is raised first, even with the maximum zoom switched off, or a target of 35
        // would lie outside it. About a second later both are lowered for the dock. The second
        // round starts from the first one's bound of 21 and has to raise it again.
        EXPECT_EQ(pinch().upperBound, 35.0f);
        EXPECT_EQ(pinch().zoomTarget, 35.0f);
        RunFor(1.1);
        EXPECT_EQ(pinch().zoomTarget, zoom) << won;
        EXPECT_EQ(pinch().upperBound, won == 0 ? 21.0f : 16.5f);
        EXPECT_EQ(glide().target, view().Objects()->GetWorldBackgroundUI()->GetDockPosition(1));
    }
}

TEST_F(ViewManagerTest, GlidesStopAtTheEdgesOrOnTheirTarget) {
    WonBattles(1);
    view().SetViewMode(Mode::mainIsland, true);
    RunFor(2.0);
    // At zoom 23 the island's plane leaves the view 3 units up or down.
    // Vertically only: it ends 0.3 short of its target, which leaves its
    // stop rules set for the next glide.
    glide().MoveCameraOnY({7, -2, 0});
    RunFor(3.0);
    EXPECT_FALSE(glide().isMoving);
    EXPECT_NEAR(At().y, -2.0f, 0.3f);
    EXPECT_EQ(At().x, 0.0f);
    EXPECT_TRUE(glide().stopMovementWhenYTargetReached);
    // Beyond the bottom edge: it stops on the edge.
    glide().MoveCameraOnY({0, -9, 0});
    RunFor(3.0);
    EXPECT_FALSE(glide().isMoving);
    // With a size of 23 the view's lower border is then at -3 - 23 = -26, the bottom of the plane.
    EXPECT_NEAR(At().y, -3.0f, 1e-3f);

    // Far outside both edges: stops once both are reached, in the plane's corner.
    glide().MoveCameraTo({500, 500, -20});
    RunFor(3.0);
    EXPECT_FALSE(glide().isMoving);
    const engine::ScrollPlane& plane = *view().MainScrollPlane();
    EXPECT_NEAR(At().y + camera().orthographicSize, plane.Top(), 1e-3f);
    // Half the view's width is its size times 1080 / 1920, about 12.9 at size 23.
    EXPECT_NEAR(At().x + camera().orthographicSize * 1080.0f / 1920.0f, plane.Right(), 1e-3f);
}

TEST_F(ViewManagerTest, ObjectsResizeWithTheRelativeZoom) {
    WonBattles(1);
    view().SetViewMode(Mode::mainIsland, true);
    auto* sign = Create("Sign")->AddComponent<ZoomSizeHelper>();
    sign->scaleMin = 1.0f;
    sign->scaleMax = 2.0f;
    sign->transform()->SetLocalScale({-1, 1, 1});
    pinch().lowerBound = 9.0f;
    pinch().upperBound = 24.0f;
    // The level is (39 - 9) / (24 - 9) = 2 and is not capped at 1: the scale becomes 1 + 2 * (2 -
    // 1) = 3, beyond scaleMax. The negative x keeps its sign.
    camera().orthographicSize = 24.0f + 15.0f; // relative zoom 2
    view().ZoomChanged();
    EXPECT_EQ(sign->transform()->localScale(), (Vec3{-3, 3, 3}));
    // Equal bounds: level 0, not a division by zero.
    pinch().upperBound = 9.0f;
    view().ZoomChanged();
    // Level 0 gives scaleMin. The size comes from the level alone and is not multiplied onto the 3
    // from before.
    EXPECT_EQ(sign->transform()->localScale(), (Vec3{-1, 1, 1}));
}

class ViewManagerBootTest : public test::BootedGameTest {};

// Runs on a fully booted game instead of the built-up scene, because the greeting and the move
// after it belong to the start sequence.
TEST_F(ViewManagerBootTest, ANewPlayersClosedGreetingIsFollowedByTheTutorialStartMove) {
    // Booted far away in scene 1; the greeting is closed on arrival.
    ASSERT_TRUE(BootToWorld());
    ViewManager& view = *ViewManager::instance;
    EXPECT_EQ(view.currentViewMode, Mode::mainIslandTutorialScene1);
    RunFor(3.0);
    EXPECT_EQ(view.currentViewMode, Mode::mainIslandTutorialScene2);
    const Vec3 point = view.TutorialPlane()->transform()->position();
    EXPECT_LT(engine::Vec2::Distance(view.Camera()->transform()->position().xy(), point.xy()), 0.3f);
    EXPECT_NEAR(view.Camera()->orthographicSize, 20.5f, 0.05f);
    // Once only.
    view.SetViewMode(Mode::mainIsland, false);
    RunFor(3.0);
    EXPECT_EQ(view.currentViewMode, Mode::mainIslandTutorialScene2);
}

} // namespace
} // namespace vellora
