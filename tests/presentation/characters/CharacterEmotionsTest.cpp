/*
 * Plays emotions, speech bubbles, animations, throws and the battle role on one character made
 * from the game's template, and reads the results from the rig's face, the animator's flags and
 * the props. Emotions and animations can be given as timed chains: the first part applies at once
 * and the rest waits in a list that a later direct call empties. Many checks therefore run frames
 * to just before and just after a delay. The battle role sits on top and drives the same
 * animations together with the health bar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/characters/CharacterPrefab.h"
#include "core/loading/LoadingBarFillSpriteHelper.h"
#include "core/media/AudioManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"
#include "presentation/characters/CharacterAnimationHandler.h"
#include "presentation/characters/CharacterBattleHandler.h"
#include "presentation/characters/CharacterExpressionHandler.h"
#include "presentation/characters/CharacterHandler.h"
#include "presentation/characters/CharacterRig.h"
#include "stations/parts/ProductProjectileUI.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::Vec3;
using Emotion = Emotions::Emotion;
using Animation = CharacterAnimationHandler::CharacterAnimation;

// One character of the game's template, its face, flags and props at hand.
class CharacterEmotions : public test::EngineTest {
protected:
    // The template has to be registered before Spawn, which instantiates it by name.
    void SetUp() override {
        EngineTest::SetUp();
        CharacterPrefab::Register();
        Spawn();
    }
    void TearDown() override {
        engine::Resources::UnregisterTemplate("CharacterPrefab");
        EngineTest::TearDown();
    }
    // Makes a new character and points the fixture's members at its parts. They all belong to that
    // one instance, so it has to be called again whenever the object is destroyed.
    void Spawn() {
        go = engine::Resources::Instantiate("CharacterPrefab", {0, 0, 0});
        character = go->GetComponent<CharacterHandler>();
        expression = character->expression.get();
        animation = character->animation.get();
        rig = go->GetComponent<CharacterRig>();
        animator = rig->animator.get();
    }
    const std::string& Face() const { return rig->expression; }
    bool Flag(std::string_view name) const { return animator->GetBool(name); }
    bool Sleeping() const { return expression->sleepParticles->isEmitting(); }
    bool Whistling() const { return expression->musicParticles->isEmitting(); }
    bool Megaphone() const { return rig->megafon->activeSelf(); }
    // The product counts as in the hand by its parent alone; during a throw it hangs under the
    // flying panel instead.
    bool InHand() const {
        return character->throwObject->transform()->parent() == character->throwObjectHandPanel->transform();
    }

    engine::GameObject* go = nullptr;
    CharacterHandler* character = nullptr;
    CharacterExpressionHandler* expression = nullptr;
    CharacterAnimationHandler* animation = nullptr;
    CharacterRig* rig = nullptr;
    engine::Animator* animator = nullptr;
};

// Plays each scenario on a character of its own. Within one, the emotion calls and the frames
// between them decide the outcome, so their order matters.
TEST_F(CharacterEmotions, TheEmotionCasesOfTheGame) {
    struct Scenario {
        const char* name;
        // The lambdas reach the character through the fixture's members when they are played, so
        // they see the one spawned last and not the one present when the table was built.
        std::function<void()> play;
    };
    const Scenario scenarios[] = {
        {"a fresh character is happy already: nothing is reset",
         [&] {
             // A marker: a real change of emotion would reset the flags, so finding Ready still
             // set shows that the call returned early.
             animator->SetBool(CharacterRig::Ready, true);
             expression->SetEmotion(Emotion::happy);
             EXPECT_TRUE(Flag(CharacterRig::Ready));
             EXPECT_EQ(Face(), "Default");
         }},
        {"looks at the player, falls asleep 3 s later",
         [&] {
             // Emotions and delays alternate: the first applies now, the second after the 3 s.
             expression->SetEmotions(Emotion::happy_atUser, 3.0f, Emotion::sleepy);
             EXPECT_EQ(Face(), "Default_2");
             // 2.9 s and then 3.1 s lie on both sides of the delay.
             RunFor(2.9);
             EXPECT_FALSE(Sleeping());
             RunFor(0.2);
             EXPECT_EQ(Face(), "Sleepy");
             EXPECT_TRUE(Sleeping());
             EXPECT_EQ(expression->currentEmotion, Emotion::sleepy);
         }},
        {"a direct happy within the 3 s cancels the sleep",
         [&] {
             expression->SetEmotions(Emotion::happy_atUser, 3.0f, Emotion::sleepy);
             RunFor(1.0);
             expression->SetEmotion(Emotion::happy);
             EXPECT_TRUE(expression->emotionSteps.empty());
             // Four seconds in all, well past the time at which the sleep was due.
             RunFor(3.0);
             EXPECT_EQ(Face(), "Default");
             EXPECT_FALSE(Sleeping());
         }},
        {"asleep: angry at once, eyes kept, happy 0.8 s later",
         [&] {
             expression->SetEmotion(Emotion::sleepy);
             // The sprite of the closed eyes is kept, to show that the angry face leaves the eyes
             // as they are.
             const engine::Sprite* shut = rig->eyesRenderer->sprite;
             // The first emotion of a new chain does wake a sleeper; it is the delayed steps of
             // the same chain that sleep blocks, as the next scenario shows.
             expression->SetEmotions(Emotion::angry, 0.8f, Emotion::happy);
             EXPECT_EQ(Face(), "Angry");
             EXPECT_EQ(rig->eyesRenderer->sprite, shut);
             EXPECT_FALSE(Sleeping());
             RunFor(0.8);
             EXPECT_EQ(Face(), "Default");
         }},
        {"a step whose time comes while asleep does nothing",
         [&] {
             expression->SetEmotions(Emotion::happy_atUser, 1.0f, Emotion::sleepy, 1.0f, Emotion::excited);
             RunFor(1.0);
             EXPECT_EQ(Face(), "Sleepy");
             // Excited would be due 2 s after the call, and 3 s have passed by now.
             RunFor(2.0);
             EXPECT_EQ(Face(), "Sleepy");
             EXPECT_EQ(expression->currentEmotion, Emotion::sleepy);
         }},
        {"sad keeps the face; flags, particles and megaphone off",
         [&] {
             // Sets a flag first, so that sad has something to clear.
             expression->SetEmotion(Emotion::welcomeCustomers);
             EXPECT_TRUE(Flag(CharacterRig::WelcomeCustomers));
             expression->SetEmotion(Emotion::sad);
             EXPECT_EQ(Face(), "Default");
             for (std::string_view flag :
                  {CharacterRig::Ready, CharacterRig::Megafon, CharacterRig::WelcomeCustomers, CharacterRig::Waiting})
                 EXPECT_FALSE(Flag(flag)) << flag;
             EXPECT_FALSE(Sleeping() || Whistling() || Megaphone());
         }},
        {"megafon, then whistling",
         [&] {
             expression->SetEmotion(Emotion::megafon);
             EXPECT_TRUE(Flag(CharacterRig::Megafon));
             EXPECT_TRUE(Megaphone());
             expression->SetEmotion(Emotion::whistling);
             EXPECT_FALSE(Flag(CharacterRig::Megafon));
             EXPECT_FALSE(Megaphone());
             EXPECT_TRUE(Whistling());
             EXPECT_EQ(Face(), "Whistle");
         }},
        {"an inactive character ignores emotions; SetEmotions only cancels",
         [&] {
             expression->SetEmotions(Emotion::happy_atUser, 3.0f, Emotion::sleepy);
             go->SetActive(false);
             expression->SetEmotion(Emotion::angry);
             // Neither of its emotions is taken over, but the sleep still pending from before is
             // dropped.
             expression->SetEmotions(Emotion::excited, 1.0f, Emotion::dead);
             EXPECT_EQ(expression->currentEmotion, Emotion::happy_atUser);
             EXPECT_TRUE(expression->emotionSteps.empty());
             // Shown again it smiles, and nothing is pending.
             go->SetActive(true);
             EXPECT_EQ(expression->currentEmotion, Emotion::happy);
             // Longer than the 3 s of the first chain, so a step that had survived would show.
             RunFor(4.0);
             EXPECT_EQ(Face(), "Default");
         }},
        {"many changes over a long time: the pending list stays short",
         [&] {
             for (int i = 0; i < 200; ++i) {
                 expression->SetEmotions(i % 2 ? Emotion::happy_atUser : Emotion::excited, 0.5f, Emotion::happy);
                 // Every third round waits 1 s, so its 0.5 s step comes due; the others wait 0.25
                 // s, and the next call replaces a step still pending. Both ways leave at most one
                 // entry.
                 RunFor(i % 3 ? 0.25 : 1.0);
                 EXPECT_LE(expression->emotionSteps.size(), 1u);
             }
         }},
        {"dead, and the rest of the table's faces",
         [&] {
             // The order matters at the end: waiting comes last because its flag is checked after
             // the loop.
             const struct {
                 Emotion emotion;
                 const char* face;
             } faces[] = {{Emotion::excited, "Excited"}, {Emotion::excited_atUser, "Excited_2"},
                          {Emotion::heart, "Hearts"},    {Emotion::packet_missing, "Sigh"},
                          {Emotion::in_love, "InLove"},  {Emotion::annoyed, "Annoyed"},
                          {Emotion::dead, "Dead"},       {Emotion::waiting, "Dead"}};
             for (const auto& f : faces) {
                 expression->SetEmotion(f.emotion);
                 EXPECT_EQ(Face(), f.face) << static_cast<int>(f.emotion);
             }
             EXPECT_TRUE(Flag(CharacterRig::Waiting));
         }},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        s.play();
        // Flags, faces and pending steps go with the old character. Spawn comes last, since it
        // overwrites the pointer that Destroy needs.
        engine::Object::Destroy(go);
        Step();
        Spawn();
    }
}

TEST_F(CharacterEmotions, TheSpeechBubbleShowsOnlyAtSizeMAndHidesAfterItsTime) {
    using Size = CharacterExpressionHandler::size;
    // At size s the call leaves the bubble hidden.
    expression->ShowSpeechBubble("Hello", 1.0f, Size::s);
    EXPECT_FALSE(expression->speechBubble->activeSelf());
    expression->ShowSpeechBubble("Hello", 1.0f, Size::m);
    EXPECT_TRUE(expression->speechBubble->activeSelf());
    EXPECT_EQ(expression->speechBubbleContent->text, "Hello");
    RunFor(1.0);
    EXPECT_FALSE(expression->speechBubble->activeSelf());
    // With a mood; a direct mood change drops the pending hiding.
    expression->ShowSpeechBubble("Grr", Emotion::annoyed, 1.0f, Size::m);
    EXPECT_EQ(Face(), "Annoyed");
    expression->SetEmotion(Emotion::happy);
    // Past the 1 s given above, so the bubble would be gone if its hiding were still pending.
    RunFor(1.5);
    EXPECT_TRUE(expression->speechBubble->activeSelf());
    expression->DeactivateSpeechBubble(false);
    EXPECT_FALSE(expression->speechBubble->activeSelf());
}

// The animation is recorded as current although no trigger is fired, and a second later the
// product is still in the hand.
TEST_F(CharacterEmotions, AThrowWithoutATargetLogsAndFiresNothing) {
    animation->StartAnimation(Animation::Throw_2);
    EXPECT_TRUE(logs().Contains("CharacterAnimation: refPoint and targetPoint not defined for flying animation"));
    EXPECT_TRUE(animator->triggerLog.empty());
    EXPECT_EQ(animation->currentAnimation, Animation::Throw_2);
    EXPECT_EQ(Face(), "Default");
    RunFor(1.0);
    EXPECT_TRUE(InHand());
}

TEST_F(CharacterEmotions, AThrowLetsGoAfterItsSwingAndIsCutShortByDeath) {
    AudioManager::Init();
    // Emptied so that the last entry read further down can only come from the throw.
    audio().ClearLog();
    engine::GameObject* target = Create("Target");
    target->transform()->SetPosition({4, 1, 0});
    // The last argument is the point that bends the flight, here above the middle between the
    // character at x 0 and the target at x 4.
    animation->StartAnimation(Animation::Throw_1, target, {2, 4, 0});
    EXPECT_EQ(Face(), "Angry");
    ASSERT_EQ(animator->triggerLog.size(), 1u);
    EXPECT_EQ(animator->triggerLog[0], "Throw_1");
    RunFor(0.2);
    EXPECT_TRUE(InHand());
    // Let go 0.22 s after the swing began, where the hand held it, and
    // thrown with a hit.
    Vec3 held;
    // While the product is in the hand each frame stores its position, so held ends up as the one
    // from the last frame before the release. The limit of 4 frames keeps the release close to the
    // 0.22 s.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!InHand()) return true;
            held = character->throwObject->transform()->position();
            return false;
        },
        4));
    EXPECT_EQ(character->throwObject->transform()->parent(), character->throwObjectFlyingPanel->transform());
    // The change of parent must keep the world position, or the product would jump when it is let
    // go.
    EXPECT_NEAR(Vec3::Distance(character->throwObject->transform()->position(), held), 0.0f, 1e-4f);
    ASSERT_FALSE(audio().playLog().empty());
    EXPECT_EQ(audio().playLog().back().clip, "BattleHit");
    // It flies at speed 4 to the target, and after its impact it is back in the hand.
    ASSERT_TRUE(StepUntil([&] { return !character->ProductProjectile()->productIcon->activeSelf(); }, 32));
    EXPECT_LT(Vec3::Distance(character->throwObject->transform()->position(), {4, 1, 0}), 0.05f);
    EXPECT_EQ(Face(), "Angry");
    RunFor(0.6);
    EXPECT_EQ(Face(), "Default");
    ASSERT_TRUE(StepUntil([&] { return InHand(); }, 32));
    EXPECT_EQ(character->throwObject->transform()->localPosition(), Vec3::zero());
    EXPECT_TRUE(character->ProductProjectile()->productIcon->activeSelf());

    // Dying mid-swing: the product stays in the hand.
    animation->StartAnimation(Animation::Throw_2);
    // 0.1 s is before the release at 0.22 s, so death comes while the product is still held.
    RunFor(0.1);
    EXPECT_TRUE(animation->throwing());
    animation->StartAnimation(Animation::DieBack);
    EXPECT_FALSE(animation->throwing());
    EXPECT_TRUE(InHand());
    EXPECT_TRUE(Flag(CharacterRig::DieBack));
    EXPECT_EQ(Face(), "Dead");
    EXPECT_EQ(animation->currentAnimation, Animation::DieBack);
    // Long past the release time: dying has cancelled the release and not just delayed it.
    RunFor(1.0);
    EXPECT_EQ(Face(), "Dead");
    EXPECT_TRUE(InHand());
}

TEST_F(CharacterEmotions, ACheerIsFollowedByIdleAndADirectActionDropsTheQueue) {
    // The trailing none adds no entry, so only Idle waits in the queue.
    animation->StartAnimations(Animation::Cheer, 1.3f, Animation::Idle, 0.0f, Animation::none);
    // Cheering has no flag of its own here; it shows as Climb.
    EXPECT_TRUE(Flag(CharacterRig::Climb));
    EXPECT_EQ(Face(), "Default_2");
    EXPECT_EQ(animation->animationQueue.size(), 1u);
    // 1.25 s and then 1.35 s lie on both sides of the 1.3 s delay.
    RunFor(1.25);
    EXPECT_TRUE(Flag(CharacterRig::Climb));
    RunFor(0.1);
    for (std::string_view flag :
         {CharacterRig::DieBack, CharacterRig::Climb, CharacterRig::Run, CharacterRig::Throw_1, CharacterRig::Throw_2})
        EXPECT_FALSE(Flag(flag)) << flag;
    EXPECT_EQ(Face(), "Default");
    EXPECT_EQ(animation->currentAnimation, Animation::Idle);

    // A cheer cut short by a run: no idle follows.
    animation->StartAnimations(Animation::Cheer, 1.3f, Animation::Idle, 0.0f, Animation::none);
    animation->StartAnimation(Animation::Run);
    EXPECT_TRUE(animation->animationQueue.empty());
    RunFor(2.0);
    // Run does not clear Climb, and the idle that would have done so was dropped with the queue.
    EXPECT_TRUE(Flag(CharacterRig::Climb));
    EXPECT_EQ(animation->currentAnimation, Animation::Run);
}

// The battle role: its bar's colour and health, and death at none left.
TEST_F(CharacterEmotions, TheBattleRoleShowsStrengthAndDiesAtZero) {
    auto* fighter = go->AddComponent<CharacterBattleHandler>();
    const auto* bar = character->slider->GetComponent<engine::SpriteRenderer>();
    fighter->Init(CharacterBattleHandler::Type::Enemy, 100.0);
    EXPECT_EQ(bar->sprite->name(), "LoadingBar_FillerRed");
    EXPECT_TRUE(character->amountPanel->activeSelf());
    EXPECT_FALSE(character->sliderIcon->activeSelf());
    RunFor(1.0);
    EXPECT_FLOAT_EQ(character->slider->width(), character->slider->maxWidth);
    // None is ignored: both the colour and the stored type stay those of an enemy.
    fighter->SetType(CharacterBattleHandler::Type::None);
    EXPECT_EQ(bar->sprite->name(), "LoadingBar_FillerRed");
    EXPECT_EQ(fighter->currentType, CharacterBattleHandler::Type::Enemy);
    fighter->SetType(CharacterBattleHandler::Type::Champion);
    EXPECT_EQ(bar->sprite->name(), "LoadingBar_FillerGreen");

    fighter->SetHealth(50.0, 100.0);
    RunFor(0.5);
    // Health 50 of 100 is a ratio of 0.5, and the width runs from minWidth to maxWidth, not from
    // 0, so half health lies midway between the two.
    EXPECT_NEAR(character->slider->width(), (character->slider->minWidth + character->slider->maxWidth) / 2, 1e-4);
    fighter->SetHealth(0.0, 100.0);
    // Checked without running frames: at zero the bar is emptied at once, while other changes are
    // given time to settle.
    EXPECT_FLOAT_EQ(character->slider->width(), character->slider->minWidth);
    EXPECT_FALSE(character->amountPanel->activeSelf());
    EXPECT_TRUE(Flag(CharacterRig::DieBack));
    EXPECT_EQ(Face(), "Dead");

    // Without any health to lose the bar is empty, never a ratio of nothing.
    for (double max : {0.0, -5.0}) {
        // Fills the bar again after the death above and after the previous round, so that an empty
        // bar can only come from the SetHealth below.
        fighter->Init(CharacterBattleHandler::Type::Champion, 10.0);
        RunFor(1.0);
        // Dividing would give 3 / 0 or 3 / -5 = -0.6; the width must stay at minWidth for both.
        fighter->SetHealth(3.0, max);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(character->slider->width(), character->slider->minWidth) << max;
    }
}

// The throw's arc rises 2 to 8 above the middle of thrower and target.
TEST_F(CharacterEmotions, AFighterThrowsOverARaisedArc) {
    auto* fighter = go->AddComponent<CharacterBattleHandler>();
    engine::GameObject* target = Create("Target");
    target->transform()->SetPosition({6, 0, 0});
    const Vec3 own = character->targetPoint->transform()->position();
    // The height is checked as a range over 50 throws, not as a single value.
    for (int i = 0; i < 50; ++i) {
        // The second argument alternates between 1 and 2 and picks Throw_1 or Throw_2.
        fighter->ThrowProduct(target, i % 2 + 1);
        const Vec3 ref = animation->flyingCurveRefPosition;
        EXPECT_FLOAT_EQ(ref.x, (own.x + 6.0f) / 2.0f);
        // The target is at y 0, so the middle height is own.y / 2, and what remains is the rise
        // above it.
        EXPECT_GE(ref.y - own.y / 2.0f, 2.0f);
        EXPECT_LE(ref.y - own.y / 2.0f, 8.0f);
        EXPECT_EQ(animation->flyingCurveTargetPoint.get(), target);
        EXPECT_EQ(animation->currentAnimation, i % 2 ? Animation::Throw_2 : Animation::Throw_1);
    }
    // Cheering, and idle 1.3 s later.
    fighter->Cheer();
    EXPECT_TRUE(Flag(CharacterRig::Climb));
    RunFor(1.35);
    EXPECT_FALSE(Flag(CharacterRig::Climb));
    EXPECT_EQ(animation->currentAnimation, Animation::Idle);
}

// The rig reads the animator again only when a parameter changed: a pose
// asked for after many still frames, or on the same frame, still shows.
TEST_F(CharacterEmotions, TheRigFollowsParametersAfterStillFrames) {
    engine::Transform* arm = rig->joints.armR->transform();
    RunFor(1.0);
    // The resting angle, later compared exactly, so the rig has to return to the same pose and not
    // just near it.
    const float still = arm->localRotationZ();
    animator->SetBool(CharacterRig::Climb, true); // cheering: the arm up
    Step();
    EXPECT_LT(arm->localRotationZ(), -100.0f);
    animator->SetBool(CharacterRig::Climb, false);
    Step();
    EXPECT_EQ(arm->localRotationZ(), still);
    // A second stretch of still frames, this time before a trigger instead of a flag.
    RunFor(1.0);
    animator->SetTrigger(CharacterRig::Throw_2); // the left arm swings, the right stays
    RunFor(0.1);
    // The trigger is used up by the frames that start the swing.
    EXPECT_FALSE(animator->IsTriggerSet(CharacterRig::Throw_2));
    EXPECT_NE(rig->joints.armL->transform()->localRotationZ(), still);
    EXPECT_EQ(arm->localRotationZ(), still);
    animator->SetBool(CharacterRig::Megafon, true);
    Step();
    // The full angle is there after a single frame, so this pose is set and not eased in.
    EXPECT_EQ(arm->localRotationZ(), 95.0f);
}

} // namespace
} // namespace vellora
