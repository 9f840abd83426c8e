/*
 * Walks a bare character along routes and checks its position, speed, facing, animator flags and
 * the number of arrivals. The fixture wires an animator, a rig and a movement handler by hand and
 * steps one frame, so each test begins with a started handler. Tests order a walk or a wait, pass
 * an action that counts arrivals, and step frames of 1/64 s. Nothing moves inside the ordering
 * call itself: effects are read after at least one step, and most timing checks are therefore
 * counts of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/movers/CharacterMovementHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::Vec3;
using Dir = PellickExtensions::Direction_h;
using Anim = CharacterMovementHandler::MovementAnimation;

class CharacterMovementHandlerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = Create("Walker");
        // A scale other than 1 shows that turning changes only the sign: a mirrored walker must
        // read -0.8, not -1.
        go->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        animator = go->AddComponent<engine::Animator>();
        auto* rig = go->AddComponent<CharacterRig>();
        rig->animator = animator;
        movement = go->AddComponent<CharacterMovementHandler>();
        movement->character = rig;
        label = Create("Amount", go->transform());
        movement->notFlippingPanels = {label};
        Step(); // started
    }

    engine::Action<> Count() {
        return [this] { ++arrivals; };
    }
    Vec3 Position() const { return go->transform()->position(); }
    float ScaleX() const { return go->transform()->localScale().x; }
    // The label is a child of the walker, so its own -1 under the walker's -0.8 gives a positive
    // 0.8 on screen and the text is not mirrored.
    float LabelX() const { return label->transform()->localScale().x; }
    // Frames until the next arrival, at most `limit`.
    int FramesToArrive(int limit) {
        // Comparing with the count at entry lets a test call this after earlier arrivals. The
        // result is -1 when the limit runs out, which fails the lower bounds checked by the
        // callers that use it.
        const int before = arrivals;
        const int64_t start = engine::Time::frameCount();
        if (!StepUntil([&] { return arrivals > before; }, limit)) return -1;
        return static_cast<int>(engine::Time::frameCount() - start);
    }

    GameObject* go = nullptr;
    GameObject* label = nullptr;
    engine::Animator* animator = nullptr;
    CharacterMovementHandler* movement = nullptr;
    int arrivals = 0;
};

TEST_F(CharacterMovementHandlerTest, ARouteTakesItsTimeWhateverItsLength) {
    // 3 + 4 + 3 = 10 units in 4 s.
    const std::vector<Vec3> route{{3, 0, 0}, {3, 4, 0}, {6, 4, 0}};
    movement->StartMovingTo(route, 4.0f, Count(), Dir::none, Anim::walking);
    EXPECT_FLOAT_EQ(movement->speed, 2.5f);
    EXPECT_EQ(Position(), Vec3::zero()) << "the walk begins with the next frame";

    Step();
    // The speed is the whole length over the time, 10 / 4 = 2.5, and one frame lasts 1/64 s, so
    // the first step covers about 0.039.
    EXPECT_NEAR(Position().x, 2.5f / 64.0f, 1e-5f);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_FALSE(animator->GetBool("Run"));
    // Each point counts as reached 0.02 early: about 4 s.
    const int frames = 1 + FramesToArrive(300);
    // Three points, each reached up to 0.02 early, save at most 0.06 units. At 2.5 units a second
    // that is about 1.5 frames of the 256, hence a slack of two. The 1 added above is the frame
    // already stepped.
    EXPECT_GE(frames, 4 * 64 - 2);
    EXPECT_LE(frames, 4 * 64);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Vec3::Distance(Position(), route.back()), 0.02f);
    EXPECT_TRUE(animator->GetBool("Walk")) << "on in the frame it moved";
    Step();
    EXPECT_FALSE(animator->GetBool("Walk")) << "off in the first frame after arrival";
    RunFor(1.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(movement->running);
    // Standing, it keeps both off, even after someone else turned one on.
    animator->SetBool("Run", true);
    Step();
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(CharacterMovementHandlerTest, NoTimeReachesOnePointAFrame) {
    movement->StartMovingTo({{1, 0, 0}, {1, 5, 0}, {-2, 5, 0}}, 0.0f, Count(), Dir::none, Anim::running);
    Step();
    EXPECT_EQ(Position(), Vec3(1, 0, 0));
    EXPECT_TRUE(animator->GetBool("Run"));
    Step();
    EXPECT_EQ(Position(), Vec3(1, 5, 0));
    // Two points are behind it and the action has still not run: it belongs to the end of the
    // route, not to each point.
    EXPECT_EQ(arrivals, 0);
    Step();
    EXPECT_EQ(Position(), Vec3(-2, 5, 0));
    EXPECT_EQ(arrivals, 1);

    // Standing on its only point with no time: there at once, never nowhere.
    movement->StartMovingTo(Position(), 0.0f, Count(), Dir::none, Anim::running);
    // Zero length over zero time would be 0 / 0, and a NaN that got into the position would stay
    // there through every later step.
    Step();
    EXPECT_EQ(Position(), Vec3(-2, 5, 0));
    EXPECT_EQ(arrivals, 2);
    // Within 0.02 of it, with time to spare: the first frame.
    movement->StartMovingTo(Position() + Vec3{0.015f, 0, 0}, 3.0f, Count(), Dir::none, Anim::running);
    Step();
    EXPECT_EQ(arrivals, 3);
    EXPECT_FALSE(std::isnan(Position().x));
}

TEST_F(CharacterMovementHandlerTest, FacesItsWayAndTakesItsFinalFacing) {
    // Walking left: mirrored, the label counter-mirrored.
    movement->StartMovingTo(Vec3{-1, 0, 0}, 0.5f, Count(), Dir::none, Anim::walking);
    Step();
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(LabelX(), -1.0f);
    FramesToArrive(64);
    // none keeps the last step's facing.
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);

    // Walking right, then told to face left on arrival.
    movement->StartMovingTo(Vec3{1, 0, 0}, 0.5f, Count(), Dir::left, Anim::walking);
    Step();
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(LabelX(), 1.0f);
    FramesToArrive(64);
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    EXPECT_FLOAT_EQ(LabelX(), -1.0f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.8f);

    // Straight up counts as right.
    movement->StartMovingTo(Vec3{1, 3, 0}, 0.5f, Count(), Dir::none, Anim::walking);
    Step();
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);

    // Turn acts at once, without a frame in between, and takes the label along.
    movement->Turn(Dir::left);
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    movement->Turn(Dir::none);
    movement->Turn(0); // would squash the character to nothing
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    // Only the sign of a number counts: 7 gives 0.8, not 5.6.
    movement->Turn(7);
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(LabelX(), 1.0f);
    // Flipping the panels alone leaves the character's own facing as it is.
    movement->FlipPanels(-1);
    EXPECT_FLOAT_EQ(LabelX(), -1.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 0.8f);
}

TEST_F(CharacterMovementHandlerTest, ANewWalkReplacesTheOldOneAndArrivesOnTime) {
    int oldArrivals = 0;
    movement->StartMovingTo(
        Vec3{10, 0, 0}, 4.0f, [&oldArrivals] { ++oldArrivals; }, Dir::none, Anim::running);
    RunFor(1.0); // 2.5 units out
    // 2.5 back to the start and 2 up, in 2 s, measured from where it stands.
    movement->StartMovingTo({{0, 0, 0}, {0, 2, 0}}, 2.0f, Count(), Dir::none, Anim::running);
    // The leg from the current spot to the first point must be counted: 2.5 + 2 = 4.5 units in 2
    // s. Counting only the 2 units between the points would give a speed of 1 and an arrival after
    // 4.5 s.
    EXPECT_NEAR(movement->speed, 4.5f / 2.0f, 1e-4f);
    const int frames = FramesToArrive(200);
    EXPECT_GE(frames, 2 * 64 - 2);
    EXPECT_LE(frames, 2 * 64);
    // The first walk needed 3 more seconds when it was replaced, so by now its action would have
    // run if it were still alive.
    RunFor(4.0);
    EXPECT_EQ(oldArrivals, 0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CharacterMovementHandlerTest, AnArrivalActionMayOrderTheNextWalk) {
    movement->StartMovingTo(
        Vec3{1, 0, 0}, 0.0f,
        [this] {
            movement->StartMovingTo(Vec3{1, 1, 0}, 0.0f, Count(), Dir::none, Anim::running);
        },
        Dir::none, Anim::running);
    Step();
    EXPECT_EQ(Position(), Vec3(1, 0, 0));
    // The action has already ordered the second walk during this frame. The handler therefore has
    // to finish its own end-of-walk work before it calls the action, or it would wipe out the new
    // order.
    EXPECT_TRUE(movement->running);
    Step();
    EXPECT_EQ(Position(), Vec3(1, 1, 0));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CharacterMovementHandlerTest, AnEmptyRouteArrivesInTheNextFrame) {
    movement->StartMovingTo(std::vector<Vec3>{}, 2.0f, Count(), Dir::left, Anim::running);
    // The action must not run inside the ordering call, so a caller sees the same sequence as with
    // a real walk. The final facing still applies although the position never changes.
    EXPECT_EQ(arrivals, 0);
    Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(movement->running);
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    EXPECT_EQ(Position(), Vec3::zero());
}

TEST_F(CharacterMovementHandlerTest, WaitsRunOnceAndStopRunningCancelsTheLatest) {
    movement->StartWaiting(1.0f, Count());
    // The two runs bracket the deadline: nothing at 0.98 s, done by 1.03 s.
    RunFor(0.98);
    EXPECT_EQ(arrivals, 0);
    RunFor(0.05);
    EXPECT_EQ(arrivals, 1);
    RunFor(2.0);
    EXPECT_EQ(arrivals, 1);

    // A load wait and a walk under way: both stop, the wait's action never runs.
    movement->StartMovingTo(Vec3{5, 0, 0}, 2.0f, Count(), Dir::none, Anim::running);
    movement->StartWaiting(1.0f, Count());
    EXPECT_TRUE(movement->waitPending());
    // Ten frames are about 0.16 s, so both the 2 s walk and the 1 s wait are unfinished when they
    // are stopped.
    Step(10);
    movement->StopRunning();
    EXPECT_FALSE(movement->running);
    EXPECT_FALSE(movement->waitPending());
    const Vec3 stopped = Position();
    RunFor(3.0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FALSE(animator->GetBool("Run"));

    // StopMoving takes the final facing.
    movement->StartMovingTo(Vec3{9, 0, 0}, 2.0f, Count(), Dir::left, Anim::running);
    Step();
    movement->StopMoving();
    // The walk was heading right, so the mirrored scale can only come from the left facing ordered
    // for its end; the action itself does not run.
    EXPECT_FLOAT_EQ(ScaleX(), -0.8f);
    RunFor(3.0);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CharacterMovementHandlerTest, TheFeetPointIsItsPositionAndItStartsNotReady) {
    animator->SetBool("Ready", true);
    GameObject* other = Create("Other");
    auto* handler = other->AddComponent<CharacterHandler>();
    auto* feet = other->AddComponent<CharacterMovementHandler>();
    feet->character = go->GetComponent<CharacterRig>();
    Step();
    EXPECT_FALSE(animator->GetBool("Ready"));
    // Nothing here assigns this reference; the handler finds the component on its own object.
    EXPECT_EQ(feet->characterHandler.get(), handler);

    other->transform()->SetPosition({2, 3, 0});
    EXPECT_EQ(feet->GetPosition(), Vec3(2, 3, 0));
    GameObject* point = Create("Feet", other->transform());
    point->transform()->SetLocalPosition({0, -0.4f, 0});
    feet->positionPointForLayerHandling = point;
    // Once a feet point is set, its world position is returned: 3 - 0.4 = 2.6.
    EXPECT_NEAR(feet->GetPosition().y, 2.6f, 1e-5f);
}

} // namespace
} // namespace vellora
