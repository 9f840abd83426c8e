/*
 * Checks the world background: the places it hands out for presents, docks, drones and paths, the
 * companion sequences it lends, and the fog over locked docks. The lookup tests fill a bare view
 * by hand and compare results and log messages. The fog tests set the player's progress first,
 * build world 1 from its template, and then drive the fog with quest events and taps through
 * Locked, Unlockable and Unlocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "core/GameData.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ScrollPlane.h"
#include "engine/scene/GameObject.h"
#include "presentation/world/FogGroupHelper.h"
#include "presentation/world/FogPrefabUI.h"
#include "presentation/world/WorldBackgroundPathUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "progression/quests/QuestManager.h"
#include "stations/parts/LockedPanelUI.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;
using Location = SpawningPresentCatalog::LocationType;
using State = FogGroupHelper::LockedState;
using Sign = LockedPanelUI::State;

class WorldBackgroundUITest : public test::HudTest {
protected:
    // Neither built from a template nor initialised, so its lists are empty until a test fills
    // them.
    WorldBackgroundUI* Bare() {
        GameObject* root = Create("Background");
        return root->AddComponent<WorldBackgroundUI>();
    }
    // The root stays at the origin, so the local position given here is also the world position.
    GameObject* Marker(WorldBackgroundUI* view, Vec3 at) {
        GameObject* go = GameObject::Create("Marker", view->transform());
        go->transform()->SetLocalPosition(at);
        return go;
    }
    // World 1 as its template builds it, after a player who won a battle.
    WorldBackgroundUI* World1(int stars, int battleID = 2) {
        // Progress has to be in place before the build and Init, because the fogs are expected in
        // the matching state right after them.
        data().Battle.MaxBattleID = battleID;
        GameData::SetProgressStars(stars);
        GameObject* root = Create("World_1_Background");
        WorldBackgroundPrefabs::Build(*root, 1);
        auto* view = root->GetComponent<WorldBackgroundUI>();
        view->Init();
        return view;
    }
    static bool CloudsShown(const FogGroupHelper* fog) {
        bool any = false;
        // Looks at the cloud's own switch, so a cloud counts as shown even under a hidden parent.
        for (const auto& cloud : fog->fog_animators) any = any || cloud->gameObject()->activeSelf();
        return any;
    }
    static bool TapOn(const FogGroupHelper* fog) { return !fog->GetComponent<ButtonHandler>()->notActive; }
};

TEST_F(WorldBackgroundUITest, PresentPlacesAndTheirShares) {
    WorldBackgroundUI* view = Bare();
    // No places of either kind: no shares, the fallback point.
    EXPECT_EQ(view->GetRandomPresentRelativeDistribution(Location::Water), 0.0f);
    EXPECT_EQ(view->GetRandomSpawningPresentLocation(Location::Water), (Vec3{1, 1, 1}));
    view->spawningPresentLandLocations.emplace_back(Marker(view, {4, 5, 0}));
    // With places of one kind and none of the other the share is 0, not 1: shares exist once both
    // lists have entries.
    EXPECT_EQ(view->GetRandomPresentRelativeDistribution(Location::Land), 0.0f);
    // A kind without places gives the fallback point and does not borrow from the other list.
    EXPECT_EQ(view->GetRandomSpawningPresentLocation(Location::Water), (Vec3{1, 1, 1}));
    EXPECT_EQ(view->GetRandomSpawningPresentLocation(Location::Land), (Vec3{4, 5, 0}));
    for (float x : {-1.0f, -2.0f, -3.0f}) view->spawningPresentWaterLocations.emplace_back(Marker(view, {x, -9, 0}));
    // Three water places of four in all give 3 / 4, and the one on land gives 1 / 4.
    EXPECT_EQ(view->GetRandomPresentRelativeDistribution(Location::Water), 0.75f);
    EXPECT_EQ(view->GetRandomPresentRelativeDistribution(Location::Land), 0.25f);
    // The pick is random, so the test looks at y, which the three markers share.
    EXPECT_EQ(view->GetRandomSpawningPresentLocation(Location::Water).y, -9.0f);
    view->ShowPresents(false);
    EXPECT_FALSE(view->spawningPresentWaterLocations[0]->activeSelf());
}

TEST_F(WorldBackgroundUITest, SequencesAreLentFromTheEndAndComeBackAfterFiveSeconds) {
    WorldBackgroundUI* view = Bare();
    view->Init();
    EXPECT_EQ(logs().Count("Animation Sequences for world 1 not configured! \nCompanions won't be able to appear "
                           "randomly.",
                           engine::LogLevel::Warning),
              1);
    EXPECT_EQ(view->GetRandomAnimaionSequence(), nullptr);

    auto* first = Create("Walk1")->AddComponent<CompanionAnimationSequenceUI>();
    auto* second = Create("Walk2")->AddComponent<CompanionAnimationSequenceUI>();
    view->animationSequences = {first, second};
    view->Init();
    // Taken from the back of the list. A lent sequence is not handed out again until it is
    // returned, so the third request gets null.
    EXPECT_EQ(view->GetRandomAnimaionSequence(), second);
    EXPECT_EQ(view->GetRandomAnimaionSequence(), first);
    EXPECT_EQ(view->GetRandomAnimaionSequence(), nullptr);
    view->ReturnAnimationSequence(first);
    // 5 s are 320 frames. At 318 the returned sequence is still held back, two frames later it can
    // be lent again.
    Step(64 * 5 - 2);
    EXPECT_EQ(view->GetRandomAnimaionSequence(), nullptr);
    Step(2);
    EXPECT_EQ(view->GetRandomAnimaionSequence(), first);
}

// Callers count docks and monuments from 1, the lists from 0. A bad ordinal gives a zero position
// or null and an error, and the message prints the list index: ordinal 0 reads as dock -1, ordinal
// 2 as dock 1.
TEST_F(WorldBackgroundUITest, AnchorsLogTheirErrorsAndRefuseOrdinalsOutsideTheirLists) {
    WorldBackgroundUI* view = Bare();
    auto* plane = Create("Plane")->AddComponent<engine::ScrollPlane>();
    // The computed drone points below are offsets from these edges: left -16, right 16 and top 25.
    plane->SetEdges(-16, 16, -26, 25);
    view->scrollPlane = plane;
    view->dockPositions.emplace_back(Marker(view, {3, 4, 0}));
    view->droneStartPositions.emplace_back(Marker(view, {-30, 30, 0}));

    EXPECT_EQ(view->GetDockPosition(1), (Vec3{3, 4, 0}));
    // The lists hold ordinal 1 first: 0, negatives and ordinals past the end have no element.
    for (int ord : {0, -1, 2}) {
        SCOPED_TRACE(ord);
        EXPECT_EQ(view->GetDockPosition(ord), Vec3{});
        EXPECT_EQ(view->GetWalkingPaths(ord), nullptr);
    }
    EXPECT_EQ(logs().Count("Dock Position not defined in Background Object in World 1 and dock -1",
                           engine::LogLevel::Error),
              1);
    EXPECT_EQ(logs().Count("Dock Position not defined in Background Object in World 1 and dock 1"), 1);
    // These getters share one signature, so a table of member pointers covers them with one loop.
    const struct {
        Vec3 (WorldBackgroundUI::*get)(int) const;
        const char* text;
    } anchors[] = {
        {&WorldBackgroundUI::GetFactoryPosition,
         "Factory Position not defined in Background Object in World 1 and dock 1"},
        {&WorldBackgroundUI::GetCarrierPosition,
         "Carrier Position not defined in Background Object in World 1 and dock 1"},
        {&WorldBackgroundUI::GetMonumentPosition,
         "Monument Position not defined in Background Object in World 1 and monumentOrd 1"},
    };
    for (const auto& a : anchors) {
        EXPECT_EQ((view->*a.get)(2), Vec3{});
        EXPECT_EQ(logs().Count(a.text, engine::LogLevel::Error), 1) << a.text;
    }
    EXPECT_EQ(view->GetExportPosition(), Vec3{});
    EXPECT_EQ(logs().Count("Export Position not defined in Background Object in World 1", engine::LogLevel::Error), 1);
    view->GetExportOrderPosition();
    EXPECT_EQ(logs().Count("Export Order Position not defined in Background Object in World 1"), 1);

    // Dock 1 has its drone start; dock 2 gets the computed points.
    EXPECT_EQ(view->GetExportOrderDroneStartPosition(1), (Vec3{-30, 30, 0}));
    // Measured from the left and top edges: x -16 - 6 = -22 and y 25 - 17 = 8. The end point lies
    // beyond the right edge, at (18, 12).
    EXPECT_EQ(view->GetExportOrderDroneStartPosition(2), (Vec3{-16 - 6, 25 - 17, 0}));
    EXPECT_EQ(view->GetExportOrderDroneEndPosition(2), (Vec3{16 + 2, 25 - 13, 0}));
    // One warning from the start point and one from the end point. It is no error, since a usable
    // point is returned.
    EXPECT_EQ(logs().Count("Export Order Drone Position not defined in Background Object in World 1 and dock 1",
                           engine::LogLevel::Warning),
              2);
    // Ordinal 0 has its own end point, (14, 8), inside the right edge and lower than that of dock
    // 2.
    EXPECT_EQ(view->GetExportOrderDroneEndPosition(0), (Vec3{16 - 2, 25 - 17, 0}));
}

TEST_F(WorldBackgroundUITest, PathsComeInStoredOrReversedOrder) {
    GameObject* root = Create("Paths");
    auto* paths = root->AddComponent<WorldBackgroundPathUI>();
    for (float y : {1.0f, 2.0f, 3.0f}) {
        GameObject* point = GameObject::Create("Point", root->transform());
        point->transform()->SetLocalPosition({0, y, 0});
        paths->pathProducer_12.emplace_back(point);
    }
    EXPECT_EQ(paths->GetPathProducerStation(12, false), (std::vector<Vec3>{{0, 1, 0}, {0, 2, 0}, {0, 3, 0}}));
    EXPECT_EQ(paths->GetPathProducerStation(12, true), (std::vector<Vec3>{{0, 3, 0}, {0, 2, 0}, {0, 1, 0}}));
    // The slots run from 1 to 12; a number on either side gives an empty path.
    for (int slot : {0, 13}) EXPECT_TRUE(paths->GetPathProducerStation(slot, false).empty());
    // Reversing a path without points must give an empty list as well.
    EXPECT_TRUE(paths->GetFactoryPath(true).empty());
    paths->MakeVisible(false);
    EXPECT_FALSE(paths->pathProducer_12[0]->activeSelf());
}

TEST_F(WorldBackgroundUITest, AFogOpensWithItsSignOnceTheStarsSuffice) {
    // Two stars are one short of the three that the second dock needs.
    WorldBackgroundUI* view = World1(2);
    ASSERT_EQ(view->dockFogs.size(), 2u);
    FogGroupHelper* open = view->dockFogs[0].get();
    FogGroupHelper* fog = view->dockFogs[1].get();
    // Dock 1 is open at the build: no clouds, no unlock to play.
    EXPECT_EQ(open->currentLockedState, State::Unlocked);
    EXPECT_FALSE(CloudsShown(open));
    EXPECT_FALSE(TapOn(open));

    EXPECT_EQ(fog->currentLockedState, State::Locked);
    EXPECT_EQ(fog->starsNeededForUnlock, 3);
    EXPECT_EQ(fog->lockedPanel->currentState, Sign::locked);
    EXPECT_TRUE(CloudsShown(fog));
    EXPECT_TRUE(TapOn(fog));
    // A tap tells the stars needed.
    fog->OnCloudClick();
    EXPECT_EQ(PopUpInfoBarManager::instance->starAmountText->text, "3");
    EXPECT_EQ(fog->currentLockedState, State::Locked);

    // A quest collected with the stars reached: the sign waits for its tap.
    GameData::SetProgressStars(3);
    // The quest event makes the fog compare the stars again, and the new state is there without a
    // frame in between.
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_EQ(fog->currentLockedState, State::Unlockable);
    EXPECT_EQ(fog->lockedPanel->currentState, Sign::unlockable);
    EXPECT_TRUE(CloudsShown(fog));
    EXPECT_EQ(open->currentLockedState, State::Unlocked);

    fog->OnCloudClick();
    // A tap on an unlockable fog starts the opening but does not finish it: the state changes
    // between frame 60 and frame 68, about a second after the tap.
    Step(60);
    EXPECT_EQ(fog->currentLockedState, State::Unlockable);
    Step(8);
    EXPECT_EQ(fog->currentLockedState, State::Unlocked);
    EXPECT_FALSE(TapOn(fog));
    // The clouds fade on and switch themselves off.
    Step(64);
    EXPECT_FALSE(CloudsShown(fog));
}

// The first quest event makes the fog unlockable, the second one opens it at once, without the
// delay of about a second that follows a tap. A player who ignores the sign therefore still gets
// the dock.
TEST_F(WorldBackgroundUITest, AnUnlockableFogOpensAtTheNextQuestWithoutATap) {
    WorldBackgroundUI* view = World1(2);
    FogGroupHelper* fog = view->dockFogs[1].get();
    GameData::SetProgressStars(3);
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_EQ(fog->currentLockedState, State::Unlockable);
    QuestManager::OnQuestRemovedEvent.Raise();
    EXPECT_EQ(fog->currentLockedState, State::Unlocked);
    Step(128);
    EXPECT_FALSE(CloudsShown(fog));
}

// With a battle ID of 1 the fog is locked as before, but its sign is in state none and its button
// is inactive, so no star count can be asked for yet.
TEST_F(WorldBackgroundUITest, BeforeTheFirstBattleALockedFogHasNoSignAndTakesNoTap) {
    WorldBackgroundUI* view = World1(0, 1);
    FogGroupHelper* fog = view->dockFogs[1].get();
    EXPECT_EQ(fog->currentLockedState, State::Locked);
    EXPECT_EQ(fog->lockedPanel->currentState, Sign::none);
    EXPECT_FALSE(TapOn(fog));
    EXPECT_TRUE(CloudsShown(fog));
}

} // namespace
} // namespace vellora
