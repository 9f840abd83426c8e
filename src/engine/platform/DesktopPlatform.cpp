/*
 * Fills a PlatformInfo from the running Linux system and hands it to the Platform base, which
 * answers later queries from it. Detect asks uname, sysconf, small system files and the
 * environment, and puts a plain substitute where a source fails, so it has no error result. Heap
 * figures are not stored but asked from the allocator at each call.
 */
#include "engine/platform/DesktopPlatform.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"

#ifndef VELLORA_VERSION
#define VELLORA_VERSION "0.0.0"
#endif

namespace vellora::engine {
namespace {

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// A relative XDG_DATA_HOME such as "data" is passed over and HOME decides; with neither, the
// result depends on the working directory.
std::string DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/vellora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/vellora";
    return "./vellora-data";
}

// The raw machine id must not leave the machine: hash it with our own name.
std::string DeviceId() {
    std::string source = ReadFirstLine("/etc/machine-id");
    if (source.empty()) {
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) source = host;
    }
    // The constants and the prefix shape the id: changing one gives the same device a new
    // deviceId.
    uint64_t h = 1469598103934665603ULL;
    for (char c : "vellora:" + source) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

} // namespace

PlatformInfo DesktopPlatform::Detect(const std::string& dataDirectory) {
    PlatformInfo info;
    info.kind = PlatformKind::Desktop;
    utsname u{};
    info.operatingSystem = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Dividing before multiplying keeps the product small: 4194304 pages of 4096 bytes give 4096 *
    // 4096 / 1024 = 16384 MB.
    info.systemMemoryMB = pages > 0 && pageSize > 0 ? static_cast<int>(pages / 1024 * pageSize / 1024) : 0;
    info.deviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.deviceModel.empty()) info.deviceModel = "PC";
    info.deviceId = DeviceId();
    info.appVersion = VELLORA_VERSION;
    std::string dir = dataDirectory.empty() ? DefaultDataDirectory() : dataDirectory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // With an error_code a failure does not throw; it is logged and dataDirectory still gets the
    // path.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Could not create the data directory " + dir + ": " + ec.message());
    info.dataDirectory = dir;
    return info;
}

DesktopPlatform::DesktopPlatform(const std::string& dataDirectory) : Platform(Detect(dataDirectory)) {}

void DesktopPlatform::OpenURL(const std::string& url) { Log::Info("Open URL: " + url); }

// No graphics memory figure on the desktop.
MemoryReadout DesktopPlatform::ReadMemory() const {
    const struct mallinfo2 m = mallinfo2();
    MemoryReadout r;
    // Blocks mapped on their own (hblkhd) lie outside arena, so both sums add them: arena 10 with
    // 4 free, plus 3 mapped, reads as 9 allocated, 13 reserved, 4 unused.
    r.allocatedBytes = static_cast<int64_t>(m.uordblks + m.hblkhd);
    r.reservedBytes = static_cast<int64_t>(m.arena + m.hblkhd);
    r.unusedReservedBytes = static_cast<int64_t>(m.fordblks);
    return r;
}

void DesktopPlatform::ReleaseFreeMemory() { malloc_trim(0); }

} // namespace vellora::engine
