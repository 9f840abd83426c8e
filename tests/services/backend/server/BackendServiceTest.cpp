/*
 * Runs a backend service as a real child process and checks what a client sees over HTTP, what
 * stays in the store, and how the embedded client compares. Each test works in its own temporary
 * directory: a store path goes to the service, a client is built on the service's URL, and the
 * results are compared as JSON. Requests answer through callbacks, so a test issues a call and
 * then drains until the answer has come. The parameterized fixture repeats the kill test on SQLite
 * and Postgres.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/net/curl/CurlHttpClient.h"
#include "services/backend/BackendProtocol.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "services/backend/HttpBackendClient.h"
#include "services/backend/SqliteStore.h"
#include "services/backend/BackendRound.h"
#include "services/backend/server/ServiceProcess.h"
#include "services/backend/server/TempPostgres.h"

namespace vellora {
namespace {

using nlohmann::json;
using test::Answer;
using test::ServiceProcess;

class ServerBackendServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the six X characters in place, so the string must be a writable buffer
        // and holds the real directory name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "vellora-service-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string File(const char* name) const { return (dir_ / name).string(); }
    std::unique_ptr<HttpBackendClient> Client(const std::string& url) {
        return std::make_unique<HttpBackendClient>(http_, url, 5.0);
    }
    // device-1 logs in to its existing account; answers the data comparison's result.
    static json LoginAgainAndCompare(IBackendClient& client, double totalCoins) {
        // Answer collects a callback's result and Wait reports whether the call succeeded. A
        // failed login returns a null value at once, since the comparison needs a logged-in
        // client.
        Answer login;
        client.LoginWithAndroidDeviceId({"device-1", "", "", true},
                                        login.OnSuccess([](const auto& r) { return r.NewlyCreated; }), login.OnError());
        if (!login.Wait()) return {};
        // False proves that the account was found in the store; a store that had lost the player
        // would create a new one here.
        EXPECT_FALSE(login.value.get<bool>());
        Answer compared;
        client.ExecuteCloudScript({"initialDataComparison", {{"TotalCoins", totalCoins}}},
                                  compared.OnSuccess([](const auto& r) { return r.FunctionResult; }),
                                  compared.OnError());
        compared.Wait();
        return compared.value;
    }
    static void AddNews(const std::string& db) {
        // The older item is added first, so a list that starts with "New" must be ordered by time
        // and not by insertion. The fixed times also make two separately filled stores hold equal
        // news.
        for (const auto& [title, time] : {std::pair{"Old", "2024-05-01T10:00:00Z"}, {"New", "2024-06-01T10:00:00Z"}}) {
            const auto [code, out] = ServiceProcess::Tool({"news", "add", "--db", db, "--title", title, "--body",
                                                           R"({"Type":"News","Text":"hi"})", "--time", time});
            ASSERT_EQ(code, 0) << out;
        }
    }

    std::filesystem::path dir_;
    std::shared_ptr<engine::CurlHttpClient> http_ = std::make_shared<engine::CurlHttpClient>();
};

TEST_F(ServerBackendServiceTest, RoundThroughTheHttpClient) {
    const std::string db = File("b.sqlite");
    AddNews(db);
    ServiceProcess service(db);
    auto client = Client(service.Url());
    // The store is new, so device-1 gets a fresh account in this round; the same call on a used
    // store would report NewlyCreated as false.
    const json round = test::BackendRound(*client, "device-1");
    EXPECT_TRUE(round["NewlyCreated"].get<bool>());
    EXPECT_EQ(round["upload"]["Logs"], json::array({"Stored 3 sections"}));
    const json& comparison = round["comparison"]["FunctionResult"];
    EXPECT_EQ(comparison["Invocation"], "OverrideALL");
    EXPECT_EQ(comparison["Data"]["World1"]["Value"], R"({"Coins":700})");
    EXPECT_EQ(comparison["StarLeaderboards"], json::parse(R"({"0":1,"2":1})"));
    ASSERT_EQ(round["news"].size(), 2u);
    EXPECT_EQ(round["news"][0][0], "New");
    EXPECT_EQ(round["news"][0][2], "2024-06-01T10:00:00Z");
    EXPECT_TRUE(round["serverTimeUtc"].get<bool>());
    // Zero means that the service handled SIGTERM and exited by itself. Death by the signal would
    // give 128 + 15 = 143.
    EXPECT_EQ(service.Stop(SIGTERM), 0);

    // The service has exited by now, so the tool can only find the player and sections in what was
    // written to the database file.
    const auto [code, players] = ServiceProcess::Tool({"players", "--db", db});
    EXPECT_EQ(code, 0);
    EXPECT_NE(players.find("android:device-1"), std::string::npos) << players;
    EXPECT_NE(players.find("sections: Data, Inventory, World1"), std::string::npos) << players;
}

TEST_F(ServerBackendServiceTest, NoServiceIsANetworkError) {
    int port;
    {
        // Starting and stopping a service yields a port that was just in use and now has no
        // listener, so the connection itself fails.
        ServiceProcess service(File("b.sqlite"));
        port = service.Port();
        ASSERT_EQ(service.Stop(SIGTERM), 0);
    }
    auto client = Client("http://127.0.0.1:" + std::to_string(port));
    bool done = false;
    IBackendClient::Error error;
    client->LoginWithCustomId(
        {"K7Q2Z", true}, [&](const auto&) { done = true; },
        [&](const IBackendClient::Error& e) {
            error = e;
            done = true;
        });
    // Callbacks must not run inside the call that issues the request; they come later, while the
    // test drains.
    EXPECT_FALSE(done);
    test::DrainUntil([&] { return done; });
    // No HTTP response arrived, so there is no status to report and the code stays 0; the failure
    // shows in ErrorCode instead.
    EXPECT_EQ(error.HttpCode, 0);
    EXPECT_EQ(error.ErrorCode, IBackendClient::ServiceUnavailable);
    EXPECT_FALSE(error.ErrorMessage.empty());
    EXPECT_FALSE(client->IsLoggedIn());
}

TEST_F(ServerBackendServiceTest, EmbeddedRoundMatchesTheServedOneAndItsFileServes) {
    const std::string embeddedDb = File(EmbeddedBackendClient::FileName), servedDb = File("served.sqlite");
    AddNews(embeddedDb);
    AddNews(servedDb);
    json embeddedRound;
    {
        // The inner scope destroys the embedded client before a service opens the same file
        // further down.
        EmbeddedBackendClient embedded(embeddedDb, EmbeddedBackendClient::Mode::Worker);
        embeddedRound = test::BackendRound(embedded, "device-1");
    }
    ServiceProcess served(servedDb);
    auto client = Client(served.Url());
    // Whole rounds can be compared because both stores start with the same news and the same new
    // device, and the round gives the server time as a boolean, not as a clock value.
    EXPECT_EQ(test::BackendRound(*client, "device-1"), embeddedRound);

    // The game's offline file, later served: the same player and copy.
    ServiceProcess service(embeddedDb);
    auto later = Client(service.Url());
    const json compared = LoginAgainAndCompare(*later, 1);
    EXPECT_EQ(compared["Data"]["World1"]["Value"], R"({"Coins":700})");
}

enum class StoreKind { Sqlite, Postgres };

class ServerReliabilityTest : public ServerBackendServiceTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    // Gives an SQLite path in the test's directory or a new Postgres database. An empty result
    // means that Postgres is missing, which the caller turns into a skip; a server that is present
    // but not available is a test failure instead.
    std::string Database() {
        if (GetParam() == StoreKind::Sqlite) return File("b.sqlite");
        auto& server = test::TempPostgres::Shared();
        if (server.Missing()) return {};
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(server.Available()) << server.Reason();
        return server.NewDatabase();
    }
};

// Killed in the middle of a batch of uploads and started again on the same
// store: every upload it acknowledged is there.
TEST_P(ServerReliabilityTest, AcknowledgedUploadsSurviveAKill) {
    const std::string db = Database();
    if (db.empty()) GTEST_SKIP() << test::TempPostgres::Shared().Reason();
    constexpr int uploads = 60;
    std::vector<int> acknowledged, failed;
    {
        ServiceProcess service(db);
        auto client = Client(service.Url());
        Answer login;
        client->LoginWithAndroidDeviceId({"device-1", "", "", true}, login.OnSuccess([](const auto&) { return true; }),
                                         login.OnError());
        ASSERT_TRUE(login.Wait());
        // The uploads are issued without waiting in between, so many can be pending when the kill
        // comes. Each one writes its own key, U0 to U59, so each acknowledgement can be checked
        // separately.
        for (int i = 0; i < uploads; ++i) {
            const json data = {{"Data", R"({"TotalCoins":"1000","StarsX10":0})"}, {"U" + std::to_string(i), "v"}};
            client->ExecuteCloudScript(
                {"updateUserData", {{"Data", data}}}, [&, i](const auto&) { acknowledged.push_back(i); },
                [&, i](const auto&) { failed.push_back(i); });
        }
        test::DrainUntil([&] { return acknowledged.size() >= 10; });
        // SIGKILL cannot be caught, so the service gets no chance to flush or close anything on
        // its way out.
        service.Stop(SIGKILL);
        // Uploads cut off by the kill end up in failed. Waiting until both lists add up to 60 also
        // counts acknowledgements that were still on their way, before the client is destroyed.
        test::DrainUntil([&] { return acknowledged.size() + failed.size() == uploads; });
    }
    // Without this minimum the final loop could run over an empty list and pass without checking
    // anything.
    ASSERT_GE(acknowledged.size(), 10u);

    ServiceProcess again(db);
    auto client = Client(again.Url());
    const json compared = LoginAgainAndCompare(*client, 0);
    // Only acknowledged uploads are required. One that failed on the client may or may not have
    // been stored, so nothing is claimed about it.
    for (int i : acknowledged)
        EXPECT_TRUE(compared["Data"].contains("U" + std::to_string(i))) << "upload " << i << " was acknowledged";
}

// The generator puts the store's name in the test name, so a failure ends in /Sqlite or /Postgres
// and not in an index.
INSTANTIATE_TEST_SUITE_P(Stores, ServerReliabilityTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres"; });

// Tickets live in the database: a login through one service is good at another.
TEST_F(ServerBackendServiceTest, TwoServicesShareOnePostgresDatabase) {
    auto& server = test::TempPostgres::Shared();
    if (server.Missing()) GTEST_SKIP() << server.Reason();
    ASSERT_TRUE(server.Available()) << server.Reason();
    const std::string db = server.NewDatabase();
    ServiceProcess first(db), second(db);
    // Posts directly instead of through HttpBackendClient, so that the test can choose the service
    // and the ticket for each call. An empty ticket sends no Authorization header, as the login
    // needs.
    auto post = [&](const ServiceProcess& to, const std::string& operation, const json& body,
                    const std::string& ticket) {
        engine::HttpClient::Request request{to.Url() + BackendProtocol::PathPrefix + operation, body.dump(), {}, 5.0};
        if (!ticket.empty()) request.headers.emplace_back("Authorization", "Bearer " + ticket);
        engine::HttpClient::Response response;
        bool done = false;
        http_->PostJson(request, [&](const engine::HttpClient::Response& r) {
            response = r;
            done = true;
        });
        test::DrainUntil([&] { return done; });
        EXPECT_EQ(response.status, 200) << response.body;
        // With exceptions turned off, a malformed body gives a discarded value and does not throw.
        return json::parse(response.body, nullptr, false);
    };
    const json login =
        post(first, BackendProtocol::LoginWithCustomId, {{"CustomId", "K7Q2Z"}, {"CreateAccount", true}}, "");
    const std::string ticket = login["data"]["Ticket"];
    // The ticket came from the first service; the second accepts it only if it finds it in the
    // shared database.
    post(second, BackendProtocol::ExecuteCloudScript,
         {{"FunctionName", "updateUserData"},
          {"FunctionParameter", {{"Data", {{"Data", R"({"TotalCoins":"50","StarsX10":30})"}, {"World2", "{}"}}}}}},
         ticket);
    // Asking the first service again checks the other direction: it must see World2, which was
    // written through the second while both were running.
    const json compared =
        post(first, BackendProtocol::ExecuteCloudScript,
             {{"FunctionName", "initialDataComparison"}, {"FunctionParameter", {{"TotalCoins", 10}}}}, ticket);
    EXPECT_EQ(compared["data"]["FunctionResult"]["Data"]["World2"]["Value"], "{}");
}

} // namespace
} // namespace vellora
