#pragma once

namespace vellora {

// Platform queries. Only the desktop test exists so far, and this build only
// runs on desktop; the phone checks and graphics settings replace this body.
class PlatformHelper {
public:
    static bool IsDesktop() { return true; }
};

} // namespace vellora
