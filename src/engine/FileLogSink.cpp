/*
 * Writes formatted lines straight to a file descriptor and counts the bytes, so the limit is
 * tested before a line goes out. Write picks the line, the closing line or silence, and Append
 * does the output. Once ended_ is set, nothing more is written.
 */
#include "engine/FileLogSink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace vellora::engine {
namespace {

std::string Line(LogLevel level, std::string_view text) {
    std::string line = "[";
    line += Log::LevelName(level);
    line += "] ";
    line += text;
    line += '\n';
    return line;
}

std::string ClosingLine(size_t maxBytes) {
    return Line(LogLevel::Warning, "The log is cut here: it reached its limit of " + std::to_string(maxBytes >> 20) +
                                       " MB. Later lines are not kept.");
}

} // namespace

FileLogSink::FileLogSink(const std::filesystem::path& path, const std::filesystem::path& previousPath, size_t maxBytes)
    : maxBytes_(maxBytes), closing_(ClosingLine(maxBytes)) {
    // Must come before the open, whose O_TRUNC would empty the previous log. ENOENT only means
    // there was none.
    if (::rename(path.c_str(), previousPath.c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "The previous log %s could not be kept: %s\n", path.c_str(), std::strerror(errno));
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) std::fprintf(stderr, "The log file %s could not be created: %s\n", path.c_str(), std::strerror(errno));
}

FileLogSink::~FileLogSink() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileLogSink::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        // A signal may interrupt the call before any byte is written; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
        written_ += static_cast<size_t>(n);
    }
    return true;
}

void FileLogSink::Write(LogLevel level, std::string_view text) {
    if (fd_ < 0 || ended_) return;
    const std::string line = Line(level, text);
    // Room for the closing line stays reserved: with a limit of 1000 and a closing line of 80, a
    // 50-byte line fits only while written_ is at most 870.
    if (written_ + line.size() + closing_.size() <= maxBytes_) {
        if (!Append(line)) ended_ = true;
        return;
    }
    ended_ = true;
    if (written_ + closing_.size() <= maxBytes_) Append(closing_);
}

} // namespace vellora::engine
