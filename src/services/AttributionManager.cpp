#include "services/AttributionManager.h"

#include "core/CoroutineHelper.h"
#include "shop/AppLovinManager.h"

namespace vellora {

engine::Static<std::string> AttributionManager::AppsFlyerID;

namespace {
bool AdSdkReady() { return AppLovinManager::instance && AppLovinManager::instance->SDKInitialized; }

engine::Routine StartAttribution() {
    while (!AdSdkReady()) co_await engine::NextFrame{};
    // The attribution service starts here once it is attached; until then no id is learnt.
}

engine::Routine CheckCrashReporting() {
    co_await engine::NextFrame{};
    // The dependency check of the crash reporter runs here once it is attached.
}
} // namespace

void AttributionManager::AppsflyerStart() { CoroutineHelper::StartCoroutine(StartAttribution()); }
void AttributionManager::FirebaseStart() { CoroutineHelper::StartCoroutine(CheckCrashReporting()); }

} // namespace vellora
