/*
 * Covers what the game exchanges with the backend: the answer to the data comparison, the sections
 * of an upload and the times at which uploads run. Some tests hand an answer straight to
 * HandleDataComparison. Others queue it in a scripted backend and step the game until the call has
 * gone out and been answered. The UploadTimers fixture adds the components that drive the timers
 * and starts them from a known server time. Server time and device clock are kept apart
 * throughout, since the schedule must follow the former.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/MainThreadDispatcher.h"
#include "production/world/WorldCatalog.h"
#include "services/LeaderboardManager.h"
#include "services/PlayFabHelper.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "shop/store/StorePurchases.h"
#include "support/GameStateTest.h"
#include "shop/store/ScriptedStorePurchases.h"
#include "support/ScriptedBackendClient.h"

namespace vellora {
namespace {

using engine::DateTime;
using Json = PlayFabUserData::Json;
using test::ScriptedBackendClient;

// Its clock goes on with the game's count, so a refresh keeps the server time
// fresh without moving it.
class CountingBackend : public ScriptedBackendClient {
public:
    void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback) override {
        log.push_back("GetServerTime");
        // The answer goes through the dispatcher, and ServerTime is read when it runs and not when
        // the request was made. The unnamed error callback is never used, so this request cannot
        // fail.
        engine::MainThreadDispatcher::Post([onSuccess] { onSuccess(ServerTimeManager::ServerTime()); });
    }
};

class PlayFabUserDataTest : public test::GameStateTest {
protected:
    // Runs after the base set-up and puts the scripted backend in place of the game's own. Setting
    // LoggedIn directly spares the tests a login. The backend must already exist here, which
    // matters to a test that swaps it and calls SetUp again.
    void SetUp() override {
        GameStateTest::SetUp();
        GameServices::Current().backend = backend;
        PlayFabLogin::LoggedIn = true;
    }
    // The backend's answer to the next call of that script.
    void Answer(const std::string& function, const Json& result) {
        IBackendClient::CloudScriptResult answer;
        // Json keeps its keys in the order they were added, while the result field is a plain
        // nlohmann::json, which sorts them. Going through text converts one type into the other.
        answer.FunctionResult = nlohmann::json::parse(result.dump());
        backend->cloudResults[function].push_back(answer);
    }
    InitGame& Boot() { return *Create("InitGame")->AddComponent<InitGame>(); }
    // Builds a whole answer: the command's name under "Invocation" and the command data under
    // "Data". That data has a "Data" section of its own, hence the key twice in a row.
    static Json Override(const char* name, const Json& general) {
        return {{"Invocation", name}, {"Data", {{"Data", {{"Value", general.dump()}}}}}};
    }
    std::vector<std::string> Keys(const PlayFabUserData::UploadMap& map) {
        std::vector<std::string> keys;
        for (const auto& [key, text] : map) keys.push_back(key);
        return keys;
    }
    // Counts the calls made, including those the backend fails.
    int Uploads() const { return backend->Count("ExecuteCloudScript updateUserData"); }

    // Shared with GameServices, so a test can queue answers or failures while the game is already
    // using it.
    std::shared_ptr<CountingBackend> backend = std::make_shared<CountingBackend>();
    const DateTime server = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(PlayFabUserDataTest, AColdStartAppliesCommandsButOverrideAllOnlyWithTheCloudSaveOn) {
    InitGame& init = Boot();
    ASSERT_TRUE(init.ColdStart);
    // With the cloud save off OverrideALL is ignored, and the player still counts as new.
    // OverrideGems passes all the same and ends the new-player state. Turning the cloud save on
    // again lets OverrideALL through.
    SaveGameManager::PlayerPrefs::SwitchCloudSaveDisabled(true);
    loader->NewPlayer = true;
    data().Gems = 5;
    PlayFabUserData::HandleDataComparison(Override("OverrideALL", {{"Gems", "70"}}));
    EXPECT_EQ(data().Gems, 5);
    EXPECT_TRUE(loader->NewPlayer);
    PlayFabUserData::HandleDataComparison(Override("OverrideGems", {{"Gems", "90"}}));
    EXPECT_EQ(data().Gems, 90);
    EXPECT_FALSE(loader->NewPlayer);

    SaveGameManager::PlayerPrefs::SwitchCloudSaveDisabled(false);
    PlayFabUserData::HandleDataComparison(Override("OverrideALL", {{"Gems", "70"}, {"TotalCoins", "4000"}}));
    EXPECT_EQ(data().Gems, 70);
    EXPECT_EQ(data().TotalCoins, 4000.0);
}

TEST_F(PlayFabUserDataTest, AfterAPauseOverrideAllOnlySwitchesToALocalWorld) {
    InitGame& init = Boot();
    // Stands for a return from a pause. From here OverrideALL can merely switch worlds: world 7 is
    // refused with a log line, and world 2 starts the switch, with the gems left at 5 both times.
    init.ColdStart = false;
    data().Gems = 5;
    PlayFabLogin::ReadyToLoadMainScene = true;
    PlayFabUserData::HandleDataComparison(Override("OverrideALL", {{"Gems", "70"}, {"CurrentWorldID", "7"}}));
    EXPECT_FALSE(init.switchingWorld());
    EXPECT_TRUE(logs().Contains("no world of this save"));
    // Other commands wait for a cold start.
    PlayFabUserData::HandleDataComparison(Override("OverrideGems", {{"Gems", "70"}}));
    EXPECT_EQ(data().Gems, 5);

    PlayFabUserData::HandleDataComparison(Override("OverrideALL", {{"Gems", "70"}, {"CurrentWorldID", "2"}}));
    EXPECT_TRUE(init.switchingWorld());
    // The data comparison's end opened the gate again for the switch to finish.
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
    EXPECT_EQ(data().Gems, 5) << "the override data itself is not applied";
}

TEST_F(PlayFabUserDataTest, TheComparisonSetsTheServerTimeStrictlyAndTheStarCounts) {
    PlayFabUserData::HandleDataComparison({{"ServerTime", server.ToRoundTripString()}});
    EXPECT_EQ(ServerTimeManager::ServerTime(), server);
    // The first upload is planned 35 seconds after the server time in the answer, here 12:00:35.
    EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, server.AddSeconds(35.0));
    EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);

    // A time must be valid and clearly UTC, so one without a zone, one with +05:00 and one in
    // month 13 are refused. The first is a day ahead, so taking it by mistake would show. A
    // refused time must not move the next upload either.
    for (const char* bad :
         {"2026-03-02T12:00:00", "2026-03-02 12:00:00+05:00", "tomorrow", "", "2026-13-01T00:00:00Z"}) {
        SCOPED_TRACE(bad);
        PlayFabUserData::HandleDataComparison({{"ServerTime", bad}});
        EXPECT_EQ(ServerTimeManager::ServerTime(), server);
        EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, server.AddSeconds(35.0));
    }
    EXPECT_TRUE(logs().Contains("no UTC time"));

    // The rank is a threshold's count divided by the count under "0": 400 / 1000 = 0.4, then 50 /
    // 200 = 0.25 when the board comes as text with its numbers quoted. An unreadable board also
    // takes away the rank shown before.
    PlayFabUserData::HandleDataComparison({{"StarLeaderboards", {{"0", 1000}, {"5", 400}}}});
    EXPECT_FLOAT_EQ(LeaderboardManager::TopXStarRank(5), 0.4f);
    PlayFabUserData::HandleDataComparison({{"StarLeaderboards", R"({"0": "200", "5": "50"})"}});
    EXPECT_FLOAT_EQ(LeaderboardManager::TopXStarRank(5), 0.25f);
    PlayFabUserData::HandleDataComparison({{"StarLeaderboards", "not a board"}});
    EXPECT_FALSE(LeaderboardManager::CanShowStarRank());
    EXPECT_TRUE(logs().Contains("PlayFab Star Leaderboard Exception"));

    PlayFabUserData::HandleDataComparison({{"RateReview", "1111"}, {"PurchaseReview", "0.0.0"}});
    EXPECT_EQ(PlayFabUserData::RateReviewServerCode, std::optional<std::string>("1111"));
    EXPECT_FALSE(PlayFabUserData::PurchaseReview) << "only on iPhone";
}

TEST_F(PlayFabUserDataTest, TheComparisonHandsTheCatalogAndTheInventoryToTheStore) {
    auto store = std::make_shared<test::ScriptedStorePurchases>();
    StorePurchases::Install(store);
    // Neither value is a list, so the store must not receive them and its fields stay null.
    PlayFabUserData::HandleDataComparison({{"Catalog", "not a list"}, {"Inventory", 5}});
    EXPECT_TRUE(store->catalog.is_null());
    EXPECT_TRUE(store->inventory.is_null());
    // The extra braces matter: they make each value a list holding one object. One pair fewer
    // would give a bare object.
    PlayFabUserData::HandleDataComparison(
        {{"Catalog", {{{"ItemId", "velloragembundlexl"}}}}, {"Inventory", {{{"ItemId", "x"}}}}});
    EXPECT_EQ(store->catalog.at(0).at("ItemId"), "velloragembundlexl");
    EXPECT_EQ(store->inventory.at(0).at("ItemId"), "x");
}

TEST_F(PlayFabUserDataTest, AFailedOrEmptyComparisonOpensTheGateAndKeepsTheFlags) {
    struct Case {
        const char* name;
        bool fail;
        Json result;
    };
    // A failed request, a null result and a list where an object is expected must all end the same
    // way, or the main scene would stay locked.
    const Case cases[] = {{"error", true, nullptr}, {"empty", false, nullptr}, {"a list", false, Json::array()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both start opposite to what a careless handler would leave: the gate is shut, to show
        // that it gets opened, and the flag is set, to show that a failure does not clear it.
        PlayFabUserData::DevMode = true;
        PlayFabLogin::ReadyToLoadMainScene = false;
        if (c.fail) backend->Fail("ExecuteCloudScript", ScriptedBackendClient::Http(500, 0));
        else Answer("initialDataComparison", c.result);
        PlayFabUserData::InitialDataComparison();
        Step();
        EXPECT_TRUE(PlayFabLogin::ReadyToLoadMainScene);
        EXPECT_TRUE(PlayFabUserData::DevMode);
        EXPECT_TRUE(logs().Contains("PlayFab Data Comparison Error:\n"));
    }
    // The argument: coins as a number, the ids or null.
    const nlohmann::json& argument = backend->cloudRequests.back().FunctionParameter;
    EXPECT_TRUE(argument["TotalCoins"].is_number());
    EXPECT_TRUE(argument.contains("AdID"));
    EXPECT_TRUE(argument.contains("DeviceID"));
}

TEST_F(PlayFabUserDataTest, TheUploadMapHoldsItsSectionsInOrderAndRecentWorlds) {
    const DateTime now = clock().UtcNow();
    ServerTimeManager::SetServerTime(server);
    // World 1 was saved 13 hours ago and is left out; worlds 2 and 3, at 11 hours, are sent. Ages
    // are measured on the device clock, but the sync mark put on a sent world is server time.
    // World 1 keeps an empty mark.
    data().Worlds.at(1).SaveTimeStamp = now.AddHours(-13);
    data().Worlds.at(2).SaveTimeStamp = now.AddHours(-11);
    data().Worlds.at(3).SaveTimeStamp = now.AddHours(-11);
    EXPECT_EQ(Keys(PlayFabUserData::BuildUploadData(false)),
              (std::vector<std::string>{"Data", "Inventory", "StorePersist", "Statistics", "AdRevenue", "World2",
                                        "World3"}));
    EXPECT_EQ(data().Worlds.at(2).LastCloudSync, server);
    EXPECT_EQ(data().Worlds.at(1).LastCloudSync, DateTime());

    SaveGameManager::PlayerPrefs::SwitchCloudSaveDisabled(true);
    // Passing true brings in world 1 despite its age, and the disabled cloud save adds the closing
    // "Blocked" entry. The map keeps its order, so index 5, after the five fixed sections, is
    // World1.
    const PlayFabUserData::UploadMap all = PlayFabUserData::BuildUploadData(true);
    EXPECT_EQ(Keys(all), (std::vector<std::string>{"Data", "Inventory", "StorePersist", "Statistics", "AdRevenue",
                                                   "World1", "World2", "World3", "Blocked"}));
    EXPECT_EQ(all.back().second, "Blocked");
    // A world's text loads back as the save file's would.
    WorldModel copy(1);
    SaveGameManager::UpdateWorld(Json::parse(all[5].second), copy);
    EXPECT_EQ(copy.SaveTimeStamp, data().Worlds.at(1).SaveTimeStamp);
}

TEST_F(PlayFabUserDataTest, TheGeneralSectionRanksAPlayerWithCoinsButNoStars) {
    const double start = WorldCatalog::GetWorldConfig(1).CoinsStartingAmount;
    struct Case {
        double coins;
        int stars;
        int starsX10;
    };
    // StarsX10 is ten times the stars, so 3 stars give 30. A player without stars gets 1 once the
    // coins exceed the starting amount, which ranks them above someone who has not earned anything
    // yet, at 0.
    for (const Case& c : {Case{start, 0, 0}, Case{start + 1, 0, 1}, Case{start + 1, 3, 30}}) {
        SCOPED_TRACE(c.stars);
        data().TotalCoins = c.coins;
        data().Worlds.at(1).ProgressStars = c.stars;
        const Json general = Json::parse(PlayFabUserData::GeneralUploadData().ToJson());
        EXPECT_EQ(general["StarsX10"], c.starsX10);
    }
    data().TotalCoins = 1234.5;
    // The "Data" section comes first in the upload. The loop below relies on Json keeping key
    // order to check the order of its members too.
    const Json general = Json::parse(PlayFabUserData::BuildUploadData(false).front().second);
    std::vector<std::string> keys;
    for (const auto& [key, value] : general.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"CurrentWorldID", "Gems", "Tokens", "TokensEvent", "TotalCoins",
                                              "StarsX10", "MaxBattleID", "MaxBattleIDEvent"}));
    EXPECT_EQ(general["TotalCoins"], "1234.5");
}

class UploadTimers : public PlayFabUserDataTest {
protected:
    // Online with the comparison's server time, the device clock off by `deviceOffsetS`.
    void Start(double deviceOffsetS) {
        // The device clock is set before the components exist, so they never see another time. The
        // comparison comes last: it sets the server time and with it plans the first upload.
        clock().Set(server.AddSeconds(deviceOffsetS));
        Create("ServerTimeManager")->AddComponent<ServerTimeManager>();
        Create("PlayFabHelper")->AddComponent<PlayFabHelper>();
        Create("TimeReduceHelper")->AddComponent<TimeReduceHelper>();
        Step();
        PlayFabUserData::HandleDataComparison({{"ServerTime", server.ToRoundTripString()}});
    }
    // Measured in server time, so the results do not depend on the device offset.
    double SinceStart() const { return (ServerTimeManager::ServerTime() - server).TotalSeconds(); }
};

TEST_F(UploadTimers, TheFirstUploadComes35sInThenOneEvery300sWhateverTheDeviceClock) {
    for (double offset : {0.0, 600.0, -600.0}) {
        SCOPED_TRACE(offset);
        // GoogleTest has already called SetUp once, so each round first tears that game down and
        // builds a new one. The backend is replaced in between because SetUp is what installs it,
        // and a new one starts with no calls counted.
        TearDown();
        backend = std::make_shared<CountingBackend>();
        SetUp();
        Start(offset);
        EXPECT_TRUE(StepUntil([&] { return Uploads() == 1; }));
        EXPECT_NEAR(SinceStart(), 35.5, 0.6);
        RunFor(1.0);
        EXPECT_EQ(Uploads(), 1);
        EXPECT_EQ(PlayFabUserData::LastUserDataUpdatedDate().Year(), 2026);
        EXPECT_TRUE(StepUntil([&] { return Uploads() == 2; }, 64 * 400));
        // The first upload runs at about 35 to 36 seconds and the second some 300 later, near 336.
        // Another 290 seconds are too few for a third.
        EXPECT_NEAR(SinceStart(), 336.0, 1.1);
        RunFor(290.0);
        EXPECT_EQ(Uploads(), 2);
    }
}

TEST_F(UploadTimers, AFailedUploadIsRetriedAMinuteLater) {
    Start(0.0);
    backend->Fail("ExecuteCloudScript", ScriptedBackendClient::Http(503, 0));
    EXPECT_TRUE(StepUntil([&] { return Uploads() == 1; }));
    Step();
    EXPECT_FALSE(PlayFabUserData::UpdateUserDataInProgress);
    EXPECT_TRUE(logs().Contains("PlayFab UserData Error "));
    // The planned time stays at 35 seconds, because only a successful upload may move it. The
    // retry comes about 60 seconds after the failure, near 96.
    EXPECT_EQ(PlayFabUserData::NextUserDataUpdate, server.AddSeconds(35.0));
    EXPECT_TRUE(StepUntil([&] { return Uploads() == 2; }, 64 * 90));
    EXPECT_NEAR(SinceStart(), 96.0, 1.1);
}

TEST_F(UploadTimers, TheAnswerAppliesItsCommandAndKeepsItsLog) {
    Start(0.0);
    data().Gems = 10;
    Json answer = Override("OverrideGems", {{"Gems", "25"}});
    // Built by hand because Answer sets no Logs. The command in an upload's answer has the same
    // shape as in a data comparison.
    IBackendClient::CloudScriptResult result;
    result.FunctionResult = nlohmann::json::parse(answer.dump());
    result.Logs = {"Stored 6 sections"};
    backend->cloudResults["updateUserData"].push_back(result);
    EXPECT_TRUE(StepUntil([&] { return Uploads() == 1; }));
    // The loop above ends as soon as the call is made; this step lets its answer arrive and set
    // the gems from 10 to 25.
    Step();
    EXPECT_EQ(data().Gems, 25);
    EXPECT_TRUE(logs().Contains("UserData saved to PlayFab!\nStored 6 sections"));
    const nlohmann::json& sent = backend->cloudRequests.back().FunctionParameter["Data"];
    EXPECT_TRUE(sent["Data"].is_string());
    EXPECT_TRUE(sent["Statistics"].is_string());
}

TEST_F(UploadTimers, TheSingleLoginCheckOnlyLogs) {
    Start(0.0);
    IBackendClient::CloudScriptResult result;
    // Even an answer that asks for a logout must leave the player logged in. The first check falls
    // within 61 seconds and the second within 151. Uploads run in the same time, so the calls are
    // counted by script name.
    result.FunctionResult = {{"LogOut", true}};
    backend->cloudResults["singleLoginCheck"].push_back(result);
    RunFor(61.0);
    EXPECT_EQ(backend->Count("ExecuteCloudScript singleLoginCheck"), 1);
    EXPECT_TRUE(logs().Contains("Trigger Logout"));
    EXPECT_TRUE(PlayFabLogin::LoggedIn);
    RunFor(90.0);
    EXPECT_EQ(backend->Count("ExecuteCloudScript singleLoginCheck"), 2);
}

} // namespace
} // namespace vellora
