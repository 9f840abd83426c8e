/*
 * Runs two start-up routines through CoroutineHelper: one brings up attribution once the ad SDK is
 * ready and then keeps its install id, the other checks the crash reporter's dependencies. Both
 * take their service from GameServices and pass over it when it is absent. Ad events skip the
 * routines and go straight to the crash reporter's LogEvent.
 */
#include "services/AttributionManager.h"

#include "core/CoroutineHelper.h"
#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "engine/MainThreadDispatcher.h"
#include "services/attribution/IAttribution.h"
#include "services/attribution/ICrashReporting.h"
#include "shop/AppLovinManager.h"

namespace vellora {

engine::Static<std::string> AttributionManager::AppsFlyerID;

namespace {
bool AdSdkReady() { return AppLovinManager::instance && AppLovinManager::instance->SDKInitialized; }

// Polls once a frame with no time limit, so attribution starts only after the ad SDK reports
// itself initialised.
engine::Routine StartAttribution() {
    while (!AdSdkReady()) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{AttributionManager::StartDelayS};
    if (IAttribution* attribution = GameServices::Current().attribution.get()) {
        attribution->Initialize(AttributionManager::DeveloperKey);
        attribution->Start();
    }
    co_await engine::WaitSeconds{AttributionManager::InstallIdDelayS};
    // Looked up again after the wait, because a pointer held across a suspension could outlive the
    // service. With no service the id becomes empty and the write below is skipped.
    IAttribution* attribution = GameServices::Current().attribution.get();
    AttributionManager::AppsFlyerID = attribution ? attribution->InstallId() : std::string();
    if (!static_cast<const std::string&>(AttributionManager::AppsFlyerID).empty())
        SaveGameManager::PlayerPrefs::WriteAppsFlyerID();
}

engine::Routine CheckCrashReporting() {
    co_await engine::NextFrame{};
    ICrashReporting* reporting = GameServices::Current().crashReporting.get();
    if (!reporting) co_return;
    // The answer may come on a worker thread: it is handled on the main thread.
    reporting->CheckAndFixDependencies([](ICrashReporting::DependencyStatus status) {
        // Only the status is captured, by value; the reporter is fetched again when the posted
        // step runs, so no pointer from the routine is kept.
        engine::MainThreadDispatcher::Post([status] {
            ICrashReporting* current = GameServices::Current().crashReporting.get();
            if (status != ICrashReporting::DependencyStatus::Available) {
                LogHelper::LogError(std::string("Could not resolve all crash-reporting dependencies: ") +
                                    ICrashReporting::StatusName(status));
                return;
            }
            if (current)
                LogHelper::Log(std::string("Crash collection enabled: ") +
                               (current->IsCrashlyticsCollectionEnabled() ? "True" : "False"));
        });
    });
}
} // namespace

void AttributionManager::AppsflyerStart() { CoroutineHelper::StartCoroutine(StartAttribution()); }
void AttributionManager::FirebaseStart() { CoroutineHelper::StartCoroutine(CheckCrashReporting()); }

void AttributionManager::FirebaseAdEvents(const std::string& eventID) {
    if (ICrashReporting* reporting = GameServices::Current().crashReporting.get()) reporting->LogEvent(eventID);
}

} // namespace vellora
