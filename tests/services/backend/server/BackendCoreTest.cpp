/*
 * Runs the backend's rules through BackendCore::Handle, which takes an operation name, a JSON body
 * and a ticket. Each test is set up for SqliteStore and for PostgresStore, with a database of its
 * own. The helpers stack up: Login, Script, Upload and Compare go through Data, which expects a
 * 200 and takes out the data part, while Call gives the bare reply for refusals. A login comes
 * first, as its ticket is what later calls are known by. Tests also work on the store directly,
 * inside Transaction, to plant rows or to read what a request left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/WallClock.h"
#include "services/backend/BackendCore.h"
#include "services/backend/BackendProtocol.h"
#include "services/backend/IBackendClient.h"
#include "services/backend/SqliteStore.h"
#include "services/backend/postgres/PostgresStore.h"
#include "services/backend/server/TempPostgres.h"

namespace vellora {
namespace {

using nlohmann::json;

enum class StoreKind { Sqlite, Postgres };

// The rules run the same on both stores.
class BackendCoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Postgres) {
            auto& server = test::TempPostgres::Shared();
            // Skipping ends SetUp here and the test body does not run, but TearDown still does; it
            // finds null pointers and an empty dir_, which it copes with.
            if (!server.Available()) GTEST_SKIP() << server.Reason();
            address_ = server.NewDatabase();
            store_ = std::make_unique<PostgresStore>(address_);
        } else {
            // mkdtemp writes the chosen name over the X characters in place, so it needs a
            // writable string; the directory is new for each test.
            std::string pattern = (std::filesystem::temp_directory_path() / "vellora-core-XXXXXX").string();
            ASSERT_TRUE(mkdtemp(pattern.data()));
            dir_ = pattern;
            store_ = std::make_unique<SqliteStore>(dir_ / "backend.sqlite");
        }
        core_ = std::make_unique<BackendCore>(*store_);
    }
    void TearDown() override {
        // The core was built on the store, so it goes first, and the store is gone before the
        // directory is removed.
        core_.reset();
        store_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    BackendCore::Reply Call(const std::string& operation, const json& body, const std::string& ticket = "") {
        return core_->Handle(operation, body.dump(), ticket);
    }
    // The check on 200 does not stop the test: after a refusal the caller gets a null value from
    // the body and goes on.
    json Data(const std::string& operation, const json& body, const std::string& ticket = "") {
        auto reply = Call(operation, body, ticket);
        EXPECT_EQ(reply.httpCode, 200) << operation << ": " << reply.body.dump();
        return reply.body["data"];
    }
    json Login(const std::string& device) {
        return Data(BackendProtocol::LoginWithAndroidDeviceId, {{"AndroidDeviceId", device},
                                                                {"OS", "Android 13"},
                                                                {"AndroidDevice", "Pixel"},
                                                                {"CreateAccount", true}});
    }
    json Script(const std::string& ticket, const std::string& name, const json& argument) {
        return Data(BackendProtocol::ExecuteCloudScript, {{"FunctionName", name}, {"FunctionParameter", argument}},
                    ticket)["FunctionResult"];
    }
    // The sections are JSON text within JSON: for 5000 coins the Data section holds TotalCoins as
    // the text 5000.000000. Sections in extra are merged last, so they add to the standard two or
    // replace them by name.
    json Upload(const std::string& ticket, double totalCoins, int starsX10, json extra = json::object()) {
        json data = {{"Data", json{{"TotalCoins", std::to_string(totalCoins)}, {"StarsX10", starsX10}}.dump()},
                     {"World1", R"({"Coins":5})"}};
        data.update(extra);
        return Script(ticket, "updateUserData", {{"Data", data}});
    }
    json Compare(const std::string& ticket, double totalCoins) {
        return Script(ticket, "initialDataComparison",
                      {{"TotalCoins", totalCoins}, {"AdID", nullptr}, {"DeviceID", "d"}});
    }
    // Everything a request could change, to compare before and after.
    std::string Snapshot() {
        // One transaction gives a view of a single moment. The row counts catch an added or
        // removed row in any listed table, and the players' fields and sections catch a change
        // that leaves the counts alone.
        return store_->Transaction([&] {
            json all = json::array();
            for (const auto& [table, rows] : store_->TableSizes()) all.push_back({table, rows});
            for (const auto& player : store_->Players()) {
                all.push_back({player.playerId, player.credentials, player.lastUpload});
                for (const auto& [name, value] : store_->GetSections(player.playerId)) all.push_back({name, value});
            }
            return all.dump();
        });
    }

    std::filesystem::path dir_;
    std::string address_;
    std::unique_ptr<BackendStore> store_;
    std::unique_ptr<BackendCore> core_;
};

TEST_P(BackendCoreTest, LoginsLinksAndTickets) {
    const json first = Login("device-A");
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    const std::string player = first["PlayerId"];
    const json again = Login("device-A");
    EXPECT_EQ(again["PlayerId"], player);
    EXPECT_FALSE(again["NewlyCreated"].get<bool>());
    EXPECT_NE(again["Ticket"], first["Ticket"]);

    const json custom = Data(BackendProtocol::LoginWithCustomId, {{"CustomId", "K7Q2Z"}, {"CreateAccount", true}});
    EXPECT_TRUE(custom["NewlyCreated"].get<bool>());
    EXPECT_NE(custom["PlayerId"], player);
    const json ios = Data(BackendProtocol::LoginWithIOSDeviceId,
                          {{"DeviceId", "ios-1"}, {"OS", "iOS 17"}, {"DeviceModel", "Phone"}, {"CreateAccount", true}});
    EXPECT_TRUE(ios["NewlyCreated"].get<bool>());

    struct Refused {
        const char* what;
        std::string operation;
        json body;
        std::string ticket;
        int httpCode, errorCode;
    };
    const std::string ticket = again["Ticket"];
    // These run before the code is linked, so 4/code-1 is still unknown. Error 1001 stands for an
    // account that was not found, 1074 with HTTP 401 for a missing or unknown ticket.
    const Refused before[] = {
        {"unknown code",
         BackendProtocol::LoginWithServerAuthCode,
         {{"ServerAuthCode", "4/code-1"}, {"CreateAccount", false}},
         "",
         400,
         1001},
        {"unknown custom id without create",
         BackendProtocol::LoginWithCustomId,
         {{"CustomId", "NOPE1"}, {"CreateAccount", false}},
         "",
         400,
         1001},
        {"link without ticket", BackendProtocol::LinkServerAuthCode, {{"ServerAuthCode", "4/code-1"}}, "", 401, 1074},
        {"link with an unknown ticket",
         BackendProtocol::LinkServerAuthCode,
         {{"ServerAuthCode", "4/code-1"}},
         std::string(64, 'a'),
         401,
         1074},
        {"server time without ticket", BackendProtocol::GetServerTime, json::object(), "", 401, 1074},
    };
    for (const Refused& r : before) {
        const auto reply = Call(r.operation, r.body, r.ticket);
        EXPECT_EQ(reply.httpCode, r.httpCode) << r.what;
        EXPECT_EQ(reply.body["error"], r.errorCode) << r.what;
        EXPECT_EQ(reply.body["status"], BackendProtocol::StatusText(r.httpCode)) << r.what;
    }

    // From here the code leads to the first player, so a login with it finds that account even
    // with CreateAccount false.
    Data(BackendProtocol::LinkServerAuthCode, {{"ServerAuthCode", "4/code-1"}, {"ForceLink", false}}, ticket);
    const json byCode =
        Data(BackendProtocol::LoginWithServerAuthCode, {{"ServerAuthCode", "4/code-1"}, {"CreateAccount", false}});
    EXPECT_EQ(byCode["PlayerId"], player);
    EXPECT_FALSE(byCode["NewlyCreated"].get<bool>());
    // Linking again to the same account is fine; another account may not take it.
    Data(BackendProtocol::LinkServerAuthCode, {{"ServerAuthCode", "4/code-1"}}, byCode["Ticket"]);
    const auto taken = Call(BackendProtocol::LinkServerAuthCode, {{"ServerAuthCode", "4/code-1"}, {"ForceLink", false}},
                            custom["Ticket"]);
    EXPECT_EQ(taken.httpCode, 400);
    EXPECT_EQ(taken.body["error"], 1011);
    EXPECT_EQ(Data(BackendProtocol::LoginWithServerAuthCode, {{"ServerAuthCode", "4/code-1"}})["PlayerId"], player);

    // The store keeps digests of tickets and codes, never the texts.
    const std::string all = Snapshot();
    EXPECT_EQ(all.find(ticket), std::string::npos);
    EXPECT_EQ(all.find("4/code-1"), std::string::npos);
    // The device id is kept as text. Finding it shows that the snapshot does cover credentials, so
    // the two absences above mean something.
    EXPECT_NE(all.find("device-A"), std::string::npos);
}

TEST_P(BackendCoreTest, UploadThenComparison) {
    const json login = Login("device-A");
    const std::string ticket = login["Ticket"], player = login["PlayerId"];
    EXPECT_EQ(Compare(ticket, 10).count("Invocation"), 0u) << "nothing stored yet";
    const json uploaded = Upload(ticket, 5000, 40);
    EXPECT_EQ(uploaded.count("Invocation"), 0u);

    // 6000 coins in the game against 5000 stored: the game is ahead, so no override comes.
    const json ahead = Compare(ticket, 6000);
    EXPECT_EQ(ahead.count("Invocation"), 0u);
    EXPECT_TRUE(engine::DateTime::ParseRoundTrip(ahead["ServerTime"].get<std::string>()).has_value());
    EXPECT_EQ(ahead.count("DevMode"), 0u);

    // Half a coin less than the stored 5000 is enough for the whole stored copy to be sent back.
    // Each section arrives as text under Value, which is why Data has to be parsed a second time
    // below.
    const json behind = Compare(ticket, 4999.5);
    ASSERT_EQ(behind["Invocation"], "OverrideALL");
    EXPECT_EQ(behind["Data"]["World1"]["Value"], R"({"Coins":5})");
    EXPECT_EQ(json::parse(behind["Data"]["Data"]["Value"].get<std::string>())["StarsX10"], 40);

    // The mark travels like a section next to the same 5000 coins; without it a game with 1 coin
    // would be told to override.
    Upload(ticket, 5000, 40, {{"Blocked", "Blocked"}});
    EXPECT_EQ(Compare(ticket, 1).count("Invocation"), 0u) << "a blocked copy overrides nothing";
    EXPECT_EQ(store_->Transaction([&] { return store_->GetSections(player); }).size(), 2u)
        << "Blocked is a mark, not a section";

    // Flags and review codes: the player's own over the one for everybody.
    store_->Transaction([&] {
        // The empty player id sets a flag for everybody. DevMode is set on both levels and 22222
        // wins, RateReview falls back to the common 1000, and AdMode, set nowhere, is left out of
        // the answer.
        store_->SetFlag("", "RateReview", "1000");
        store_->SetFlag("", "DevMode", "11111");
        store_->SetFlag(player, "DevMode", "22222");
    });
    const json flagged = Compare(ticket, 1);
    EXPECT_EQ(flagged["DevMode"], "22222");
    EXPECT_EQ(flagged["RateReview"], "1000");
    EXPECT_EQ(flagged.count("AdMode"), 0u);
}

TEST_P(BackendCoreTest, ServerTimeIsTheSystemClockMovedByTheOffset) {
    const std::string ticket = Login("a")["Ticket"];
    // A second core on the same store takes the ticket the first one gave out, since tickets are
    // kept in the store and not in the core.
    BackendCore later(*store_, engine::TimeSpan::FromDays(30));
    const auto reply = later.Handle(BackendProtocol::GetServerTime, "{}", ticket);
    ASSERT_EQ(reply.httpCode, 200);
    const auto time = engine::DateTime::ParseRoundTrip(reply.body["data"]["Time"].get<std::string>());
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Kind(), engine::DateTimeKind::Utc);
    // The offset is 30 days; the bound of 29 leaves a day of room, so the time taken by the test
    // cannot matter.
    EXPECT_GT(*time, engine::SystemWallClock().UtcNow().AddDays(29));
}

TEST_P(BackendCoreTest, StarLeaderboardOverAllCopies) {
    const std::string a = Login("a")["Ticket"], b = Login("b")["Ticket"], c = Login("c")["Ticket"];
    Upload(a, 1, 0);
    Upload(b, 1, 25);
    Upload(c, 1, 50);
    // StarsX10 is ten times the stars, and the key is the whole part: 25 gives 2. The values match
    // the number of copies with at least that many stars: 3 from 0 up, 2 from 2 up and 1 from 5
    // up.
    EXPECT_EQ(Compare(a, 1)["StarLeaderboards"], json::parse(R"({"0":3,"2":2,"5":1})"));
}

TEST_P(BackendCoreTest, SingleLoginCheckFromTwoDevices) {
    const json onA = Login("device-A");
    Data(BackendProtocol::LinkServerAuthCode, {{"ServerAuthCode", "4/games"}}, onA["Ticket"]);
    // The first ticket, asked for device-A, gets false, true and false again as the logins change,
    // so the answer follows the account's latest login, not the age of the ticket.
    auto check = [&](const std::string& ticket, const json& device) {
        return Script(ticket, "singleLoginCheck", {{"ClientDeviceID", device}})["LogOut"].get<bool>();
    };
    EXPECT_FALSE(check(onA["Ticket"], "device-A"));
    // The same account from another device, through the games account.
    const json onB = Data(BackendProtocol::LoginWithServerAuthCode, {{"ServerAuthCode", "4/games"}});
    EXPECT_TRUE(check(onA["Ticket"], "device-A"));
    EXPECT_FALSE(check(onB["Ticket"], nullptr));
    Login("device-A");
    EXPECT_FALSE(check(onA["Ticket"], "device-A"));
    EXPECT_TRUE(check(onB["Ticket"], nullptr));
}

TEST_P(BackendCoreTest, NewsNewestFirstUpToTheCount) {
    const std::string ticket = Login("a")["Ticket"];
    const auto day = [](int d) { return engine::DateTime::FromCivil(2024, 5, d, 12, 0, 0, engine::DateTimeKind::Utc); };
    store_->Transaction([&] {
        // Added out of order, so neither the order of adding nor its reverse gives the expected
        // third, second.
        store_->AddNews(day(2).Ticks(), "second", R"({"Type":"News","Text":"b"})");
        store_->AddNews(day(3).Ticks(), "third", R"({"Type":"News","Text":"c"})");
        store_->AddNews(day(1).Ticks(), "first", R"({"Type":"News","Text":"a"})");
    });
    const json news = Data(BackendProtocol::GetTitleNews, {{"Count", 2}}, ticket)["News"];
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0]["Title"], "third");
    EXPECT_EQ(news[1]["Title"], "second");
    EXPECT_EQ(engine::DateTime::ParseRoundTrip(news[0]["Timestamp"].get<std::string>()), day(3));
    EXPECT_EQ(news[0]["Body"], R"({"Type":"News","Text":"c"})");
    EXPECT_EQ(Data(BackendProtocol::GetTitleNews, {{"Count", 5}}, ticket)["News"].size(), 3u);
}

TEST_P(BackendCoreTest, GiftsAndACommandInTheNextUploadAnswer) {
    const json login = Login("a");
    const std::string ticket = login["Ticket"], player = login["PlayerId"];
    Upload(ticket, 100, 10);
    store_->Transaction([&] {
        store_->AddGift(player, R"({"GrantDate":"2024-07-05","Type":"gems","Amount":50})");
        store_->QueueCommand(player, "OverrideGems", "");
        store_->QueueCommand(player, "OverrideWorld1", R"({"World1":{"Value":"{}"}})");
    });
    // The answer goes out while 200 is being uploaded, yet the copy it carries still says 100. The
    // commands leave one per upload, in the order they were queued.
    const json first = Upload(ticket, 200, 10);
    EXPECT_EQ(first["Invocation"], "OverrideGems");
    // Without data of its own the command carries the copy as it was before this upload.
    EXPECT_NE(first["Data"]["Data"]["Value"].get<std::string>().find("100"), std::string::npos);
    ASSERT_TRUE(first["RemoteGift"].is_string());
    EXPECT_EQ(json::parse(first["RemoteGift"].get<std::string>())[0]["Amount"], 50);

    const json second = Upload(ticket, 200, 10);
    EXPECT_EQ(second["Invocation"], "OverrideWorld1");
    // A command queued with data of its own sends that data unchanged instead of the stored copy.
    EXPECT_EQ(second["Data"], json::parse(R"({"World1":{"Value":"{}"}})"));
    const json third = Upload(ticket, 200, 10);
    EXPECT_EQ(third.count("Invocation"), 0u) << "each command goes out once";
    EXPECT_TRUE(third["RemoteGift"].is_string()) << "gifts are sent again; the game keeps each once";
}

TEST_P(BackendCoreTest, AnalyticsEventsAreStoredOncePerId) {
    const json a = Login("a");
    const json b = Login("b");
    const json events = json::array({{{"kind", "design"}, {"id", "c0ffee-0"}},
                                     {{"kind", "progression"}, {"id", "c0ffee-1"}},
                                     {{"kind", "design"}}});
    const auto send = [&](const json& login, const json& batch) {
        return Data(BackendProtocol::WriteAnalyticsEvents, {{"Events", batch}}, login["Ticket"])["Stored"];
    };
    const auto count = [&](const json& login) {
        return store_->Transaction([&] { return store_->AnalyticsEventCount(login["PlayerId"]); });
    };
    EXPECT_EQ(send(a, events), 3);
    // Two ids are known and skipped; the event without an id cannot be matched and is added again.
    // 3 and 1 make the 4 counted below.
    EXPECT_EQ(send(a, events), 1) << "a resent batch adds only its event without an id";
    EXPECT_EQ(count(a), 4);
    EXPECT_EQ(send(b, events), 3) << "ids are kept apart by player";
    EXPECT_EQ(count(b), 3);
}

// Two services on one database logging the same new devices in at once
// agree on one account per device.
TEST_P(BackendCoreTest, ConcurrentFirstLoginsMakeOneAccount) {
    if (GetParam() != StoreKind::Postgres) GTEST_SKIP() << "one SQLite file takes one writer at a time";
    constexpr int devices = 40;
    std::vector<std::string> players[2];
    std::vector<std::thread> services;
    for (int s = 0; s < 2; ++s)
        services.emplace_back([&, s] {
            // Each thread opens its own store and core on the shared database, as two services
            // would, so the logins meet only in the database.
            PostgresStore store(address_);
            BackendCore core(store);
            for (int d = 0; d < devices; ++d) {
                const json body = {{"AndroidDeviceId", "device-" + std::to_string(d)}, {"CreateAccount", true}};
                const auto reply = core.Handle(BackendProtocol::LoginWithAndroidDeviceId, body.dump(), "");
                // Each thread fills its own vector, so no lock is needed. A failed login adds an
                // empty entry, which keeps the positions of the devices aligned for the
                // comparison.
                players[s].push_back(reply.httpCode == 200 ? reply.body["data"]["PlayerId"].get<std::string>() : "");
            }
        });
    for (auto& t : services) t.join();
    EXPECT_EQ(players[0], players[1]);
    // Equal lists alone would also come from two failures for one device; the count of 40 accounts
    // rules that out.
    EXPECT_EQ(store_->Transaction([&] { return store_->PlayerCount(); }), devices);
}

TEST_P(BackendCoreTest, BadInputIsRefusedAndChangesNothing) {
    const json login = Login("device-A");
    const std::string ticket = login["Ticket"];
    // Puts a copy in the store, so that a refused request has something it could damage.
    Upload(ticket, 100, 10);
    auto upload = [](json data) {
        return json{{"FunctionName", "updateUserData"}, {"FunctionParameter", {{"Data", std::move(data)}}}};
    };
    // The id is any JSON value, so a case can send a number where text is due.
    auto android = [](json id) {
        return json{{"AndroidDeviceId", std::move(id)}, {"OS", "x"}, {"AndroidDevice", "y"}, {"CreateAccount", true}};
    };
    // The brackets are balanced, so the text is valid JSON and depth is the one thing to refuse.
    std::string deep(200, '[');
    deep += std::string(200, ']');
    struct Case {
        const char* what;
        std::string operation;
        std::string body;
        std::string ticket;
        int httpCode, errorCode;
    };
    const std::string cloud = BackendProtocol::ExecuteCloudScript;
    json events = json::array();
    for (int i = 0; i <= IBackendClient::MaxAnalyticsEvents; ++i) events.push_back(json::object());
    const std::string tooMany = json{{"Events", events}}.dump();
    // The pairs follow the kind of refusal: 413 and 1003 for size, 400 and 1000 for a body that is
    // malformed or has a bad value, 404 and 1002 for an unknown name, 401 and 1074 for the ticket.
    // Where one entry is good and another bad, as World1 beside Gems, the whole request has to be
    // refused and the good one not stored.
    const Case cases[] = {
        {"over the size cap", cloud, R"({"FunctionName":")" + std::string(BackendCore::MaxBodyBytes, 'x') + R"("})",
         ticket, 413, 1003},
        {"malformed JSON", cloud, R"({"FunctionName": )", ticket, 400, 1000},
        {"not an object", cloud, "[1,2]", ticket, 400, 1000},
        {"nested too deep", cloud, R"({"FunctionName":"updateUserData","x":)" + deep + "}", ticket, 400, 1000},
        {"create flag of the wrong type", BackendProtocol::LoginWithAndroidDeviceId,
         json{{"AndroidDeviceId", "new-device"}, {"CreateAccount", "yes"}}.dump(), "", 400, 1000},
        {"device id a number", BackendProtocol::LoginWithAndroidDeviceId, android(12345).dump(), "", 400, 1000},
        {"SQL in a device id", BackendProtocol::LoginWithAndroidDeviceId, android("x'); DROP TABLE players; --").dump(),
         "", 400, 1000},
        {"SQL in a custom id", BackendProtocol::LoginWithCustomId,
         json{{"CustomId", "' OR '1'='1"}, {"CreateAccount", true}}.dump(), "", 400, 1000},
        {"SQL in a section name", cloud, upload({{"World1; DELETE FROM sections", "{}"}}).dump(), ticket, 400, 1000},
        {"a section that is no text, beside good ones", cloud, upload({{"World1", "{}"}, {"Gems", 5}}).dump(), ticket,
         400, 1000},
        {"Data section not JSON", cloud, upload({{"Data", "not json"}, {"World1", "{}"}}).dump(), ticket, 400, 1000},
        {"Data not an object", cloud, upload("text").dump(), ticket, 400, 1000},
        {"comparison coins as text", cloud,
         json{{"FunctionName", "initialDataComparison"}, {"FunctionParameter", {{"TotalCoins", "100"}}}}.dump(), ticket,
         400, 1000},
        {"unknown cloud script", cloud, json{{"FunctionName", "dropEverything"}}.dump(), ticket, 404, 1002},
        {"unknown operation", "admin/players", "{}", ticket, 404, 1002},
        {"news count zero", BackendProtocol::GetTitleNews, R"({"Count":0})", ticket, 400, 1000},
        {"news count text", BackendProtocol::GetTitleNews, R"({"Count":"5"})", ticket, 400, 1000},
        {"events not a list", BackendProtocol::WriteAnalyticsEvents, R"({"Events":{"a":1}})", ticket, 400, 1000},
        {"an event no object", BackendProtocol::WriteAnalyticsEvents, R"({"Events":[{"a":1},7]})", ticket, 400, 1000},
        {"too many events", BackendProtocol::WriteAnalyticsEvents, tooMany, ticket, 400, 1000},
        {"upload without ticket", cloud, upload({{"World1", "{}"}}).dump(), "", 401, 1074},
        {"upload with an unknown ticket", cloud, upload({{"World1", "{}"}}).dump(), std::string(64, 'f'), 401, 1074},
        {"upload with SQL as ticket", cloud, upload({{"World1", "{}"}}).dump(), "' OR 1=1 --", 401, 1074},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a change is blamed on the request that made it.
        const std::string before = Snapshot();
        // Calls Handle directly because some bodies are not JSON at all and could not pass through
        // Call.
        const auto reply = core_->Handle(c.operation, c.body, c.ticket);
        EXPECT_EQ(reply.httpCode, c.httpCode) << c.what << ": " << reply.body.dump();
        EXPECT_EQ(reply.body["error"], c.errorCode) << c.what;
        EXPECT_FALSE(reply.body["errorMessage"].get<std::string>().empty()) << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, BackendCoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres"; });

} // namespace
} // namespace vellora
