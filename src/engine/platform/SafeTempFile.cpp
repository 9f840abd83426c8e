#include "engine/platform/SafeTempFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellora::engine {

SafeTempFile::Opened SafeTempFile::Create(const std::filesystem::path& target, mode_t mode) {
    Opened out;
    out.path = target;
    out.path += ".tmp";
    // O_NONBLOCK: a FIFO that appears in a race still cannot hang the open.
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    out.fd = ::open(out.path.c_str(), flags, mode);
    if (out.fd < 0 && errno == EEXIST) {
        // Left by an interrupted write, or put there: a link, a FIFO, a socket.
        struct stat st {};
        if (::lstat(out.path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(out.path.c_str());
        out.fd = ::open(out.path.c_str(), flags, mode);
    }
    if (out.fd >= 0) {
        ::fcntl(out.fd, F_SETFL, ::fcntl(out.fd, F_GETFL) & ~O_NONBLOCK);
        return out;
    }
    const std::string firstError = out.path.string() + ": " + std::strerror(errno);
    std::string unique = out.path.string() + "-XXXXXX";
    out.fd = ::mkostemp(unique.data(), O_CLOEXEC);
    if (out.fd >= 0) { // owner-only, as mkostemp makes it
        out.path = unique;
        return out;
    }
    out.error = firstError;
    return out;
}

} // namespace vellora::engine
