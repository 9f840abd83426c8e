/*
 * Turns reported events into JSON objects and passes them to Record, which the derived layer
 * supplies, so nothing is stored or sent here. Timers and remote values are separate state held in
 * maps. A timer banks its running time at each pause and is used up by StopTimer; remote values
 * are merged in by SetRemoteConfigs and read back with a default.
 */
#include "services/analytics/AnalyticsBase.h"

#include <cmath>

#include "core/LogHelper.h"
#include "engine/time/Time.h"
#include "shop/ads/IRewardedAds.h"

namespace vellora {

void AnalyticsBase::SubscribeAdRevenue(IRewardedAds& ads) {
    // The handler keeps a plain this, so this object must still exist whenever ads reports an
    // impression.
    ads.SubscribeImpressions([this](const IRewardedAds::AdInfo& info) {
        Json event;
        event["kind"] = "impression";
        event["network"] = info.NetworkName;
        event["adUnit"] = info.AdUnitId;
        event["placement"] = info.Placement;
        event["revenue"] = info.Revenue;
        Record(std::move(event));
    });
}

void AnalyticsBase::DesignEvent(const std::string& eventId, std::optional<float> value) {
    Json event;
    event["kind"] = "design";
    event["eventId"] = eventId;
    // Without a value the key is absent rather than null; a given 0 is still written.
    if (value) event["value"] = *value;
    Record(std::move(event));
}

void AnalyticsBase::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
    Json event;
    event["kind"] = "progression";
    event["status"] = Name(status);
    event["progression"] = progression;
    Record(std::move(event));
}

void AnalyticsBase::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) {
    Json event;
    event["kind"] = "resource";
    event["flow"] = Name(flow);
    event["currency"] = currency;
    event["amount"] = amount;
    event["itemType"] = itemType;
    event["itemId"] = itemId;
    Record(std::move(event));
}

void AnalyticsBase::AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement,
                            std::optional<int64_t> duration) {
    Json event;
    event["kind"] = "ad";
    event["action"] = Name(action);
    event["adType"] = Name(type);
    event["network"] = network;
    event["placement"] = placement;
    if (duration) event["duration"] = *duration;
    Record(std::move(event));
}

std::string AnalyticsBase::GetRemoteConfigsValue(const std::string& key, const std::string& defaultValue) const {
    const auto it = remote_.find(key);
    return it == remote_.end() ? defaultValue : it->second;
}

void AnalyticsBase::SetRemoteConfigs(const Json& values) {
    if (!values.is_object()) {
        LogHelper::LogWarning("Remote configuration is not a JSON object. The defaults stay in use.");
        return;
    }
    // Keys missing from values keep what an earlier call stored. Strings are taken without quotes,
    // while true becomes "true" and 5 becomes "5".
    for (const auto& [key, value] : values.items())
        remote_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // Set before the event is raised, so a handler that asks IsRemoteConfigsReady already gets
    // true.
    remoteReady_ = true;
    OnRemoteConfigsUpdated.Raise();
}

void AnalyticsBase::StartTimer(const std::string& key) { timers_[key] = Timer{0.0, engine::Time::time(), true}; }

void AnalyticsBase::PauseTimer(const std::string& key) {
    const auto it = timers_.find(key);
    if (it == timers_.end() || !it->second.running) return;
    it->second.elapsed += engine::Time::time() - it->second.resumedAt;
    it->second.running = false;
}

void AnalyticsBase::ResumeTimer(const std::string& key) {
    const auto it = timers_.find(key);
    // A running timer is left alone: moving resumedAt forward would lose the time not yet banked
    // in elapsed.
    if (it == timers_.end() || it->second.running) return;
    it->second.resumedAt = engine::Time::time();
    it->second.running = true;
}

// Whole seconds of running time, rounded down, or 0 for an unknown key. Started at 10.0, paused at
// 14.5, resumed at 20.0 and stopped at 23.2, a timer banks 4.5 + 3.2 = 7.7 and gives 7.
int64_t AnalyticsBase::StopTimer(const std::string& key) {
    const auto it = timers_.find(key);
    if (it == timers_.end()) return 0;
    PauseTimer(key);
    const double seconds = it->second.elapsed;
    timers_.erase(it);
    return std::isfinite(seconds) && seconds > 0.0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
}

} // namespace vellora
