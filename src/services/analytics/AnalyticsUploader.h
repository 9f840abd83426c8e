#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace vellora {

class IBackendClient;

// Sends closed batches of analytics lines to the backend, oldest first, one
// request at a time. A batch file leaves the disk only when the backend has
// acknowledged it; an error keeps it for the next try, and a batch refused
// as bad (HTTP 400) is kept aside as "<name>.refused". Every event carries
// an id made from its batch's content and its line, so a batch sent again
// after a lost answer names the same events.
class AnalyticsUploader {
public:
    AnalyticsUploader(std::filesystem::path outbox, std::shared_ptr<IBackendClient> backend);
    ~AnalyticsUploader();

    // Splits a closed file of lines into numbered batches of at most the
    // backend's event limit (and 1 MB), then removes it. False (the file kept) when the
    // batches could not be written.
    bool Enqueue(const std::filesystem::path& closedFile);
    // Sends the oldest batch unless one is on its way or no one is logged in.
    void Pump();
    bool busy() const { return busy_; }
    const std::filesystem::path& outbox() const { return outbox_; }

private:
    std::filesystem::path OldestBatch() const;
    int NextNumber() const;

    std::filesystem::path outbox_;
    std::shared_ptr<IBackendClient> backend_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool busy_ = false;
};

} // namespace vellora
