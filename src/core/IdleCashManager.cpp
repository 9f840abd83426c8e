#include "core/IdleCashManager.h"

#include "engine/StaticReset.h"

namespace vellora {

bool IdleCashManager::IdleCashInProgress = false;
std::vector<int> IdleCashManager::RateRequests;

namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] {
    IdleCashManager::IdleCashInProgress = false;
    IdleCashManager::RateRequests.clear();
});
} // namespace

// Stand-ins until the idle income is built: nothing is earned while away yet.
double IdleCashManager::CalculateIdleCashPerSecond(int worldID) {
    RateRequests.push_back(worldID);
    return 0.0;
}
void IdleCashManager::CalculatePerSecForAllWorlds() {}
void IdleCashManager::StartIdleProcess(bool) {}
void IdleCashManager::ProcessWelcomeBackAd() {}

} // namespace vellora
