/*
 * Reads a whole file into a string through one descriptor: open, check type and size with fstat,
 * then read to the end while counting again. The checks look at the opened file, not at the path,
 * so replacing the path meanwhile does not change what is read. The status starts as Failed; the
 * open can turn it into Missing or Denied, and only a completed read gives Ok.
 */
#include "engine/platform/BoundedFileReader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora::engine {
namespace {

std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

BoundedFileReader::Result BoundedFileReader::Read(const std::filesystem::path& file, size_t maxBytes) {
    Result r;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) r.status = Status::Missing;
        else r.error = ErrnoText("cannot open", file);
        if (errno == EACCES || errno == EPERM) r.status = Status::Denied;
        return r;
    }
    // Built only after a successful open, so each return below closes a valid descriptor.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = ErrnoText("cannot stat", file);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = file.string() + " is not a regular file";
        return r;
    }
    const auto tooLarge = [&] { return file.string() + " is larger than " + std::to_string(maxBytes) + " bytes"; };
    // A file of exactly maxBytes passes: with a limit of 10, 11 bytes are refused.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        r.error = tooLarge();
        return r;
    }
    r.bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = ErrnoText("cannot read", file);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (r.bytes.size() + static_cast<size_t>(n) > maxBytes) {
            r.error = tooLarge();
            r.bytes.clear();
            return r;
        }
        r.bytes.append(buf, static_cast<size_t>(n));
    }
    r.status = Status::Ok;
    return r;
}

} // namespace vellora::engine
