#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// Starts analytics; the start-up and the first ad load wait frame by frame
// until it has initialised. For now it initialises the installed analytics
// service (with the ad revenue feed) when it starts, unless told to wait
// (initializeOnStart).
class GameAnalyticsLaunchHelper : public engine::Component, public engine::SingleInstance<GameAnalyticsLaunchHelper> {
public:
    bool GameAnalyticsInitialized = false;
    // The remote value "FreqBottleAd" starts with "0": no extra bottleneck offer.
    bool NotExtraBottleNeckOffers = false;
    bool initializeOnStart = true;

protected:
    void Awake() override { ClaimInstance(true); }
    void Start() override;
};

} // namespace vellora
