/*
 * Turns a level purchase that reaches the next boost level into a grant, an animation and reports.
 * ReportLevelUp looks up the boost from the old level, lets the catalog set the reward and passes
 * it to ProcessReward, which credits the currency at once and adds it to a buffer. One delayed
 * routine reports the buffers, and each further reward restarts it, so quick purchases end up in a
 * single report per currency.
 */
#include "champions/rewards/LevelUpRewardManager.h"

#include "champions/items/ItemCatalog.h"
#include "core/CoroutineHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "services/ReportingEventsManager.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"

namespace vellora {

engine::Static<int> LevelUpRewardManager::TokensReportingBuffer = 0;
engine::Static<int> LevelUpRewardManager::GemsReportingBuffer = 0;
engine::Static<engine::RoutineHandle> LevelUpRewardManager::reportRoutine_;

namespace {

constexpr float kReportQuiet = 5.0f;

// Common form of the two step types that GameBalancing returns: the level where the step starts,
// the next boost level and the step count.
struct Boost {
    int last = 0;
    int next = 0;
    int steps = 0;
};

// Asks the balancing of the current world. shipOrd matters for deliveries only, and the export
// station uses neither ordinal.
Boost BoostOf(StationType stationType, int dockOrd, int shipOrd, int level) {
    const int world = GameData::CurrentWorldID();
    switch (stationType) {
    case StationType::Delivery: {
        const LevelStep s = GameBalancing::GetDeliveryLevelBoost(world, dockOrd, shipOrd, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount};
    }
    case StationType::Carrier: {
        const LevelStep s = GameBalancing::GetCarrierLevelBoost(world, dockOrd, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount};
    }
    case StationType::Factory: {
        const FactoryLevelStep s = GameBalancing::GetFactoryLevelBoost(world, dockOrd, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount};
    }
    case StationType::Export: {
        const LevelStep s = GameBalancing::GetExportLevelBoost(world, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount};
    }
    }
    return {};
}

// The open station window flies the reward to the title bar.
void TriggerWindowFlight(StationType stationType) {
    // Only the window of this station type is asked, and only if it exists and is open; without it
    // the reward has still been granted.
    switch (stationType) {
    case StationType::Delivery:
        if (DeliveryWindow::instance && DeliveryWindow::instance->IsOpen())
            DeliveryWindow::instance->TriggerLevelUpRewardAnimation();
        break;
    case StationType::Carrier:
        if (CarrierWindow::instance && CarrierWindow::instance->IsOpen())
            CarrierWindow::instance->TriggerLevelUpRewardAnimation();
        break;
    case StationType::Factory:
        if (FactoryWindow::instance && FactoryWindow::instance->IsOpen())
            FactoryWindow::instance->TriggerLevelUpRewardAnimation();
        break;
    case StationType::Export:
        if (ExportWindow::instance && ExportWindow::instance->IsOpen())
            ExportWindow::instance->TriggerLevelUpRewardAnimation();
        break;
    }
}

} // namespace

void LevelUpRewardManager::ReportLevelUp(StationType stationType, int oldLevel, int newLevel, int dockOrd,
                                         int shipOrd) {
    // Taken at the old level, as the boost to reward is the next one from there. If that is 25, a
    // purchase from 20 to 24 earns nothing and one from 20 to 25 is rewarded.
    const Boost boost = BoostOf(stationType, dockOrd, shipOrd, oldLevel);
    if (newLevel < boost.next) return;
    // Only the first boost level passed is rewarded.
    ProcessReward(LevelUpRewardCatalog::GetNextReward(stationType, boost.next, boost.last));
    // Looked up again at the boost level itself, because the count in boost was taken at the old
    // level.
    const int step = BoostOf(stationType, dockOrd, shipOrd, boost.next).steps;
    TriggerWindowFlight(stationType);
    ReportingEventsManager::ReportMajorLevel(stationType, dockOrd, shipOrd, step);
}

void LevelUpRewardManager::ProcessReward(const LevelUpRewardCatalog::LevelUpRewardElement& reward) {
    // Stopping the wait leaves the buffered sums in place: 3 tokens now and 2 more after 4 s lead
    // to one report of 5 tokens, 9 s after the first reward.
    CoroutineHelper::StopCoroutine(reportRoutine_);
    if (reward.RewardType == ItemCatalog::Items::Tokens) {
        CurrencyManager::AddTokens(reward.RewardAmount);
        TokensReportingBuffer = TokensReportingBuffer + reward.RewardAmount;
    } else if (reward.RewardType == ItemCatalog::Items::Gems) {
        CurrencyManager::AddGems(reward.RewardAmount);
        GemsReportingBuffer = GemsReportingBuffer + reward.RewardAmount;
    }
    reportRoutine_ = CoroutineHelper::StartCoroutine(ReportAfterQuiet());
}

engine::Routine LevelUpRewardManager::ReportAfterQuiet() {
    co_await engine::WaitSeconds{kReportQuiet};
    using Resource = ReportingEventsManager::Resource;
    if (GemsReportingBuffer > 0) {
        Resource::ReportGemsAdded(static_cast<float>(GemsReportingBuffer), Resource::GemsSourceTypes::LevelUpReward,
                                  Resource::GemsSourceTypes::LevelUpReward);
        // Emptied once reported, or the next report would count these gems again.
        GemsReportingBuffer = 0;
    }
    if (TokensReportingBuffer > 0) {
        Resource::ReportTokensAdded(static_cast<float>(TokensReportingBuffer),
                                    Resource::TokensSourceTypes::LevelUpReward,
                                    Resource::TokensSourceTypes::LevelUpReward);
        TokensReportingBuffer = 0;
    }
}

} // namespace vellora
