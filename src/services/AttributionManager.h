#pragma once
#include <string>

#include "engine/Static.h"

namespace vellora {

// Starts the install-attribution and crash-reporting services behind the ad
// service, on the persistent step runner.
class AttributionManager {
public:
    AttributionManager() = delete;

    // The attribution developer key, a setting: 22 letters and digits.
    static constexpr const char* DeveloperKey = "VelloraAttrDevKey00001";
    static constexpr float StartDelayS = 1.0f;
    static constexpr float InstallIdDelayS = 2.0f;

    // The attribution service's install id once known, else empty.
    static engine::Static<std::string> AppsFlyerID;

    // After the ad service: 1 s, start; 2 s, keep the install id.
    static void AppsflyerStart();
    // On a cold start and on every resume; starts nothing else.
    static void SecondAttributionStart() {}
    // One frame, then the crash reporter's dependency check.
    static void FirebaseStart();
    // An app-analytics event of that name, without parameters.
    static void FirebaseAdEvents(const std::string& eventID);
};

} // namespace vellora
