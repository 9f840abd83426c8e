#pragma once
#include <memory>

#include "engine/net/HttpClient.h"

namespace vellora::engine {

// HTTP on libcurl: one worker thread sends the requests one after another in
// the order they were posted, each with its timeout, over a kept-alive
// connection. Destroying the client drops what has not been answered yet.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId PostJson(Request request, Callback onDone) override;
    void Cancel(RequestId id) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace vellora::engine
