/*
 * Checks an animator that keeps named bools, numbers and triggers and lets drivers turn them into
 * changes of scale, position, rotation, colour or activity. A test sets a parameter, steps the
 * engine for a known time and compares the look with a point worked out on the driver's curve.
 * Drivers work on top of the object's own values and must give them back once they end. The
 * version counter and the late-update list are checked as well, since they decide whether an idle
 * animator has work to do.
 */
#include <gtest/gtest.h>

#include "engine/scene/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {
class AnimatorTest : public vellora::test::EngineTest {};
} // namespace

TEST_F(AnimatorTest, ParametersAndTheTriggerLog) {
    auto* a = Create("a")->AddComponent<Animator>();
    a->SetBool("on", true);
    a->SetInteger("look", 3);
    a->SetFloat("speed", 0.5f);
    a->SetTrigger("mousedown");
    // Resetting a trigger that isn't set does nothing and leaves no trace in the log.
    a->ResetTrigger("mouseup");
    a->SetTrigger("mouseup");
    EXPECT_TRUE(a->GetBool("on"));
    EXPECT_FALSE(a->GetBool("never set"));
    EXPECT_EQ(a->GetInteger("look"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_EQ(a->triggerLog, (std::vector<std::string>{"mousedown", "mouseup"}));
    // Consuming reports true once and clears the trigger, while other triggers stay set.
    EXPECT_TRUE(a->ConsumeTrigger("mousedown"));
    EXPECT_FALSE(a->ConsumeTrigger("mousedown"));
    EXPECT_TRUE(a->IsTriggerSet("mouseup"));

    // Names are found by hash, but two names of one hash stay apart.
    a->SetBool("costarring", true);
    EXPECT_FALSE(a->GetBool("liquid"));
    // Writing "liquid" must add a parameter of its own; matching by hash alone would switch
    // "costarring" off.
    a->SetBool("liquid", false);
    EXPECT_TRUE(a->GetBool("costarring"));
    // A name prepared at compile time has to find the same parameter as a literal or a string
    // built at run time.
    static constexpr Animator::ParameterName kOn{"on"};
    EXPECT_TRUE(a->GetBool(kOn));
    EXPECT_TRUE(a->GetBool(std::string("on")));
}

TEST_F(AnimatorTest, TheVersionMovesOnlyWhenAValueChanges) {
    auto* a = Create("a")->AddComponent<Animator>();
    auto* b = Create("b")->AddComponent<Animator>();
    EXPECT_EQ(a->parametersVersion(), 0u);
    // Tells whether the change moved a's version, without assuming by how much.
    const auto moves = [&](auto&& change) {
        const uint64_t before = a->parametersVersion();
        change();
        return a->parametersVersion() != before;
    };
    // The value equals the default for an unset bool, but the parameter now exists, which counts
    // as a change.
    EXPECT_TRUE(moves([&] { a->SetBool("run", false); })); // added
    EXPECT_FALSE(moves([&] { a->SetBool("run", false); }));
    EXPECT_TRUE(moves([&] { a->SetBool("run", true); }));
    EXPECT_TRUE(moves([&] { a->SetFloat("alpha", 0.0f); }));
    // 0.0f == -0.0f holds in C++, so a plain comparison of the floats would miss this change.
    EXPECT_TRUE(moves([&] { a->SetFloat("alpha", -0.0f); }));
    a->SetInteger("look", 2);
    EXPECT_FALSE(moves([&] { a->SetInteger("look", 2); }));
    EXPECT_TRUE(moves([&] { a->SetTrigger("throw"); }));
    EXPECT_FALSE(moves([&] { a->SetTrigger("throw"); }));
    EXPECT_FALSE(moves([&] { a->ResetTrigger("never"); }));
    EXPECT_TRUE(moves([&] { a->ConsumeTrigger("throw"); }));
    EXPECT_FALSE(moves([&] { a->ConsumeTrigger("throw"); }));
    // Gives b the same kind of parameter as a; with a counter of its own it could arrive at a
    // version a has already used.
    b->SetBool("run", true);
    EXPECT_NE(b->parametersVersion(), a->parametersVersion()); // one clock for all
}

// A driver remembers where its parameter is; one set only after the driver
// first looked, and others added after it, are still followed.
TEST_F(AnimatorTest, DriversFollowParametersSetAfterTheyStarted) {
    GameObject* go = Create("lamp");
    auto* a = go->AddComponent<Animator>();
    a->AddDriver({Animator::DriverKind::Pulse, "glow", 0.5f, 1.0f});
    a->AddDriver({Animator::DriverKind::Bounce, "tap", 0.2f, 0.25f});
    // Long enough for both drivers to look for their parameters and find none.
    RunFor(0.25);
    EXPECT_EQ(go->transform()->localScale(), Vec3::one());
    a->SetBool("zinke", true); // same hash as the next one
    a->SetBool("altarage", true);
    a->SetBool("glow", true);
    RunFor(0.5);
    // A pulse of 0.5 over one second is at its top after half a second, near 1.5.
    EXPECT_GT(go->transform()->localScale().x, 1.2f);
    a->SetBool("glow", false);
    Step();
    EXPECT_EQ(go->transform()->localScale(), Vec3::one());
    a->SetTrigger("tap");
    RunFor(0.125);
    // Halfway through the 0.25 seconds of the bounce, the scale is at its peak of 1 + 0.2.
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 1e-4f);

    // Idle again, then a driver joins that needs no parameter change.
    RunFor(1.0);
    EXPECT_EQ(go->transform()->localScale(), Vec3::one());
    a->AddDriver({Animator::DriverKind::Bob, "", 0.1f, 1.0f});
    // A quarter of the one-second bob, where the offset reaches its full 0.1.
    RunFor(0.25);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.1f, 1e-4f);
}

// A popped object stays gone while idle; switched off and on with the bool
// still held, it pops again.
TEST_F(AnimatorTest, APopHeldThroughAnOffAndOnPopsAgain) {
    GameObject* go = Create("coin");
    auto* a = go->AddComponent<Animator>();
    a->AddDriver({Animator::DriverKind::Pop, "unlock", 0.25f, 0.5f});
    a->SetBool("unlock", true);
    RunFor(1.0);
    EXPECT_EQ(go->transform()->localScale(), Vec3::zero());
    go->SetActive(false);
    // Switching off gives the scale back at once, without a step in between.
    EXPECT_EQ(go->transform()->localScale(), Vec3::one());
    go->SetActive(true);
    // A quarter of the way through the half-second pop, it is still swelling before it shrinks to
    // nothing.
    RunFor(0.125);
    EXPECT_GT(go->transform()->localScale().x, 1.0f);
}

TEST_F(AnimatorTest, DriversChangeTheLookAndGiveItBack) {
    GameObject* go = Create("buoy");
    // A negative scale shows whether drivers multiply the object's own scale or overwrite it;
    // overwriting would turn the buoy around.
    go->transform()->SetLocalScale({-1, 1, 1}); // mirrored
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* a = go->AddComponent<Animator>();
    a->AddDriver({Animator::DriverKind::Bounce, "pop", 0.2f, 0.25f});
    a->AddDriver({Animator::DriverKind::Bob, "floating", 0.1f, 1.0f});
    a->AddDriver({Animator::DriverKind::Fade, "visible", 0.0f, 0.5f});
    Step();

    a->SetTrigger("pop");
    RunFor(0.125);
    EXPECT_NEAR(go->transform()->localScale().x, -1.2f, 1e-4f); // swollen halfway, still mirrored
    // Together 0.375 seconds, past the end of the bounce, so the scale must match exactly and
    // leave no remainder.
    RunFor(0.25);
    EXPECT_EQ(go->transform()->localScale(), (Vec3{-1, 1, 1}));

    a->SetBool("floating", true);
    RunFor(0.25);
    EXPECT_NEAR(go->transform()->localPosition().y, 0.1f, 1e-4f);
    a->SetBool("floating", false);
    Step();
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 0.0f);

    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f); // nothing to follow before the parameter is set
    a->SetBool("visible", false);
    // Half of the fade's 0.5 seconds, so half the alpha is left.
    RunFor(0.25);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
}

TEST_F(AnimatorTest, ShakePulsePopAndTintDrivers) {
    GameObject* go = Create("lock");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* a = go->AddComponent<Animator>();
    a->AddDriver({Animator::DriverKind::Shake, "wiggle", 20.0f, 0.5f});
    a->AddDriver({Animator::DriverKind::Tint, "locked", 0.0f, 0.25f, Color(0.5f, 0.5f, 0.5f)});
    // A rest angle other than zero shows that the shake swings around the object's own rotation
    // and returns to it.
    go->transform()->SetLocalRotationZ(10.0f);
    a->SetTrigger("wiggle");
    a->SetTrigger("locked");
    bool swung = false;
    // Looks after each step, because a swing passes through the rest angle and a single check
    // could hit that moment.
    for (int i = 0; i < 16; ++i) {
        Step();
        swung = swung || go->transform()->localRotationZ() != 10.0f;
    }
    EXPECT_TRUE(swung);
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-5f);
    EXPECT_EQ(sprite->color.a, 1.0f); // the tint keeps the alpha
    RunFor(0.5);
    EXPECT_EQ(go->transform()->localRotationZ(), 10.0f); // back exactly

    GameObject* star = Create("star");
    auto* b = star->AddComponent<Animator>();
    b->AddDriver({Animator::DriverKind::Pulse, "glow", 0.1f, 1.0f});
    // Pulse and pop both work on the scale, so ending one must leave nothing behind for the other.
    b->AddDriver({Animator::DriverKind::Pop, "unlock", 0.25f, 0.6f});
    b->SetBool("glow", true);
    RunFor(0.5);
    EXPECT_NEAR(star->transform()->localScale().x, 1.1f, 1e-3f); // the top of a pulse
    b->SetBool("glow", false);
    Step();
    EXPECT_EQ(star->transform()->localScale(), Vec3::one());
    b->SetBool("unlock", true);
    // A third of the 0.6-second pop, while the star is still larger than normal.
    RunFor(0.2);
    EXPECT_GT(star->transform()->localScale().x, 1.2f);
    RunFor(1.0);
    EXPECT_EQ(star->transform()->localScale().x, 0.0f); // gone while the bool holds
    // Releasing the bool brings the star back in a single step, with no reverse animation.
    b->SetBool("unlock", false);
    Step();
    EXPECT_EQ(star->transform()->localScale(), Vec3::one());
}

TEST_F(AnimatorTest, AFadeThatSwitchesOffComesBackFromNothing) {
    GameObject* go = Create("cloud");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* a = go->AddComponent<Animator>();
    Animator::Driver fade{Animator::DriverKind::Fade, "show", 0.0f, 0.5f};
    fade.deactivateWhenFaded = true;
    a->AddDriver(fade);
    a->SetBool("show", true);
    Step();
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);

    a->SetBool("show", false);
    RunFor(0.25);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    // 0.55 seconds in total, past the fade's 0.5, so the object has switched itself off.
    RunFor(0.3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);

    // The animator can't switch its own object back on, so the caller does it before asking for
    // the fade in.
    go->SetActive(true);
    a->SetBool("show", true);
    RunFor(0.25);
    // Half after half the time means the fade started from 0; had the alpha been given back as 1
    // on the way, the cloud would flash.
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_TRUE(go->activeSelf());
}

// An idle animator costs the frame no call: it leaves the late-update list
// and a parameter change brings it back in the same frame.
TEST_F(AnimatorTest, AnIdleAnimatorSleepsUntilAParameterChanges) {
    GameObject* go = Create("lamp");
    auto* a = go->AddComponent<Animator>();
    a->AddDriver({Animator::DriverKind::Pulse, "glow", 0.5f, 1.0f});
    // Gives the animator time to find nothing to do and leave the list before its length is taken
    // as the baseline.
    Step();
    Step();
    const size_t asleep = engine().lateUpdateListSize();
    a->SetBool("glow", true);
    // Back on the list as soon as the value is set, before any step has run.
    EXPECT_EQ(engine().lateUpdateListSize(), asleep + 1);
    Step();
    EXPECT_GT(go->transform()->localScale().x, 1.0f); // pulsing from this frame on
    a->SetBool("glow", false);
    // One step puts the scale back, and by the end of the second the animator is off the list
    // again.
    Step();
    Step();
    EXPECT_EQ(go->transform()->localScale(), Vec3::one());
    EXPECT_EQ(engine().lateUpdateListSize(), asleep);
}
