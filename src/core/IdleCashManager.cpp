#include "core/IdleCashManager.h"

#include "engine/StaticReset.h"

namespace vellora {

bool IdleCashManager::IdleCashInProgress = false;

namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] { IdleCashManager::IdleCashInProgress = false; });
} // namespace

// Stand-ins until the idle income is built: nothing is earned while away yet.
void IdleCashManager::CalculatePerSecForAllWorlds() {}
void IdleCashManager::StartIdleProcess(bool) {}
void IdleCashManager::ProcessWelcomeBackAd() {}

} // namespace vellora
