#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/LogSink.h"

namespace vellora::engine {

// The whole log in a file, each line as "[level] text", written at once so a
// crash loses nothing. Opening moves the file of the previous run to
// previousPath (replacing the one before). The file never grows past
// maxBytes: the line that would pass it is replaced by a closing line saying
// that the log was cut, and nothing is written after it. A failed write (a
// full disk, a file-size limit) ends the file likewise, without the line.
class FileLogSink final : public LogSink {
public:
    static constexpr size_t DefaultMaxBytes = size_t{16} << 20;

    FileLogSink(const std::filesystem::path& path, const std::filesystem::path& previousPath,
                size_t maxBytes = DefaultMaxBytes);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    // False when the file could not be created (the reason was printed on stderr).
    bool IsOpen() const { return fd_ >= 0; }
    void Write(LogLevel level, std::string_view text) override;

private:
    bool Append(std::string_view bytes);

    int fd_ = -1;
    size_t written_ = 0;
    size_t maxBytes_;
    std::string closing_;
    bool ended_ = false;
};

} // namespace vellora::engine
