#pragma once
#include <memory>
#include <vector>

#include "engine/net/HttpClient.h"

namespace vellora::engine {

// No network: every request answers status 0 on the next dispatch. Keeps the
// requests so tests can see what was sent.
class NullHttpClient final : public HttpClient {
public:
    RequestId PostJson(Request request, Callback onDone) override;
    void Cancel(RequestId id) override;

    const std::vector<Request>& Sent() const { return sent_; }

private:
    std::vector<Request> sent_;
    // Shared with the posted answers, which may run after the client is gone.
    std::shared_ptr<std::vector<RequestId>> cancelled_ = std::make_shared<std::vector<RequestId>>();
    RequestId next_ = 1;
};

} // namespace vellora::engine
