/*
 * Puts BackendCore behind an HTTP server. The handler takes the operation from the path and the
 * ticket from the Authorization header, passes both with the body to the core, and sends back the
 * reply's code and JSON. Bind must succeed before Run, which blocks until Stop.
 */
#include "services/backend/server/BackendServer.h"

#include <httplib.h>

#include <mutex>

#include "services/backend/BackendProtocol.h"
#include "services/backend/IBackendClient.h"

namespace vellora {

// The core is held by reference and must outlive the server.
struct BackendServer::Impl {
    BackendCore& core;
    std::mutex coreMutex;
    httplib::Server http;

    explicit Impl(BackendCore& c) : core(c) {}
};

BackendServer::BackendServer(BackendCore& core) : impl_(std::make_unique<Impl>(core)) {
    Impl& impl = *impl_;
    // Headers and body leave at once, not held back for the client's acknowledgement.
    impl.http.set_tcp_nodelay(true);
    // One byte over the cap reaches the core, which answers it in our form.
    impl.http.set_payload_max_length(BackendCore::MaxBodyBytes + 1);
    // The group captures what follows the prefix, read below as matches[1], the operation name.
    const std::string pattern = std::string(BackendProtocol::PathPrefix) + "(.+)";
    impl.http.Post(pattern, [&impl](const httplib::Request& request, httplib::Response& response) {
        std::string ticket;
        const std::string authorization = request.get_header_value("Authorization");
        // "Bearer abc" gives the ticket "abc"; a missing header or another scheme leaves it empty.
        if (authorization.rfind("Bearer ", 0) == 0) ticket = authorization.substr(7);
        BackendCore::Reply reply;
        {
            // httplib runs handlers on several threads, so the lock lets one request at a time
            // into the core; the reply is written out after it is released.
            std::lock_guard lock(impl.coreMutex);
            reply = impl.core.Handle(request.matches[1].str(), request.body, ticket);
        }
        response.status = reply.httpCode;
        response.set_content(reply.body.dump(), "application/json");
    });
    // Whatever httplib refuses itself (unknown path, oversized body) answers in our form too.
    impl.http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also calls this for error codes the core answered; their body is already set and
        // must stay.
        if (!response.body.empty()) return;
        const int error = response.status == 413   ? BackendProtocol::RequestTooLarge
                          : response.status == 404 ? BackendProtocol::UnknownOperation
                                                   : IBackendClient::InvalidParams;
        response.set_content(BackendProtocol::Failure(response.status, error, "the request was refused").dump(),
                             "application/json");
    });
}

BackendServer::~BackendServer() = default;

int BackendServer::Bind(const std::string& host, int port) {
    if (port == 0) return impl_->http.bind_to_any_port(host);
    return impl_->http.bind_to_port(host, port) ? port : -1;
}

bool BackendServer::Run() { return impl_->http.listen_after_bind(); }

void BackendServer::Stop() { impl_->http.stop(); }

} // namespace vellora
