#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace vellora {

// Our small protocol between the game's backend clients and the service:
// one JSON POST per operation to PathPrefix + operation, the ticket of the
// login as "Authorization: Bearer <ticket>". Answers are JSON objects:
// {"code": 200, "status": "OK", "data": {…}} or
// {"code": 4xx, "status": text, "error": code, "errorMessage": text}.
class BackendProtocol {
public:
    static constexpr const char* PathPrefix = "/v1/";
    static constexpr const char* LoginWithServerAuthCode = "login/server-auth-code";
    static constexpr const char* LoginWithAndroidDeviceId = "login/android-device";
    static constexpr const char* LoginWithIOSDeviceId = "login/ios-device";
    static constexpr const char* LoginWithCustomId = "login/custom-id";
    static constexpr const char* LinkServerAuthCode = "link/server-auth-code";
    static constexpr const char* ExecuteCloudScript = "cloud-script";
    static constexpr const char* GetServerTime = "server-time";
    static constexpr const char* GetTitleNews = "title-news";
    static constexpr const char* WriteAnalyticsEvents = "analytics";

    // Error codes of ours beside those IBackendClient names.
    static constexpr int UnknownOperation = 1002;
    static constexpr int RequestTooLarge = 1003;
    static constexpr int InternalError = 1100;
    static constexpr int StoreBusy = 1101;
    // The client could not read the answer.
    static constexpr int MalformedAnswer = 1124;

    static const char* StatusText(int httpCode);
    static nlohmann::json Success(nlohmann::json data);
    static nlohmann::json Failure(int httpCode, int errorCode, const std::string& message);
};

} // namespace vellora
