/*
 * Checks two backend clients and the SHA-256 helper. HttpBackendClient runs over
 * ScriptedHttpClient, which keeps the requests and posts canned responses, so a test queues an
 * answer, makes a call and then drains the main-thread queue before it looks at the outcome.
 * EmbeddedBackendClient runs in Inline mode on a SQLite file in the test's data directory, and its
 * answers come with the next Step. For both, a callback is not expected to run inside the call
 * that asked.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "engine/MainThreadDispatcher.h"
#include "services/backend/BackendProtocol.h"
#include "services/backend/BackendRound.h"
#include "services/backend/EmbeddedBackendClient.h"
#include "services/backend/HttpBackendClient.h"
#include "services/backend/Sha256.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using nlohmann::json;

// Answers each request with the next scripted response, on the next dispatch.
class ScriptedHttpClient final : public engine::HttpClient {
public:
    std::deque<Response> answers;
    std::vector<Request> sent;

    RequestId PostJson(Request request, Callback onDone) override {
        sent.push_back(request);
        // With nothing scripted a default Response is answered, which serves calls whose outcome a
        // test ignores.
        Response response = answers.empty() ? Response{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        engine::MainThreadDispatcher::Post([onDone, response] { onDone(response); });
        // The size after the push, so ids start at 1.
        return sent.size();
    }
    void Cancel(RequestId) override {}
};

TEST(BackendClientTest, AnswersAreReadIntoTheFourErrorFields) {
    struct Case {
        const char* what;
        engine::HttpClient::Response response;
        int httpCode;
        std::string status;
        int errorCode;
    };
    // Where the body gives no usable status, the HTTP status text stands; the service's own
    // BadRequest replaces Bad Request. A 200 with a body that cannot be read still counts as a
    // failure.
    const Case cases[] = {
        {"no connection", {0, "", "", "Couldn't connect to server"}, 0, "", IBackendClient::ServiceUnavailable},
        {"not JSON", {200, "OK", "<html>", ""}, 200, "OK", BackendProtocol::MalformedAnswer},
        {"data of the wrong types",
         {200, "OK", R"({"code":200,"data":{"PlayerId":5}})", ""},
         200,
         "OK",
         BackendProtocol::MalformedAnswer},
        {"a proxy's error page",
         {502, "Bad Gateway", "<html>", ""},
         502,
         "Bad Gateway",
         BackendProtocol::MalformedAnswer},
        {"the service's error",
         {400, "Bad Request", R"({"code":400,"status":"BadRequest","error":1001,"errorMessage":"no account"})", ""},
         400,
         "BadRequest",
         IBackendClient::AccountNotFound},
    };
    for (const Case& c : cases) {
        auto http = std::make_shared<ScriptedHttpClient>();
        http->answers.push_back(c.response);
        // The base ends in a slash here and has none in the next test; the URL checked below must
        // hold a single slash before v1.
        HttpBackendClient client(http, "http://127.0.0.1:9/");
        std::optional<IBackendClient::Error> error;
        bool succeeded = false;
        client.LoginWithCustomId(
            {"K7Q2Z", true}, [&](const auto&) { succeeded = true; },
            [&](const IBackendClient::Error& e) { error = e; });
        // The callbacks hold references to this pass's locals, so the queue is emptied before they
        // go out of scope.
        engine::MainThreadDispatcher::Drain();
        EXPECT_FALSE(succeeded) << c.what;
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->HttpCode, c.httpCode) << c.what;
        EXPECT_EQ(error->HttpStatus, c.status) << c.what;
        EXPECT_EQ(error->ErrorCode, c.errorCode) << c.what;
        EXPECT_FALSE(error->ErrorMessage.empty()) << c.what;
        EXPECT_EQ(http->sent[0].url, "http://127.0.0.1:9/v1/login/custom-id");
    }
}

TEST(BackendClientTest, TheLoginTicketGoesWithLaterCallsUntilForgotten) {
    auto http = std::make_shared<ScriptedHttpClient>();
    http->answers.push_back({200, "OK", R"({"data":{"PlayerId":"P1","NewlyCreated":false,"Ticket":"t-1"}})", ""});
    HttpBackendClient client(http, "http://127.0.0.1:9");
    std::string player;
    client.LoginWithAndroidDeviceId(
        {"d", "os", "model", true}, [&](const auto& r) { player = r.PlayerId; }, nullptr);
    // The response is queued but not yet read, so the ticket is not there.
    EXPECT_FALSE(client.IsLoggedIn());
    engine::MainThreadDispatcher::Drain();
    EXPECT_EQ(player, "P1");
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(json::parse(http->sent[0].body),
              json::parse(R"({"AndroidDeviceId":"d","OS":"os","AndroidDevice":"model","CreateAccount":true})"));
    EXPECT_TRUE(http->sent[0].headers.empty());

    // The ticket is put on a request when the call is made: this one still carries it, although
    // the credentials are forgotten before the queue is drained.
    client.GetServerTime(nullptr, nullptr);
    client.ForgetAllCredentials();
    client.GetServerTime(nullptr, nullptr);
    engine::MainThreadDispatcher::Drain();
    ASSERT_EQ(http->sent.size(), 3u);
    ASSERT_EQ(http->sent[1].headers.size(), 1u);
    EXPECT_EQ(http->sent[1].headers[0].second, "Bearer t-1");
    EXPECT_TRUE(http->sent[2].headers.empty());
    EXPECT_FALSE(client.IsLoggedIn());
}

class EmbeddedBackendClientTest : public test::EngineTest {};

TEST_F(EmbeddedBackendClientTest, InlineAnswersOnTheNextFrameInOrder) {
    const auto file = std::filesystem::path(dataDir()) / EmbeddedBackendClient::FileName;
    EmbeddedBackendClient client(file, EmbeddedBackendClient::Mode::Inline);
    EXPECT_FALSE(std::filesystem::exists(file)) << "opened only when the game first calls";
    std::vector<std::string> answers;
    client.LoginWithCustomId(
        {"K7Q2Z", true}, [&](const auto& r) { answers.push_back(r.NewlyCreated ? "new" : "old"); }, nullptr);
    client.LoginWithCustomId(
        {"K7Q2Z", true}, [&](const auto& r) { answers.push_back(r.NewlyCreated ? "new" : "old"); }, nullptr);
    EXPECT_TRUE(answers.empty()) << "no answer inside the call";
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"new", "old"}));
    client.GetTitleNews(
        5, [&](const auto& items) { answers.push_back("news " + std::to_string(items.size())); }, nullptr);
    EXPECT_EQ(answers.size(), 2u);
    Step();
    EXPECT_EQ(answers.back(), "news 0");
    EXPECT_TRUE(std::filesystem::exists(file));
    // The same round twice on one file: the second login finds the account.
    const json first = test::BackendRound(client, "device-9");
    const json second = test::BackendRound(client, "device-9");
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    EXPECT_FALSE(second["NewlyCreated"].get<bool>());
    // The rounds upload the same data before they compare, and BackendRound drops the server time,
    // so the results can be equal.
    EXPECT_EQ(first["comparison"], second["comparison"]);
}

TEST_F(EmbeddedBackendClientTest, AFileThatCannotBeOpenedAnswersAnError) {
    // The parent directories do not exist, so the file cannot be created. The failure has to come
    // through the error callback with the next frame, not as an exception.
    EmbeddedBackendClient client(std::filesystem::path(dataDir()) / "missing" / "dir" / "backend.sqlite",
                                 EmbeddedBackendClient::Mode::Inline);
    std::optional<IBackendClient::Error> error;
    client.LoginWithCustomId({"K7Q2Z", true}, nullptr, [&](const IBackendClient::Error& e) { error = e; });
    Step();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->HttpCode, 503);
}

TEST(Sha256Test, KnownDigests) {
    // 56 bytes leave no room for the padding and length in one 64-byte block, so a second block is
    // needed, and 1000 bytes run over many blocks.
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Sha256::Hex(text), digest) << text.size() << " bytes";
}

} // namespace
} // namespace vellora
