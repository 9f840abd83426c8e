/*
 * Moves finished analytics files to the backend through a directory that serves as a queue.
 * Enqueue splits a closed file of JSON lines into numbered batch files, and Pump sends the lowest
 * number, one request at a time. A batch leaves the queue only once it is stored, refused,
 * unreadable or without a usable event, so waiting batches outlast the process. Each stored or
 * refused batch starts the next Pump; after other failures a later call has to do so.
 */
#include "services/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/LogHelper.h"
#include "engine/Fnv1a.h"
#include "engine/platform/BoundedFileReader.h"
#include "services/backend/IBackendClient.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// Bigger than any batch the game writes; a larger file is not ours.
constexpr size_t kMaxBatchBytes = 16u * 1024u * 1024u;
constexpr const char* kBatchExtension = ".jsonl";
// Well below the backend's request limit, ids and framing included.
constexpr size_t kMaxBatchPayloadBytes = 1024u * 1024u;

// Batches are named by a zero-padded number, so the name order is the age order.
std::optional<int> BatchNumber(const fs::path& file) {
    if (file.extension() != kBatchExtension) return std::nullopt;
    const std::string stem = file.stem().string();
    // Nine digits at most keep stoi within int range. Names with a further ending, such as
    // "000000007.jsonl.tmp", already failed the extension test, so half-written and set-aside
    // files stay out of the queue.
    if (stem.empty() || stem.size() > 9 ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(stem);
}

std::string Hex(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof(text), "%08x", value);
    return text;
}

// The bytes go to a side file that is renamed only when complete, so the queue does not pick up a
// partly written batch. The inner scope closes the stream before the rename, which Windows needs.
bool WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    const fs::path temp = fs::path(file).concat(".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temp, file, error);
    return !error;
}

} // namespace

AnalyticsUploader::AnalyticsUploader(fs::path outbox, std::shared_ptr<IBackendClient> backend)
    : outbox_(std::move(outbox)), backend_(std::move(backend)) {}

// Callbacks of a request still under way check this flag before touching any member.
AnalyticsUploader::~AnalyticsUploader() { *alive_ = false; }

// One above the highest waiting number, or 1 for an empty or unreadable outbox. With 3 and 7
// waiting the result is 8: the gap is not filled, since a new batch numbered 4 would be sent
// before the older 7.
int AnalyticsUploader::NextNumber() const {
    int next = 1;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(outbox_, error))
        if (const auto n = BatchNumber(entry.path())) next = std::max(next, *n + 1);
    return next;
}

fs::path AnalyticsUploader::OldestBatch() const {
    fs::path oldest;
    int lowest = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(outbox_, error)) {
        const auto n = BatchNumber(entry.path());
        // The empty test accepts the first match, because lowest starts at 0 and no batch number
        // is below that.
        if (n && entry.is_regular_file() && (oldest.empty() || *n < lowest)) {
            oldest = entry.path();
            lowest = *n;
        }
    }
    return oldest;
}

bool AnalyticsUploader::Enqueue(const fs::path& closedFile) {
    const engine::BoundedFileReader::Result read = engine::BoundedFileReader::Read(closedFile, kMaxBatchBytes);
    // No file means nothing to queue, which counts as success.
    if (read.status == engine::BoundedFileReader::Status::Missing) return true;
    std::error_code error;
    if (read.status != engine::BoundedFileReader::Status::Ok) {
        LogHelper::LogWarning("Analytics file " + closedFile.string() + " was not read: " + read.error +
                              ". It is left aside.");
        fs::rename(closedFile, fs::path(closedFile).concat(".unread"), error);
        return false;
    }
    fs::create_directories(outbox_, error);
    int number = NextNumber();
    std::istringstream lines(read.bytes);
    std::string line;
    std::string batch;
    int count = 0;
    // Writes the collected lines as the next batch and starts an empty one. With nothing collected
    // it succeeds without creating a file or using up a number.
    const auto flush = [&]() {
        if (count == 0) return true;
        char name[16];
        std::snprintf(name, sizeof(name), "%09d", number++);
        const bool ok = WriteFileAtomically(outbox_ / (std::string(name) + kBatchExtension), batch);
        batch.clear();
        count = 0;
        return ok;
    };
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // The size is tested before the line is added, so lines are never split. A single line
        // above the limit passes, as flush does nothing on an empty batch, and ends up in a batch
        // of its own.
        if (batch.size() + line.size() > kMaxBatchPayloadBytes && !flush()) return false;
        batch += line;
        batch += '\n';
        if (++count == IBackendClient::MaxAnalyticsEvents && !flush()) return false;
    }
    if (!flush()) {
        LogHelper::LogWarning("Analytics batches could not be written to " + outbox_.string() + ".");
        return false;
    }
    // Removed only after the last batch is written; an earlier failure leaves the source file in
    // place.
    fs::remove(closedFile, error);
    return true;
}

void AnalyticsUploader::Pump() {
    if (busy_ || !backend_ || !backend_->IsLoggedIn()) return;
    const fs::path file = OldestBatch();
    if (file.empty()) return;
    const engine::BoundedFileReader::Result read = engine::BoundedFileReader::Read(file, kMaxBatchBytes);
    std::error_code error;
    if (read.status != engine::BoundedFileReader::Status::Ok) {
        LogHelper::LogWarning("Analytics batch " + file.string() + " was not read: " + read.error + ". It is dropped.");
        fs::remove(file, error);
        return;
    }
    // The id comes from the content alone, two 32-bit hashes with different seeds as 16 hex
    // digits, so a batch sent again carries the same event ids.
    const std::string batchId =
        Hex(engine::Fnv1a::Hash32(read.bytes)) + Hex(engine::Fnv1a::Hash32(read.bytes, 0x9747b28cu));
    nlohmann::json events = nlohmann::json::array();
    std::istringstream lines(read.bytes);
    std::string line;
    for (int index = 0; std::getline(lines, line); ++index) {
        // With exceptions off, a broken line gives a discarded value, which the object test below
        // turns away.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object()) {
            LogHelper::LogWarning("Analytics line " + std::to_string(index + 1) + " of " + file.string() +
                                  " is not a JSON object. It is skipped.");
            continue;
        }
        // The index counts skipped lines too: if the second line is broken, the third still gets
        // the suffix "-2".
        event["id"] = batchId + "-" + std::to_string(index);
        events.push_back(std::move(event));
    }
    if (events.empty()) {
        fs::remove(file, error);
        return;
    }
    // Set before the request, so a callback that runs at once can clear it again.
    busy_ = true;
    std::weak_ptr<bool> alive = alive_;
    backend_->WriteAnalyticsEvents(
        events,
        [this, alive, file](int) {
            if (const auto a = alive.lock(); !a || !*a) return;
            // Must be cleared before the Pump below, which would otherwise return at once.
            busy_ = false;
            std::error_code removeError;
            fs::remove(file, removeError);
            Pump();
        },
        [this, alive, file](const IBackendClient::Error& failure) {
            if (const auto a = alive.lock(); !a || !*a) return;
            busy_ = false;
            // A batch the backend refuses as such would block every later one:
            // it is kept aside, under a name the queue skips.
            if (failure.HttpCode == 400) {
                std::error_code renameError;
                fs::rename(file, fs::path(file).concat(".refused"), renameError);
                LogHelper::LogWarning("Analytics batch " + file.filename().string() +
                                      " refused by the backend, kept aside: " + failure.Report());
                Pump();
                return;
            }
            // The file keeps its number and stays first in line. Pump is not called here, as it
            // would pick the same batch again immediately and loop while the backend is failing.
            LogHelper::LogWarning("Analytics batch " + file.filename().string() +
                                  " not stored, kept for the next try: " + failure.Report());
        });
}

} // namespace vellora
