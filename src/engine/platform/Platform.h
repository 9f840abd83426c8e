#pragma once
#include <cstdint>
#include <string>

namespace vellora::engine {

enum class PlatformKind { Desktop = 0, Android = 1, IPhone = 2 };

// What the device tells about itself.
struct PlatformInfo {
    PlatformKind kind = PlatformKind::Desktop;
    std::string operatingSystem; // e.g. "Linux 6.1.0-18-amd64" or "Android OS 13 / API-33 (...)"
    int systemMemoryMB = 0;
    std::string deviceModel;
    std::string deviceId; // a stable id of this device
    std::string appVersion;
    int screenWidth = 1080; // pixels
    int screenHeight = 1920;
    std::string dataDirectory; // per-app data directory, no trailing slash
};

// The process's heap as far as it can be measured; 0 where it cannot.
struct MemoryReadout {
    int64_t graphicsBytes = 0;
    int64_t allocatedBytes = 0;      // in use by the program
    int64_t reservedBytes = 0;       // taken from the system
    int64_t unusedReservedBytes = 0; // taken but free
};

// Device information and services: kind, OS, memory, model, version, screen,
// data directory, screen sleep time-out, vibration, clipboard, opening a URL,
// the process's memory.
// The engine owns one; Platform::Current() reaches it.
class Platform {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    explicit Platform(PlatformInfo info) : info_(std::move(info)) {}
    virtual ~Platform() = default;

    // The engine's platform; a default desktop description when no engine runs.
    static Platform& Current();

    const PlatformInfo& info() const { return info_; }
    PlatformKind kind() const { return info_.kind; }
    bool IsDesktop() const { return info_.kind == PlatformKind::Desktop; }
    const std::string& operatingSystem() const { return info_.operatingSystem; }
    int systemMemoryMB() const { return info_.systemMemoryMB; }
    const std::string& deviceModel() const { return info_.deviceModel; }
    const std::string& deviceId() const { return info_.deviceId; }
    const std::string& appVersion() const { return info_.appVersion; }
    int screenWidth() const { return info_.screenWidth; }
    int screenHeight() const { return info_.screenHeight; }
    const std::string& dataDirectory() const { return info_.dataDirectory; }
    // The window reports its size here.
    void SetScreenSize(int width, int height) {
        info_.screenWidth = width;
        info_.screenHeight = height;
    }

    int sleepTimeout() const { return sleepTimeout_; }
    // NeverSleep keeps the screen on.
    virtual void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    virtual void Vibrate() {}
    virtual std::string GetClipboard() const { return clipboard_; }
    virtual void SetClipboard(std::string text) { clipboard_ = std::move(text); }
    virtual void OpenURL(const std::string& url) = 0;
    virtual MemoryReadout ReadMemory() const { return {}; }
    // Hands free heap memory back to the system where the platform can.
    virtual void ReleaseFreeMemory() {}

protected:
    PlatformInfo info_;
    int sleepTimeout_ = SystemSetting;
    std::string clipboard_;
};

} // namespace vellora::engine
