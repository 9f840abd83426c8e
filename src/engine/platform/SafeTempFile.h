#pragma once
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace vellora::engine {

// The temporary file of a write-then-rename, "<target>.tmp", opened for
// writing. Whatever already has that name is not trusted: a link is never
// followed and a FIFO never opened (either is removed first), and when the
// name cannot be freed (a directory) a fresh unique name beside it is used.
class SafeTempFile {
public:
    struct Opened {
        int fd = -1; // the caller closes it
        std::filesystem::path path;
        std::string error; // why there is none
    };

    static Opened Create(const std::filesystem::path& target, mode_t mode);
};

} // namespace vellora::engine
