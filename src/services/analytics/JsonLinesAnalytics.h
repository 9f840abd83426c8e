#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "services/analytics/AnalyticsBase.h"
#include "services/analytics/AnalyticsUploader.h"

namespace vellora {

class IBackendClient;

// The desktop's analytics: each event one JSON object on its own line of
// <data dir>/analytics/events.jsonl, its UTC "time" first. Initialise closes
// the previous session's file into the uploader's outbox, reads the remote
// values of <data dir>/remote_config.json and raises the updated event; a
// file past RotateBytes is closed the same way. Events before Initialise
// wait in memory. With a backend, closed batches are sent every
// UploadPeriodSeconds of frame time.
class JsonLinesAnalytics final : public AnalyticsBase {
public:
    static constexpr uintmax_t DefaultRotateBytes = 4u * 1024u * 1024u;
    static constexpr float UploadPeriodSeconds = 20.0f;
    static constexpr size_t MaxWaitingEvents = 10000;

    JsonLinesAnalytics(std::filesystem::path dataDirectory, std::shared_ptr<IBackendClient> backend,
                       uintmax_t rotateBytes = DefaultRotateBytes);
    ~JsonLinesAnalytics() override;

    void Initialize() override;

    std::filesystem::path eventsFile() const { return directory_ / "events.jsonl"; }
    AnalyticsUploader& uploader() { return uploader_; }

protected:
    void Record(Json event) override;

private:
    void Append(const Json& event);
    void LoadRemoteConfigs();
    void CloseCurrentFile();

    std::filesystem::path dataDirectory_;
    std::filesystem::path directory_;
    uintmax_t rotateBytes_;
    uintmax_t currentBytes_ = 0;
    AnalyticsUploader uploader_;
    bool hasBackend_;
    bool initialized_ = false;
    bool writeWarned_ = false;
    std::deque<Json> waiting_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vellora
