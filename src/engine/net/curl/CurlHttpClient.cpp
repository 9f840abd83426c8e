/*
 * Runs POST requests one at a time on a worker thread, so callers do not wait for the network.
 * PostJson queues a job and wakes the worker, which performs it with libcurl and posts the answer
 * to the main thread dispatcher. Cancel just records an id; the record is looked at before the
 * transfer, during it and right before the callback. The destructor sets a stop flag that the same
 * places obey, then joins the worker. The mutex in State guards the queue, the cancelled ids and
 * the flag.
 */
#include "engine/net/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/MainThreadDispatcher.h"

namespace vellora::engine {

struct CurlHttpClient::State {
    struct Job {
        RequestId id;
        Request request;
        Callback onDone;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    std::set<RequestId> cancelled;
    RequestId next = 1;
    RequestId running = 0;
    bool stopping = false;
    std::thread worker;

    bool IsCancelled(RequestId id) {
        // Looks without erasing, so the id is still there for the last check before the callback.
        // Takes the mutex, so the caller must not hold it.
        std::lock_guard lock(mutex);
        return stopping || cancelled.count(id) > 0;
    }
};

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Any other count would make libcurl end the transfer with a write error.
    return size * count;
}

// Headers arrive one line at a time; the status line's text is kept.
size_t ReadStatusLine(char* data, size_t size, size_t count, void* target) {
    std::string line(data, size * count);
    // "HTTP/1.1 404 Not Found" gives "Not Found". Several status lines can arrive for one request,
    // and the last one wins.
    if (line.rfind("HTTP/", 0) == 0) {
        const size_t code = line.find(' ');
        const size_t text = code == std::string::npos ? code : line.find(' ', code + 1);
        auto& status = *static_cast<std::string*>(target);
        status = text == std::string::npos ? std::string() : line.substr(text + 1);
        while (!status.empty() && (status.back() == '\r' || status.back() == '\n')) status.pop_back();
    }
    return size * count;
}

struct Abort {
    CurlHttpClient::RequestId id;
    void* state;
};

} // namespace

CurlHttpClient::CurlHttpClient() : state_(std::make_shared<State>()) {
    // libcurl's global setup belongs to the process, so several clients share one call, made
    // before the worker's first handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The raw pointer is good for the thread's whole life because the destructor joins it. The
    // weak one goes into the posted answers, which can outlive the client.
    state_->worker = std::thread([state = state_.get(), weak = std::weak_ptr<State>(state_)] {
        CURL* curl = curl_easy_init();
        for (;;) {
            State::Job job;
            {
                std::unique_lock lock(state->mutex);
                // The condition is tested before sleeping, so a job queued while the worker was
                // busy is not missed.
                state->wake.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
                if (state->stopping) break;
                job = std::move(state->queue.front());
                state->queue.pop_front();
                if (state->cancelled.erase(job.id)) continue;
                state->running = job.id;
            }
            Response response;
            char errorText[CURL_ERROR_SIZE] = {};
            curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
            // The body goes with the headers: no wait for a "100 Continue" on larger uploads.
            headers = curl_slist_append(headers, "Expect:");
            for (const auto& [name, value] : job.request.headers)
                headers = curl_slist_append(headers, (name + ": " + value).c_str());
            // Clears the previous job's options, which point at its locals, but keeps open
            // connections for reuse.
            curl_easy_reset(curl);
            curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // libcurl does not copy the body, so job must live until the transfer ends; the
            // explicit size lets it hold zero bytes.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.body.data());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.request.body.size()));
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            // A timeout of 0 means no limit to libcurl, so zero and below become 10 s; 2.5 becomes
            // 2500 ms.
            const double timeout = job.request.timeoutSeconds > 0 ? job.request.timeoutSeconds : 10.0;
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
            curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadStatusLine);
            curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.statusText);
            // A cancel or the client's end stops the transfer between two progress calls.
            Abort abort{job.id, state};
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
            curl_easy_setopt(
                curl, CURLOPT_XFERINFOFUNCTION, +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
                    auto* a = static_cast<Abort*>(data);
                    return static_cast<State*>(a->state)->IsCancelled(a->id) ? 1 : 0;
                });
            const CURLcode code = curl_easy_perform(curl);
            curl_slist_free_all(headers);
            // An HTTP error such as 404 is still CURLE_OK and keeps its status and body.
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
                response.status = static_cast<int>(status);
            } else {
                response.status = 0;
                response.body.clear();
                response.error = errorText[0] ? errorText : curl_easy_strerror(code);
            }
            {
                std::lock_guard lock(state->mutex);
                state->running = 0;
                if (state->stopping) break;
            }
            // Checked again when it runs: a cancel after the transfer, or the
            // client's end, still keeps the answer from running.
            MainThreadDispatcher::Post(
                [weak, id = job.id, onDone = std::move(job.onDone), response = std::move(response)] {
                    auto alive = weak.lock();
                    if (!alive) return;
                    {
                        std::lock_guard lock(alive->mutex);
                        if (alive->cancelled.erase(id) || alive->stopping) return;
                    }
                    // The mutex is free again here, so the callback may call PostJson or Cancel.
                    if (onDone) onDone(response);
                });
        }
        curl_easy_cleanup(curl);
    });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex, so the worker cannot miss it between testing the condition and
        // going to sleep.
        state_->stopping = true;
    }
    state_->wake.notify_all();
    // Blocks until a running transfer ends or its next progress call stops it.
    state_->worker.join();
}

HttpClient::RequestId CurlHttpClient::PostJson(Request request, Callback onDone) {
    RequestId id;
    {
        std::lock_guard lock(state_->mutex);
        id = state_->next++;
        state_->queue.push_back(State::Job{id, std::move(request), std::move(onDone)});
    }
    state_->wake.notify_one();
    return id;
}

void CurlHttpClient::Cancel(RequestId id) {
    std::lock_guard lock(state_->mutex);
    state_->cancelled.insert(id);
}

} // namespace vellora::engine
