/*
 * Checks when each outside service starts once the ad service is ready, and how a remote value
 * steers the extra offer. The fixture puts scripted and recording services in place before it adds
 * the components that use them. A test then raises the ad manager's SDKInitialized flag itself,
 * notes that time as t0 and steps frames. Each delay is probed two frames before and two frames
 * after it is due, so a start that is too early fails as surely as one that is too late.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoroutineHelper.h"
#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "services/AttributionManager.h"
#include "services/FacebookManager.h"
#include "services/GameAnalyticsLaunchHelper.h"
#include "services/analytics/RecordingAnalytics.h"
#include "shop/AppLovinManager.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/GameStateTest.h"
#include "support/RecordingAttribution.h"
#include "support/RecordingCrashReporting.h"
#include "support/RecordingSocial.h"

namespace vellora {
namespace {

// The four outside services behind the ad service, which the test declares
// initialised at t0.
class AttributionStartTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        GameServices& services = GameServices::Current();
        // Keeps the scripted ad service from initialising by itself, so that t0 is the moment the
        // test chooses.
        ads->initializeAutomatically = false;
        services.rewardedAds = ads;
        services.analytics = analytics;
        services.attribution = attribution;
        services.crashReporting = crash;
        services.social = social;
        // Added before the other components, so the coroutine helper exists by the time anything
        // wants to run a timed wait.
        Create("CoroutineHelper")->AddComponent<CoroutineHelper>();
        Create("AppLovinManager")->AddComponent<AppLovinManager>();
        launcher = Create("GameAnalytics")->AddComponent<GameAnalyticsLaunchHelper>();
        facebook = Create("FacebookManager")->AddComponent<FacebookManager>();
    }
    // Steps until the given second after t0 (rounded to frames).
    void RunUntil(double sinceT0) { RunFor(t0 + sinceT0 - engine::Time::time()); }
    int InitDoneEvents() const {
        int n = 0;
        // Searching backwards from position 0 can match at the very start only, which makes this a
        // prefix test; whatever follows the last colon does not matter.
        for (const auto& e : analytics->OfKind("design"))
            n += e["eventId"].get<std::string>().rfind("GASDK:InitDone:", 0) == 0 ? 1 : 0;
        return n;
    }

    std::shared_ptr<ScriptedRewardedAds> ads = std::make_shared<ScriptedRewardedAds>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<test::RecordingAttribution> attribution = std::make_shared<test::RecordingAttribution>();
    std::shared_ptr<test::RecordingCrashReporting> crash = std::make_shared<test::RecordingCrashReporting>();
    std::shared_ptr<test::RecordingSocial> social = std::make_shared<test::RecordingSocial>();
    GameAnalyticsLaunchHelper* launcher = nullptr;
    FacebookManager* facebook = nullptr;
    // In engine time. RunUntil measures from it, so a test has to set it before the first RunUntil
    // call.
    double t0 = 0.0;
};

// The schedule from t0: analytics is initialised on the next frame and marked as such at 0.5 s,
// attribution starts at 1 s, its install ID is taken over at 3 s, and the social service starts at
// 5 s.
TEST_F(AttributionStartTest, EachServiceStartsAtItsDelayAfterTheAdService) {
    AttributionManager::AppsflyerStart();
    AttributionManager::FirebaseStart();
    // The two start calls merely begin their waits; no check has run before a frame is stepped.
    EXPECT_EQ(crash->checks, 0);
    Step(2);
    EXPECT_EQ(crash->checks, 1) << "the crash check a frame after the start";
    EXPECT_TRUE(logs().Contains("Crash collection enabled: True"));

    // Two seconds without the ad service start nothing, which shows that the delays count from its
    // readiness and not from the launch.
    RunFor(2.0);
    EXPECT_EQ(analytics->initializeCount, 0);
    EXPECT_TRUE(attribution->calls.empty());
    AppLovinManager::instance->SDKInitialized = true;
    // Taken before the step, so t0 is the time of the flag itself. The waits notice it a frame
    // later, which the two-frame margins allow for.
    t0 = engine::Time::time();
    Step();
    EXPECT_EQ(analytics->initializeCount, 1);
    EXPECT_FALSE(launcher->GameAnalyticsInitialized);

    RunUntil(0.5 - 2 * kDt);
    EXPECT_FALSE(launcher->GameAnalyticsInitialized);
    RunUntil(0.5 + 2 * kDt);
    EXPECT_TRUE(launcher->GameAnalyticsInitialized);

    RunUntil(1.0 - 2 * kDt);
    EXPECT_TRUE(attribution->calls.empty());
    RunUntil(1.0 + 2 * kDt);
    // The full list is compared, so Initialize has to come before Start and neither may be
    // repeated.
    EXPECT_EQ(attribution->calls,
              (std::vector<std::string>{std::string("Initialize ") + AttributionManager::DeveloperKey, "Start"}));

    RunUntil(3.0 - 2 * kDt);
    EXPECT_EQ(InitDoneEvents(), 0);
    EXPECT_TRUE(static_cast<const std::string&>(AttributionManager::AppsFlyerID).empty());
    RunUntil(3.0 + 2 * kDt);
    // The event and the install ID arrive together, two seconds after attribution was started, and
    // the ID is also written to the player preferences.
    EXPECT_EQ(InitDoneEvents(), 1);
    EXPECT_EQ(static_cast<const std::string&>(AttributionManager::AppsFlyerID), attribution->installId);
    EXPECT_EQ(SaveGameManager::PlayerPrefs::AppsFlyerIDFromPrefs(), attribution->installId);

    RunUntil(5.0 - 2 * kDt);
    EXPECT_TRUE(social->calls.empty());
    EXPECT_FALSE(facebook->facebookCanBeStarted);
    RunUntil(5.0 + 2 * kDt);
    EXPECT_EQ(social->calls, (std::vector<std::string>{"Init", "ActivateApp"}));
    // Every resume activates the app again.
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(social->calls.back(), "ActivateApp");
    // Three calls in all: the resume added one ActivateApp and no second Init.
    EXPECT_EQ(social->calls.size(), 3u);
}

TEST_F(AttributionStartTest, AResumeBeforeTheSocialWaitStartsNothingAndAFailedCheckIsOnlyLogged) {
    // Set before FirebaseStart, because the check runs shortly after that call and reads the
    // status then.
    crash->status = ICrashReporting::DependencyStatus::UnavailableMissing;
    AttributionManager::FirebaseStart();
    AppLovinManager::instance->SDKInitialized = true;
    RunFor(2.0);
    EXPECT_TRUE(logs().Contains("Could not resolve all crash-reporting dependencies: UnavailableMissing"));
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_TRUE(social->calls.empty());
    // The early resume came 2 s after the ad service was ready; 4 s more pass the 5 s mark. The
    // social service then starts once, as if that resume had not happened.
    RunFor(4.0);
    EXPECT_EQ(social->calls, (std::vector<std::string>{"Init", "ActivateApp"}));
}

TEST_F(AttributionStartTest, TheRemoteBottleneckValueDecidesTheExtraOffer) {
    Step();
    // Set to the opposite of the expected result, so the check below proves that the flag was
    // written and not just left at its initial value.
    launcher->NotExtraBottleNeckOffers = true;
    analytics->SetRemote({{"Other", "0"}});
    EXPECT_FALSE(launcher->NotExtraBottleNeckOffers) << "a missing key reads the default 1";
    // The expected results alternate, so each row has to flip the flag and a skipped update would
    // show. No frame is stepped in between: the new value takes effect within SetRemote.
    const std::pair<const char*, bool> cases[] = {{"0.5", true}, {"1", false}, {"0", true}, {"", false}};
    for (const auto& [value, noExtra] : cases) {
        SCOPED_TRACE(value);
        analytics->SetRemote({{"FreqBottleAd", value}});
        EXPECT_EQ(launcher->NotExtraBottleNeckOffers, noExtra);
    }
}

} // namespace
} // namespace vellora
