/*
 * Turns the in-memory settings into a text file and back. The constructor loads the file into
 * values_, the inherited getters and setters then work on memory alone, and Flush writes
 * everything out when dirty_ says something changed. Each entry is one line of kind, key and value
 * parted by tabs, with escaping to keep tabs and line breaks out of the texts. A refused file sets
 * refused_, which blocks writing for the life of the store.
 */
#include "engine/platform/FileKeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "engine/platform/BoundedFileReader.h"
#include "engine/platform/SafeTempFile.h"
#include "engine/Log.h"

namespace vellora::engine {
namespace {

constexpr const char* Header = "vellora-settings 1";

std::string Escape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

// The reverse of Escape. A lone backslash at the end or an unknown escape such as \q gives false,
// and out may then hold part of the text.
bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
        }
    }
    return true;
}

// write may take only part of the text, so the loop goes on from done; an interrupted call is
// tried again.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileKeyValueStore::FileKeyValueStore(std::string path) : path_(std::move(path)) { Load(); }

void FileKeyValueStore::Load() {
    const BoundedFileReader::Result read = BoundedFileReader::Read(path_, MaxFileBytes);
    if (read.status == BoundedFileReader::Status::Missing) return; // no file yet: every key absent
    if (read.status != BoundedFileReader::Status::Ok) {
        refused_ = true;
        Log::Warning("The settings file is not read (" + read.error +
                     "): every setting has its default, and the file is kept as it is");
        return;
    }
    std::istringstream in(read.bytes);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line == Header) continue;
        if (line.empty()) continue;
        // kind TAB key TAB value
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? std::string::npos : line.find('\t', t1 + 1);
        std::string key, value;
        // In i, tab, volume, tab, 80 the tabs are at 1 and 8, so the key is the 6 characters from
        // 2 and the value starts at 9. A first tab elsewhere means the kind is not one letter.
        bool ok = t2 != std::string::npos && t1 == 1 &&
                  Unescape(std::string_view(line).substr(t1 + 1, t2 - t1 - 1), key) &&
                  Unescape(std::string_view(line).substr(t2 + 1), value) && !key.empty();
        if (ok && line[0] == 'i') {
            int v = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
            // The whole text must be a number: 80x stops early and 3000000000 overflows a 32-bit
            // int, so both are refused.
            ok = r.ec == std::errc() && r.ptr == value.data() + value.size();
            if (ok) values_.insert_or_assign(key, v);
        } else if (ok && line[0] == 's') {
            values_.insert_or_assign(key, value);
        } else {
            ok = false;
        }
        if (!ok) Log::Warning("Skipping the unreadable line " + std::to_string(number) + " of " + path_);
    }
    // Loading is no change: Flush leaves the file alone until a setting is altered.
    dirty_ = false;
}

bool FileKeyValueStore::Flush() {
    ++flushCount;
    if (!dirty_) return true;
    if (refused_) {
        if (!refusalLogged_) Log::Warning("Settings not written: " + path_ + " could not be read and is kept");
        refusalLogged_ = true;
        return false;
    }
    std::string text = Header;
    text += '\n';
    for (const auto& [key, value] : values_) {
        if (std::holds_alternative<int>(value))
            text += "i\t" + Escape(key) + "\t" + std::to_string(std::get<int>(value));
        else text += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value));
        text += '\n';
    }
    const SafeTempFile::Opened opened = SafeTempFile::Create(path_, 0600);
    if (opened.fd < 0) {
        Log::Error("Could not write the settings file " + opened.error);
        return false;
    }
    const int fd = opened.fd;
    const std::string temp = opened.path.string();
    // The data must reach the disk before the rename, or a power loss could leave the new name
    // with incomplete contents.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // dirty_ stays true on failure, so a later Flush tries again.
    if (!written || !closed || std::rename(temp.c_str(), path_.c_str()) != 0) {
        Log::Error("Could not write the settings file " + path_ + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const auto slash = path_.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to open its directory does not fail the Flush.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    dirty_ = false;
    return true;
}

} // namespace vellora::engine
