#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vellora {

// Writes saves off the main thread, one at a time through SaveFileStore. A
// snapshot handed in while another is being written waits; a newer one
// replaces the waiting one (the latest wins), while a write that has begun
// always finishes. Results are kept for the owner to report on its thread.
class SaveWriter {
public:
    struct Result {
        uint64_t id = 0; // Submit's number of the snapshot written
        bool ok = false;
        std::string error;   // the previous file is untouched
        std::string warning; // written, but e.g. no backup could be kept
        double milliseconds = 0;
    };

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Writes what still waits, then stops the thread.
    ~SaveWriter();

    // The file in place is a good save: it may become the backup. A write
    // that succeeds makes it so; call only while idle (after Wait).
    void SetFileTrusted(bool trusted);
    // Called on the writer's thread after each write.
    void SetOnWritten(std::function<void()> onWritten);

    // Queues bytes for file, replacing a snapshot that has not begun. Returns
    // the snapshot's number (from 1).
    uint64_t Submit(std::filesystem::path file, std::string bytes);
    // Blocks until nothing waits or is being written; the last write's
    // result, if any write finished since the writer was made.
    std::optional<Result> Wait();
    // Results finished since the last call, oldest first.
    std::vector<Result> TakeResults();

private:
    struct Job {
        uint64_t id = 0;
        std::filesystem::path file;
        std::string bytes;
    };

    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool trusted_ = false;
    uint64_t submitted_ = 0;
    std::optional<Result> last_;
    std::vector<Result> results_;
    std::function<void()> onWritten_;
    std::thread thread_; // started by the first Submit
};

} // namespace vellora
