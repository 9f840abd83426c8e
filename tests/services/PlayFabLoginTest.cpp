#include <gtest/gtest.h>

#include "core/save/DataLoader.h"
#include "core/boot/LoadingScreenManager.h"
#include "core/time/ServerTimeManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

class PlayFabLoginTest : public test::GameStateTest {};

TEST_F(PlayFabLoginTest, OnlineReportsThirtyFortyThenFiftyWithTheReadyFlag) {
    int logins = 0;
    PlayFabLogin::OnPlayFabLoginEvent.Add(Create("listener"), [&logins] { ++logins; });

    PlayFabLogin::Login(false);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 30.0f);
    RunFor(0.25);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 40.0f);
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(PlayFabLogin::ReadyToLoadMainScene);
    RunFor(0.25);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 50.0f);
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_TRUE(ServerTimeManager::IsOnline());
    EXPECT_EQ(ServerTimeManager::ServerTime(), clock().UtcNow());
    EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, clock().UtcNow().AddSeconds(35.0));
    EXPECT_EQ(PlayFabLogin::Attempts(), 1);
}

TEST_F(PlayFabLoginTest, OfflineRescueAtTheFourthFailureAndRetryingGoesOn) {
    PlayFabLogin::Backend.failuresBeforeSuccess = -1;
    PlayFabLogin::Login(false);
    // Answers at 0.25, then after 0.75, 1.5 and 2.25 s of waiting plus the answer time.
    RunFor(5.4);
    EXPECT_EQ(PlayFabLogin::Failures(), 3);
    EXPECT_FALSE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 30.0f);
    RunFor(0.2);
    EXPECT_EQ(PlayFabLogin::Failures(), 4);
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(LoadingScreenManager::NextLoadingPercentage(), 50.0f);
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    RunFor(40.0);
    EXPECT_GE(PlayFabLogin::Failures(), 8);
    EXPECT_FALSE(ServerTimeManager::IsOnline());
}

TEST_F(PlayFabLoginTest, ABackendThatComesBackLogsInWhileOffline) {
    PlayFabLogin::Backend.failuresBeforeSuccess = 5;
    PlayFabLogin::Login(false);
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::ReadyToLoadMainScene; }));
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    ASSERT_TRUE(StepUntil([] { return PlayFabLogin::LoggedIn; }));
    EXPECT_EQ(PlayFabLogin::Attempts(), 6);
    // A fresh login starts counting failures again and drops the old retries.
    PlayFabLogin::Backend.failuresBeforeSuccess = -1;
    PlayFabLogin::Login(true);
    EXPECT_EQ(PlayFabLogin::Failures(), 0);
    RunFor(0.3);
    EXPECT_EQ(PlayFabLogin::Failures(), 1);
}

} // namespace
} // namespace vellora
