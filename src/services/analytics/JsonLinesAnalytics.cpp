/*
 * Writes analytics events as lines of JSON to a file and hands closed files to the uploader.
 * Record stamps an event and either queues it in memory, while Initialize has not run, or passes
 * it to Append. Append counts the bytes written and closes the file once the limit is reached.
 * Closing goes through one fixed intermediate name, so a close that was cut short is picked up by
 * the next one.
 */
#include "services/analytics/JsonLinesAnalytics.h"

#include <fstream>
#include <system_error>

#include "core/LogHelper.h"
#include "engine/platform/BoundedFileReader.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/RoutineHost.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace {
namespace fs = std::filesystem;
constexpr size_t kMaxRemoteConfigBytes = 1024u * 1024u;
} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(fs::path dataDirectory, std::shared_ptr<IBackendClient> backend,
                                       uintmax_t rotateBytes)
    : dataDirectory_(std::move(dataDirectory)), directory_(dataDirectory_ / "analytics"), rotateBytes_(rotateBytes),
      uploader_(directory_ / "outbox", backend), hasBackend_(backend != nullptr) {}

// The repeating call set up in Initialize is not cancelled here; it finds the flag false or
// expired and leaves uploader_ alone.
JsonLinesAnalytics::~JsonLinesAnalytics() { *alive_ = false; }

void JsonLinesAnalytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) LogHelper::LogWarning("Analytics directory " + directory_.string() + ": " + error.message());
    // Runs before the waiting events are written, so they start a new file instead of joining the
    // previous session's.
    CloseCurrentFile();
    while (!waiting_.empty()) {
        Append(waiting_.front());
        waiting_.pop_front();
    }
    // Comes after the queue is drained: an event recorded by a listener of the new values then
    // lands behind the older ones.
    LoadRemoteConfigs();
    if (!hasBackend_) return;
    std::weak_ptr<bool> alive = alive_;
    engine::RoutineHost::Instance().InvokeRepeating(
        [this, alive] {
            if (const auto a = alive.lock(); a && *a) uploader_.Pump();
        },
        0.0f, UploadPeriodSeconds);
}

void JsonLinesAnalytics::Record(Json event) {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    Json line;
    line["time"] = engine::DateTimeFormat::Format(now, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    for (auto& [key, value] : event.items()) line[key] = std::move(value);
    if (initialized_) {
        Append(line);
        return;
    }
    // The oldest go first: the newest say more about a start that never finished.
    if (waiting_.size() >= MaxWaitingEvents) waiting_.pop_front();
    waiting_.push_back(std::move(line));
}

void JsonLinesAnalytics::Append(const Json& event) {
    // Compact output escapes line breaks inside texts, so one event stays one line. The replace
    // handler substitutes invalid UTF-8, where the default one would throw.
    const std::string text = event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    std::ofstream out(eventsFile(), std::ios::binary | std::ios::app);
    out << text;
    // A failed open shows up here too. The event is dropped and not counted, and the warning
    // appears once per object.
    if (!out.flush()) {
        if (!writeWarned_)
            LogHelper::LogWarning("Analytics events could not be written to " + eventsFile().string() + ".");
        writeWarned_ = true;
        return;
    }
    currentBytes_ += text.size();
    if (currentBytes_ < rotateBytes_) return;
    CloseCurrentFile();
    uploader_.Pump();
}

void JsonLinesAnalytics::CloseCurrentFile() {
    // Reset even if the close fails below, so the next attempt waits for another rotateBytes_ of
    // lines.
    currentBytes_ = 0;
    std::error_code error;
    const fs::path closed = directory_ / "closing.jsonl";
    // Left by a run that stopped while closing.
    if (fs::exists(closed, error) && !uploader_.Enqueue(closed)) return;
    if (!fs::exists(eventsFile(), error)) return;
    fs::rename(eventsFile(), closed, error);
    if (error) {
        LogHelper::LogWarning("Analytics file " + eventsFile().string() + " could not be closed: " + error.message());
        return;
    }
    uploader_.Enqueue(closed);
}

void JsonLinesAnalytics::LoadRemoteConfigs() {
    const fs::path file = dataDirectory_ / "remote_config.json";
    const engine::BoundedFileReader::Result read = engine::BoundedFileReader::Read(file, kMaxRemoteConfigBytes);
    if (read.status == engine::BoundedFileReader::Status::Missing) return;
    if (read.status != engine::BoundedFileReader::Status::Ok) {
        LogHelper::LogWarning("Remote configuration " + file.string() + " was not read: " + read.error +
                              ". The defaults stay in use.");
        return;
    }
    const Json values = Json::parse(read.bytes, nullptr, false);
    if (values.is_discarded()) {
        LogHelper::LogWarning("Remote configuration " + file.string() + " is not JSON. The defaults stay in use.");
        return;
    }
    SetRemoteConfigs(values);
}

} // namespace vellora
