#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

namespace vellora {

// The game backend as the game sees it. Every call returns at once; its one
// answer (success or error) runs later on the main thread through
// engine::MainThreadDispatcher, never inside the call. Calls other than the
// logins need a login first: the client keeps the ticket of the last
// successful login until ForgetAllCredentials, and without one they answer
// HTTP 401 with error 1074.
class IBackendClient {
public:
    // Error codes the game acts on; every other code is only logged.
    static constexpr int InvalidParams = 1000;
    static constexpr int AccountNotFound = 1001;
    static constexpr int LinkedAccountAlreadyClaimed = 1011;
    static constexpr int NotAuthenticated = 1074;
    // No answer from the service (no connection, timeout): HTTP code 0 and
    // the transport's text as the report.
    static constexpr int ServiceUnavailable = 1123;

    struct Error {
        int HttpCode = 0;
        std::string HttpStatus;
        int ErrorCode = 0;
        std::string ErrorMessage;
        // One line for the game log: code, status, error code and report.
        std::string Report() const;
    };
    using ErrorCallback = std::function<void(const Error&)>;

    struct LoginWithServerAuthCodeRequest {
        std::string ServerAuthCode;
        bool CreateAccount = false;
    };
    struct LoginWithAndroidDeviceIdRequest {
        std::string AndroidDeviceId;
        std::string OS;
        std::string AndroidDevice;
        bool CreateAccount = true;
    };
    struct LoginWithIOSDeviceIdRequest {
        std::string DeviceId;
        std::string OS;
        std::string DeviceModel;
        bool CreateAccount = true;
    };
    struct LoginWithCustomIdRequest {
        std::string CustomId;
        bool CreateAccount = true;
    };
    struct LoginResult {
        std::string PlayerId;
        bool NewlyCreated = false;
    };
    using LoginCallback = std::function<void(const LoginResult&)>;

    struct LinkServerAuthCodeRequest {
        std::string ServerAuthCode;
        bool ForceLink = false;
    };
    using DoneCallback = std::function<void()>;

    struct ExecuteCloudScriptRequest {
        std::string FunctionName;
        nlohmann::json FunctionParameter = nlohmann::json::object();
    };
    struct CloudScriptResult {
        // The script's answer; null when it answered nothing.
        nlohmann::json FunctionResult;
        std::vector<std::string> Logs;
    };
    using CloudScriptCallback = std::function<void(const CloudScriptResult&)>;

    // The service's UTC clock.
    using ServerTimeCallback = std::function<void(engine::DateTime utc)>;

    struct TitleNewsItem {
        std::string NewsId;
        engine::DateTime Timestamp; // UTC
        std::string Title;
        std::string Body;
    };
    // Newest first, at most the count asked for.
    using TitleNewsCallback = std::function<void(const std::vector<TitleNewsItem>&)>;

    virtual ~IBackendClient() = default;

    virtual void LoginWithServerAuthCode(const LoginWithServerAuthCodeRequest& request, LoginCallback onSuccess,
                                         ErrorCallback onError) = 0;
    virtual void LoginWithAndroidDeviceId(const LoginWithAndroidDeviceIdRequest& request, LoginCallback onSuccess,
                                          ErrorCallback onError) = 0;
    virtual void LoginWithIOSDeviceId(const LoginWithIOSDeviceIdRequest& request, LoginCallback onSuccess,
                                      ErrorCallback onError) = 0;
    virtual void LoginWithCustomId(const LoginWithCustomIdRequest& request, LoginCallback onSuccess,
                                   ErrorCallback onError) = 0;
    virtual void LinkServerAuthCode(const LinkServerAuthCodeRequest& request, DoneCallback onSuccess,
                                    ErrorCallback onError) = 0;
    // Drops the ticket: later calls answer 1074 until the next login.
    virtual void ForgetAllCredentials() = 0;
    // The switch for collecting application focus times; nothing is collected.
    virtual void SetFocusTimeCollection(bool enabled) = 0;
    virtual bool IsLoggedIn() const = 0;

    virtual void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, CloudScriptCallback onSuccess,
                                    ErrorCallback onError) = 0;
    virtual void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) = 0;
    virtual void GetTitleNews(int count, TitleNewsCallback onSuccess, ErrorCallback onError) = 0;

    // Stores one batch of analytics events (a JSON array of objects, at
    // most MaxAnalyticsEvents) for the logged-in player, an event with an
    // "id" once however often it is sent; the answer is the number of events
    // newly stored.
    static constexpr int MaxAnalyticsEvents = 1000;
    using AnalyticsCallback = std::function<void(int storedEvents)>;
    virtual void WriteAnalyticsEvents(const nlohmann::json& events, AnalyticsCallback onSuccess,
                                      ErrorCallback onError) = 0;
};

} // namespace vellora
