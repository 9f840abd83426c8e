/*
 * Answers each request with a "no network" error through the main thread dispatcher, unless it was
 * cancelled first.
 */
#include "engine/net/NullHttpClient.h"

#include <algorithm>

#include "engine/MainThreadDispatcher.h"

namespace vellora::engine {

HttpClient::RequestId NullHttpClient::PostJson(Request request, Callback onDone) {
    const RequestId id = next_++;
    sent_.push_back(std::move(request));
    MainThreadDispatcher::Post([cancelled = cancelled_, id, onDone = std::move(onDone)] {
        // Looked up when the answer runs, so a Cancel made after PostJson still counts.
        if (std::find(cancelled->begin(), cancelled->end(), id) != cancelled->end()) return;
        Response response;
        response.error = "no network";
        if (onDone) onDone(response);
    });
    return id;
}

void NullHttpClient::Cancel(RequestId id) { cancelled_->push_back(id); }

} // namespace vellora::engine
