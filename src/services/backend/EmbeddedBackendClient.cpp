/*
 * Answers backend requests inside the process: Send packs a request into a job, Service runs it
 * through BackendCore over an SQLite file, and the answer goes back through MainThreadDispatcher.
 * In Inline mode the job runs within Send; in Worker mode it passes through a queue guarded by a
 * mutex to one thread. With a worker, the store and core are used on that thread alone, so the
 * mutex covers just the queue and the stopping flag. The destructor lets the queue run empty
 * before the service goes.
 */
#include "services/backend/EmbeddedBackendClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "services/backend/BackendCore.h"
#include "services/backend/BackendProtocol.h"
#include "services/backend/SqliteStore.h"

namespace vellora {

struct EmbeddedBackendClient::Service {
    std::filesystem::path file;
    Mode mode;
    std::unique_ptr<SqliteStore> store;
    // Holds a reference to the store, so it is declared after it and destroyed before it.
    std::unique_ptr<BackendCore> core;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::thread worker;

    // Runs on the thread that handles requests.
    Answer Handle(const std::string& operation, const std::string& body, const std::string& ticket) {
        // A failed opening leaves core null: this request answers 503 and the next one tries to
        // open the file again.
        if (!core) {
            try {
                store = std::make_unique<SqliteStore>(file);
                core = std::make_unique<BackendCore>(*store);
                // Inline answers belong to fixed-step runs: the server's clock
                // goes on with the game's frames, as the game's own count does.
                if (mode == Mode::Inline)
                    core->SetClock([start = engine::SystemWallClock().UtcNow(), t0 = engine::Time::time()] {
                        // When the game's time has moved on 10 seconds since the opening, this
                        // clock has too, however long the frames really took.
                        return start.AddSeconds(engine::Time::time() - t0);
                    });
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("backend: ") + e.what());
                const auto failure =
                    BackendProtocol::Failure(503, BackendProtocol::StoreBusy, "the backend file cannot be opened");
                return Answer{503, BackendProtocol::StatusText(503), failure.dump(), ""};
            }
        }
        const BackendCore::Reply reply = core->Handle(operation, body, ticket);
        return Answer{reply.httpCode, BackendProtocol::StatusText(reply.httpCode), reply.body.dump(), ""};
    }
};

EmbeddedBackendClient::EmbeddedBackendClient(std::filesystem::path file, Mode mode)
    : service_(std::make_unique<Service>()) {
    service_->file = std::move(file);
    service_->mode = mode;
    if (mode == Mode::Worker)
        service_->worker = std::thread([s = service_.get()] {
            for (;;) {
                std::function<void()> job;
                {
                    std::unique_lock lock(s->mutex);
                    s->wake.wait(lock, [&] { return s->stopping || !s->queue.empty(); });
                    // An empty queue here can only mean stopping; jobs still waiting run first,
                    // even after stopping is set.
                    if (s->queue.empty()) return;
                    job = std::move(s->queue.front());
                    s->queue.pop_front();
                }
                // Runs without the lock, so Send can queue more requests meanwhile.
                job();
            }
        });
}

EmbeddedBackendClient::~EmbeddedBackendClient() {
    if (service_->worker.joinable()) {
        // Requests already queued still run, so what the game sent is stored.
        {
            std::lock_guard lock(service_->mutex);
            service_->stopping = true;
        }
        service_->wake.notify_all();
        service_->worker.join();
    }
}

void EmbeddedBackendClient::Send(const std::string& operation, std::string body, const std::string& ticket,
                                 AnswerCallback onAnswer) {
    // The job keeps a plain pointer to the service, which holds because the destructor joins the
    // worker before service_ is freed.
    auto run = [s = service_.get(), operation, body = std::move(body), ticket, onAnswer = std::move(onAnswer)] {
        Answer answer = s->Handle(operation, body, ticket);
        engine::MainThreadDispatcher::Post([onAnswer, answer = std::move(answer)] { onAnswer(answer); });
    };
    if (service_->mode == Mode::Inline) {
        run();
        return;
    }
    {
        std::lock_guard lock(service_->mutex);
        service_->queue.push_back(std::move(run));
    }
    service_->wake.notify_one();
}

} // namespace vellora
