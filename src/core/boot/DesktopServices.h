#pragma once

namespace vellora {

// The desktop's outside services (GameServices): the placeholder ads and the
// analytics file of the data directory, sent through the installed backend,
// which the attribution, app-analytics and social layers write to as well.
class DesktopServices {
public:
    DesktopServices() = delete;

    // Needs the engine: the data directory is its platform's.
    static void InstallAdsAndAnalytics();
};

} // namespace vellora
