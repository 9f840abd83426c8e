#pragma once
#include <memory>
#include <string>

#include "engine/CommandLine.h"
#include "services/backend/IBackendClient.h"

namespace vellora {

class IAdvertisingId;
class IAnalytics;
class IAttribution;
class ICrashReporting;
class IGamesSignIn;
class IRewardedAds;
class ISocial;
class ILocalNotifications;

// The outside back ends the game talks to, one struct the way the engine's
// back ends are one config: main installs the game's, test fixtures install
// fakes. Back to empty on engine::StaticReset::ResetAll.
struct GameServices {
    std::shared_ptr<IBackendClient> backend;

    // Null: no ad service (no ad is ever ready) and no analytics.
    std::shared_ptr<IRewardedAds> rewardedAds;
    std::shared_ptr<IAnalytics> analytics;

    // Null: no games sign-in (the login goes by device id) and no advertising id.
    std::shared_ptr<IGamesSignIn> gamesSignIn;
    std::shared_ptr<IAdvertisingId> advertisingId;

    // Null: the attribution, app-analytics and social reports go nowhere.
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<ICrashReporting> crashReporting;
    std::shared_ptr<ISocial> social;

    // Null: no local notification is ever scheduled.
    std::shared_ptr<ILocalNotifications> localNotifications;

    static GameServices& Current();
    static void Install(GameServices services);

    // The game's own: the backend at --backend (else the device setting
    // "BackendURL") over HTTP, or without one the embedded backend in
    // <dataDirectory>/backend.sqlite, inline under --dt so fixed-step runs repeat.
    static GameServices ForGame(const engine::AppOptions& options, const std::string& dataDirectory);
};

} // namespace vellora
