#pragma once
#include <functional>
#include <memory>
#include <string>

#include "services/backend/IBackendClient.h"

namespace vellora {

// The backend client's requests and answers in our protocol
// (BackendProtocol), over a transport the subclass gives: the HTTP service
// or the service's rules in this process.
class JsonBackendClient : public IBackendClient {
public:
    JsonBackendClient();

    void LoginWithServerAuthCode(const LoginWithServerAuthCodeRequest& request, LoginCallback onSuccess,
                                 ErrorCallback onError) override;
    void LoginWithAndroidDeviceId(const LoginWithAndroidDeviceIdRequest& request, LoginCallback onSuccess,
                                  ErrorCallback onError) override;
    void LoginWithIOSDeviceId(const LoginWithIOSDeviceIdRequest& request, LoginCallback onSuccess,
                              ErrorCallback onError) override;
    void LoginWithCustomId(const LoginWithCustomIdRequest& request, LoginCallback onSuccess,
                           ErrorCallback onError) override;
    void LinkServerAuthCode(const LinkServerAuthCodeRequest& request, DoneCallback onSuccess,
                            ErrorCallback onError) override;
    void ForgetAllCredentials() override;
    void SetFocusTimeCollection(bool enabled) override;
    bool IsLoggedIn() const override;
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, CloudScriptCallback onSuccess,
                            ErrorCallback onError) override;
    void GetServerTime(ServerTimeCallback onSuccess, ErrorCallback onError) override;
    void GetTitleNews(int count, TitleNewsCallback onSuccess, ErrorCallback onError) override;
    void WriteAnalyticsEvents(const nlohmann::json& events, AnalyticsCallback onSuccess,
                              ErrorCallback onError) override;

protected:
    struct Answer {
        int httpCode = 0; // 0: no answer came
        std::string statusText;
        std::string body;
        std::string transportError;
    };
    using AnswerCallback = std::function<void(const Answer&)>;

    // Sends one request; onAnswer runs later on the main thread, never inside the call.
    virtual void Send(const std::string& operation, std::string body, const std::string& ticket,
                      AnswerCallback onAnswer) = 0;

private:
    // Reads the answer's data (throwing on a malformed one) and gives back
    // what hands the result to the caller.
    using DataCallback = std::function<std::function<void()>(const nlohmann::json& data)>;
    void Call(const std::string& operation, const nlohmann::json& body, DataCallback onData, ErrorCallback onError);
    void Login(const std::string& operation, const nlohmann::json& body, LoginCallback onSuccess,
               ErrorCallback onError);

    // Shared with the answers in flight, which may arrive after the client is gone.
    std::shared_ptr<std::string> ticket_;
};

} // namespace vellora
