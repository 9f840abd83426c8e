/*
 * Drives the reward bursts and single flying objects through the simulated HUD, advancing frames
 * by hand and reading particle and transform state between them. A burst spreads on its own
 * velocities, waits out a delay and is then drawn to its target; a flying object follows a curve
 * or a straight line and reports its arrival through a callback. Times are measured on the engine
 * clock from the moment of the call, so bounds are given in seconds or in multiples of the frame
 * length. Particles are followed from frame to frame by their seeds.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "content/hud/FlightPrefabs.h"
#include "content/UiParts.h"
#include "core/media/AudioManager.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "support/HudTest.h"
#include "ui/FlyingObjectAnimation.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/ParticlesTargetMovementAnimation.h"

namespace vellora {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;
using Pull = ParticlesTargetMovementAnimation;

class RewardFlightsTest : public test::HudTest {
protected:
    static double Now() { return engine::Time::time(); }

    // Where each live particle of an emitter is, by its seed.
    static std::map<uint32_t, ParticleSystem::Particle> Live(const Pull& e) {
        // The particles are copied, so a snapshot keeps its values while later steps move or
        // remove the originals. Two particles with one seed would share an entry, and the size
        // checks on a snapshot would then come up short.
        std::map<uint32_t, ParticleSystem::Particle> out;
        for (const auto& p : e.emitter->particles()) out[p.randomSeed] = p;
        return out;
    }

    // Parents the object to the flight space, so localStart is in that space's units and not in
    // screen pixels. A z other than 0 is allowed here; the curve test uses one to see it
    // flattened.
    FlyingObjectAnimation* Flying(Vec3 localStart = {}) {
        GameObject* go = Create("Flying", flights().flightSpace->transform());
        FlightPrefabs::BuildFlyingObject(*go);
        go->transform()->SetLocalPosition(localStart);
        return go->GetComponent<FlyingObjectAnimation>();
    }
};

TEST_F(RewardFlightsTest, ACoinBurstSpreadsFreelyThenIsPulledIntoTheCoinIconWithinAboutASecondAndAHalf) {
    Pull& coins = *flights().coinParticleTargetMovement;
    flights().PlayCoinAnimationTitleBar(25);
    // No frame has run yet, so this also shows that the burst is emitted inside the call.
    ASSERT_EQ(coins.emitter->particleCount(), 25);
    ASSERT_EQ(coins.emitter->sprites.size(), 1u);
    EXPECT_EQ(coins.emitter->sprites[0], SpriteLoader::GetSpriteByName("Icon_Gold"));
    EXPECT_EQ(coins.target.get(), bar().goldIcon.get());

    // Until the delay has passed, every coin keeps its own way.
    const auto burst = Live(coins);
    const double t0 = Now();
    // Adding kDt asks whether the coming frame still ends within the delay. Without it the last
    // pass could step beyond the delay and find the pull already active.
    while (Now() - t0 + kDt <= Pull::kBurstDelay) {
        Step();
        EXPECT_FALSE(coins.isActive);
        for (const auto& [seed, p] : Live(coins)) {
            // Positions are predicted from the launch snapshot as start plus velocity times
            // elapsed time, so drag, gravity or an early pull would show up as a distance. Looking
            // up by seed with at() also throws if an unknown particle appears.
            const ParticleSystem::Particle& b = burst.at(seed);
            EXPECT_LT(Vec3::Distance(p.position, b.position + b.velocity * static_cast<float>(Now() - t0)), 1e-3f);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return coins.isActive; }, 4));

    // Then each goes when it is within 1.5 of the icon, all of them in time.
    Vec3 icon;
    // The result is in the emitter's own space, as are the particle positions, so the two can be
    // compared directly.
    ASSERT_TRUE(coins.TargetPosition(icon));
    auto last = Live(coins);
    int gone = 0;
    // Stops on whichever comes first, no coin left or 1.5 s gone. In the second case the
    // stragglers stay in the snapshot and are reported below.
    while (!last.empty() && Now() - t0 < 1.5) {
        Step();
        const auto now = Live(coins);
        for (const auto& [seed, p] : last) {
            // A coin still alive is skipped. One that has vanished can no longer be read, so its
            // state from the frame before is judged.
            if (now.count(seed)) continue;
            ++gone;
            // Its own drift may carry it a little further in the frame it goes.
            EXPECT_LT(Vec3::Distance(p.position, icon), Pull::kRemoveDistance + 0.2f);
            // With over a second of life left, the coin can't have expired; the pull must have
            // removed it.
            EXPECT_GT(p.remainingLifetime, 1.0f); // not of age
        }
        last = now;
    }
    for (const auto& [seed, p] : last)
        ADD_FAILURE() << "left at " << p.position.x << "," << p.position.y << " icon " << icon.x << "," << icon.y
                      << " velocity " << p.velocity.x << "," << p.velocity.y << " speed " << coins.speed;
    EXPECT_EQ(gone, 25);
    EXPECT_LT(Now() - t0, 1.5);
    // The pull stays switched on after the last coin has gone; an empty emitter does not end it.
    EXPECT_TRUE(coins.isActive);
}

TEST_F(RewardFlightsTest, ASecondPlayClearsTheFirstBurstAndWaitsItsOwnDelay) {
    Pull& gems = *flights().gemParticleTargetMovement;
    flights().PlayGemAnimationTitleBar(25);
    // Long enough for the first burst to be under the pull, so the second play has a running state
    // to reset.
    RunFor(0.3);
    ASSERT_TRUE(gems.isActive);
    flights().PlayGemAnimationTitleBar(10);
    // Exactly 10, not up to 35: the earlier gems are cleared, not added to.
    EXPECT_EQ(gems.emitter->particleCount(), 10);
    EXPECT_FALSE(gems.isActive);
    // The speed has to return to its base too, or the new gems would start with what the first
    // pull had gained.
    EXPECT_EQ(gems.speed, gems.baseSpeed);
    // Four frames without a pull show that the delay starts over. If the first burst's elapsed
    // time carried on, the pull would be active at once.
    Step(4);
    EXPECT_FALSE(gems.isActive);
    ASSERT_TRUE(StepUntil([&] { return gems.isActive; }, 4));
}

TEST_F(RewardFlightsTest, BurstCountsStayWithinWhatThePullServes) {
    Pull& tokens = *flights().starTokenParticleTargetMovement;
    // Negative and zero amounts give an empty burst, 1000 passes unchanged and 5000 is cut to
    // 1000. All five run on one emitter, so 5000 following 1000 also shows that bursts do not pile
    // up to 2000.
    const struct { int amount, burst; } cases[] = {{-5, 0}, {0, 0}, {5, 5}, {1000, 1000}, {5000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        flights().PlayStarTokenAnimationTitleBar(c.amount);
        EXPECT_EQ(tokens.emitter->particleCount(), c.burst);
        // The configured burst is checked besides the live particles, so the limit is applied
        // before emission and not by trimming afterwards.
        EXPECT_EQ(tokens.emitter->bursts.at(0).count, c.burst);
        RunFor(0.2); // pulled, a frame read whole
    }
    EXPECT_EQ(tokens.emitter->sprites.at(0), SpriteLoader::GetSpriteByName("Icon_StarToken"));
}

TEST_F(RewardFlightsTest, ABundleRunsItsActionsSevenTenthsOfASecondApart) {
    std::vector<double> at;
    const double t0 = Now();
    // Records the time since the bundle was started; the same action is passed three times, so the
    // list shows both order and spacing.
    auto note = [&] { at.push_back(Now() - t0); };
    flights().PlayAnimationBundle({note, note, note});
    RunFor(2.0);
    ASSERT_EQ(at.size(), 3u);
    // Exactly zero, since the first action runs inside the call and does not wait for a frame.
    EXPECT_EQ(at[0], 0.0);
    EXPECT_NEAR(at[1], 0.7, kDt);
    // Each wait can end up to a frame late, so the tolerance grows from one frame for the second
    // action to two for the third.
    EXPECT_NEAR(at[2], 1.4, 2 * kDt);
}

TEST_F(RewardFlightsTest, AnUnknownSpriteFliesThePlaceholderToTheGivenObject) {
    Pull& generic = *flights().genericParticleTargetMovement;
    flights().PlayGenericTargetedAnimation("no_such_reward_sprite", 6, bar().gemIcon.get());
    EXPECT_EQ(generic.emitter->particleCount(), 6);
    EXPECT_EQ(generic.emitter->sprites.at(0), SpriteLoader::missingSprite());
    EXPECT_EQ(generic.target.get(), bar().gemIcon.get());
    RunFor(1.5);
    EXPECT_EQ(generic.emitter->particleCount(), 0);
}

TEST_F(RewardFlightsTest, WithoutTheirDestinationBurstsStayWhereTheySpread) {
    // Started before the first badge play, because the test later reads the sound from the play
    // log.
    AudioManager::Init();
    // Badges land on the footer's cards button.
    Pull& epic = *flights().ParticleTargetMovementMajorLevel_4;
    flights().PlayEpicBadgeAnimationFooter(5);
    ASSERT_TRUE(FooterUI::instance);
    // The target is looked up from the footer on play, which is why the later play without a
    // footer has nowhere to go.
    EXPECT_EQ(epic.target.get(), FooterUI::instance->buttonCollectibles->gameObject());
    RunFor(2.0);
    // The footer gone: badges burst and ring, but fly nowhere.
    engine::Object::Destroy(FooterUI::instance->gameObject());
    // Gives the destruction a frame to take effect before the next play looks for the footer.
    Step();
    flights().PlayEpicBadgeAnimationFooter(5);
    EXPECT_EQ(audio().playLog().back().clip, "BadgeAdded");
    // The title bar gone: the coins, too.
    engine::Object::Destroy(bar().gameObject());
    Step();
    Pull& coins = *flights().coinParticleTargetMovement;
    flights().PlayCoinAnimationTitleBar(5);
    // Both snapshots are taken with no frame between them, so one start time serves for both
    // bursts.
    const auto badges = Live(epic), coinBurst = Live(coins);
    const double t0 = Now();
    RunFor(1.0);
    for (const auto* burst : {&badges, &coinBurst}) {
        ASSERT_EQ(burst->size(), 5u);
        for (const auto& [seed, b] : *burst) {
            // The pointer tells which emitter to read again. at() throws if a particle has gone,
            // so passing also means that all five are still alive after a second.
            const auto now = (burst == &badges ? Live(epic) : Live(coins)).at(seed);
            EXPECT_LT(Vec3::Distance(now.position, b.position + b.velocity * static_cast<float>(Now() - t0)), 0.05f);
        }
    }
    EXPECT_FALSE(flights().ParticleTargetMovementMajorLevel_4->emitter->sprites.empty());
}

TEST_F(RewardFlightsTest, TheTargetRulesAndTheWaysToStartABurst) {
    Pull& generic = *flights().genericParticleTargetMovement;
    engine::Transform* emitter = generic.transform();
    const Vec3 screenCentre{540, 960, 0};
    GameObject* gem = bar().gemIcon.get();
    // A target object as seen from the emitter; a fixed point; the screen's centre, which wins.
    generic.target = gem;
    Vec3 at;
    ASSERT_TRUE(generic.TargetPosition(at));
    // TargetPosition answers in the emitter's space, so it is turned back to world space before
    // being compared with the icon's centre.
    EXPECT_LT(Vec3::Distance(emitter->TransformPoint(at), engine::ScreenSpace::CentreOf(gem)), 1e-3f);
    // The target object stays assigned, so this shows the fixed point taking precedence over it.
    generic.useTartPos = true;
    generic.targetPos = {3, 4, 5};
    ASSERT_TRUE(generic.TargetPosition(at));
    // The point's z is dropped: {3, 4, 5} comes back as {3, 4, 0}.
    EXPECT_EQ(at, (Vec3{3, 4, 0}));
    generic.targetIsCenter = true;
    ASSERT_TRUE(generic.TargetPosition(at));
    EXPECT_LT(Vec3::Distance(emitter->TransformPoint(at), screenCentre), 1e-3f);
    // Both overrides are cleared again so that the plays below aim at the target object.
    generic.targetIsCenter = generic.useTartPos = false;

    // From an object, from a point, and back to the screen's centre.
    generic.InitAndPlayFromGameObject(gem);
    // The emitter itself is moved to the start point; its former place is not restored until
    // another start moves it.
    EXPECT_LT(Vec3::Distance(emitter->position(), engine::ScreenSpace::CentreOf(gem)), 1e-3f);
    EXPECT_FALSE(generic.recenterEmissionCenter);
    generic.InitAndPlayFromPosition({100, 200, 0});
    EXPECT_EQ(emitter->position(), (Vec3{100, 200, 0}));
    generic.InitAndPlayFromScreenCenter();
    EXPECT_EQ(emitter->position(), screenCentre);
    EXPECT_TRUE(generic.recenterEmissionCenter);

    // A play with a sprite sets it; one without keeps it; plays without a sprite or emitter do nothing.
    const engine::Sprite* gemSprite = SpriteLoader::GetSpriteByName("Icon_GemBlue");
    generic.InitAndPlay(gemSprite, 4);
    EXPECT_EQ(generic.emitter->particleCount(), 4);
    // Seven and not eleven: a new play replaces the four particles still alive.
    generic.InitAndPlay(7);
    EXPECT_EQ(generic.emitter->particleCount(), 7);
    EXPECT_EQ(generic.emitter->sprites, std::vector<const engine::Sprite*>{gemSprite});
    // The refused play leaves the running burst alone, so the count stays 7, neither cleared nor
    // raised to 9.
    generic.InitAndPlay(static_cast<const engine::Sprite*>(nullptr), 9);
    EXPECT_EQ(generic.emitter->particleCount(), 7);

    // Shown again with playOnEnable, it bursts at once.
    generic.playOnEnable = true;
    generic.gameObject()->SetActive(false);
    generic.gameObject()->SetActive(true);
    // The burst repeats the last accepted count, 7, and the refused 9 has left no trace. No frame
    // has run since the object was shown.
    EXPECT_EQ(generic.emitter->particleCount(), 7);
    EXPECT_FALSE(generic.isActive);
}

TEST_F(RewardFlightsTest, ACurveAtSpeedTwoArrivesWithinHalfASecondWhateverItsReference) {
    // The reference bends the path. The last one lies well beyond the 1080 by 1920 screen, yet the
    // arrival time must not change with it.
    const Vec3 references[] = {{0, 0, 0}, {1080, 0, 0}, {0, 1920, 0}, {2000, 3000, 0}};
    for (const Vec3& reference : references) {
        SCOPED_TRACE(reference.x);
        FlyingObjectAnimation* coin = Flying({-4.0f, -10.0f, 3.0f});
        int arrived = 0;
        const double t0 = Now();
        double arrivedAt = 0.0;
        coin->StartFlyingCurve(bar().gemIcon.get(), reference, false, false, 2.0f, [&] {
            ++arrived;
            arrivedAt = Now() - t0;
        });
        // The start at z 3 is flattened as the flight begins, before the first frame.
        EXPECT_EQ(coin->transform()->localPosition().z, 0.0f);
        RunFor(0.6);
        // The run goes on past the arrival at 1 / 2.0 = 0.5 s, so a callback repeated on later
        // frames would be counted here.
        EXPECT_EQ(arrived, 1);
        EXPECT_LE(arrivedAt, 0.5 + kDt);
        EXPECT_FALSE(coin->isActive);
        const Vec3 icon = engine::ScreenSpace::CentreOf(bar().gemIcon.get());
        EXPECT_LT(Vec3::Distance(coin->transform()->position(), icon), 0.02f * FlightPrefabs::FlightUnit);
        // With both flags false the object outlives its arrival, so the test removes it before the
        // next round.
        engine::Object::Destroy(coin->gameObject());
    }
}

TEST_F(RewardFlightsTest, AnExplodingArrivalCallsBackThenExplodesAndIsGoneThreeTenthsOfASecondLater) {
    FlyingObjectAnimation* coin = Flying();
    coin->SetSprite(SpriteLoader::GetSpriteByName("Icon_Gold"), {2, 2, 1});
    // The scale goes to the inner coin, not to the object that carries the flight.
    EXPECT_EQ(coin->coin->transform()->localScale(), (Vec3{2, 2, 1}));
    // The reference turns null once the object is destroyed, which is how the end is noticed
    // below.
    engine::Ref<GameObject> object = coin->gameObject();
    engine::Animator* explosion = coin->explosion.get();
    // Starts as true so that a callback that is never made fails the test as well.
    bool explodedBeforeCallback = true;
    coin->StartFlyingCurve(Vec3{900, 1500, 0}, Vec3{100, 1500, 0}, true, true, 4.0f,
                           [&] { explodedBeforeCallback = !explosion->triggerLog.empty(); });
    ASSERT_TRUE(StepUntil([&] { return !coin->isActive; }, 32));
    EXPECT_FALSE(explodedBeforeCallback);
    // A single entry: the explosion is triggered once, after the callback.
    EXPECT_EQ(explosion->triggerLog, std::vector<std::string>{"start"});
    const double arrived = Now();
    ASSERT_TRUE(StepUntil([&] { return !object; }, 64));
    EXPECT_NEAR(Now() - arrived, FlyingObjectAnimation::kExplosionTime, 2 * kDt);
}

TEST_F(RewardFlightsTest, AStraightFlightGainsItsAccelerationEachSecondAndReportsArrivingAtTheTop) {
    int atTop = 0;
    FlyingObjectAnimation::OnCoinArrivedAtTop.Add(Create("Listener"), [&] { ++atTop; });
    // Placed near the top edge and centred, so the flights from x 0 run upwards and y alone tells
    // how far they have come.
    GameObject* far = UiParts::Area(bar().transform()->parent(), "Far", {0.5f, 0.99f}, {0.5f, 0.99f})->gameObject();
    FlyingObjectAnimation* steady = Flying({0, -30, 0});
    FlyingObjectAnimation* rising = Flying({0, -30, 0});
    steady->StartFlyingLinearly(false, far, 2.0f, 0.0f);
    rising->StartFlyingLinearly(false, far, 2.0f, 40.0f);
    RunFor(1.0);
    EXPECT_EQ(steady->currentSpeed, 2.0f);
    // 2 + 40 × 1 s = 42, with one frame's gain of 40 × kDt as tolerance.
    EXPECT_NEAR(rising->currentSpeed, 42.0f, 40.0f * kDt);
    EXPECT_NEAR(steady->transform()->localPosition().y, -30.0f + 2.0f, 2.0f * kDt);

    // The destination destroyed on the way: it flies on to where it was and goes.
    const Vec3 where = engine::ScreenSpace::CentreOf(far);
    engine::Ref<GameObject> flyer = rising->gameObject();
    int reported = 0;
    Vec3 arrivedAt;
    // Restarts an object already in flight. The first argument is now true, so it is destroyed on
    // arrival, and the reference in the callback is still valid because the report comes first.
    rising->StartFlyingLinearly(true, far, 2.0f, 40.0f, [&] {
        ++reported;
        arrivedAt = flyer->transform()->position();
    });
    engine::Object::Destroy(far);
    ASSERT_TRUE(StepUntil([&] { return !flyer; }));
    EXPECT_EQ(reported, 1);
    // The shared event counts one arrival, matching the single callback, although this flyer was
    // started twice.
    EXPECT_EQ(atTop, 1);
    EXPECT_LT(Vec3::Distance(arrivedAt, where), 0.02f * FlightPrefabs::FlightUnit);
}

} // namespace
} // namespace vellora
