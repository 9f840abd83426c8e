/*
 * Drives a monument's world view, its window and the confirm dialog against a scripted server
 * clock and checks what the player would see. The tests write the model and GameData directly,
 * then refresh the view by an update call, an event or opening the window, and read panels, texts
 * and animator flags. Model, coins, gems and clock are shared static state, so the order of steps
 * within a test matters: each block starts from what the block before left. Stages are claimed
 * while server time is fresh; with stale time a running build keeps its state but is shown
 * differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/boxes/BoxManager.h"
#include "content/world/MonumentPrefabs.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/boot/PrefabLoader.h"
#include "core/economy/CurrencyManager.h"
#include "core/device/PlayerPrefs.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/monuments/MonumentManager.h"
#include "progression/monuments/MonumentModel.h"
#include "progression/monuments/MonumentUI.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/monuments/MonumentWindowStageElementUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "support/HudTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {
namespace {

using engine::DateTime;
using State = MonumentUI::State;

// A null object counts as not shown, so a false result does not prove that the object exists. The
// object's own flag is read, not its parents': a panel inside a closed window can still count as
// shown.
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.get()); }
bool Shown(const engine::Ref<engine::Button>& b) { return b && Shown(b->gameObject()); }

class MonumentViewsTest : public test::HudTest {
protected:
    // The prefabs are registered before the loader component is created, and the clock is set
    // before the first Step, so that frame already runs with a known server time.
    void SetUp() override {
        HudTest::SetUp();
        MonumentPrefabs::Register();
        Create("PrefabLoader")->AddComponent<PrefabLoader>();
        ServerTimeManager::SetServerTime(T0());
        Step();
    }
    static DateTime T0() { return DateTime::FromCivil(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc); }
    static MonumentModel& M() { return *MonumentManager::Find(1, 1); }
    // Puts the model straight into a running build, past the price and lock checks. Negative
    // minutes make a stage that is already due: -5 at 12:00 completes at 11:55. The write raises
    // no event, so a view that is already up needs an update call to follow it.
    static MonumentModel& Running(int stage, double minutes) {
        MonumentModel& m = M();
        // CurrentStage counts finished stages: 0 while the first is being built, 1 once that one
        // is claimed.
        m.CurrentStage = stage;
        m.InProgress = true;
        m.BuildCompleteAt = ServerTimeManager::ServerTime().AddMinutes(minutes);
        m.StageAdsRemaining = 2;
        return m;
    }
    // One second beyond the freshness limit is enough for the server time to count as stale. A
    // later SetServerTime brings the game back online.
    static void GoOffline() { ServerTimeManager::ProcessSoftIdle(ServerTimeManager::MaxFreshSeconds + 1.0f); }
    static MonumentWindow& window() { return *MonumentWindow::instance; }
    static std::string Info() { return PopUpInfoBarManager::instance->messageText->text; }
    MonumentUI& Spawn() {
        engine::GameObject* go = engine::Resources::Instantiate("Monument_1");
        auto* view = go->GetComponent<MonumentUI>();
        view->Init(1, 1);
        return *view;
    }
    // Steps a frame, so anything timed moves on with it. The pointers hold until the window builds
    // its markers again.
    std::vector<MonumentWindowStageElementUI*> Markers() {
        Step(); // the markers of earlier builds go at the end of the frame
        std::vector<MonumentWindowStageElementUI*> found;
        engine::Transform* panel = window().stagePrefabParentPanel->transform();
        for (int i = 0; i < panel->childCount(); ++i)
            if (panel->GetChild(i)->gameObject()->IsAlive())
                found.push_back(panel->GetChild(i)->gameObject()->GetComponent<MonumentWindowStageElementUI>());
        return found;
    }
};

// Walks one view through its states in order. The second view, for a monument that is not in the
// record, is the control that must stay hidden.
TEST_F(MonumentViewsTest, TheMonumentIsHiddenLockedIdleBuildingOrDoneAsStarsQuestsAndTheClockSay) {
    MonumentUI& view = Spawn();
    EXPECT_EQ(view.currentState, State::Hidden);
    // A monument the record lacks stays hidden, whatever the stars.
    MonumentUI& stray = *engine::Resources::Instantiate("Monument_1")->GetComponent<MonumentUI>();
    stray.Init(1, 2);
    EXPECT_FALSE(view.gameObject()->activeSelf());

    GameData::SetProgressStars(1);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise(); // a hidden monument still listens
    EXPECT_EQ(view.currentState, State::Locked);
    EXPECT_EQ(stray.currentState, State::Hidden);
    EXPECT_TRUE(view.gameObject()->activeSelf());
    EXPECT_TRUE(view.fog.front()->GetBool("show"));
    EXPECT_TRUE(Shown(view.lockedPanel->starsPanel));
    // The panel names the stars required, 3, not the 1 the player has.
    EXPECT_EQ(view.lockedPanel->currentAmount, 3);
    // A click on a locked monument must not open the window.
    view.OnBuildingClick();
    EXPECT_FALSE(window().IsOpen());

    // The stars now suffice, but quest 1064 is one short of the 1065 needed, so the lock stays and
    // its panel changes from stars to quest progress.
    GameData::SetProgressStars(3);
    GameData::SetMaxQuestID(1064);
    view.UpdateTimed();
    EXPECT_EQ(view.currentState, State::Locked);
    EXPECT_TRUE(Shown(view.lockedPanel->progressPanel));
    EXPECT_FALSE(Shown(view.lockedPanel->starsPanel));

    GameData::SetMaxQuestID(1065);
    // The first stage costs more than 1e13 and at most 3e13 coins, so these two amounts lie on
    // either side of the price.
    GameData::SetCoins(3e13);
    view.UpdateTimed();
    EXPECT_EQ(view.currentState, State::Idle);
    EXPECT_FALSE(view.fog.front()->GetBool("show"));
    EXPECT_TRUE(view.buildNowPanel->GetBool("active"));
    GameData::SetCoins(1e13);
    // Affordability is refreshed here without a new state: the monument stays idle and just the
    // build prompt goes.
    view.UpdateBuildPanel();
    EXPECT_FALSE(view.buildNowPanel->GetBool("active"));

    Running(0, 30);
    view.UpdateTimed();
    EXPECT_EQ(view.currentState, State::InProgress);
    EXPECT_TRUE(Shown(view.timerPanel));
    EXPECT_EQ(view.timerText->text, "30min 0s");
    EXPECT_TRUE(view.buildParticles[0]->isPlaying());

    GoOffline();
    view.UpdateTimed();
    // The model is still in progress. With stale time the view falls back to the idle look, as the
    // time left can't be known.
    EXPECT_EQ(view.currentState, State::Idle);
    EXPECT_FALSE(Shown(view.timerPanel));

    // Due: the done marker and the finished stage's look, before the claim.
    ServerTimeManager::SetServerTime(T0().AddMinutes(31));
    // Checked before the update to show that UpdateTimed switches the look. At 31 minutes the
    // 30-minute build is one minute overdue, and index 1 is the look of the first finished stage.
    EXPECT_FALSE(Shown(view.visualLevels[1]->objectsActive.front()));
    view.UpdateTimed();
    // Due is not a state of its own: until the claim the monument remains in progress, told apart
    // by the done marker and the hidden timer.
    EXPECT_EQ(view.currentState, State::InProgress);
    EXPECT_TRUE(view.donePanelAnimator->GetBool("active"));
    EXPECT_FALSE(Shown(view.timerPanel));
    EXPECT_TRUE(Shown(view.visualLevels[1]->objectsActive.front()));
    EXPECT_FALSE(view.buildParticles[0]->isPlaying());

    view.OnBuildingClick();
    EXPECT_TRUE(window().IsOpen());
    EXPECT_EQ(M().CurrentStage, 1); // claimed on opening
}

// The second stage is five minutes overdue, so opening the window claims it, grants its box and
// goes on to offer the next stage.
TEST_F(MonumentViewsTest, OpeningOnlineClaimsADueStageAndShowsTheNextOfferWithFourMarkers) {
    Running(1, -5);
    window().Open(1);
    EXPECT_TRUE(SaveGameManager::PlayerPrefs::VisitedMonument());
    EXPECT_EQ(M().CurrentStage, 2);
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "SmallBox");
    // After the claim the time shown is that of the next build, 120 minutes or 7200 seconds, while
    // the title below names the stage just reached.
    EXPECT_EQ(window().timeLeftText->text, "BUILD TIME\n" + NumberFormat::TimeStringFromSecondsAbb(120 * 60.0f));
    EXPECT_EQ(window().mainImageTitleText->text, "Stage 2");
    EXPECT_EQ(window().monumentNameText->text, "Shiny Lighthouse");
    EXPECT_TRUE(Shown(window().buildButtonPanel));
    EXPECT_FALSE(Shown(window().adButtonPanel));
    // The portrait lives as long as the window is open; the check after Close expects it gone.
    ASSERT_TRUE(window().monumentPortrait);

    const std::vector<MonumentWindowStageElementUI*> markers = Markers();
    ASSERT_EQ(markers.size(), 4u);
    // The markers sit at quarters of the panel's height, except that the last is centred at 0.99
    // instead of 1. With a height of 0.12 the first spans 0.19 to 0.31 and the last 0.93 to 1.05,
    // slightly over the panel's edge.
    const float centres[] = {0.25f, 0.5f, 0.75f, 0.99f};
    for (int i = 0; i < 4; ++i) {
        auto* rt = engine::RectTransform::For(markers[i]->gameObject());
        EXPECT_NEAR((rt->anchorMin().y + rt->anchorMax().y) / 2.0f, centres[i], 1e-5f) << i;
        EXPECT_NEAR(rt->anchorMax().y - rt->anchorMin().y, 0.12f, 1e-5f);
        EXPECT_EQ(markers[i]->numberText->text, std::to_string(i + 1));
    }
    // Boxes at 2 (claimed) and 4; none at 1 and 3.
    EXPECT_FALSE(Shown(markers[0]->rewardImage->gameObject()));
    EXPECT_TRUE(Shown(markers[1]->rewardImage->gameObject()));
    // A claimed box keeps its picture, and a tap on it explains itself in the info bar.
    markers[1]->rewardInfoButton->onClick.Invoke();
    EXPECT_EQ(Info(), "Reward already received");
    EXPECT_TRUE(Shown(markers[3]->buttonImage->gameObject()));

    window().Close();
    EXPECT_FALSE(window().monumentPortrait);
}

// Every price is tested twice: by the colour of its text, and by the command, which must refuse by
// itself because the button still reacts to a click.
TEST_F(MonumentViewsTest, UnaffordableCommandsShowRedPricesAndRefuse) {
    GameData::SetCoins(1e13);
    window().Open(1);
    EXPECT_EQ(window().buildCostText->color, engine::Color::red());
    window().buildButton->onClick.Invoke();
    EXPECT_FALSE(M().InProgress);
    EXPECT_EQ(Info(), "Not enough Cash");

    // 1e13 plus 2e13 gives 3e13, which covers the price. No refresh is called, so the window has
    // to react to the coin change itself.
    CurrencyManager::AddIdleCoins(2e13, false);
    EXPECT_EQ(window().buildCostText->color, engine::Color::white()); // a coin change rebinds it
    window().buildButton->onClick.Invoke();
    EXPECT_TRUE(M().InProgress);
    EXPECT_EQ(window().timeLeftText->text, "TIME LEFT\n30min 0s");
    EXPECT_TRUE(Shown(window().gemButtonPanel));

    // The gems do not pay: red, and the dialog stays open with the refusal.
    GameData::SetGems(0);
    // Setting the gems directly is followed by an explicit refresh. With 30 minutes left the price
    // is 21 gems.
    window().UpdateGemButton();
    EXPECT_EQ(window().gemCostText->text, "21");
    EXPECT_EQ(window().gemCostText->color, engine::Color::red());
    window().gemButton->onClick.Invoke();
    ASSERT_TRUE(ConfirmWindow::instance->IsOpen());
    EXPECT_EQ(ConfirmWindow::instance->titleText->text, "INSTANT FINISH");
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    EXPECT_TRUE(ConfirmWindow::instance->IsOpen());
    EXPECT_EQ(Info(), "Not enough Gems");
    EXPECT_TRUE(M().InProgress);

    // Opened while affordable, but the gems went elsewhere before the confirm.
    GameData::SetGems(50);
    ConfirmWindow::instance->Close();
    // The dialog opens with 50 gems against a price of 21. The balance then drops to 3, so the
    // confirm has to check it again instead of relying on the check made at opening.
    window().gemButton->onClick.Invoke();
    GameData::SetGems(3);
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    // A refused purchase takes nothing: the 3 gems are still there and the build runs on.
    EXPECT_EQ(GameData::Gems(), 3);
    EXPECT_TRUE(M().InProgress);
}

// Shortening a build to its end must also claim it within the same call when the time is fresh;
// otherwise the claim has to wait.
TEST_F(MonumentViewsTest, AnAdOrTheGemsFinishTheStageInTheSameCallWhileOnline) {
    Running(0, 30);
    window().Open(1);
    // One ad takes off at least the 30 minutes left, so the stage is claimed and the open window
    // already offers the next build.
    MonumentManager::ProcessReduceTimeAd(1, 1);
    EXPECT_FALSE(M().InProgress);
    EXPECT_EQ(M().CurrentStage, 1);
    EXPECT_TRUE(Shown(window().buildButtonPanel));

    Running(1, 75);
    // Overrides the two ads that Running grants, to reach the used-up button.
    M().StageAdsRemaining = 0;
    window().UpdateTimedElements();
    EXPECT_TRUE(Shown(window().adUsedUpButton));
    window().adUsedUpButton->onClick.Invoke();
    EXPECT_EQ(Info(), "All videos watched for this stage");

    GameData::SetGems(100);
    EXPECT_TRUE(MonumentManager::FinishNowWithGems(1, 1));
    EXPECT_EQ(M().CurrentStage, 2);

    // Offline the stage stays due, and the window shows the notice.
    Running(2, 120);
    GoOffline();
    window().UpdateTimedElements();
    // The call returns true here as it does online, so the result does not tell whether the stage
    // was claimed. CurrentStage stays 2 and the build still counts as in progress.
    EXPECT_TRUE(MonumentManager::FinishNowWithGems(1, 1));
    EXPECT_TRUE(M().InProgress);
    EXPECT_EQ(M().CurrentStage, 2);
    EXPECT_TRUE(Shown(window().offlinePanel));
    EXPECT_EQ(window().offlineText->text, "Don't worry, building continues in the background!");
    EXPECT_EQ(window().timeLeftText->text, "OFFLINE");
}

} // namespace
} // namespace vellora
