#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "services/backend/SqliteStore.h"
#include "support/BootedGameTest.h"
#include "support/ScriptedBackendClient.h"
#include "support/ScriptedGamesSignIn.h"
#include "ui/SettingsWindow.h"

namespace vellora {
namespace {

using test::ScriptedBackendClient;

class BackendBootTest : public test::BootedGameTest {};

TEST_F(BackendBootTest, ANewPlayerGetsTheAccountTheEmbeddedBackendKeeps) {
    ASSERT_TRUE(BootToWorld());
    ASSERT_TRUE(PlayFabLogin::LoggedIn);
    // The client closes its file first: the store is read as the service tool reads it.
    GameServices::Current().backend.reset();
    SqliteStore store(std::filesystem::path(dataDir()) / EmbeddedBackendClient::FileName);
    const auto players = store.Transaction([&] { return store.Players(); });
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(static_cast<const std::string&>(PlayFabLogin::PlayFabID), players[0].playerId);
    EXPECT_EQ(SaveGameManager::PlayerPrefs::PlayFabIDFromPrefs(), players[0].playerId);
    EXPECT_EQ(players[0].credentials.size(), 1u) << "one device login";
}

// The games account already belongs to another backend account: only with
// the settings window open does the game forget its login and log in again.
TEST_F(BackendBootTest, ALinkConflictInTheOpenSettingsWindowLogsInAgain) {
    auto backend = std::make_shared<ScriptedBackendClient>();
    auto signIn = std::make_shared<test::ScriptedGamesSignIn>();
    GameServices::Current().backend = backend;
    GameServices::Current().gamesSignIn = signIn;
    backend->FailAlways("LoginWithServerAuthCode", ScriptedBackendClient::Http(400, IBackendClient::AccountNotFound));
    backend->FailAlways("LinkServerAuthCode",
                        ScriptedBackendClient::Http(400, IBackendClient::LinkedAccountAlreadyClaimed));
    ASSERT_TRUE(BootToWorld());
    ASSERT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_EQ(backend->Count("LinkServerAuthCode"), 1);
    EXPECT_EQ(backend->Count("ForgetAllCredentials"), 0) << "the settings window was closed";

    // The account that owns the games account takes its login.
    backend->alwaysErrors.erase("LoginWithServerAuthCode");
    SettingsWindow::instance->Open();
    PlayFabLogin::LinkGooglePlayGamesToPlayFab();
    Step(2);
    EXPECT_EQ(backend->Count("ForgetAllCredentials"), 1);
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    RunFor(0.5);
    // The new login compared its data, then fetched the news.
    EXPECT_EQ(backend->log.back(), "GetTitleNews");
    EXPECT_EQ(backend->Count("LoginWithServerAuthCode fresh-3"), 1);
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_TRUE(PlayFabLogin::GooglePlayGamesLinkedToPlayFab);
}

// The embedded backend keeps the copy the game uploads 35 s after its
// comparison, on the game's clock, and gives it back to a wiped record.
TEST_F(BackendBootTest, TheFirstUploadReachesTheEmbeddedBackendAndComesBack) {
    ASSERT_TRUE(BootToWorld());
    GameData::Data().Gems = 42;
    GameData::Data().TotalCoins = 5000.0;
    ASSERT_TRUE(StepUntil([] { return PlayFabUserData::LastUserDataUpdatedDate().Year() > 2019; }, 64 * 60));

    // A wiped record at a cold start gets the copy back from the comparison.
    GameData::Data().Gems = 0;
    GameData::Data().TotalCoins = 100.0;
    InitGame::instance->ColdStart = true;
    PlayFabUserData::InitialDataComparison();
    Step(2);
    EXPECT_EQ(GameData::Data().Gems, 42);
    EXPECT_EQ(GameData::Data().TotalCoins, 5000.0);

    GameServices::Current().backend.reset();
    SqliteStore store(std::filesystem::path(dataDir()) / EmbeddedBackendClient::FileName);
    const auto sections = store.Transaction([&] { return store.GetSections(PlayFabLogin::PlayFabID); });
    std::vector<std::string> names;
    std::string general;
    for (const auto& [name, text] : sections) {
        names.push_back(name);
        if (name == "Data") general = text;
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "World1"), names.end());
    EXPECT_NE(general.find("\"Gems\":42"), std::string::npos) << general;
}

} // namespace
} // namespace vellora
