/*
 * Drives a station's lock panel through its three kinds of content, stars, coins and progress, and
 * then a separate silhouette button. An InitType call picks the panel to show and may pass a first
 * state; the UpdateState calls then move it on, firing animator triggers or swapping sprites when
 * the state changes. The unlock callback is checked by running the clock to just before and just
 * after it is due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PrefabParts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/text/TextMesh.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "support/EngineTest.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using engine::GameObject;
using State = LockedPanelUI::State;

// Counts how often its object was shown.
class ShowCounter : public engine::Component {
public:
    int shown = 0;

protected:
    void OnEnable() override { ++shown; }
};

class LockedPanelUITest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        lock = PrefabParts::LockPanel(*Create("Station"), {});
    }

    // The star faces shown, by number (6 for the numbered face).
    std::vector<int> Faces() const {
        std::vector<int> shown;
        // Amounts 1 to 5 have a face each; larger ones share the numbered face, so
        // InitTypeStars(7) reads here as 6.
        for (int n = 1; n <= 6; ++n)
            if (lock->FaceFor(n)->activeSelf()) shown.push_back(n);
        return shown;
    }
    std::vector<std::string>& Triggers(int amount) const {
        // Hands out the animator's live log, not a copy, so a later read includes the triggers
        // fired in between.
        return lock->FaceFor(amount)->GetComponent<engine::Animator>()->triggerLog;
    }
    std::string ButtonSprite() const {
        return lock->buttonObject->GetComponent<engine::SpriteRenderer>()->sprite->name();
    }

    LockedPanelUI* lock = nullptr;
};

TEST_F(LockedPanelUITest, StarFacesByAmount) {
    for (int n = 1; n <= 5; ++n) {
        lock->InitTypeStars(n);
        EXPECT_EQ(Faces(), std::vector<int>{n});
        EXPECT_EQ(lock->currentAmount, n);
    }
    EXPECT_TRUE(lock->starsPanel->activeSelf());
    EXPECT_FALSE(lock->coinsPanel->activeSelf());
    EXPECT_FALSE(lock->progressPanel->activeSelf());

    GameObject* numbered = lock->panel_n_Stars.get();
    // Added while the numbered face is hidden, as 5 stars are shown, so the count starts at 0 and
    // the first InitTypeStars(7) makes it 1.
    auto* counter = numbered->AddComponent<ShowCounter>();
    lock->InitTypeStars(7);
    EXPECT_EQ(Faces(), std::vector<int>{6});
    EXPECT_EQ(lock->amount->text, "7");
    lock->InitTypeStars(7); // the same amount: not hidden and shown again
    EXPECT_EQ(counter->shown, 1);

    lock->InitTypeStars(0); // none: all hidden, the amount kept
    EXPECT_TRUE(Faces().empty());
    EXPECT_EQ(lock->currentAmount, 7);
    lock->InitTypeStars(-3);
    EXPECT_TRUE(Faces().empty());
}

TEST_F(LockedPanelUITest, StarStatesTriggerTheFaceOfTheAmount) {
    lock->InitTypeStars(3, State::locked);
    EXPECT_EQ(Triggers(3), std::vector<std::string>{"locked"});
    lock->UpdateStateStars(State::locked); // unchanged
    EXPECT_EQ(Triggers(3).size(), 1u);
    lock->UpdateStateStars(State::unlockable);
    EXPECT_TRUE(lock->starsPanel->activeSelf());
    EXPECT_EQ(Triggers(3).back(), "unlockable");
    lock->UpdateStateStars(State::unlocked);
    EXPECT_TRUE(Faces().empty());
    EXPECT_FALSE(lock->starsPanel->activeSelf());
    // Locked, unlockable and one more: unlocked still triggers the face, though the same call
    // leaves it and the panel hidden.
    EXPECT_EQ(Triggers(3).size(), 3u);
    EXPECT_EQ(lock->currentState, State::unlocked);

    lock->InitTypeStars(3);
    lock->UpdateStateStars(State::none);
    lock->UpdateStateStars(State::none); // none always hides
    EXPECT_FALSE(lock->starsPanel->activeSelf());
    // A value outside the enum is ignored, and the state stays at none from the call before.
    lock->UpdateStateStars(static_cast<State>(8));
    EXPECT_EQ(lock->currentState, State::none);
}

TEST_F(LockedPanelUITest, CoinStatesColourTheButton) {
    lock->InitTypeCoins(1250000.0, State::locked);
    EXPECT_EQ(lock->costText->text, "1.25 m");
    EXPECT_EQ(ButtonSprite(), "Button_BlueGray");
    EXPECT_TRUE(lock->coinsPanel->activeSelf());
    EXPECT_FALSE(lock->starsPanel->activeSelf());

    // Locked again: the sprite is not set a second time.
    auto* renderer = lock->buttonObject->GetComponent<engine::SpriteRenderer>();
    renderer->sprite = nullptr;
    lock->UpdateStateCoins(State::locked);
    EXPECT_EQ(renderer->sprite, nullptr);
    lock->UpdateStateCoins(State::unlockable);
    EXPECT_EQ(ButtonSprite(), "Button_Green");
    lock->UpdateStateCoins(State::unlocked);
    EXPECT_FALSE(lock->coinsPanel->activeSelf());
    lock->coinsPanel->SetActive(true);
    lock->UpdateStateCoins(State::none);
    // Switched on by hand once more, so the repeated none has something to hide. Unlike a repeated
    // locked, which is skipped, none acts even when the state is unchanged.
    lock->coinsPanel->SetActive(true);
    lock->UpdateStateCoins(State::none);
    EXPECT_FALSE(lock->coinsPanel->activeSelf());

    lock->InitTypeProgress();
    EXPECT_TRUE(lock->progressPanel->activeSelf());
    EXPECT_FALSE(lock->coinsPanel->activeSelf());
    lock->DeactivateAllTypes();
    EXPECT_FALSE(lock->progressPanel->activeSelf());
}

TEST_F(LockedPanelUITest, ThePadlockWigglesAndTheUnlockCallsBackOnlyWhileShown) {
    lock->TriggeLockAnimation(); // hidden: nothing
    EXPECT_TRUE(lock->lockAnimation->triggerLog.empty());
    lock->InitTypeProgress();
    lock->TriggeLockAnimation();
    EXPECT_EQ(lock->lockAnimation->triggerLog, std::vector<std::string>{"wiggle"});
    Step(5);
    // Five frames in, the padlock is tilted; a second later it has to be at exactly 0, so repeated
    // wiggles can't add up to a crooked rest.
    EXPECT_NE(lock->lockAnimation->transform()->localRotationZ(), 0.0f);
    RunFor(1.0);
    EXPECT_EQ(lock->lockAnimation->transform()->localRotationZ(), 0.0f);

    lock->InitTypeStars(2, State::unlockable);
    int finished = 0;
    lock->PlayUnlockAnimationStars([&] { ++finished; });
    EXPECT_TRUE(lock->FaceFor(2)->GetComponent<engine::Animator>()->GetBool("unlock"));
    // The callback is due about 1 s after the start: not yet at 0.9 s, done at 0.9 + 0.2 = 1.1 s.
    RunFor(0.9);
    EXPECT_EQ(finished, 0);
    RunFor(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(lock->FaceFor(2)->transform()->localScale().x, 0.0f); // popped away

    lock->PlayUnlockAnimationStars([&] { ++finished; });
    RunFor(0.5);
    // Hiding the object halfway ends the running unlock for good. The 2 s that follow are longer
    // than a whole unlock, so a callback that survived would raise the count to 2.
    lock->gameObject()->SetActive(false);
    lock->gameObject()->SetActive(true);
    RunFor(2.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(LockedPanelUITest, SilhouetteTapsAndGlows) {
    SilhouetteUI* silhouette = PrefabParts::Silhouette(*Create("Dock"), {}, "character_figure", {1, 1, 1});
    int taps = 0;
    silhouette->Init([&] { ++taps; });
    EXPECT_FALSE(silhouette->container->activeSelf());
    // A second Init replaces the callback instead of adding to it: one click gives 10, where both
    // callbacks would give 11.
    silhouette->Init([&] { taps += 10; }, true, true);
    EXPECT_TRUE(silhouette->container->activeSelf());
    EXPECT_FALSE(silhouette->button->notActive);
    EXPECT_TRUE(silhouette->silhouetteAnimation->GetBool("glow"));
    silhouette->button->OnClick();
    EXPECT_EQ(taps, 10);
    Step(20);
    EXPECT_GT(silhouette->container->transform()->localScale().x, 1.0f); // pulsing
    silhouette->SetGlowActive(false);
    Step();
    // Stopping the glow restores the scale by the next frame instead of leaving it wherever the
    // pulse happened to be.
    EXPECT_EQ(silhouette->container->transform()->localScale().x, 1.0f);
    silhouette->SetActive(false);
    EXPECT_TRUE(silhouette->button->notActive);
    EXPECT_FALSE(silhouette->container->activeSelf());
}

} // namespace
} // namespace vellora
