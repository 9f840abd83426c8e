#include "core/save/SaveFileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/BoundedFileReader.h"
#include "engine/platform/SafeTempFile.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText(std::string_view what, const fs::path& path) {
    std::string s(what);
    s += ' ';
    s += path.string();
    s += ": ";
    s += std::strerror(errno);
    return s;
}

// Closes the descriptor when the scope ends unless released.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncDirectory(const fs::path& dir) {
    Fd d{::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0) return false;
    return ::fsync(d.fd) == 0;
}

// Writes bytes to a new temporary file beside target (its name in temp) and
// flushes them to the device. On failure nothing is left behind.
bool WriteSynced(const fs::path& target, std::string_view bytes, fs::path& temp, std::string& error) {
    const engine::SafeTempFile::Opened opened = engine::SafeTempFile::Create(target, 0666);
    if (opened.fd < 0) {
        error = "cannot create " + opened.error;
        return false;
    }
    temp = opened.path;
    Fd f{opened.fd};
    const auto fail = [&](std::string_view what) {
        error = ErrnoText(what, temp);
        ::unlink(temp.c_str());
        return false;
    };
    if (!WriteAll(f.fd, bytes)) return fail("cannot write");
    if (::fsync(f.fd) != 0) return fail("cannot flush");
    if (::close(f.Release()) != 0) return fail("cannot close");
    return true;
}

// Makes backup a second name of the current file (a copy where the file
// system has no hard links). The new name is made beside the backup and
// renamed over it, so a crash at any point leaves a backup. Returns a warning
// text, empty on success.
std::string KeepBackup(const fs::path& file, const fs::path& backup) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {}; // first save: nothing to keep
    fs::path temp = SaveFileStore::TempPath(backup);
    ::unlink(temp.c_str()); // left by an interrupted save; never a directory's contents
    if (::link(file.c_str(), temp.c_str()) != 0) {
        auto previous = SaveFileStore::Read(file);
        if (previous.status != SaveFileStore::ReadStatus::Ok) return "cannot copy to backup: " + previous.error;
        std::string error;
        if (!WriteSynced(backup, previous.bytes, temp, error)) return error;
    }
    if (::rename(temp.c_str(), backup.c_str()) != 0) {
        const std::string error = ErrnoText("cannot replace backup", backup);
        ::unlink(temp.c_str());
        return error;
    }
    return {};
}

} // namespace

fs::path SaveFileStore::BackupPath(const fs::path& file) {
    fs::path p = file;
    p += ".bak";
    return p;
}

fs::path SaveFileStore::TempPath(const fs::path& file) {
    fs::path p = file;
    p += ".tmp";
    return p;
}

std::string SaveFileStore::CorruptSuffix(engine::DateTime utc) {
    const engine::CivilTime c = utc.Civil();
    char buf[48];
    std::snprintf(buf, sizeof buf, ".corrupt-%04d%02d%02dT%02d%02d%02dZ", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

SaveFileStore::Outcome SaveFileStore::Write(const fs::path& file, std::string_view bytes, bool keepPrevious) {
    Outcome out;
    const fs::path dir = file.parent_path();
    std::error_code ec;
    if (!dir.empty() && !fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) {
            out.error = "cannot create directory " + dir.string() + ": " + ec.message();
            return out;
        }
    }

    fs::path temp;
    if (!WriteSynced(file, bytes, temp, out.error)) return out;
    // Until the rename below the old file stays the one that loads.
    if (keepPrevious) out.warning = KeepBackup(file, BackupPath(file));
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        out.error = ErrnoText("cannot replace", file);
        ::unlink(temp.c_str());
        return out;
    }
    if (!SyncDirectory(dir)) {
        const std::string w = ErrnoText("cannot flush directory", dir);
        out.warning = out.warning.empty() ? w : out.warning + "; " + w;
    }
    out.ok = true;
    return out;
}

SaveFileStore::ReadResult SaveFileStore::Read(const fs::path& file) {
    return engine::BoundedFileReader::Read(file, MaxFileBytes);
}

SaveFileStore::MoveResult SaveFileStore::MoveAside(const fs::path& file, engine::DateTime utcNow) {
    MoveResult r;
    const std::string base = file.string() + CorruptSuffix(utcNow);
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) {
        if (n > 1000) {
            r.error = "no free name to move " + file.string() + " aside";
            return r;
        }
        target = base + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        r.error = ErrnoText("cannot move aside", file);
        return r;
    }
    SyncDirectory(file.parent_path());
    r.movedTo = target;
    return r;
}

SaveFileStore::MoveResult SaveFileStore::MoveAside(const fs::path& file) {
    return MoveAside(file, engine::WallClock::Current().UtcNow());
}

} // namespace vellora
