#pragma once
#include <string>

#include "engine/platform/Platform.h"

namespace vellora::engine {

// The real desktop: values read from the OS. The data directory is the given
// one, else $XDG_DATA_HOME/vellora, else ~/.local/share/vellora; it is created
// when missing. Opening a URL is logged only; the SDL layer overrides it.
class DesktopPlatform : public Platform {
public:
    explicit DesktopPlatform(const std::string& dataDirectory = {});
    static PlatformInfo Detect(const std::string& dataDirectory);
    void OpenURL(const std::string& url) override;
    MemoryReadout ReadMemory() const override;
    void ReleaseFreeMemory() override;
};

} // namespace vellora::engine
