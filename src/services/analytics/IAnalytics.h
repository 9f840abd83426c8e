#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Event.h"

namespace vellora {

class IRewardedAds;

// The game-analytics service as the game sees it. Every call is made on the
// main thread and never fails towards the caller.
class IAnalytics {
public:
    enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
    enum class ResourceFlow { Source = 1, Sink = 2 };
    enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
    enum class AdType { Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };

    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    // Impression-level ad revenue of the ad service from now on.
    virtual void SubscribeAdRevenue(IRewardedAds& ads) = 0;

    // An id of colon-separated parts.
    virtual void DesignEvent(const std::string& eventId, std::optional<float> value = std::nullopt) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement,
                         std::optional<int64_t> duration = std::nullopt) = 0;

    // The remote value of a key, or the default while none has arrived.
    virtual std::string GetRemoteConfigsValue(const std::string& key, const std::string& defaultValue) const = 0;
    virtual bool IsRemoteConfigsReady() const = 0;
    // Raised whenever new remote values have arrived.
    engine::Event<> OnRemoteConfigsUpdated;

    // Named timers on the unscaled frame clock. Stop answers the elapsed
    // whole seconds (0 for a timer never started) and forgets the timer.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    virtual int64_t StopTimer(const std::string& key) = 0;

    static const char* Name(ProgressionStatus status);
    static const char* Name(ResourceFlow flow);
    static const char* Name(AdAction action);
    static const char* Name(AdType type);
};

} // namespace vellora
