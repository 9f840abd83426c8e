/*
 * Runs one delivery slot frame by frame and sells its upgrades. Loop advances two clocks, one for
 * the current state and one for the whole cycle. When a state may end, it settles that state's
 * result and then calls NextState, which times the following state and hands it to the view. Goods
 * land in the slot's record, and purchases change that same record and take their price through
 * CurrencyManager. Loop does nothing until Init has run, and the output queries answer 0 while the
 * record is missing.
 */
#include "production/delivery/DeliveryHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "champions/rewards/LevelUpRewardManager.h"
#include "core/media/AudioManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "core/LogHelper.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/delivery/DeliveryModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "services/AppsFlyerHelper.h"
#include "services/ReportingEventsManager.h"
#include "stations/delivery/DeliveryUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/parts/LevelButtonUI.h"

namespace vellora {
namespace {
void ReportTutorialStep(int step) {
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportTutorialStep(step);
}
} // namespace

// The ready flag starts set, so a handler without a view is not held up. On a new handler the
// threshold is still 0, so a managed slot leaves its first Wait on the first frame that adds time.
void DeliveryHandler::Init(int worldID, int dockOrd, int ord) {
    worldID_ = worldID;
    dockOrd_ = dockOrd;
    ord_ = ord;
    currentState_ = State::Wait;
    uiReady_ = true;
    initialized_ = true;
    view_ = GetComponent<DeliveryUI>();
    if (!view_) return;
    // Before the view's first state: it may report inside Init.
    view_->reportUIStateDone = engine::Bind(this, &DeliveryHandler::ReportUIStateDone);
    view_->Init(dockOrd, ord, DeliveryCatalog::GetDeliveryTypePerWorld(worldID, dockOrd));
}

// Must stay paired with the removal in OnDestroy, or the reset event would keep calling a handler
// that is gone.
void DeliveryHandler::Start() { InitGame::OnGlobalWorldResetEvent.Add(this, &DeliveryHandler::Disable); }

void DeliveryHandler::OnDestroy() { InitGame::OnGlobalWorldResetEvent.Remove(this, &DeliveryHandler::Disable); }

void DeliveryHandler::Disable() { SetEnabled(false); }

void DeliveryHandler::ReportUIStateDone() { uiReady_ = true; }

// Looks up the dock and then the slot with find, so asking for a slot the save lacks gives null
// and does not add an entry.
DeliveryModel* DeliveryHandler::Data() const {
    return record_.Get([this]() -> DeliveryModel* {
        auto& docks = GameData::Docks();
        const auto dock = docks.find(dockOrd_);
        if (dock == docks.end()) return nullptr;
        const auto slot = dock->second.Deliveries.find(ord_);
        return slot == dock->second.Deliveries.end() ? nullptr : &slot->second;
    });
}

float DeliveryHandler::TotalTime() const {
    const DeliveryModel* data = Data();
    return data ? data->TotalTime() : 0.0f;
}

float DeliveryHandler::UnloadTime() const { return DaylightManager::DoubledAtNight(DeliveryCatalog::UnloadTime); }

float DeliveryHandler::Progress() const { return Progress(Data()); }

float DeliveryHandler::Progress(const DeliveryModel* data) const {
    // No time into the cycle is no progress, whatever the cycle's length.
    if (!(runTimerAcc_ > 0.0f)) return 0.0f;
    const float total = data ? data->TotalTime() : 0.0f;
    // The clamp matters because a state also waits for its view and ends only on a frame boundary,
    // so the cycle clock can run past the total.
    return total > 0.0f ? std::clamp(runTimerAcc_ / total, 0.0f, 1.0f) : 0.0f;
}

double DeliveryHandler::OutputRaw() const {
    const DeliveryModel* data = Data();
    return data ? GameBalancing::GetDeliveryOutput(data->WorldID, data->DockOrd, data->Ord,
                                                   static_cast<float>(data->Level))
                : 0.0;
}

double DeliveryHandler::OutputBoosted() const {
    const DeliveryModel* data = Data();
    return data ? data->OutputBoosted() : 0.0;
}

double DeliveryHandler::OutputBoostedPerSecond() const {
    const float total = TotalTime();
    // The test also covers a missing record, whose total is 0, and so avoids a division by zero.
    return total > 0.0f ? OutputBoosted() / total : 0.0;
}

float DeliveryHandler::TimePerState(State state) const {
    switch (state) {
    case State::Send:
    // What is left after unloading is split evenly, so Send, Arrive and Unload add up to the
    // total. A 10 s cycle by day gives (10 - 1.5) / 2 = 4.25 s for each leg.
    case State::Arrive: return (TotalTime() - UnloadTime()) * 0.5f;
    case State::Unload: return UnloadTime();
    case State::Wait: break;
    }
    return 0.0f;
}

// Moves one step round the cycle and fixes the new state's duration on entry, so a change between
// day and night affects only the states entered after it. Wait gets 0 and ends as soon as Loop
// lets its clock run.
void DeliveryHandler::NextState() {
    switch (currentState_) {
    case State::Wait: currentState_ = State::Send; break;
    case State::Send: currentState_ = State::Arrive; break;
    case State::Arrive: currentState_ = State::Unload; break;
    case State::Unload: currentState_ = State::Wait; break;
    }
    nextTimerThreshold_ = TimePerState(currentState_);
    if (view_) view_->SetState(currentState_, nextTimerThreshold_);
    else uiReady_ = true; // no animation to wait for
}

std::string DeliveryHandler::LogName() const {
    return "DeliveryHandler " + std::to_string(dockOrd_) + " " + std::to_string(ord_);
}

void DeliveryHandler::Loop() {
    if (!initialized_) return;
    DeliveryModel* data = Data();
    if (!data && !recordMissingLogged_) {
        LogHelper::LogWarning(LogName() + ": slot not in the save, standing still.");
        recordMissingLogged_ = true;
    }
    // An unmanaged slot stops both clocks in Wait. Once a trip has begun it runs to its end
    // without asking Managed again, so losing the champion halfway does not strand the ship.
    if (data && data->Unlocked && (currentState_ != State::Wait || data->Managed())) {
        const float dt = engine::Time::deltaTime();
        runTimer_ += dt;
        runTimerAcc_ += dt;
        if (runTimer_ > nextTimerThreshold_ && uiReady_) {
            if (currentState_ == State::Arrive) {
                // The ship is back at its section: the goods are the carrier's from now on.
                data->StationCoins += OutputBoosted();
                StatisticsModel& statistics = GameData::Data().Statistics;
                statistics.DeliveriesCount += 1;
                if (dockOrd_ == 1 && ord_ == 1) ProgressLockCatalog::InvokeProgressEvent();
                // The count covers the deliveries of all slots, so this step goes out for the
                // first delivery overall and not for the first of each slot.
                if (statistics.DeliveriesCount == 1) ReportTutorialStep(2);
            } else if (currentState_ == State::Unload) {
                QuestManager::ReportDeliveryReceived(dockOrd_, OutputBoosted());
                // Only the end of Unload clears the cycle clock. The state clock below is cleared
                // at every change, which drops the few milliseconds by which a state overran.
                runTimerAcc_ = 0.0f;
            }
            uiReady_ = false;
            runTimer_ = 0.0f;
            NextState();
        }
    }
    // Stands outside the running branch so the ring is also drawn while the slot waits, is locked
    // or has no record.
    if (DockSectionUI* section = Dock(); section && section->levelButton)
        section->levelButton->SetRadialFiller1(Progress(data));
}

DockSectionUI* DeliveryHandler::Dock() {
    // Found once: the section lives as long as the world, and so does the handler.
    if (section_) return section_.get();
    // Probed quietly: this runs every frame, so a missing dock is logged once.
    if (!WorldObjects::instance) return nullptr;
    const engine::Ref<DockUI>* dock = WorldObjects::instance->dockUIs().Find(dockOrd_);
    if (!dock || !*dock) {
        if (!dockMissingLogged_) LogHelper::LogWarning(LogName() + ": no dock view, progress not shown.");
        dockMissingLogged_ = true;
        return nullptr;
    }
    // If the dock has no such section the result stays null, and the next frame looks again.
    section_ = (*dock)->GetDockSection(ord_);
    return section_.get();
}

void DeliveryHandler::TriggerManually() {
    AudioManager::Play(AudioManager::Type::Click);
    // Only a waiting slot reacts, so repeated taps cannot skip a state or restart a trip. The
    // state clock needs no reset here, since it was cleared on entering Wait and stands still
    // there for an unmanaged slot.
    if (currentState_ == State::Wait) NextState();
    if (dockOrd_ == 1 && ord_ == 1) ProgressLockCatalog::InvokeProgressEvent();
}

double DeliveryHandler::UnlockCost(int worldID, int dockOrd, int ord) {
    // These fixed prices return before the curve and before the discount at the end, so they are
    // charged exactly as written.
    if (worldID == 1 && dockOrd == 1 && ord == 2) return 30000.0;
    if (worldID == 1 && dockOrd == 1 && ord == 3) return 7000000.0;
    if (worldID == 2 && dockOrd == 1 && ord == 2) return 5000000.0;
    if (worldID == 3 && dockOrd == 1 && ord == 2) return 100000000.0;
    double price;
    if (dockOrd == 1) {
        // The base is ord * (1 + worldID). Slot 4 in world 1 gives 8^11.5, about 24.3 billion.
        price = std::pow(static_cast<double>(ord + worldID * ord), 11.5);
    } else {
        // This is the logarithm to base 1.013 of (100 * dockOrd)^30, a factor that grows slowly
        // with the dock. For dock 2 it is about 12306, so its slot 1 in world 1 costs 3^11 *
        // 12306, about 2.18 billion.
        const double logBase = std::log(std::pow(dockOrd * 100.0, 30.0)) / std::log(1.013);
        price = std::pow(static_cast<double>(ord + worldID * ord * dockOrd), 11.0) * logBase;
    }
    // The early slots of dock 1 pay an eighth of the curve: slot 3 in world 2 comes to 9^11.5 / 8,
    // about 11.8 billion.
    return dockOrd == 1 && ord < 4 ? price * 0.125 : price;
}

double DeliveryHandler::ManagerCost(int worldID, int dockOrd, int ord) {
    if (dockOrd == 1 && ord == 1) return worldID * 1000.0;
    // The factor is 2 for slot 1 and 26/15 for slot 3. It reaches 0 at slot 16 and is negative
    // beyond.
    const double price = (ord * (-2.0 / 15.0) + 32.0 / 15.0) * UnlockCost(worldID, dockOrd, ord);
    // Compared as a double: a slot far down the row would price at 0 or below.
    const double e = std::floor(std::log10(price));
    // Written as a negation so that the minus infinity of a zero price and the NaN of a negative
    // one both end here. Prices below 100 are also returned unrounded.
    if (!(e >= 2.0)) return price;
    const double p = std::pow(10.0, e - 1.0);
    // For slot 3 of dock 1 in world 1 the price is 7000000 * 26/15, about 12.13 million. Then e is
    // 7 and p is one million, and rounding 12.13 up gives 13 million.
    return p * std::ceil(price / p);
}

double DeliveryHandler::NextXCost(int levelsToBuy) const {
    const DeliveryModel* data = Data();
    if (!data) return 0.0;
    return LevelPurchase::NextXCost(data->Level, levelsToBuy, [this](int level) {
        return GameBalancing::GetDeliveryCost(worldID_, dockOrd_, ord_, level);
    });
}

// Scales the raw output of the target level by today's ratio of boosted to raw. With 10 raw and 15
// boosted now, a target level of 12 raw shows 18.
double DeliveryHandler::NextXBoostedOutput(int levelsToBuy) const {
    const DeliveryModel* data = Data();
    if (!data) return 0.0;
    return GameBalancing::GetDeliveryOutput(worldID_, dockOrd_, ord_, static_cast<float>(data->Level + levelsToBuy)) *
           (OutputBoosted() / OutputRaw());
}

// The search stops at the next boost step, so it may name fewer levels than the coins could pay
// for.
LevelPurchase::Affordable DeliveryHandler::MaxAffordableLevel() const {
    const DeliveryModel* data = Data();
    if (!data) return {};
    const int next =
        GameBalancing::GetDeliveryLevelBoost(data->WorldID, data->DockOrd, data->Ord, data->Level).NextStepLevel;
    return LevelPurchase::MaxAffordable(data->Level, next, [this](int level) {
        return GameBalancing::GetDeliveryCost(worldID_, dockOrd_, ord_, level);
    });
}

bool DeliveryHandler::CanBuyLevelUpSingle() const { return Data() && NextXCost(1) <= GameData::Coins(); }

// All or nothing: true only if the coins cover every level up to the next boost step, unlike
// MaxAffordableLevel, which settles for a part of the way.
bool DeliveryHandler::CanBuyLevelUpMax() const {
    const DeliveryModel* data = Data();
    if (!data) return false;
    const int next =
        GameBalancing::GetDeliveryLevelBoost(data->WorldID, data->DockOrd, data->Ord, data->Level).NextStepLevel;
    return NextXCost(next - data->Level) <= GameData::Coins();
}

void DeliveryHandler::UnlockShip() {
    DeliveryModel* data = Data();
    if (!data || data->Unlocked) return;
    const double cost = UnlockCost();
    if (cost > GameData::Coins()) return;
    data->Unlocked = true;
    CurrencyManager::ReduceCoins(cost);
    if (worldID_ == 1 && dockOrd_ == 1 && ord_ == 2) ReportTutorialStep(11);
    ReportingEventsManager::ReportBuildingUnlocked(StationType::Delivery, dockOrd_, ord_);
}

void DeliveryHandler::UnlockManager() {
    DeliveryModel* data = Data();
    if (!data || data->AutoPurchased) return;
    const double cost = ManagerCost();
    if (cost > GameData::Coins()) return;
    data->AutoPurchased = true;
    CurrencyManager::ReduceCoins(cost);
    if (worldID_ == 1 && dockOrd_ == 1 && ord_ == 1) ReportTutorialStep(8);
}

void DeliveryHandler::LevelUp(int levelsToBuy) {
    DeliveryModel* data = Data();
    if (!data || levelsToBuy < 0) return;
    // Priced before the level changes, because NextXCost counts from the level in the record and
    // would otherwise charge for the levels after these.
    const double cost = NextXCost(levelsToBuy);
    if (cost > GameData::Coins()) return;
    const int oldLevel = data->Level;
    if (worldID_ == 1 && dockOrd_ == 1 && ord_ == 1 && oldLevel == 1) ReportTutorialStep(7);
    LevelUpRewardManager::ReportLevelUp(StationType::Delivery, oldLevel, oldLevel + levelsToBuy, dockOrd_, ord_);
    data->Level += levelsToBuy;
    CurrencyManager::ReduceCoins(cost);
    UpdateBoostLook();
}

// Reaches the ship through WorldObjects and not through view_, and quietly does nothing when the
// world or the ship's view is absent. The level must already be raised, since the look is read
// from the record.
void DeliveryHandler::UpdateBoostLook() {
    const DeliveryModel* data = Data();
    if (!data || !WorldObjects::instance) return;
    DeliveryUI* ui = WorldObjects::instance->GetDeliveryShipUI(dockOrd_, ord_);
    if (!ui) return;
    ui->SetUpgradeLevel(GameBalancing::GetDeliveryLevelBoost(worldID_, dockOrd_, ord_, data->Level).VisualLevel, false);
}

} // namespace vellora
