/*
 * Runs the start-up against a scripted backend, from opening the boot scene to the loading-done
 * event, and judges its order by the loading percentages it aims for. The target rests at 20 until
 * the ad SDK, the consent and analytics are ready, climbs to 50 with the login, and then follows
 * the load of the main scene. RunToLoadingDone steps the frames, collects the targets and checks
 * rules that hold throughout, and ExpectMilestones judges the collected list. Other tests hold
 * back one wait, cut off the backend or repeat start-up calls after loading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/save/DataLoader.h"
#include "core/GameData.h"
#include "core/boot/GameScenes.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/boot/LoadingScreenUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/PlayFabLogin.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/EngineTest.h"
#include "support/ScriptedBackendClient.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using LSM = LoadingScreenManager;

class Boot : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be in place before a test launches, because the login uses the backend that is
        // current at that time.
        GameServices::Current().backend = backend;
    }

    // Scene 0 is open; its objects are awake and start in the next frame.
    void Launch() {
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::Boot);
        InitGame::OnLoadingDoneEvent.Add(&Boot::CountLoadingDone);
        // The counter is static and outlives a single test, so each launch starts it again from
        // zero.
        loadingDone = 0;
    }

    // Steps until loading is done, recording every new target and checking
    // what must hold in every frame.
    std::vector<float> RunToLoadingDone(int maxFrames = 64 * 60) {
        std::vector<float> targets;
        // The frame limit ends a start-up that hangs. The loop then returns with loadingDone still
        // 0, which the callers check.
        for (int i = 0; i < maxFrames && loadingDone == 0; ++i) {
            Step();
            const float target = LSM::NextLoadingPercentage();
            // Only changes are stored, so a wait of any length leaves one entry and the list does
            // not depend on how long a step takes.
            if (targets.empty() || targets.back() != target) targets.push_back(target);
            if (LSM::ReachedThreshold() && thresholdAt < 0) thresholdAt = engine::Time::time();
            if (InitGame::instance->mainSceneLoadTriggered() && triggeredAt < 0) triggeredAt = engine::Time::time();
            // The shown percentage moves towards the target and must not overtake it; the small
            // margin allows for float rounding.
            EXPECT_LE(LSM::CurrentLoadingPercentage(), target + 1e-3f);
            // The shown percentage can pass 49 only once the backend is ready.
            if (LSM::ReachedThreshold()) {
                EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
            }
            if (loadingDone == 0) {
                // Checked only while the event is outstanding, since the flag may turn true in the
                // same frame in which the event fires.
                EXPECT_FALSE(InitGame::instance->MainSceneLoaded);
            }
        }
        return targets;
    }

    // Engine times at which the threshold was first seen as reached and the main scene load as
    // triggered. They stay at -1 until then, so later frames do not overwrite them.
    double thresholdAt = -1.0;
    double triggeredAt = -1.0;

    static void CountLoadingDone() { ++loadingDone; }
    static inline int loadingDone = 0;

    std::shared_ptr<test::ScriptedBackendClient> backend = std::make_shared<test::ScriptedBackendClient>();
};

// The targets from the login on: the backend's (30, 40, 50 online; 30, 50
// offline), the scene load within 50..65, then 66, 91 and 100.
void ExpectMilestones(std::vector<float> targets, const std::vector<float>& backend) {
    // The save's 20 % stands while analytics starts.
    while (!targets.empty() && targets.front() < 30.0f) targets.erase(targets.begin());
    // Keeps the iterator arithmetic below inside the list, which needs the backend's targets and
    // the three final ones. A failure leaves only this helper; the calling test goes on.
    ASSERT_GE(targets.size(), backend.size() + 3);
    EXPECT_EQ(std::vector<float>(targets.begin(), targets.begin() + static_cast<long>(backend.size())), backend);
    size_t i = backend.size();
    // How many targets the scene load produces depends on its progress reports, so their number is
    // left open, even none, and only their range is checked.
    while (i < targets.size() && targets[i] < 66.0f) {
        EXPECT_GT(targets[i], 50.0f);
        EXPECT_LE(targets[i], 65.0f);
        ++i;
    }
    EXPECT_EQ(std::vector<float>(targets.begin() + static_cast<long>(i), targets.end()),
              (std::vector<float>{66.0f, 91.0f, 100.0f}));
}

TEST_F(Boot, OnlineFromLaunchToTheFirstWorld) {
    Launch();
    EXPECT_TRUE(InitGame::instance->ColdStart);
    // Already set when the launch returns, before the first frame has run.
    EXPECT_EQ(platform().sleepTimeout(), engine::Platform::NeverSleep);

    const std::vector<float> targets = RunToLoadingDone();
    ASSERT_EQ(loadingDone, 1);
    ExpectMilestones(targets, {30.0f, 40.0f, 50.0f});
    EXPECT_TRUE(InitGame::instance->MainSceneLoaded);
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    // The gate tests every 0.2 s: the main scene starts at its first test after the threshold.
    EXPECT_GE(triggeredAt, thresholdAt);
    // The extra frame is needed because both times are sampled only after a whole step.
    EXPECT_LE(triggeredAt - thresholdAt, 0.2 + kDt);
    // The boot scene stays open beside the main scene.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_TRUE(WindowManager::instance);
    EXPECT_EQ(GameData::Data().Statistics.SessionID, 1);
    EXPECT_TRUE(logs().Contains("SceneLoadDone"));
    EXPECT_TRUE(ReportingEventsManager::WasSent("design", "WorldStarted:World1"));
    // Only the save owner and quitting write the device settings.
    EXPECT_EQ(store().flushCount, 0);
    // Login 0.25 s, comparison 0.25 s, the shown bar passing 49, the load, the
    // pool wait, 0.1 + 0.3 + 0.5 s: done within a few seconds.
    EXPECT_LT(engine::Time::time(), 4.0);

    // Half a minute later there must still be just one event and two scenes, so nothing loads a
    // second time.
    RunFor(30.0);
    EXPECT_EQ(loadingDone, 1);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

TEST_F(Boot, OfflineWaitsBelowFiftyThenLoadsAndKeepsRetrying) {
    Launch();
    // Still early enough after the launch, because the objects of the scene do not start before
    // the next frame.
    backend->FailAlways("LoginWithAndroidDeviceId",
                        test::ScriptedBackendClient::Http(0, IBackendClient::ServiceUnavailable));
    // Three failed logins are not enough to go on offline: the target stays at 30 and the main
    // scene is not loaded. The check further down shows that the fourth failure lets loading
    // continue.
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::failedLoginAttempts == 3; }));
    Step();
    EXPECT_EQ(LSM::NextLoadingPercentage(), 30.0f);
    EXPECT_FALSE(LSM::ReachedThreshold());
    EXPECT_FALSE(InitGame::instance->mainSceneLoadTriggered());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);

    const std::vector<float> targets = RunToLoadingDone();
    ASSERT_EQ(loadingDone, 1);
    // Without a login the target goes from 30 straight to 50; the 40 of the online run does not
    // occur.
    ExpectMilestones(targets, {30.0f, 50.0f});
    EXPECT_EQ(PlayFabLogin::failedLoginAttempts, 4);
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    const int failures = PlayFabLogin::failedLoginAttempts;
    RunFor(10.0);
    EXPECT_GT(PlayFabLogin::failedLoginAttempts, failures);
}

TEST_F(Boot, StartUpWaitsFrameByFrameForTheAdSdkTheConsentAndAnalytics) {
    auto ads = std::make_shared<ScriptedRewardedAds>();
    // Stops the scripted ads from initialising by themselves, so the first wait lasts until the
    // test sets the flag.
    ads->initializeAutomatically = false;
    GameServices::Current().rewardedAds = ads;
    Launch();
    // The launcher never starts: the test says when analytics is ready.
    GameAnalyticsLaunchHelper::instance->SetEnabled(false);
    RunFor(1.0);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 20.0f);

    // The three conditions are met one after another. The target has to stay at 20 after the first
    // two, which shows that start-up needs the third as well.
    AppLovinManager::instance->SDKInitialized = true;
    Step(2);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 20.0f);
    AppLovinManager::instance->GDPRHandled = true;
    Step(2);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 20.0f);
    GameAnalyticsLaunchHelper::instance->GameAnalyticsInitialized = true;
    Step();
    EXPECT_EQ(LSM::NextLoadingPercentage(), 30.0f);
    RunToLoadingDone();
    EXPECT_EQ(loadingDone, 1);
}

class AndroidBoot : public Boot {
public:
    // The constructor runs before SetUp, so the platform is already Android when the fixture is
    // set up.
    AndroidBoot() { platformKind = engine::PlatformKind::Android; }
};

TEST_F(AndroidBoot, WaitsForTheConsentThenTheGamesSignIn) {
    Launch();
    RunFor(3.0);
    // Time alone does not get past the consent: after three seconds the target is still 20 and no
    // answer is stored.
    EXPECT_EQ(LSM::NextLoadingPercentage(), 20.0f);
    EXPECT_FALSE(store().HasKey("GDPR"));
    // The ad wrapper asked on the loading screen; its links open the two pages.
    engine::GameObject* dialog = LoadingScreenUI::instance->GDPRDialog.get();
    ASSERT_TRUE(dialog->activeInHierarchy());
    EXPECT_EQ(logs().Count("Open Consent Dialog"), 1);
    Tap(CentreOf(dialog->transform()->Find("Panel/PrivacyButton")->gameObject()));
    Tap(CentreOf(dialog->transform()->Find("Panel/TermsButton")->gameObject()));
    EXPECT_EQ(platform().openedUrls,
              (std::vector<std::string>{LoadingScreenUI::PrivacyUrl(), LoadingScreenUI::TermsUrl()}));
    // Opening the two pages is not an answer, so the setting must still be missing.
    EXPECT_FALSE(store().HasKey("GDPR"));

    Tap(CentreOf(dialog->transform()->Find("Panel/AcceptButton")->gameObject()));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(store().GetInt("GDPR"), 1);
    // Stops two frames short of 1.4 s after the answer, when no login may have been sent yet. The
    // 0.2 s that follow must bring exactly one, so the delay is pinned from both sides.
    RunFor(1.4 - 2 * kDt);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 20.0f);
    EXPECT_EQ(backend->Count("LoginWith"), 0);
    RunFor(0.2);
    EXPECT_GE(LSM::NextLoadingPercentage(), 30.0f);
    EXPECT_EQ(backend->Count("LoginWith"), 1);
    RunToLoadingDone();
    EXPECT_EQ(loadingDone, 1);
}

TEST_F(AndroidBoot, AStoredAnswerIsNotAskedAgain) {
    // Stored before the launch, as an answer from an earlier run would be.
    store().SetInt("GDPR", 1);
    Launch();
    RunToLoadingDone();
    EXPECT_EQ(loadingDone, 1);
    EXPECT_EQ(logs().Count("Open Consent Dialog"), 0);
}

TEST_F(Boot, AfterLoadingNothingRunsTheStartUpOrTheGateAgain) {
    Launch();
    RunToLoadingDone();
    ASSERT_EQ(loadingDone, 1);
    // Keeps the address of the first instance, so that the check below can tell it from the copy
    // created next.
    InitGame* first = InitGame::instance;

    // A later copy destroys itself and starts nothing.
    Create("InitGame")->AddComponent<InitGame>();
    // Calls two start-up steps again after loading has ended. Their lower targets must not replace
    // the 100, and the extra login must not load the main scene once more.
    LSM::ReportGamePlatformInit();
    PlayFabLogin::Login(false);
    RunFor(2.0);
    EXPECT_EQ(InitGame::instance.get(), first);
    EXPECT_EQ(GameData::Data().Statistics.SessionID, 1);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 100.0f);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_EQ(loadingDone, 1);
}

TEST_F(Boot, LoadWorldKeepsTheCurrentWorldForAnIdTheRecordLacks) {
    Launch();
    RunToLoadingDone();
    GameData::SetCurrentWorldID(2);
    // The refusal works as it does in the world ID setter: the message is logged and world 2 stays
    // current.
    InitGame::instance->LoadWorld(9);
    EXPECT_EQ(GameData::CurrentWorldID(), 2);
    EXPECT_TRUE(logs().Contains("World ID 9 is not in the save. Keeping world 2."));
}

// The progress is static and its target does not fall, so this test needs a target no higher than
// 50 and a threshold not yet reached when it starts.
TEST(LoadingProgress, TargetsNeverFallAndTheThresholdLatches) {
    LSM::ReportSceneLoadProgress(0.0f);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 50.0f);
    // Scene progress from 0 to 1 is spread over 50 to 65 and rounded to whole numbers: 50 + 0.5 *
    // 15 = 57.5 gives 58.
    LSM::ReportSceneLoadProgress(0.5f);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 58.0f);
    // A report of 0.1 alone would mean about 52, so the 58 already reached has to stand.
    LSM::ReportSceneLoadProgress(0.1f);
    LSM::ReportGamePlatformInit();
    EXPECT_EQ(LSM::NextLoadingPercentage(), 58.0f);
    LSM::ReportSceneLoadProgress(1.0f);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 65.0f);
    // Progress above 1 counts as 1, so the target stays at 65 instead of going far beyond 100.
    LSM::ReportSceneLoadProgress(7.0f);
    EXPECT_EQ(LSM::NextLoadingPercentage(), 65.0f);
    LSM::ReportSceneLoaded();
    EXPECT_EQ(LSM::NextLoadingPercentage(), 100.0f);

    // The limit itself does not count as reached: 49 is not enough, 49.01 is.
    LSM::SetCurrentLoadingPercentage(49.0f);
    EXPECT_FALSE(LSM::ReachedThreshold());
    LSM::SetCurrentLoadingPercentage(49.01f);
    EXPECT_TRUE(LSM::ReachedThreshold());
    // The shown percentage may drop again, but the threshold stays reached.
    LSM::SetCurrentLoadingPercentage(3.0f);
    EXPECT_TRUE(LSM::ReachedThreshold());
    EXPECT_EQ(LSM::CurrentLoadingPercentage(), 3.0f);
}

} // namespace
} // namespace vellora
