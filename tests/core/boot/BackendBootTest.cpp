#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "services/PlayFabLogin.h"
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
    EXPECT_EQ(backend->log.back(), "GetTitleNews") << "the new login compared and fetched the news";
    EXPECT_EQ(backend->Count("LoginWithServerAuthCode fresh-3"), 1);
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    EXPECT_TRUE(PlayFabLogin::GooglePlayGamesLinkedToPlayFab);
}

} // namespace
} // namespace vellora
