/*
 * Runs the production cycle of one dock's factory and sells its upgrades. Each frame Loop advances
 * two timers; once the threshold is passed it books a finished cycle on the record from Data() and
 * lets NextState choose between Wait and Produce. The purchase methods work on the same record:
 * they take the price while the old level or stage still stands, check the coins, then raise and
 * charge. Timers move only after Init has run and while the record is unlocked.
 */
#include "production/factory/FactoryHandler.h"

#include <algorithm>
#include <cmath>

#include "champions/rewards/LevelUpRewardManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/economy/LevelPurchase.h"
#include "engine/Mathf.h"
#include "engine/time/Time.h"
#include "production/factory/FactoryCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"
#include "stations/factory/FactoryUI.h"

namespace vellora {
void FactoryHandler::Init(int worldID, int dockOrd) {
    WorldID = worldID;
    DockOrd = dockOrd;
    CurrentState = State::Wait;
    uiReady = true;
    initialized = true;
    if (FactoryUI* view = factoryUI()) view->Init();
}

void FactoryHandler::Start() {
    InitGame::OnGlobalWorldResetEvent.Add(this, &FactoryHandler::Disable);
    subscribed_ = true;
}

void FactoryHandler::OnDestroy() {
    // The event outlives the component, so a subscription left behind would call Disable on a
    // destroyed object. The flag covers a component destroyed before Start ran.
    if (subscribed_) InitGame::OnGlobalWorldResetEvent.Remove(this, &FactoryHandler::Disable);
}

FactoryModel* FactoryHandler::Data() const {
    return record_.Get([this]() -> FactoryModel* {
        auto& factories = GameData::Factories();
        // The key is DockOrd alone; WorldID plays no part in the lookup. Using find keeps a
        // missing dock from being added to the map.
        const auto it = factories.find(DockOrd);
        return it != factories.end() ? &it->second : nullptr;
    });
}

FactoryUI* FactoryHandler::factoryUI() const { return GetComponent<FactoryUI>(); }

void FactoryHandler::Loop() {
    FactoryModel* data = Data();
    FactoryUI* view = factoryUI();
    if (data && data->Unlocked() && initialized) {
        const float dt = engine::Time::deltaTime();
        runTimer += dt;
        runTimerAcc += dt;
        // In Wait the threshold is 0, so the first frame with time on the clock and input in stock
        // starts a cycle. An empty stock holds the handler where it is, in either state.
        if (runTimer > nextTimerThreshold && uiReady && data->InputCoins > 0.0) {
            if (CurrentState == State::Produce) {
                // The stock caps the batch, so InputCoins cannot fall below zero: with a boosted
                // output of 100 and 30 in stock, 30 are made.
                const double produced = std::min(data->OutputBoosted(), data->InputCoins);
                const double price = data->ProductPrice();
                data->InputCoins -= produced;
                data->OutputCoins += produced;
                // Value is booked at the price valid when the cycle ends: 30 goods at price 2 add
                // 60. A later stage raises the value of later batches only.
                data->OutputMultCoins += produced * price;
                QuestManager::ReportFactoryProduced(DockOrd, produced);
                // Reset only when a batch is booked, so this timer also counts the waiting between
                // cycles, while runTimer restarts at each transition.
                runTimerAcc = 0.0f;
            }
            // The handler clears its own ready flag only for the transition.
            uiReady = false;
            // Time beyond the threshold is dropped rather than carried over, so one frame finishes
            // at most one cycle however long it was.
            runTimer = 0.0f;
            NextState();
            uiReady = true;
            if (view) view->UpdatePile(0.0f);
        }
    }
    // Placed outside the unlocked check so that the filler is also set for a locked factory or a
    // missing record; outside Produce it is 0.
    if (view && view->levelButton)
        view->levelButton->SetRadialFiller1(CurrentState == State::Produce ? FillerProgress() : 0.0f);
}

void FactoryHandler::NextState() {
    FactoryUI* view = factoryUI();
    const FactoryModel* data = Data();
    if (CurrentState == State::Produce) {
        CurrentState = State::Wait;
        if (view) view->SetProduceState(State::Wait);
        // With no waiting time, Loop calls again on the next frame that has input, so one frame of
        // Wait lies between two cycles.
        nextTimerThreshold = 0.0f;
        return;
    }
    if (data && data->InputCoins > 0.0) {
        CurrentState = State::Produce;
        if (view) view->SetProduceState(State::Produce);
        // Fixed for the cycle: nightfall during it does not stretch it.
        nextTimerThreshold = TotalTime();
    } else {
        nextTimerThreshold = 0.0f;
    }
}

float FactoryHandler::TimePerState(State state) const { return state == State::Produce ? TotalTime() : 0.0f; }

float FactoryHandler::TotalTime() const {
    const FactoryModel* data = Data();
    // Without a record the catalog's plain time stands in, without the night factor the model
    // applies.
    return data ? data->TotalTime() : FactoryCatalog::ProductionTime;
}

// Measured against the current TotalTime, not the threshold fixed for the cycle. If the time
// doubles from 10 to 20 seconds after 6 seconds, this goes from 0.6 to 0.3 while FillerProgress
// stays at 0.6.
float FactoryHandler::Progress() const { return engine::Mathf::Clamp01(runTimerAcc / TotalTime()); }

float FactoryHandler::FillerProgress() const {
    // The zero test avoids a division by zero in Wait, where the threshold is 0.
    return nextTimerThreshold > 0.0f ? engine::Mathf::Clamp01(runTimer / nextTimerThreshold) : 0.0f;
}

double FactoryHandler::OutputRaw() const { return Data() ? Data()->OutputRaw() : 0.0; }
double FactoryHandler::MultOutputRaw() const { return Data() ? Data()->MultOutputRaw() : 0.0; }
double FactoryHandler::OutputBoosted() const { return Data() ? Data()->OutputBoosted() : 0.0; }
double FactoryHandler::MultOutputBoosted() const { return Data() ? Data()->MultOutputBoosted() : 0.0; }
double FactoryHandler::ProductPrice() const { return Data() ? Data()->ProductPrice() : 0.0; }
double FactoryHandler::OutputBoostedPerSecond() const { return OutputBoosted() / TotalTime(); }
double FactoryHandler::MultOutputBoostedPerSecond() const { return MultOutputBoosted() / TotalTime(); }

double FactoryHandler::NextProductPrice() const {
    const FactoryModel* data = Data();
    return FactoryCatalog::GetProductPrice(WorldID, DockOrd, (data ? data->Stage : 0) + 1);
}

int FactoryHandler::MaxStage() const { return FactoryCatalog::MaxStage(WorldID, DockOrd); }

double FactoryHandler::UnlockCost() const {
    const FactoryModel* data = Data();
    const int stage = data ? data->Stage : 0;
    const double w = WorldID;
    const double d = DockOrd;
    // The first stage of dock 1 has a fixed price in worlds 1 and 2; their later stages follow the
    // formula.
    if (stage == 0 && WorldID == 1 && DockOrd == 1) return 5e8;
    if (stage == 0 && WorldID == 2 && DockOrd == 1) return 1e12;
    // The outer power makes small steps steep: the stage part grows with exponent 0.86 * 11 =
    // 9.46, so going from stage 0 to 1 costs about 704 times as much. World 3, dock 1, stage 0
    // gives roughly 4.7e14.
    double cost = std::pow(std::pow(d, 0.1) * 5.0 * std::pow(w, 0.95) * std::pow(stage + 1.0, 0.86), 11.0) * 100.0;
    // Dock 1 must skip this factor, because the logarithm of 1 is 0 and would make the price 0.
    // For dock 2 it is about 43.6.
    if (DockOrd != 1) cost *= std::log(std::pow(d, 1.06)) / std::log(1.017);
    return cost;
}

double FactoryHandler::NextXCost(int levelsToBuy) const {
    const FactoryModel* data = Data();
    if (!data) return 0.0;
    return LevelPurchase::NextXCost(data->Level, levelsToBuy, [this](int level) {
        return GameBalancing::GetFactoryCost(WorldID, DockOrd, level);
    });
}

double FactoryHandler::NextXBoostedOutput(int levelsToBuy) const {
    const FactoryModel* data = Data();
    if (!data) return 0.0;
    // The ratio isolates the present boosts: raw 100 and boosted 150 give 1.5, so a raw output of
    // 120 at the new level is shown as 180.
    return GameBalancing::GetFactoryOutput(WorldID, DockOrd, data->Level + levelsToBuy) *
           (data->OutputBoosted() / data->OutputRaw());
}

LevelPurchase::Affordable FactoryHandler::MaxAffordableLevel() const {
    const FactoryModel* data = Data();
    if (!data) return {};
    const int target = GameBalancing::GetFactoryLevelBoost(WorldID, DockOrd, data->Level).NextStepLevel;
    return LevelPurchase::MaxAffordable(data->Level, target, [this](int level) {
        return GameBalancing::GetFactoryCost(WorldID, DockOrd, level);
    });
}

bool FactoryHandler::CanBuyLevelUpSingle() const { return CurrencyManager::CanBuyWithCoins(NextXCost(1)); }

bool FactoryHandler::CanBuyLevelUpMax() const {
    const FactoryModel* data = Data();
    if (!data) return false;
    const int target = GameBalancing::GetFactoryLevelBoost(WorldID, DockOrd, data->Level).NextStepLevel;
    // All or nothing up to the next step: at level 20 with the step at 25, the coins must cover
    // all five levels.
    return CurrencyManager::CanBuyWithCoins(NextXCost(target - data->Level));
}

bool FactoryHandler::CanStageUp() const {
    const FactoryModel* data = Data();
    return data && data->Stage < MaxStage() && CurrencyManager::CanBuyWithCoins(UnlockCost());
}

void FactoryHandler::RefreshRegisteredView() const {
    if (!WorldObjects::instance) return;
    // Goes through the world's registry by dock, not through factoryUI(), so the refreshed view is
    // the registered one.
    if (FactoryUI* view = WorldObjects::instance->GetFactoryUI(DockOrd)) view->UpdateVisualUpgradeLevel(false, false);
}

void FactoryHandler::UnlockNextStage() {
    FactoryModel* data = Data();
    // The window offers the command only below the top stage; a call at the
    // top would pay for a stage the ladder does not have.
    if (data && data->Stage < MaxStage()) {
        // UnlockCost reads the current Stage, so the price must be taken before the increment;
        // afterwards it would be that of the following stage.
        const double price = UnlockCost();
        if (CurrencyManager::CanBuyWithCoins(price)) {
            data->Stage += 1;
            const int stage = data->Stage;
            CurrencyManager::ReduceCoins(price);
            RefreshRegisteredView();
            // Reaching stage 1 is the unlock and is reported as a new building; higher stages are
            // reported as expansions.
            if (stage == 1) ReportingEventsManager::ReportBuildingUnlocked(StationType::Factory, DockOrd, 0);
            else ReportingEventsManager::ReportFactoryExpand(DockOrd, stage);
        }
    }
    OnStageUp.Raise();
}

void FactoryHandler::LevelUp(int levelsToBuy) {
    FactoryModel* data = Data();
    if (!data || levelsToBuy < 0) return;
    // Priced from the old level, so this has to precede the change of Level below.
    const double price = NextXCost(levelsToBuy);
    if (!CurrencyManager::CanBuyWithCoins(price)) return;
    const int oldLevel = data->Level;
    LevelUpRewardManager::ReportLevelUp(StationType::Factory, oldLevel, oldLevel + levelsToBuy, DockOrd, 0);
    data->Level += levelsToBuy;
    CurrencyManager::ReduceCoins(price);
    RefreshRegisteredView();
}

} // namespace vellora
