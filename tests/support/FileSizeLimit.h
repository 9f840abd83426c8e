#pragma once
#include <csignal>

#include <sys/resource.h>

namespace vellora::test {

// Files of this process cannot grow past bytes while it lives, as on a full
// disk: a write past it fails (SIGXFSZ ignored meanwhile). Put back at the end.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Ends the limit before the end of the scope.
    void Lift() {
        if (lifted_) return;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
        lifted_ = true;
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool lifted_ = false;
};

} // namespace vellora::test
