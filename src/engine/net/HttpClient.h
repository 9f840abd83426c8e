#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vellora::engine {

// JSON over HTTP POST. The answer runs later on the main thread through
// MainThreadDispatcher, never inside PostJson, even when the request fails at
// once. A cancelled request's answer never runs.
class HttpClient {
public:
    struct Request {
        std::string url;
        std::string body; // JSON text
        std::vector<std::pair<std::string, std::string>> headers;
        double timeoutSeconds = 10.0;
    };
    struct Response {
        // HTTP status; 0 when no answer came (no connection, timeout, cancelled).
        int status = 0;
        std::string statusText;
        std::string body;
        // The transport's text when status is 0.
        std::string error;
    };
    using RequestId = uint64_t;
    using Callback = std::function<void(const Response&)>;

    virtual ~HttpClient() = default;
    virtual RequestId PostJson(Request request, Callback onDone) = 0;
    // Unknown or finished ids are ignored.
    virtual void Cancel(RequestId id) = 0;
};

} // namespace vellora::engine
