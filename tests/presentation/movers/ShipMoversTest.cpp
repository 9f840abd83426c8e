/*
 * Steps the ship and drone movers and the ship's facing handler frame by frame, and checks where
 * things end up and when they call back. Moves and waits take a callback that raises one shared
 * counter; the tests step until that counter grows and compare the frames passed with the time
 * asked for, at 64 frames a second. The facing tests first build a ship from child objects and
 * wire them into the handler, then check that one call changes views, wakes, skipper and label
 * together and that cargo commands reach the three piles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/AnimationCurve.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/movers/BasicDroneMovementHandler.h"
#include "presentation/movers/BasicShipMovementHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/movers/ShipOrientationHandler.h"
#include "stations/parts/BoxUI.h"
#include "stations/delivery/DeliveryShipPileUI.h"
#include "stations/delivery/ShipUpgradeHandler.h"
#include "stations/delivery/ShipUpgradeLayerUI.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;
using State = BasicDroneMovementHandler::AnimatorState;

class ShipMoversTest : public test::EngineTest {
protected:
    // The callback keeps a plain pointer to the test object, so it must not be called after the
    // test has ended.
    engine::Action<> Count() {
        return [this] { ++arrivals; };
    }
    // Frames until the next arrival, at most `limit`; -1 without one.
    int FramesToArrive(int limit) {
        // Measured against the count at entry, so arrivals of earlier moves in the same test do
        // not end the wait.
        const int before = arrivals;
        const int64_t start = engine::Time::frameCount();
        if (!StepUntil([&] { return arrivals > before; }, limit)) return -1;
        return static_cast<int>(engine::Time::frameCount() - start);
    }

    // Not reset within a test: an expectation on it is a total over the moves and waits so far.
    int arrivals = 0;
};

TEST_F(ShipMoversTest, AShipCrossesItsLegsInItsTimeAndCallsBackOnce) {
    auto* ship = Create("Ship")->AddComponent<BasicShipMovementHandler>();
    // Legs of 10, 20 and 30 units in 9 s.
    ship->StartMovingTo({{10, 0, 0}, {10, 20, 0}, {-20, 20, 0}}, 9.0f, Count(), false);
    // The speed comes from the length of the whole path, 10 + 20 + 30 = 60 units from the origin,
    // so the legs take 1.5, 3 and 4.5 s.
    EXPECT_FLOAT_EQ(ship->speed, 60.0f / 9.0f);
    EXPECT_TRUE(ship->moving);
    const int frames = FramesToArrive(700);
    // 9 s are 576 frames. Landing up to two frames early is accepted, landing late is not.
    EXPECT_GE(frames, 9 * 64 - 2);
    EXPECT_LE(frames, 9 * 64);
    EXPECT_FALSE(ship->moving);
    EXPECT_LT(Vec3::Distance(ship->transform()->position(), {-20, 20, 0}), 0.02f);
    // A further second at the goal: a mover that called back again while resting there would raise
    // the count to 2.
    RunFor(1.0);
    EXPECT_EQ(arrivals, 1);

    // Along a curve: the same time, slow at first.
    const Vec3 from = ship->transform()->position();
    ship->StartMovingTo(from.x + 8.0f, from.y, 2.0f, engine::AnimationCurve::EaseInOut(0, 0, 1, 1), Count());
    EXPECT_TRUE(ship->useAcceleration);
    RunFor(0.5);
    // A steady pace would have covered a quarter of the 8 units, 2 units, after 0.5 of 2 s. Being
    // behind that shows the curve shapes the position.
    EXPECT_LT(ship->transform()->position().x - from.x, 0.25f * 8.0f);
    // The 0.5 s already run are 32 frames, added so that the whole move is compared with its 128
    // frames.
    const int curved = 32 + FramesToArrive(200);
    EXPECT_GE(curved, 2 * 64 - 4);
    EXPECT_LE(curved, 2 * 64);
    EXPECT_EQ(arrivals, 2);
}

// The callback runs while the first move is ending, so the mover has to finish its own bookkeeping
// before it calls back. Clearing the moving state afterwards would cancel the move the callback
// has just started.
TEST_F(ShipMoversTest, AnArrivalMayStartTheNextMoveWhichBeginsNextFrame) {
    auto* ship = Create("Ship")->AddComponent<BasicShipMovementHandler>();
    ship->StartMovingTo(
        Vec3{2, 0, 0}, 0.0f,
        [&] {
            ++arrivals;
            ship->StartMovingTo(Vec3{2, 3, 0}, 0.0f, Count(), false);
        },
        false);
    Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(ship->moving);
    // The ship is still on the first goal: the nested move takes no step in the frame that started
    // it.
    EXPECT_EQ(ship->transform()->position(), Vec3(2, 0, 0));
    Step();
    EXPECT_EQ(ship->transform()->position(), Vec3(2, 3, 0));
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(ship->moving);
}

TEST_F(ShipMoversTest, TimesThatWouldNeverArriveAndMovesWithNothingToCross) {
    auto* ship = Create("Ship")->AddComponent<BasicShipMovementHandler>();
    // A negative time counts as none: a point a frame.
    ship->StartMovingTo({{1, 0, 0}, {1, 1, 0}}, -3.0f, Count(), false);
    // Two points at a point a frame make two frames; the callback comes with the second point.
    EXPECT_EQ(FramesToArrive(10), 2);
    // Nothing to cross, with or without time: there in the next frame.
    ship->StartMovingTo(std::vector<Vec3>{}, 2.0f, Count(), false);
    // An empty path still calls back, but in the next frame and not inside the call, so a caller
    // sees the same order of events as with a real move.
    EXPECT_EQ(FramesToArrive(10), 1);
    ship->StartMovingTo(Vec3{1, 1, 0}, 0.0f, Count(), false);
    EXPECT_EQ(FramesToArrive(10), 1);
    // A curve that starts on its point: there, not divided by nothing.
    ship->StartMovingTo(Vec3{1, 1, 0}, 1.0f, engine::AnimationCurve::Linear(0, 0, 1, 1), Count());
    // The length to cross is zero here, and progress as covered over total would be 0 / 0. The
    // arrival comes after one frame although a second was asked for.
    EXPECT_EQ(FramesToArrive(10), 1);
    EXPECT_EQ(ship->transform()->position(), Vec3(1, 1, 0));
    // A progress that is not a number would fail comparisons with the end of the move, so a mover
    // waiting for it would not arrive.
    EXPECT_FALSE(std::isnan(ship->movementProgress));
}

TEST_F(ShipMoversTest, PositionsThatAreNotNumbersAreSkipped) {
    auto* ship = Create("Ship")->AddComponent<BasicShipMovementHandler>();
    ship->SetPosition(3.0f, 4.0f);
    EXPECT_EQ(ship->transform()->position(), Vec3(3, 4, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component is enough to refuse the whole position: the valid 1.0 values are not taken
    // over either. Both overloads are tried, which is why the message is counted twice.
    ship->SetPosition(nan, 1.0f);
    ship->SetPosition(Vec3{1.0f, 1.0f, nan});
    EXPECT_EQ(ship->transform()->position(), Vec3(3, 4, 0));
    EXPECT_EQ(logs().Count("[BasicShipMovementHandler]: Trying to set NaN position. Position Skipped."), 2);

    // A move is not stopped by a position set meanwhile.
    ship->StartMovingTo(Vec3{3, 5, 0}, 1.0f, Count(), false);
    Step(10);
    ship->SetPosition(Vec3{3, 4, 0});
    // The move covers 1 unit in 1 s. After 10 frames the ship is put back on its start, so it
    // needs about 64 frames again and not the 54 that were left. The mover goes on from the
    // current position, not from a clock.
    EXPECT_GT(FramesToArrive(100), 60);

    auto* drone = Create("Drone")->AddComponent<BasicDroneMovementHandler>();
    drone->SetPosition(Vec3{nan, 0, 0});
    EXPECT_EQ(logs().Count("[BasicDroneMovementHandler]: Trying to set NaN position. Position Skipped."), 1);
}

// The wait is timed only for a ship that is active in the hierarchy. A hidden one must still call
// back, or whatever is chained to the wait would stall.
TEST_F(ShipMoversTest, AShipWaitsUnlessItIsHidden) {
    GameObject* go = Create("Ship");
    auto* ship = go->AddComponent<BasicShipMovementHandler>();
    ship->StartWaiting(1.0f, Count());
    RunFor(0.98);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.05);
    EXPECT_EQ(arrivals, 1);

    // Hidden (here by its parent), it calls back at once.
    GameObject* parent = Create("Dock");
    go->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    ship->StartWaiting(5.0f, Count());
    // No frame is stepped between the call and this check, so the callback ran inside
    // StartWaiting. A caller must be ready for that.
    EXPECT_EQ(arrivals, 2);
    ship->StartWaiting(5.0f, nullptr); // nothing to call: nothing happens
    parent->SetActive(true);
    // Longer than the 5 s asked for, so a wait left pending by either call would show up as a
    // third arrival.
    RunFor(6.0);
    EXPECT_EQ(arrivals, 2);
}

// The drone spends the first 0.25 s at rest, then flies for the time asked less 0.5 s, and arrives
// with the end of the flight. For 2.5 s that is 0.25 + 2 = 2.25 s, or 144 frames.
TEST_F(ShipMoversTest, ADroneRestsFliesAndIdlesBeforeItArrives) {
    GameObject* go = Create("Drone");
    auto* animator = go->AddComponent<engine::Animator>();
    auto* drone = go->AddComponent<BasicDroneMovementHandler>();
    // 8 units in 2.5 s: 4 units a second over 2 s of flight.
    drone->StartMovingTo(Vec3{8, 0, 0}, 2.5f, Count(), false);
    EXPECT_FLOAT_EQ(drone->speed, 4.0f);
    // The flight animation is chosen inside StartMovingTo, before the drone has left its place.
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(State::right));
    RunFor(0.25);
    EXPECT_EQ(go->transform()->position(), Vec3::zero());
    EXPECT_TRUE(drone->moving);
    Step();
    EXPECT_GT(go->transform()->position().x, 0.0f);
    // Brings the total to 127 frames: 0.25 s, one step, then 1.75 s less two frames. The next step
    // is frame 128, at 2 s, where the animation turns to idle while the drone still has 0.25 s to
    // fly.
    RunFor(2.0 - 0.25 - 2.0 / 64.0);
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(State::right));
    Step();
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(State::idle));
    EXPECT_EQ(arrivals, 0);
    // 0.25 s later it is there.
    const int frames = FramesToArrive(32);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);

    // Straight up (the same x) and to the left both play the left flight.
    drone->StartMovingTo(Vec3{8, 5, 0}, 1.0f, Count(), false);
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(State::left));
    // 0.25 s of rest and 1.0 - 0.5 = 0.5 s of flight are 0.75 s, or 48 frames.
    EXPECT_EQ(FramesToArrive(64), 64 * 3 / 4);
    drone->StartMovingTo(Vec3{2, 5, 0}, 1.0f, Count(), false);
    EXPECT_EQ(animator->GetInteger("direction"), static_cast<int>(State::left));
    // Too short a time is raised to 0.5 s: it rests, then is there.
    RunFor(0.1);
    // The drone is still in the rest of the move to x 2 when this one replaces it. With 0.5 s as
    // the least time nothing is left for the flight, so 16 frames of rest and at most one more
    // bring it to the goal.
    drone->StartMovingTo(Vec3{0, 0, 0}, 0.1f, Count(), false);
    EXPECT_LE(FramesToArrive(40), 17);
    EXPECT_EQ(go->transform()->position(), Vec3::zero());
}

TEST_F(ShipMoversTest, ADroneWaitsWithoutLookingAtItsObject) {
    auto* drone = Create("Drone")->AddComponent<BasicDroneMovementHandler>();
    drone->StartWaiting(0.5f, Count());
    // A wait without a callback neither cancels the one before it nor fails when it runs out: the
    // count still reaches exactly 1.
    drone->StartWaiting(0.5f, nullptr);
    RunFor(0.52);
    EXPECT_EQ(arrivals, 1);
}

// A ship with three views, their piles, wakes, look levels and deck points,
// and a skipper with a label that must stay readable.
class ShipOrientationTest : public ShipMoversTest {
protected:
    void SetUp() override {
        ShipMoversTest::SetUp();
        ship = Create("Ship");
        handler = ship->AddComponent<ShipOrientationHandler>();
        panel = Create("ShipPanel", ship->transform());
        handler->shipPanel = panel;
        // The trail panel hangs beside the ship panel and not under it, so the handler has to
        // mirror it separately.
        handler->trailPanel = Create("TrailPanel", ship->transform());
        // Three different offsets, so a skipper placed on the deck point of the wrong view is
        // noticed.
        const float deckX[3] = {0.5f, -0.3f, 0.2f};
        for (int i = 0; i < 3; ++i) {
            GameObject* view = Create("View" + std::to_string(i), panel->transform());
            views[i] = view;
            piles[i] = view->AddComponent<DeliveryShipPileUI>();
            decks[i] = Create("Deck", view->transform());
            decks[i]->transform()->SetLocalPosition({deckX[i], 0.4f, 0});
            GameObject* wake = Create("Wake", view->transform());
            particles[i] = wake->AddComponent<engine::ParticleSystem>();
            // Emission must not start by itself, or a playing wake would say nothing about the
            // handler. The spray below is held back for the same reason.
            particles[i]->playOnAwake = false;
            trails[i] = wake->AddComponent<engine::TrailRenderer>();
            upgrades[i] = view->AddComponent<ShipUpgradeHandler>();
            GameObject* look = Create("Look0", view->transform());
            layers[i] = look->AddComponent<ShipUpgradeLayerUI>();
            auto* spray = look->AddComponent<engine::ParticleSystem>();
            spray->playOnAwake = false;
            layers[i]->particles.emplace_back(spray);
            upgrades[i]->upgradeLayers = {layers[i]};
        }
        handler->viewMain = views[0];
        handler->viewIso1 = views[1];
        handler->viewIso2 = views[2];
        handler->pileMain = piles[0];
        handler->pileIso1 = piles[1];
        handler->pileIso2 = piles[2];
        handler->charPosMain = decks[0];
        handler->charPosIso1 = decks[1];
        handler->charPosIso2 = decks[2];
        handler->particlesMain = particles[0];
        handler->particlesIso1 = particles[1];
        handler->particlesIso2 = particles[2];
        handler->trailMain = trails[0];
        handler->trailIso1 = trails[1];
        handler->trailIso2 = trails[2];
        handler->visualUpgradeMain = upgrades[0];
        handler->visualUpgradeIso1 = upgrades[1];
        handler->visualUpgradeIso2 = upgrades[2];

        // The skipper hangs under the panel and not under a view: it is mirrored with the ship but
        // stays shown when the views are switched.
        GameObject* skipper = Create("Skipper", panel->transform());
        auto* character = skipper->AddComponent<CharacterHandler>();
        character->movement = skipper->AddComponent<CharacterMovementHandler>();
        label = Create("Label", skipper->transform());
        character->movement->notFlippingPanels = {label};
        handler->character = skipper;
        // Away from the origin, world and local positions differ, so mixing them up cannot pass
        // unnoticed.
        ship->transform()->SetPosition({10, 20, 0});
        Step();
    }

    GameObject* ship = nullptr;
    GameObject* panel = nullptr;
    GameObject* label = nullptr;
    ShipOrientationHandler* handler = nullptr;
    GameObject* views[3] = {};
    DeliveryShipPileUI* piles[3] = {};
    GameObject* decks[3] = {};
    engine::ParticleSystem* particles[3] = {};
    engine::TrailRenderer* trails[3] = {};
    ShipUpgradeHandler* upgrades[3] = {};
    ShipUpgradeLayerUI* layers[3] = {};
};

TEST_F(ShipOrientationTest, SixFacingsFromThreeViews) {
    struct Case {
        Orientation facing;
        float mirror;
        // Index into views, decks, particles, trails and layers alike; SetUp fills them in the
        // same order.
        int view; // 0 side, 1 bottom diagonal, 2 top diagonal
        float skipper;
    };
    // The side and top views are mirrored to face left, but the bottom view is mirrored to face
    // right: BL is the plain one and BR has the -1.
    for (const Case& c :
         {Case{Orientation::R, 1, 0, 1}, Case{Orientation::TR, 1, 2, 1}, Case{Orientation::TL, -1, 2, -1},
          Case{Orientation::L, -1, 0, -1}, Case{Orientation::BL, 1, 1, 1}, Case{Orientation::BR, -1, 1, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        handler->SetOrientation(c.facing);
        EXPECT_EQ(handler->currentOrientation, c.facing);
        EXPECT_EQ(panel->transform()->localScale(), Vec3(c.mirror, 1, 1));
        EXPECT_EQ(handler->trailPanel->transform()->localScale(), Vec3(c.mirror, 1, 1));
        for (int i = 0; i < 3; ++i) {
            const bool shown = i == c.view;
            EXPECT_EQ(views[i]->activeSelf(), shown) << i;
            EXPECT_EQ(particles[i]->isPlaying(), shown) << i;
            EXPECT_EQ(trails[i]->enabled(), shown) << i;
            EXPECT_EQ(layers[i]->trailPlaying(), shown) << i;
        }
        // Compared in world space, with the mirroring included. Facing L, the deck point at 0.5
        // lies at x 10 - 0.5 = 9.5.
        EXPECT_EQ(handler->character->transform()->position(), decks[c.view]->transform()->position());
        // The label takes the sign of the panel, so that -1 under a panel of -1 multiplies to 1
        // and the text is not drawn backwards.
        EXPECT_EQ(label->transform()->localScale().x, c.skipper);
    }
    // Nothing for none.
    handler->SetOrientation(Orientation::none);
    EXPECT_EQ(handler->currentOrientation, Orientation::BR);
}

// A repeated facing returns before it touches anything. The test upsets the skipper and a view by
// hand and expects both to stay that way, so repeating a facing cannot be used to refresh the
// ship.
TEST_F(ShipOrientationTest, TheSameFacingAgainMovesNothing) {
    handler->SetOrientation(Orientation::L);
    handler->character->transform()->SetPosition({0, 0, 0});
    views[1]->SetActive(true);
    handler->SetOrientation(Orientation::L);
    EXPECT_EQ(handler->character->transform()->position(), Vec3::zero());
    EXPECT_TRUE(views[1]->activeSelf());
}

// A climb or descent of up to 0.5 units counts as level, with the limit itself included: from y 20
// to 20.5 is R, to 20.51 is TR. The side comes from x alone.
TEST_F(ShipOrientationTest, ATripFacesByItsSideAndClimb) {
    struct Case {
        Vec3 to;
        Orientation facing;
    };
    const Vec3 from{10, 20, 0};
    for (const Case& c :
         {Case{{15, 20.5f, 0}, Orientation::R}, Case{{15, 19.5f, 0}, Orientation::R},
          Case{{15, 20.51f, 0}, Orientation::TR}, Case{{15, 19.49f, 0}, Orientation::BR},
          Case{{5, 20.5f, 0}, Orientation::L}, Case{{5, 20.51f, 0}, Orientation::TL},
          Case{{5, 19.49f, 0}, Orientation::BL},
          // The same x counts as the left side.
          Case{{10, 25, 0}, Orientation::TL}, Case{{10, 20, 0}, Orientation::L}, Case{{10, 15, 0}, Orientation::BL}}) {
        handler->SetOrientation(from, c.to);
        EXPECT_EQ(handler->currentOrientation, c.facing) << c.to.x << " " << c.to.y;
    }
}

TEST_F(ShipOrientationTest, CargoCommandsReachAllThreePiles) {
    std::vector<BoxUI*> boxes;
    for (DeliveryShipPileUI* pile : piles) {
        GameObject* go = Create("Box", pile->transform());
        go->AddComponent<engine::SpriteRenderer>();
        boxes.push_back(go->AddComponent<BoxUI>());
        // One box per pile, in the list for large cargo, so three lit boxes mean that each pile
        // took the command.
        pile->boxes_large = {boxes.back()};
    }
    auto lit = [&] {
        int n = 0;
        for (const BoxUI* box : boxes) n += box->active ? 1 : 0;
        return n;
    };
    handler->SetPile(DeliveryShipPileUI::Size::large);
    // Size none is ignored and the piles keep large; the fill and empty commands below rely on
    // that size.
    handler->SetPile(DeliveryShipPileUI::Size::none);
    for (DeliveryShipPileUI* pile : piles) EXPECT_EQ(pile->currentSize, DeliveryShipPileUI::Size::large);
    handler->MaxPileInstant();
    EXPECT_EQ(lit(), 3);
    handler->EmptyPileAnimated(2.0f);
    // 3 s for an animation of 2 s leave room for the last box to change.
    Step(64 * 3);
    EXPECT_EQ(lit(), 0);
    handler->MaxPileAnimated(1.0f);
    Step(64 * 2);
    EXPECT_EQ(lit(), 3);
    handler->EmptyPileInstant(true);
    EXPECT_EQ(lit(), 0);

    const engine::Sprite* front = engine::Sprite::Get("box_banana_front", engine::SpriteArt::Style::GoodsBox);
    const engine::Sprite* iso = engine::Sprite::Get("box_banana_iso", engine::SpriteArt::Style::GoodsBox);
    handler->SetPileBoxSprites(front, iso);
    // The front sprite goes to the pile of the side view, the other one to both diagonal views.
    EXPECT_EQ(boxes[0]->GetComponent<engine::SpriteRenderer>()->sprite, front);
    EXPECT_EQ(boxes[1]->GetComponent<engine::SpriteRenderer>()->sprite, iso);
    EXPECT_EQ(boxes[2]->GetComponent<engine::SpriteRenderer>()->sprite, iso);
}

TEST_F(ShipOrientationTest, MissingPartsAreSkipped) {
    // A wake runs only with both its parts.
    handler->trailIso2 = nullptr;
    handler->TrailIso2SetActive(true);
    EXPECT_FALSE(particles[2]->isPlaying());
    handler->TrailMainSetActive(true);
    EXPECT_TRUE(particles[0]->isPlaying());
    EXPECT_TRUE(trails[0]->enabled());
    handler->TrailMainSetActive(false);
    EXPECT_FALSE(particles[0]->isPlaying());
    EXPECT_FALSE(trails[0]->enabled());

    // A handler with nothing wired still records its facing, and the cargo commands pass over the
    // absent piles.
    auto* bare = Create("Bare")->AddComponent<ShipOrientationHandler>();
    bare->SetOrientation(Orientation::TL);
    bare->MaxPileAnimated(1.0f);
    bare->SetPileBoxSprites(nullptr, nullptr);
    EXPECT_EQ(bare->currentOrientation, Orientation::TL);
}

} // namespace
} // namespace vellora
