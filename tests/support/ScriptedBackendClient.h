/*
 * Lets a test decide how each backend request ends. A request logs its line and has its outcome
 * picked, success or a scripted error, while the call is still running; the callback itself is
 * posted to the main thread dispatcher. Logins and the server time and news requests fill in their
 * answers from the members only when that callback runs, so a value changed in between is the one
 * delivered. Those callbacks hold the client's address, so it must live until the dispatcher has
 * run them.
 */
#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "services/backend/IBackendClient.h"

namespace vellora::test {

// A backend whose answers the test scripts: each operation succeeds unless
// an error is queued for it (taken front first, or kept with FailAlways).
// Answers come on the next frame, as the real clients' do; every call is
// logged by operation name, with the auth code where one is sent.
class ScriptedBackendClient : public IBackendClient {
public:
    static Error Http(int httpCode, int errorCode) {
        return {httpCode, "status " + std::to_string(httpCode), errorCode, "scripted"};
    }

    std::vector<std::string> log;
    std::map<std::string, std::deque<Error>> errors;
    // An error kept here wins over the queue in `errors` and leaves that queue untouched.
    std::map<std::string, Error> alwaysErrors;
    std::string playerId = "5C0FFEE1";
    bool newlyCreated = true;
    engine::DateTime serverTime = engine::DateTime::FromCivil(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    bool loggedIn = false;
    std::vector<TitleNewsItem> news;
    int newsCount = 0;

    // Repeated calls add to the queue rather than replace it, and a `times` of 0 queues nothing.
    // The name must be the bare operation, such as "LoginWithCustomId", because Answer looks
    // errors up by the first word of the log line.
    void Fail(const std::string& operation, Error error, int times = 1) {
        for (int i = 0; i < times; ++i) errors[operation].push_back(error);
    }
    void FailAlways(const std::string& operation, Error error) { alwaysErrors[operation] = error; }
    // Counts log lines that begin with the text, so a shorter text counts more: "LoginWith" takes
    // in the four kinds of login, while "ExecuteCloudScript initialDataComparison" counts the
    // calls of that one function.
    int Count(const std::string& operation) const {
        int n = 0;
        for (const std::string& line : log) n += line.rfind(operation, 0) == 0 ? 1 : 0;
        return n;
    }

    void LoginWithServerAuthCode(const LoginWithServerAuthCodeRequest& request, LoginCallback onSuccess,
                                 ErrorCallback onError) override {
        Login("LoginWithServerAuthCode " + request.ServerAuthCode, std::move(onSuccess), std::move(onError));
    }
    void LoginWithAndroidDeviceId(const LoginWithAndroidDeviceIdRequest& request, LoginCallback onSuccess,
                                  ErrorCallback onError) override {
        Login("LoginWithAndroidDeviceId " + request.AndroidDeviceId, std::move(onSuccess), std::move(onError));
    }
    void LoginWithIOSDeviceId(const LoginWithIOSDeviceIdRequest& request, LoginCallback onSuccess,
                              ErrorCallback onError) override {
        Login("LoginWithIOSDeviceId " + request.DeviceId, std::move(onSuccess), std::move(onError));
    }
    void LoginWithCustomId(const LoginWithCustomIdRequest& request, LoginCallback onSuccess,
                           ErrorCallback onError) override {
        Login("LoginWithCustomId " + request.CustomId, std::move(onSuccess), std::move(onError));
    }
    void LinkServerAuthCode(const LinkServerAuthCodeRequest& request, DoneCallback onSuccess,
                            ErrorCallback onError) override {
        Answer("LinkServerAuthCode " + request.ServerAuthCode, std::move(onSuccess), std::move(onError));
    }
    // Takes effect at once and has no callback, so no scripted error can reach it.
    void ForgetAllCredentials() override {
        log.push_back("ForgetAllCredentials");
        loggedIn = false;
    }
    void SetFocusTimeCollection(bool enabled) override {
        log.push_back(std::string("SetFocusTimeCollection ") + (enabled ? "on" : "off"));
    }
    bool IsLoggedIn() const override { return loggedIn; }
    // Answers by function name, taken front first; without one the
    // comparison answers its server time and the other scripts nothing.
    std::map<std::string, std::deque<CloudScriptResult>> cloudResults;
    std::vector<ExecuteCloudScriptRequest> cloudRequests;
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, CloudScriptCallback onSuccess,
                            ErrorCallback onError) override {
        // The request is kept before the outcome is known, so failed calls are found here too.
        cloudRequests.push_back(request);
        CloudScriptResult result;
        // The result leaves its queue before Answer looks for an error, so a call scripted to fail
        // uses up its queued result as well.
        if (auto queued = cloudResults.find(request.FunctionName);
            queued != cloudResults.end() && !queued->second.empty()) {
            result = queued->second.front();
            queued->second.pop_front();
        } else if (request.FunctionName == "initialDataComparison") {
            result.FunctionResult = {{"ServerTime", serverTime.ToRoundTripString()}};
        }
        // The function name goes into the log line but not into the error lookup: an error queued
        // for "ExecuteCloudScript" hits the next script call, whichever function it names.
        Answer(
            "ExecuteCloudScript " + request.FunctionName, [onSuccess, result] { onSuccess(result); },
            std::move(onError));
    }
    void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) override {
        Answer(
            "GetServerTime",
            [this, onSuccess] {
                if (onSuccess) onSuccess(serverTime);
            },
            std::move(onError));
    }
    void GetTitleNews(int count, TitleNewsCallback onSuccess, ErrorCallback onError) override {
        newsCount = count;
        Answer(
            "GetTitleNews", [this, onSuccess] { onSuccess(news); }, std::move(onError));
    }
    void WriteAnalyticsEvents(const nlohmann::json& events, AnalyticsCallback onSuccess,
                              ErrorCallback onError) override {
        // Counted now, because `events` is the caller's reference and the answer runs after this
        // call has returned.
        const int n = static_cast<int>(events.size());
        Answer(
            "WriteAnalyticsEvents", [onSuccess, n] { onSuccess(n); }, std::move(onError));
    }

private:
    // The four logins meet here. The client counts as logged in only from the moment the success
    // answer runs, just before the caller hears of it; a failed login leaves the flag as it was.
    void Login(const std::string& line, LoginCallback onSuccess, ErrorCallback onError) {
        Answer(
            line,
            [this, onSuccess] {
                loggedIn = true;
                if (onSuccess) onSuccess({playerId, newlyCreated});
            },
            std::move(onError));
    }
    void Answer(const std::string& line, std::function<void()> onSuccess, ErrorCallback onError) {
        log.push_back(line);
        // "LoginWithCustomId abc" gives "LoginWithCustomId"; a line without a space, such as
        // "GetServerTime", gives the whole line, since substr takes npos as "to the end".
        const std::string operation = line.substr(0, line.find(' '));
        std::optional<Error> error;
        if (auto always = alwaysErrors.find(operation); always != alwaysErrors.end()) error = always->second;
        if (auto queued = errors.find(operation); !error && queued != errors.end() && !queued->second.empty()) {
            error = queued->second.front();
            queued->second.pop_front();
        }
        if (error) {
            engine::MainThreadDispatcher::Post([onError, e = *error] {
                if (onError) onError(e);
            });
            return;
        }
        engine::MainThreadDispatcher::Post(std::move(onSuccess));
    }
};

} // namespace vellora::test
