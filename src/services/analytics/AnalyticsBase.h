#pragma once
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "services/analytics/IAnalytics.h"

namespace vellora {

// What every analytics layer shares: each event as one JSON object (its
// "kind" first, then its fields in a fixed order), the named timers on the
// frame clock and the remote values. A layer decides where the objects go.
class AnalyticsBase : public IAnalytics {
public:
    using Json = nlohmann::ordered_json;

    void SubscribeAdRevenue(IRewardedAds& ads) override;

    void DesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    void AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement,
                 std::optional<int64_t> duration = std::nullopt) override;

    std::string GetRemoteConfigsValue(const std::string& key, const std::string& defaultValue) const override;
    bool IsRemoteConfigsReady() const override { return remoteReady_; }

    // An event of another outside service (attribution, app analytics,
    // social) kept beside the analytics events; its "kind" says which.
    void RecordOther(Json event) { Record(std::move(event)); }

    void StartTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    int64_t StopTimer(const std::string& key) override;

protected:
    virtual void Record(Json event) = 0;
    // New remote values (texts; other JSON values as their JSON text), then
    // the updated event. Anything but an object is refused with a warning.
    void SetRemoteConfigs(const Json& values);

private:
    struct Timer {
        double elapsed = 0.0;
        double resumedAt = 0.0;
        bool running = false;
    };
    std::map<std::string, Timer> timers_;
    std::map<std::string, std::string> remote_;
    bool remoteReady_ = false;
};

} // namespace vellora
