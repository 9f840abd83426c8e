#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"

namespace vellora {

// Starts the analytics service once the ad service has initialised (on the
// iPhone only from a tracking-permission answer); the backend login and the
// first ad load wait until GameAnalyticsInitialized, 0.5 s later.
class GameAnalyticsLaunchHelper : public engine::Component, public engine::SingleInstance<GameAnalyticsLaunchHelper> {
public:
    static constexpr float InitializedDelayS = 0.5f;
    static constexpr float InitDoneDelayS = 2.5f;
    // The app's bundle identifier in the init-done event.
    static constexpr const char* BundleIdentifier = "org.vellora.game";

    bool GameAnalyticsInitialized = false;
    // The remote value "FreqBottleAd" starts with "0": no extra bottleneck offer.
    bool NotExtraBottleNeckOffers = false;

    // The four answers of the tracking permission; each runs the start.
    virtual void GameAnalyticsATTListenerNotDetermined() { RunInit(); }
    virtual void GameAnalyticsATTListenerRestricted() { RunInit(); }
    virtual void GameAnalyticsATTListenerDenied() { RunInit(); }
    virtual void GameAnalyticsATTListenerAuthorized() { RunInit(); }

    void RunInit();
    void HandleRemoteConfigs();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Launch();
    engine::Routine InitDone();

    bool owner_ = false;
};

} // namespace vellora
