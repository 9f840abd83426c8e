#pragma once
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "services/backend/JsonBackendClient.h"

namespace vellora {

// The backend client for the game-backend service at baseUrl
// ("http://127.0.0.1:8080"). No connection or a timeout answers an error
// with HTTP code 0 and the transport's text.
class HttpBackendClient final : public JsonBackendClient {
public:
    static constexpr double DefaultTimeoutSeconds = 10.0;

    HttpBackendClient(std::shared_ptr<engine::HttpClient> http, std::string baseUrl,
                      double timeoutSeconds = DefaultTimeoutSeconds);

protected:
    void Send(const std::string& operation, std::string body, const std::string& ticket,
              AnswerCallback onAnswer) override;

private:
    std::shared_ptr<engine::HttpClient> http_;
    std::string baseUrl_;
    double timeoutSeconds_;
};

} // namespace vellora
