/*
 * Finds the platform for code that has no engine at hand, and supplies the fixed values of the
 * fake one, which is also the fallback.
 */
#include "engine/platform/Platform.h"

#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"

namespace vellora::engine {

Platform& Platform::Current() {
    if (Engine* e = Engine::TryCurrent()) return e->platform();
    static FakePlatform fallback;
    return fallback;
}

// The screen size keeps the struct's 1080x1920 and dataDirectory stays empty.
PlatformInfo FakePlatform::Defaults() {
    PlatformInfo info;
    info.kind = PlatformKind::Desktop;
    info.operatingSystem = "Linux (test)";
    info.systemMemoryMB = 8192;
    info.deviceModel = "Test Device";
    info.deviceId = "test-device";
    info.appVersion = "0.1.0";
    return info;
}

} // namespace vellora::engine
