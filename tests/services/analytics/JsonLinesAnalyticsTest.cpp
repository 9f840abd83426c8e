/*
 * Follows an event through JsonLinesAnalytics: it becomes one JSON line in events.jsonl, the file
 * is closed into a numbered batch in the outbox, and the batch is uploaded and leaves the disk
 * once the backend acknowledges it. Tests with no backend look at the files alone. The upload
 * tests seed a leftover events file and use FakeBackend, whose answers go through the main-thread
 * queue, so a Step or RunFor has to run frames before an outcome can be seen. Initialize starts it
 * all: it closes the leftover file and loads the remote values. Timers are checked on
 * RecordingAnalytics instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "services/analytics/JsonLinesAnalytics.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/backend/IBackendClient.h"
#include "shop/ads/ScriptedRewardedAds.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;
using A = IAnalytics;

// Binary mode keeps the bytes as written for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> Batches(const fs::path& outbox) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error-code form makes a missing outbox an empty list instead of an exception. Directory
    // order is unspecified, hence the sort; the zero-padded names then come in number order.
    for (const auto& entry : fs::directory_iterator(outbox, error)) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// The backend's analytics store as the uploader sees it: events kept by
// their id, answers on the main-thread queue, scripted failures.
class FakeBackend final : public IBackendClient {
public:
    bool loggedIn = true;
    bool unreachable = false;    // no answer but the network error
    bool loseNextAnswer = false; // stores, then the answer is lost
    bool refuseNext = false;     // HTTP 400
    int requests = 0;
    std::map<std::string, nlohmann::json> stored;

    void LoginWithServerAuthCode(const LoginWithServerAuthCodeRequest&, LoginCallback, ErrorCallback) override {}
    void LoginWithAndroidDeviceId(const LoginWithAndroidDeviceIdRequest&, LoginCallback, ErrorCallback) override {}
    void LoginWithIOSDeviceId(const LoginWithIOSDeviceIdRequest&, LoginCallback, ErrorCallback) override {}
    void LoginWithCustomId(const LoginWithCustomIdRequest&, LoginCallback, ErrorCallback) override {}
    void LinkServerAuthCode(const LinkServerAuthCodeRequest&, DoneCallback, ErrorCallback) override {}
    void ForgetAllCredentials() override {}
    void SetFocusTimeCollection(bool) override {}
    bool IsLoggedIn() const override { return loggedIn; }
    void ExecuteCloudScript(const ExecuteCloudScriptRequest&, CloudScriptCallback, ErrorCallback) override {}
    void GetServerTime(ServerTimeCallback, ErrorCallback) override {}
    void GetTitleNews(int, TitleNewsCallback, ErrorCallback) override {}

    // The order of the checks decides what is stored: a refusal or an unreachable backend returns
    // before the store is touched, a lost answer after it. Each path posts exactly one answer and
    // none is given inside the call. refuseNext and loseNextAnswer clear themselves after one use;
    // unreachable lasts until a test resets it.
    void WriteAnalyticsEvents(const nlohmann::json& events, AnalyticsCallback onSuccess,
                              ErrorCallback onError) override {
        ++requests;
        if (refuseNext) {
            refuseNext = false;
            engine::MainThreadDispatcher::Post([onError] { onError(Error{400, "Bad Request", InvalidParams, "no"}); });
            return;
        }
        if (unreachable) {
            engine::MainThreadDispatcher::Post([onError] { onError(Error{0, "", ServiceUnavailable, "refused"}); });
            return;
        }
        // at() throws for an event with no id, so the uploader has to give each one an id. A
        // repeated id overwrites its entry, so the map's size counts distinct events.
        for (const auto& e : events) stored[e.at("id").get<std::string>()] = e;
        if (loseNextAnswer) {
            loseNextAnswer = false;
            engine::MainThreadDispatcher::Post([onError] { onError(Error{0, "", ServiceUnavailable, "timeout"}); });
            return;
        }
        // Taken now because events is a reference that may be gone when the queue runs the answer.
        const int count = static_cast<int>(events.size());
        engine::MainThreadDispatcher::Post([onSuccess, count] { onSuccess(count); });
    }
};

// Shared by the tests of this file, so a test sets it to 0 before it subscribes CountUpdate.
int updates = 0;
void CountUpdate() { ++updates; }

class JsonLinesAnalyticsTest : public test::EngineTest {
protected:
    fs::path Dir() const { return fs::path(dataDir()) / "analytics"; }
    fs::path Outbox() const { return Dir() / "outbox"; }
};

TEST_F(JsonLinesAnalyticsTest, OneLineForEachKindOfEvent) {
    JsonLinesAnalytics analytics(dataDir(), nullptr);
    ScriptedRewardedAds ads;
    analytics.SubscribeAdRevenue(ads);
    // Waits for Initialise, then comes first.
    analytics.DesignEvent("WorldStarted:World1");
    analytics.Initialize();
    // Moves the time of the following lines to 10:00:01.250; the event sent before Initialize
    // keeps 10:00:00.000.
    clock().AdvanceSeconds(1.25);
    analytics.DesignEvent("ReviewWindow:Yes:3:0", 1.5f);
    analytics.ProgressionEvent(A::ProgressionStatus::Complete, "World1");
    analytics.ResourceEvent(A::ResourceFlow::Sink, "Gems", 30.0f, "SkipTime", "ExportOrder");
    analytics.AdEvent(A::AdAction::RewardReceived, A::AdType::RewardedVideo, "local", "WelcomeBack", 3);
    ads.RaiseRevenue(0.25);
    EXPECT_EQ(ReadAll(analytics.eventsFile()),
              R"({"time":"2024-05-02T10:00:00.000Z","kind":"design","eventId":"WorldStarted:World1"}
{"time":"2024-05-02T10:00:01.250Z","kind":"design","eventId":"ReviewWindow:Yes:3:0","value":1.5}
{"time":"2024-05-02T10:00:01.250Z","kind":"progression","status":"Complete","progression":"World1"}
{"time":"2024-05-02T10:00:01.250Z","kind":"resource","flow":"Sink","currency":"Gems","amount":30.0,"itemType":"SkipTime","itemId":"ExportOrder"}
{"time":"2024-05-02T10:00:01.250Z","kind":"ad","action":"RewardReceived","adType":"RewardedVideo","network":"local","placement":"WelcomeBack","duration":3}
{"time":"2024-05-02T10:00:01.250Z","kind":"impression","network":"scripted","adUnit":"","placement":"","revenue":0.25}
)");
}

TEST_F(JsonLinesAnalyticsTest, ThePreviousSessionAndAFullFileAreClosedIntoBatches) {
    WriteAll(Dir() / "events.jsonl", "{\"kind\":\"design\",\"eventId\":\"Old\"}\n");
    JsonLinesAnalytics analytics(dataDir(), nullptr, 300);
    analytics.Initialize();
    EXPECT_FALSE(fs::exists(analytics.eventsFile()));
    EXPECT_EQ(Batches(Outbox()), std::vector<fs::path>{"000000001.jsonl"});
    EXPECT_EQ(ReadAll(Outbox() / "000000001.jsonl"), "{\"kind\":\"design\",\"eventId\":\"Old\"}\n");

    // Four lines make 288 bytes, still under the limit; the fifth makes 360, so the sixth event
    // starts a new file.
    for (int i = 0; i < 6; ++i) analytics.DesignEvent("Event:" + std::to_string(i));
    // Each line is 72 bytes: the fifth passes 300 and closes the file.
    EXPECT_EQ(Batches(Outbox()), (std::vector<fs::path>{"000000001.jsonl", "000000002.jsonl"}));
    EXPECT_EQ(ReadAll(analytics.eventsFile()),
              "{\"time\":\"2024-05-02T10:00:00.000Z\",\"kind\":\"design\",\"eventId\":\"Event:5\"}\n");
    // The fifth line ends in Event:4, a quote, a brace and a newline, ten bytes, so the text has
    // to start at 360 - 10 = 350.
    EXPECT_EQ(ReadAll(Outbox() / "000000002.jsonl").find("Event:4"), 5 * 72u - 10);
}

TEST_F(JsonLinesAnalyticsTest, ABatchHoldsNoMoreEventsThanTheBackendTakes) {
    std::string lines;
    // The loop includes the limit, so it writes one line too many; with the limit at 1000 the last
    // line, n 1000, falls into a second batch.
    for (int i = 0; i <= IBackendClient::MaxAnalyticsEvents; ++i) lines += "{\"n\":" + std::to_string(i) + "}\n";
    WriteAll(Dir() / "events.jsonl", lines);
    JsonLinesAnalytics(dataDir(), nullptr).Initialize();
    EXPECT_EQ(Batches(Outbox()), (std::vector<fs::path>{"000000001.jsonl", "000000002.jsonl"}));
    EXPECT_EQ(ReadAll(Outbox() / "000000002.jsonl"), "{\"n\":1000}\n");
}

TEST_F(JsonLinesAnalyticsTest, RemoteValuesComeFromTheFileThenTheUpdatedEvent) {
    WriteAll(fs::path(dataDir()) / "remote_config.json", R"({"FreqBottleAd": "0.5", "Other": 2})");
    JsonLinesAnalytics analytics(dataDir(), nullptr);
    updates = 0;
    analytics.OnRemoteConfigsUpdated.Add(&CountUpdate);
    // The file is already on disk, but until Initialize reads it the caller's default is returned.
    EXPECT_EQ(analytics.GetRemoteConfigsValue("FreqBottleAd", "1"), "1");
    analytics.Initialize();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(analytics.IsRemoteConfigsReady());
    EXPECT_EQ(analytics.GetRemoteConfigsValue("FreqBottleAd", "1"), "0.5");
    EXPECT_EQ(analytics.GetRemoteConfigsValue("Other", ""), "2");
    EXPECT_EQ(analytics.GetRemoteConfigsValue("Missing", "d"), "d");
}

TEST_F(JsonLinesAnalyticsTest, ABrokenRemoteFileKeepsTheDefaults) {
    // The first text is cut off and does not parse; the second is valid JSON but a list, where an
    // object is needed.
    for (const char* text : {"{\"FreqBottleAd\": ", "[\"FreqBottleAd\"]"}) {
        WriteAll(fs::path(dataDir()) / "remote_config.json", text);
        JsonLinesAnalytics analytics(dataDir(), nullptr);
        updates = 0;
        analytics.OnRemoteConfigsUpdated.Add(&CountUpdate);
        analytics.Initialize();
        EXPECT_EQ(updates, 0) << text;
        EXPECT_EQ(analytics.GetRemoteConfigsValue("FreqBottleAd", "1"), "1") << text;
    }
    EXPECT_EQ(logs().Count("The defaults stay in use"), 2);
}

TEST_F(JsonLinesAnalyticsTest, ATimerCountsOnlyWhileItRuns) {
    RecordingAnalytics analytics;
    analytics.StartTimer("WelcomeBack");
    RunFor(1.0);
    analytics.PauseTimer("WelcomeBack");
    RunFor(30.0);
    analytics.ResumeTimer("WelcomeBack");
    RunFor(2.5);
    // 1.0 and 2.5 seconds ran and the 30 between were paused: 3.5 is cut to 3.
    EXPECT_EQ(analytics.StopTimer("WelcomeBack"), 3);
    // Stopped is gone; an unknown key counts nothing.
    EXPECT_EQ(analytics.StopTimer("WelcomeBack"), 0);
    // Pausing an unknown key must not start a timer under it.
    analytics.PauseTimer("Never");
    EXPECT_EQ(analytics.StopTimer("Never"), 0);
}

class AnalyticsUploadTest : public JsonLinesAnalyticsTest {
protected:
    void SetUp() override {
        JsonLinesAnalyticsTest::SetUp();
        // Written before any JsonLinesAnalytics exists, so Initialize finds it as a leftover and
        // makes it batch 000000001. The broken line stands between two good ones to show that
        // reading goes on past it.
        WriteAll(Dir() / "events.jsonl", "{\"kind\":\"design\",\"eventId\":\"A\"}\nnot json\n"
                                         "{\"kind\":\"design\",\"eventId\":\"B\"}\n");
        backend = std::make_shared<FakeBackend>();
    }
    std::shared_ptr<FakeBackend> backend;
};

TEST_F(AnalyticsUploadTest, AnAcknowledgedBatchLeavesTheDisk) {
    JsonLinesAnalytics analytics(dataDir(), backend);
    analytics.Initialize();
    ASSERT_EQ(Batches(Outbox()).size(), 1u);
    Step(2);
    EXPECT_EQ(backend->requests, 1);
    ASSERT_EQ(backend->stored.size(), 2u); // the broken line is skipped with a warning
    EXPECT_TRUE(Batches(Outbox()).empty());
    EXPECT_TRUE(logs().Contains("is not a JSON object"));
    std::vector<std::string> ids;
    for (const auto& [id, e] : backend->stored) ids.push_back(e.at("eventId").get<std::string>());
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(AnalyticsUploadTest, WhileTheBackendIsUnreachableOrNoOneIsLoggedInTheLinesStay) {
    backend->loggedIn = false;
    JsonLinesAnalytics analytics(dataDir(), backend);
    analytics.Initialize();
    RunFor(JsonLinesAnalytics::UploadPeriodSeconds + 1.0);
    EXPECT_EQ(backend->requests, 0);
    backend->loggedIn = true;
    backend->unreachable = true;
    RunFor(JsonLinesAnalytics::UploadPeriodSeconds);
    EXPECT_EQ(backend->requests, 1);
    EXPECT_EQ(Batches(Outbox()).size(), 1u);
    EXPECT_TRUE(logs().Contains("kept for the next try"));
    // The next period tries again and the batch goes.
    backend->unreachable = false;
    RunFor(JsonLinesAnalytics::UploadPeriodSeconds);
    EXPECT_TRUE(Batches(Outbox()).empty());
    EXPECT_EQ(backend->stored.size(), 2u);
}

TEST_F(AnalyticsUploadTest, ABatchSentAgainAfterALostAnswerNamesTheSameEvents) {
    backend->loseNextAnswer = true;
    JsonLinesAnalytics analytics(dataDir(), backend);
    analytics.Initialize();
    Step(2);
    EXPECT_EQ(Batches(Outbox()).size(), 1u);
    RunFor(JsonLinesAnalytics::UploadPeriodSeconds);
    EXPECT_EQ(backend->requests, 2);
    // Ids made afresh for each try would leave four entries here; two show that the second sending
    // reused them.
    EXPECT_EQ(backend->stored.size(), 2u);
    EXPECT_TRUE(Batches(Outbox()).empty());
}

TEST_F(AnalyticsUploadTest, ABatchTheBackendRefusesIsKeptAsideAndTheNextOneGoes) {
    backend->refuseNext = true;
    JsonLinesAnalytics analytics(dataDir(), backend);
    analytics.Initialize();
    // Written after Initialize has named the leftover 000000001, so this one is next in line.
    WriteAll(Outbox() / "000000002.jsonl", "{\"kind\":\"design\",\"eventId\":\"C\"}\n");
    // Only frames are stepped here, with no RunFor over an upload period, so the second batch goes
    // right after the refusal of the first.
    Step(3);
    EXPECT_EQ(backend->requests, 2);
    EXPECT_EQ(Batches(Outbox()), std::vector<fs::path>{"000000001.jsonl.refused"});
    ASSERT_EQ(backend->stored.size(), 1u);
    EXPECT_EQ(backend->stored.begin()->second.at("eventId"), "C");
}

} // namespace
} // namespace vellora
