/*
 * Keeps a target percentage, a shown percentage and a latch as static state for the whole run.
 * Milestone reports go through one helper that takes the maximum, so a late or repeated report
 * cannot pull the target back. The shown value is written by the caller, and that write is also
 * what sets the latch.
 */
#include "core/boot/LoadingScreenManager.h"

#include <algorithm>
#include <cmath>

#include "core/LogHelper.h"
#include "engine/Static.h"

namespace vellora {
namespace {
engine::Static<float> currentLoadingPercentage = 0.0f;
engine::Static<float> nextLoadingPercentage = 0.0f;
engine::Static<bool> reachedThreshold = false;

void Raise(float target) { nextLoadingPercentage = std::max<float>(nextLoadingPercentage, target); }
} // namespace

float LoadingScreenManager::CurrentLoadingPercentage() { return currentLoadingPercentage; }

void LoadingScreenManager::SetCurrentLoadingPercentage(float value) {
    currentLoadingPercentage = value;
    // The comparison is strict: a shown value of exactly 49 leaves the latch unset.
    if (currentLoadingPercentage > 49.0f) reachedThreshold = true;
}

float LoadingScreenManager::NextLoadingPercentage() { return nextLoadingPercentage; }
bool LoadingScreenManager::ReachedThreshold() { return reachedThreshold; }

void LoadingScreenManager::ReportBalancingLoaded() { Raise(10.0f); }
void LoadingScreenManager::ReportUserDataLoaded() { Raise(20.0f); }
void LoadingScreenManager::ReportGamePlatformInit() { Raise(30.0f); }
void LoadingScreenManager::ReportPlayFabLogin() { Raise(40.0f); }
void LoadingScreenManager::ReportPlayFabDataCompare() { Raise(50.0f); }
void LoadingScreenManager::ReportOfflineRescue() { Raise(50.0f); }

void LoadingScreenManager::ReportSceneLoadProgress(float progressRaw) {
    // The load reports 0..1; anything else (NaN included) is held to that range.
    const float progress = progressRaw > 0.0f ? std::min(progressRaw, 1.0f) : 0.0f;
    // A progress of 0.5 gives 7.5, rounded up to 8, so the target becomes 58. A full load ends at
    // 65, just below the next milestone.
    Raise(50.0f + std::ceil(progress * 15.0f));
}

void LoadingScreenManager::ReportScenePreLoadPart1() { Raise(66.0f); }
void LoadingScreenManager::ReportScenePreLoadPart2() { Raise(91.0f); }

void LoadingScreenManager::ReportSceneLoaded() {
    // A plain assignment cannot lower the target, because the highest value raised above is 91.
    nextLoadingPercentage = 100.0f;
    LogHelper::Log("SceneLoadDone");
}

} // namespace vellora
