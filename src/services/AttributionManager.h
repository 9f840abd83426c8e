#pragma once
#include <string>

#include "engine/Static.h"

namespace vellora {

// Starts the install-attribution and crash-reporting services. Both are
// stand-ins until the services are attached: each runs its waiting routine
// and learns nothing.
class AttributionManager {
public:
    AttributionManager() = delete;

    // The attribution service's install id once known, else empty.
    static engine::Static<std::string> AppsFlyerID;

    // The attribution start, after the ad SDK has initialised.
    static void AppsflyerStart();
    // The crash-reporting dependency check.
    static void FirebaseStart();
};

} // namespace vellora
