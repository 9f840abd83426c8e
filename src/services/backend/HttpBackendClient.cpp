/*
 * Carries each backend operation as a JSON POST through the shared HTTP client and hands the
 * response to JsonBackendClient as an Answer, with the transport's error text beside the status.
 */
#include "services/backend/HttpBackendClient.h"

#include "services/backend/BackendProtocol.h"

namespace vellora {

// Trailing slashes are cut so that a base URL with or without them joins the path prefix the same
// way.
HttpBackendClient::HttpBackendClient(std::shared_ptr<engine::HttpClient> http, std::string baseUrl,
                                     double timeoutSeconds)
    : http_(std::move(http)), baseUrl_(std::move(baseUrl)), timeoutSeconds_(timeoutSeconds) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

void HttpBackendClient::Send(const std::string& operation, std::string body, const std::string& ticket,
                             AnswerCallback onAnswer) {
    engine::HttpClient::Request request;
    request.url = baseUrl_ + BackendProtocol::PathPrefix + operation;
    request.body = std::move(body);
    request.timeoutSeconds = timeoutSeconds_;
    // Before a login the ticket is empty and the header is left out.
    if (!ticket.empty()) request.headers.emplace_back("Authorization", "Bearer " + ticket);
    http_->PostJson(std::move(request), [onAnswer = std::move(onAnswer)](const engine::HttpClient::Response& r) {
        onAnswer(Answer{r.status, r.statusText, r.body, r.error});
    });
}

} // namespace vellora
