/*
 * Starts from a fixed PlatformInfo, lets a test change it at run time, and logs service calls in
 * public members the test can read afterwards. Sleep time-out and clipboard calls also go on to
 * the base, so the getters return what was set; vibration and URLs are only recorded.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace vellora::engine {

// The platform of tests: every value settable, every service call recorded.
class FakePlatform final : public Platform {
public:
    explicit FakePlatform(PlatformInfo info = Defaults()) : Platform(std::move(info)) {}
    static PlatformInfo Defaults();

    PlatformInfo& mutableInfo() { return info_; }
    void SetKind(PlatformKind kind) { info_.kind = kind; }
    void SetOperatingSystem(std::string os) { info_.operatingSystem = std::move(os); }
    void SetSystemMemoryMB(int mb) { info_.systemMemoryMB = mb; }

    void SetSleepTimeout(int seconds) override {
        Platform::SetSleepTimeout(seconds);
        sleepTimeoutCalls.push_back(seconds);
    }
    void Vibrate() override { ++vibrations; }
    void SetClipboard(std::string text) override {
        // Recorded by copy first, since the next line moves text away.
        clipboardWrites.push_back(text);
        Platform::SetClipboard(std::move(text));
    }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }

    std::vector<int> sleepTimeoutCalls;
    int vibrations = 0;
    std::vector<std::string> clipboardWrites;
    std::vector<std::string> openedUrls;
};

} // namespace vellora::engine
