/*
 * Takes the ad manager through start-up, loading, showing, rewarding and failing, and checks the
 * calls it makes to a scripted ad layer. The fixture replaces the static reward table with fakes
 * that append the placement's name to a list, so a test sees who was paid and how often. Start
 * creates the analytics launcher ahead of the manager, because the first load waits for it, and
 * StartReady also expects a loaded ad. Sounds, info bar, busy overlay and recorded analytics serve
 * as the visible effects. A derived fixture adds the loading screen for the consent dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/hud/ScreenPrefabs.h"
#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/boot/LoadingScreenUI.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/time/Time.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/PlayFabUserData.h"
#include "services/ReportingEventsManager.h"
#include "services/analytics/RecordingAnalytics.h"
#include "shop/AppLovinManager.h"
#include "shop/NoAdWindow.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Names = AppLovinManager::PlacementNames;
using State = IRewardedAds::ConsentDialogState;

const std::vector<std::string> kPlacements = {
    Names::IncomeDouble,   Names::WelcomeBack,       Names::OfferCoins,        Names::OfferTokens,
    Names::OfferGems,      Names::OfferBottleneck,   Names::OfferNightSkip,    Names::ReduceBuildTime,
    Names::NewExportOrder, Names::DoubleExportOrder, Names::AcceptExportOrder,
};

// The reward sound, then the info bar's own as it shows the message.
const std::vector<std::string> kFeedback = {"AdReward", "PopUpInfo"};

// The ad manager over a scripted ad layer and recorded analytics, with what
// the main scene shows (the no-ad window among the windows), the busy
// overlay and the sounds; every placement's owner is a fake that counts its grants.
class AppLovinManagerTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ScreenPrefabs::BuildBusyOverlay(*Create("FullScreenLoading"));
        AudioManager::Init();
        ads = std::make_shared<ScriptedRewardedAds>();
        analytics = std::make_shared<RecordingAnalytics>();
        GameServices::Current().rewardedAds = ads;
        GameServices::Current().analytics = analytics;
        // The table is static and outlives a fixture, so it is emptied first: entries from an
        // earlier test would hold that fixture's this pointer. The new entries capture this as
        // well and keep a copy of their name.
        AppLovinManager::RewardTable.clear();
        for (const std::string& name : kPlacements)
            AppLovinManager::RewardTable.push_back({name, [this, name] { grants.push_back(name); }});
    }

    // The manager started, the analytics launcher ready or not.
    AppLovinManager* Start(bool analyticsReady = true) {
        auto* launcher = Create("GameAnalytics")->AddComponent<GameAnalyticsLaunchHelper>();
        // Ready at once, or never until the test says so.
        if (analyticsReady) launcher->GameAnalyticsInitialized = true;
        else launcher->SetEnabled(false);
        auto* manager = Create("AppLovinManager")->AddComponent<AppLovinManager>();
        Step(3);
        Sounds(); // the music's start
        return manager;
    }
    // Loaded and ready to show.
    AppLovinManager* StartReady() {
        AppLovinManager* manager = Start();
        // These are EXPECTs because an ASSERT can leave only a function that returns void.
        EXPECT_TRUE(AppLovinManager::AdAvailable);
        EXPECT_TRUE(AppLovinManager::IsRewardedAdReady());
        return manager;
    }

    // Reading empties the log, so a call reports the sounds since the one before. Tests also call
    // it just to discard what has played so far.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& play : audio().playLog()) names.push_back(play.clip);
        audio().ClearLog();
        return names;
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Busy() { return Shown(FullScreenLoadingAnimation::instance->fullScreenPanel); }
    static bool NoAdOpen() { return NoAdWindow::instance->IsOpen(); }
    static std::string InfoBar() {
        return Shown(PopUpInfoBarManager::instance->gameObject()) ? PopUpInfoBarManager::instance->messageText->text
                                                                  : std::string();
    }
    // Has to match the script's log entry exactly: the word Show, the ad unit and the placement,
    // with single spaces between.
    std::string Show(const std::string& placement) const {
        return "Show " + AppLovinManager::instance->RewardedAdUnitID + " " + placement;
    }

    std::shared_ptr<ScriptedRewardedAds> ads;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::vector<std::string> grants;
};

TEST_F(AppLovinManagerTest, StartsTheLayerAndWaitsForAnalyticsBeforeTheFirstLoad) {
    AppLovinManager* manager = Start(false);
    const std::string unit = AppLovinManager::OtherAdUnitId();
    // The whole log is compared, which checks the order as well as the absence of a load: the data
    // processing options come before initialization, the consent flags after it.
    EXPECT_EQ(ads->calls,
              (std::vector<std::string>{"DataProcessingOptions", std::string("Initialize ") + AppLovinManager::SdkKey(),
                                        "Consent 1", "DoNotSell 0", "AgeRestricted 0"}));
    EXPECT_TRUE(manager->SDKInitialized);
    EXPECT_TRUE(manager->GDPRHandled);
    RunFor(2.0);
    EXPECT_EQ(ads->LoadCount(), 0);
    // Set by hand, since the launcher is disabled; the manager has to notice the flag by itself
    // within two frames.
    GameAnalyticsLaunchHelper::instance->GameAnalyticsInitialized = true;
    Step(2);
    EXPECT_EQ(ads->calls.back(), "Load " + unit);
    EXPECT_TRUE(AppLovinManager::AdAvailable);
    // A minute without a second load shows that a loaded ad is kept and that no retry is pending.
    RunFor(60.0);
    EXPECT_EQ(ads->LoadCount(), 1);
    // A second copy goes at once and leaves the callbacks with the first.
    Create("Copy")->AddComponent<AppLovinManager>();
    Step(2);
    EXPECT_EQ(AppLovinManager::instance.get(), manager);
    // The departing copy must not clear the listener on its way out, or the ad callbacks would
    // reach nobody.
    EXPECT_NE(ads->listener(), nullptr);
}

TEST_F(AppLovinManagerTest, LoadRetriesAfterTwoFourEightSixteenThenEveryThirtyTwoSeconds) {
    // With -1 loads go on failing until the value is changed; further down, 0 lets them succeed
    // and 1 fails the next one.
    ads->loadFailures = -1;
    Start();
    std::vector<double> loads;
    int seen = ads->LoadCount();
    ASSERT_EQ(seen, 1);
    loads.push_back(engine::Time::time());
    const auto runUntilLoads = [&](int count) {
        // The time limit ends the loop if a load never comes. The first six gaps add up to 94 s,
        // well inside it.
        while (static_cast<int>(loads.size()) < count && engine::Time::time() < 400.0) {
            Step();
            if (ads->LoadCount() > seen) {
                seen = ads->LoadCount();
                loads.push_back(engine::Time::time());
            }
        }
    };
    runUntilLoads(7);
    std::vector<double> gaps;
    // A retry fires on a frame and not at the exact delay, hence the rounding to whole seconds.
    // Seven loads leave six gaps; the delay doubles from 2 and then stays at 32.
    for (size_t i = 1; i < loads.size(); ++i) gaps.push_back(std::round(loads[i] - loads[i - 1]));
    EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 32}));
    EXPECT_FALSE(AppLovinManager::AdAvailable);
    EXPECT_EQ(AppLovinManager::instance->rewardedRetryAttempt, 6);

    // One success resets the sequence.
    ads->loadFailures = 0;
    runUntilLoads(8);
    Step(2);
    EXPECT_TRUE(AppLovinManager::AdAvailable);
    EXPECT_EQ(AppLovinManager::instance->rewardedRetryAttempt, 0);
    ads->loadFailures = 1;
    AppLovinManager::instance->LoadRewardedAd();
    // Counting starts over at the manual load, so loads[1] is the retry after its failure, due
    // after 2 s again instead of 32.
    loads = {engine::Time::time()};
    seen = ads->LoadCount();
    runUntilLoads(2);
    EXPECT_EQ(std::round(loads[1] - loads[0]), 2.0);
}

TEST_F(AppLovinManagerTest, EachPlacementGrantsItsOwnerWithFeedbackOneSecondLaterButWelcomeBack) {
    StartReady();
    for (const std::string& placement : std::vector<std::string>(kPlacements.begin(), kPlacements.end())) {
        SCOPED_TRACE(placement);
        grants.clear();
        ads->SetReady(true);
        Sounds();
        AppLovinManager::instance->ShowRewardedVideo(placement);
        EXPECT_TRUE(AppLovinManager::AdPlaying);
        EXPECT_EQ(ads->calls.back(), Show(placement));
        Step(2); // displayed, reward, hidden
        EXPECT_EQ(grants, std::vector<std::string>{placement});
        EXPECT_FALSE(AppLovinManager::AdPlaying);
        EXPECT_FALSE(Busy());
        // Together with the two steps above this makes one second since the call. The reward came
        // during those steps, so its own second is not over yet and nothing may sound; three more
        // frames carry the clock past it.
        RunFor(1.0 - 2 * EngineTest::kDt);
        EXPECT_TRUE(Sounds().empty());
        RunFor(3 * EngineTest::kDt);
        const bool feedback = placement != Names::WelcomeBack;
        EXPECT_EQ(Sounds(), feedback ? kFeedback : std::vector<std::string>{});
        if (feedback) {
            EXPECT_EQ(InfoBar(), "Ad Reward granted");
        }
        RunFor(4.0);
    }
    // A name outside the table grants nothing, and its feedback still follows.
    grants.clear();
    ads->SetReady(true);
    AppLovinManager::instance->ShowRewardedVideo("Unknown");
    RunFor(1.1);
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(Sounds(), kFeedback);
    EXPECT_EQ(InfoBar(), "Ad Reward granted");
}

TEST_F(AppLovinManagerTest, ARewardedAdPaysOnce) {
    StartReady();
    // The script would otherwise send the reward itself; with that off, the test decides when and
    // how often it arrives.
    ads->rewardAfterShow = false;
    AppLovinManager::instance->ShowDoubleIncomeAd();
    Step(2);
    ads->RaiseReward();
    ads->RaiseReward();
    EXPECT_EQ(grants, std::vector<std::string>{Names::IncomeDouble});
    EXPECT_EQ(GameData::Data().Statistics.AdWatchCounter, 1);
    // Nor does a reward pay long after the show it belonged to.
    RunFor(5.0);
    ads->RaiseReward();
    EXPECT_EQ(grants.size(), 1u);
    EXPECT_EQ(analytics->OfKind("ad").size(), 1u);
    EXPECT_TRUE(logs().Contains("Nothing is granted"));
}

TEST_F(AppLovinManagerTest, TheDeveloperSwitchGrantsAtOnceWithoutTheAdLayer) {
    StartReady();
    PlayFabUserData::BackendAdDisabled = true;
    // An unchanged log length shows that the layer was not touched. The grant is checked without a
    // frame in between, so it has to happen inside the call, while the feedback keeps its delay of
    // one second.
    const size_t calls = ads->calls.size();
    AppLovinManager::instance->ShowAcceptExportOrderAd();
    EXPECT_EQ(grants, std::vector<std::string>{Names::AcceptExportOrder});
    EXPECT_EQ(ads->calls.size(), calls);
    EXPECT_FALSE(AppLovinManager::AdPlaying);
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(NoAdOpen());
    RunFor(1.1);
    EXPECT_EQ(Sounds(), kFeedback);
    EXPECT_EQ(InfoBar(), "Ad Reward granted");
}

TEST_F(AppLovinManagerTest, NoAdReadyOpensTheNoAdWindowAndARewardThenClosesIt) {
    StartReady();
    ads->SetReady(false);
    AppLovinManager::instance->ShowNewExportOrderAd();
    EXPECT_EQ(ads->Count(Show(Names::NewExportOrder)), 0);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(NoAdOpen());
    EXPECT_FALSE(AppLovinManager::AdPlaying);
    RunFor(2.0);
    EXPECT_TRUE(grants.empty());

    // The reward arriving while the window is open (here: the switch is on) closes it.
    PlayFabUserData::BackendAdDisabled = true;
    // The ad layer still has no ad ready, so this grant can come from the switch alone.
    AppLovinManager::instance->ShowNewExportOrderAd();
    EXPECT_FALSE(NoAdOpen());
    EXPECT_EQ(grants, std::vector<std::string>{Names::NewExportOrder});
}

TEST_F(AppLovinManagerTest, ADisplayFailureRestoresPlayAndLoadsAgain) {
    StartReady();
    ads->displayErrorCode = -23;
    const int loads = ads->LoadCount();
    AppLovinManager::instance->ShowDoubleIncomeAd();
    // The call raises all three before the failure arrives on the next frame. The failure has to
    // undo them one by one, or the game would stay behind the busy overlay as if an ad were
    // running.
    EXPECT_TRUE(AppLovinManager::AdPlaying);
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(AudioManager::AdPlaying());
    Step();
    EXPECT_FALSE(AppLovinManager::AdPlaying);
    EXPECT_FALSE(AudioManager::AdPlaying());
    EXPECT_FALSE(Busy());
    EXPECT_EQ(ads->LoadCount(), loads + 1);
    EXPECT_TRUE(logs().Contains("Rewarded ad failed to display with error code: -23"));
    RunFor(3.0);
    EXPECT_TRUE(grants.empty());
}

TEST_F(AppLovinManagerTest, OnlyAFiniteRevenueOfZeroOrMoreCounts) {
    StartReady();
    // The total carries over from row to row. 1e300 is finite as a double but beyond a float's
    // range of about 3.4e38, so it would turn into infinity there, and a NaN once added would
    // never leave the total. 0.25 and 0.75 are exact in binary, so plain equality works.
    const struct {
        double revenue;
        float total;
    } cases[] = {{0.25, 0.25f}, {-1.0, 0.25f}, {std::nan(""), 0.25f}, {1e300, 0.25f}, {0.0, 0.25f}, {0.5, 0.75f}};
    for (const auto& c : cases) {
        ads->RaiseRevenue(c.revenue);
        EXPECT_EQ(GameData::Data().Statistics.AdRevenue, c.total) << c.revenue;
    }
}

TEST_F(AppLovinManagerTest, ThePlacementsAnalyticsTimerStandsStillWhileTheAppIsPaused) {
    StartReady();
    // Longer than the run below, so the ad is still playing when the timer is read.
    ads->showSeconds = 20.0f;
    AppLovinManager::instance->ShowWelcomeBackAd();
    RunFor(1.0);
    engine().SetApplicationPaused(true);
    RunFor(5.0);
    engine().SetApplicationPaused(false);
    RunFor(0.5);
    ASSERT_TRUE(AppLovinManager::AdPlaying);
    // 1.0 s before and 0.5 s after the pause make 1.5 s, reported as 1; with the five paused
    // seconds it would be about 6.
    EXPECT_EQ(analytics->StopTimer(Names::WelcomeBack), 1);
}

class AppLovinConsentTest : public AppLovinManagerTest {
protected:
    void SetUp() override {
        AppLovinManagerTest::SetUp();
        // The consent dialog belongs to the loading screen, which the base fixture does not build.
        ScreenPrefabs::BuildLoadingScreen(*Create("LoadingScreen"));
    }
};

TEST_F(AppLovinConsentTest, AndroidAsksOnlyWhenConsentAppliesAndNoAnswerIsStored) {
    // Three conditions have to meet: Android, consent that applies and no stored answer. The rows
    // after the first break one of them each.
    const struct {
        engine::PlatformKind platform;
        State state;
        bool stored, asks;
    } cases[] = {
        {engine::PlatformKind::Android, State::Applies, false, true},
        {engine::PlatformKind::Android, State::Applies, true, false},
        {engine::PlatformKind::Android, State::DoesNotApply, false, false},
        {engine::PlatformKind::Desktop, State::Applies, false, false},
        {engine::PlatformKind::IPhone, State::Applies, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform) * 10 + static_cast<int>(c.state) + (c.stored ? 100 : 0));
        platform().SetKind(c.platform);
        // Accepting in the first row stores an answer, so the key has to be deleted again for the
        // rows that need none.
        if (c.stored) store().SetInt("GDPR", 1);
        else store().DeleteKey("GDPR");
        ads->consentState = c.state;
        // Hidden again by hand, so that a dialog seen below was opened by this row's manager.
        LoadingScreenUI::instance->GDPRDialog->SetActive(false);
        auto* manager = Create("AppLovinManager")->AddComponent<AppLovinManager>();
        Step(3);
        EXPECT_TRUE(manager->SDKInitialized);
        EXPECT_EQ(manager->GDPRHandled, !c.asks);
        EXPECT_EQ(Shown(LoadingScreenUI::instance->GDPRDialog.get()), c.asks);
        // The three flags are sent in each row, even while the question is still unanswered.
        EXPECT_EQ(ads->Count("Consent 1") + ads->Count("DoNotSell 0") + ads->Count("AgeRestricted 0"), 3);
        if (c.asks) {
            LoadingScreenUI::instance->AcceptGDPR();
            EXPECT_TRUE(manager->GDPRHandled);
            EXPECT_EQ(store().GetInt("GDPR"), 1);
        }
        // A manager left alive would make the next row's one a second copy, which removes itself.
        // The step gives the destruction a frame to take effect, and the cleared log keeps the
        // next row's counts its own.
        engine::Object::Destroy(manager->gameObject());
        ads->calls.clear();
        Step();
    }
}

} // namespace
} // namespace vellora
