/*
 * Runs one background thread that writes save snapshots, sharing its state with callers through a
 * single mutex. Submit puts a job in a one-entry slot and wakes Loop, which takes it out, writes
 * it with the mutex released and stores the result for Wait and TakeResults. One condition
 * variable serves both directions, so each wait checks its own predicate.
 */
#include "core/save/SaveWriter.h"

#include <chrono>
#include <utility>

#include "core/save/SaveFileStore.h"

namespace vellora {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Joined without the mutex, which Loop needs to finish its last write; there is no thread to
    // join if nothing was submitted.
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::SetFileTrusted(bool trusted) {
    std::lock_guard lock(mutex_);
    trusted_ = trusted;
}

void SaveWriter::SetOnWritten(std::function<void()> onWritten) {
    std::lock_guard lock(mutex_);
    onWritten_ = std::move(onWritten);
}

uint64_t SaveWriter::Submit(std::filesystem::path file, std::string bytes) {
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = ++submitted_;
        // If 2 still waits when 3 arrives, 2 is dropped and its number appears in no result.
        waiting_ = Job{id, std::move(file), std::move(bytes)};
        if (!thread_.joinable()) thread_ = std::thread(&SaveWriter::Loop, this);
    }
    changed_.notify_all();
    return id;
}

std::optional<SaveWriter::Result> SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    // Covers the write only: writing_ is cleared before the callback, so onWritten may still be
    // running when this returns.
    changed_.wait(lock, [&] { return !waiting_ && !writing_; });
    return last_;
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void SaveWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // On stopping, what waits is still written: it is the latest progress.
        changed_.wait(lock, [&] { return waiting_ || stopping_; });
        if (!waiting_) return;
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        const bool keepPrevious = trusted_;
        lock.unlock();

        const auto start = std::chrono::steady_clock::now();
        const SaveFileStore::Outcome outcome = SaveFileStore::Write(job.file, job.bytes, keepPrevious);
        Result result{job.id, outcome.ok, outcome.error, outcome.warning,
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};

        lock.lock();
        if (result.ok) trusted_ = true;
        last_ = result;
        results_.push_back(std::move(result));
        writing_ = false;
        // Copied so that it can run unlocked: a callback that calls TakeResults would otherwise
        // block on the mutex its own thread holds.
        const std::function<void()> onWritten = onWritten_;
        changed_.notify_all();
        if (onWritten) {
            lock.unlock();
            onWritten();
            lock.lock();
        }
    }
}

} // namespace vellora
