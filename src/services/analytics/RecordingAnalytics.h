#pragma once
#include <string>
#include <vector>

#include "services/analytics/AnalyticsBase.h"

namespace vellora {

// Analytics for tests: every event kept in order, remote values given by hand.
class RecordingAnalytics final : public AnalyticsBase {
public:
    std::vector<Json> events;
    int initializeCount = 0;

    void Initialize() override { ++initializeCount; }
    // New remote values, then the updated event.
    void SetRemote(const Json& values) { SetRemoteConfigs(values); }
    // The events of one kind ("design", "progression", "resource", "ad", "impression").
    std::vector<Json> OfKind(const std::string& kind) const;

protected:
    void Record(Json event) override { events.push_back(std::move(event)); }
};

} // namespace vellora
