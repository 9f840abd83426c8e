#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/MainThreadDispatcher.h"
#include "services/backend/IBackendClient.h"

namespace vellora::test {

// Runs the main-thread queue until done() or the deadline (a bound for
// answers from other threads and processes, never a timing).
template <class Done>
bool DrainUntil(Done done, std::chrono::seconds deadline = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        engine::MainThreadDispatcher::Drain();
        if (done()) break;
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "no answer before the deadline";
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// One call's answer: success or error, checked not to arrive inside the call.
class Answer {
public:
    bool done = false;
    nlohmann::json value;
    std::optional<IBackendClient::Error> error;

    auto OnError() {
        return [this](const IBackendClient::Error& e) {
            error = e;
            done = true;
        };
    }
    template <class T>
    auto OnSuccess(T read) {
        return [this, read](const auto&... result) {
            value = read(result...);
            done = true;
        };
    }
    // Waits for the answer; false on an error or none.
    bool Wait() {
        EXPECT_FALSE(done) << "answered inside the call";
        DrainUntil([this] { return done; });
        EXPECT_FALSE(error) << error->Report();
        return done && !error;
    }
};

// The game's round with the backend: a device login, an upload, the data
// comparison, the title news and the server time. Answers what came back,
// without the parts that differ from run to run (player id, times).
inline nlohmann::json BackendRound(IBackendClient& client, const std::string& device) {
    using nlohmann::json;
    json round;
    Answer login;
    client.LoginWithAndroidDeviceId({device, "Android 13", "Pixel 7", true},
                                    login.OnSuccess([](const IBackendClient::LoginResult& r) {
                                        return json{{"NewlyCreated", r.NewlyCreated}, {"PlayerId", r.PlayerId}};
                                    }),
                                    login.OnError());
    if (!login.Wait()) return round;
    round["NewlyCreated"] = login.value["NewlyCreated"];
    EXPECT_TRUE(client.IsLoggedIn());

    auto script = [&](const std::string& name, const json& argument) {
        Answer answer;
        client.ExecuteCloudScript({name, argument}, answer.OnSuccess([](const IBackendClient::CloudScriptResult& r) {
            return json{{"FunctionResult", r.FunctionResult}, {"Logs", r.Logs}};
        }),
                                  answer.OnError());
        answer.Wait();
        return answer.value;
    };
    const json upload = {{"Data", json{{"TotalCoins", "1500"}, {"StarsX10", 20}}.dump()},
                         {"World1", R"({"Coins":700})"},
                         {"Inventory", "{}"}};
    round["upload"] = script("updateUserData", {{"Data", upload}});
    json comparison = script("initialDataComparison", {{"TotalCoins", 100.0}, {"AdID", nullptr}, {"DeviceID", device}});
    EXPECT_TRUE(comparison["FunctionResult"]["ServerTime"].is_string());
    comparison["FunctionResult"].erase("ServerTime");
    round["comparison"] = comparison;

    Answer news;
    client.GetTitleNews(5, news.OnSuccess([](const std::vector<IBackendClient::TitleNewsItem>& items) {
        json titles = json::array();
        for (const auto& item : items) titles.push_back({item.Title, item.Body, item.Timestamp.ToRoundTripString()});
        return titles;
    }),
                        news.OnError());
    news.Wait();
    round["news"] = news.value;

    Answer time;
    client.GetServerTime(time.OnSuccess([](engine::DateTime utc) { return utc.Kind() == engine::DateTimeKind::Utc; }),
                         time.OnError());
    time.Wait();
    round["serverTimeUtc"] = time.value;
    return round;
}

} // namespace vellora::test
