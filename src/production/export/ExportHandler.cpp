/*
 * Moves goods from the export station onto a ship and pays the player for them. Update runs the
 * clocks through Wait, Start, Load, Send and Arrive. The load is taken when Start ends, the coins
 * are paid when Send ends, and the cycle clock is cleared when Arrive ends. Goods and their coin
 * value travel as two separate amounts, first in the station and then on the ship, and only the
 * value is paid out. Init has to run first, and purchases change the same record that the cycle
 * reads.
 */
#include "production/export/ExportHandler.h"

#include <algorithm>

#include "champions/rewards/LevelUpRewardManager.h"
#include "core/media/AudioManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/export/ExportCatalog.h"
#include "production/export/ExportModel.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "services/AppsFlyerHelper.h"
#include "stations/export/ExportUI.h"

namespace vellora {
namespace {

// Until the first coins beyond the start money, world 1's ship hurries.
bool EarlyGame() { return GameData::Data().TotalCoins <= WorldCatalog::GetWorldConfig(1).CoinsStartingAmount; }

} // namespace

ExportModel& ExportHandler::Data() const { return GameData::Export(); }

// Until Init has stored the view, each call looks the component up again, because this const
// method does not keep the result.
ExportUI* ExportHandler::exportUI() const { return view_ ? view_.get() : GetComponent<ExportUI>(); }

void ExportHandler::Init(int worldID) {
    worldID_ = worldID;
    currentState_ = State::Wait;
    initialized_ = true;
    view_ = GetComponent<ExportUI>();
    if (ExportUI* view = view_.get()) {
        // Bound before the view's Init, so a report made inside it already reaches the handler.
        view->reportUIStateDone = engine::Bind(this, &ExportHandler::ReportUIStateDone);
        view->Init();
    }
}

void ExportHandler::Start() { InitGame::OnGlobalWorldResetEvent.Add(this, &ExportHandler::Disable); }

void ExportHandler::OnDestroy() { InitGame::OnGlobalWorldResetEvent.Remove(this, &ExportHandler::Disable); }

void ExportHandler::Update() {
    const ExportModel& data = Data();
    // Wait is left automatically only with goods and a manager. The later states need neither, so
    // a trip also finishes after the station has been emptied.
    const bool active = initialized_ && (currentState_ != State::Wait || (data.StationCoins > 0.0 && data.Managed()));
    if (active) {
        const float dt = engine::Time::deltaTime();
        runTimer_ += dt;
        runTimerAcc_ += dt;
        if (runTimer_ > nextTimerThreshold_ && uiReady_) {
            // Settles the state being left, so it has to run before NextState replaces it. The
            // flag is cleared before NextState too, because a view may report ready from inside
            // SetState and that report must survive.
            ApplyEndOfState();
            uiReady_ = false;
            runTimer_ = 0.0f;
            NextState();
        }
    }
    if (ExportUI* view = exportUI())
        if (LevelButtonUI* badge = view->levelButton)
            badge->SetRadialFiller1(currentState_ == State::Wait ? 0.0f : Progress());
}

void ExportHandler::ApplyEndOfState() {
    switch (currentState_) {
    case State::Start: TakeLoad(); break;
    case State::Send: PayLoad(); break;
    case State::Arrive: runTimerAcc_ = 0.0f; break;
    default: break;
    }
}

// Takes up to one shipload and the matching share of the coin value. With capacity 40 and a pile
// of 100 goods worth 250, it loads 40 goods worth 100 and leaves 60 worth 150, so the value per
// unit stays 2.5.
void ExportHandler::TakeLoad() {
    ExportModel& data = Data();
    const double capacity = data.OutputBoosted();
    const double take = std::min(capacity, data.StationCoins);
    double value = 0.0;
    // The guard avoids dividing by an empty pile. The cap covers a ship larger than the pile:
    // capacity 200 would give 500 in the example above, and is held to the 250 there. Both piles
    // must be read before they are reduced below.
    if (take > 0.0) value = std::min(capacity * data.StationMultCoins / data.StationCoins, data.StationMultCoins);
    data.ShipCoins += take;
    data.ShipMultCoins += value;
    data.StationCoins -= take;
    data.StationMultCoins -= value;
}

void ExportHandler::PayLoad() {
    ExportModel& data = Data();
    // Tested before the payment, so the early game is judged by the total without this load.
    if (GameData::MaxQuestID() <= 1001 && EarlyGame() && AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportTutorialStep(5);
    CurrencyManager::AddCoins(data.ShipMultCoins);
    data.ShipCoins = 0.0;
    data.ShipMultCoins = 0.0;
}

void ExportHandler::NextState() {
    switch (currentState_) {
    case State::Wait:
        // Without goods the state remains Wait, so a tap on an empty station starts no trip.
        if (Data().StationCoins > 0.0) currentState_ = State::Start;
        break;
    case State::Start: currentState_ = State::Load; break;
    case State::Load: currentState_ = State::Send; break;
    case State::Send: currentState_ = State::Arrive; break;
    default: currentState_ = State::Wait; break;
    }
    // Fixed on entry. The payout of Send has been booked by then, so if it ends the early game,
    // Arrive already takes its full time.
    nextTimerThreshold_ = TimePerState(currentState_);
    if (ExportUI* view = exportUI()) view->SetState(currentState_, nextTimerThreshold_);
}

// Wait and Start have no time of their own and end on the first frame that adds time, provided the
// view is ready.
float ExportHandler::TimePerState(State state) {
    float seconds = 0.0f;
    switch (state) {
    case State::Load: seconds = ExportCatalog::LoadTime; break;
    case State::Send: seconds = ExportCatalog::SendTime; break;
    case State::Arrive: seconds = ExportCatalog::ArriveTime; break;
    default: break;
    }
    seconds = DaylightManager::DoubledAtNight(seconds);
    // Applied on top of the night doubling: loading takes 1.4 s instead of 2 s by day, and 2.8 s
    // instead of 4 s at night.
    if (GameData::CurrentWorldID() == 1 && EarlyGame()) seconds *= 0.7f;
    return seconds;
}

void ExportHandler::TriggerManually() {
    AudioManager::Play(AudioManager::Type::Click);
    // The ready flag the view set for Wait stays, so Start ends on its own time.
    if (currentState_ == State::Wait) NextState();
    ProgressLockCatalog::InvokeProgressEvent();
}

void ExportHandler::LevelUp(int levelsToBuy) {
    if (levelsToBuy < 0) return;
    // Taken before the level rises, because NextXCost counts from the level in the record.
    const double price = NextXCost(levelsToBuy);
    if (!CurrencyManager::CanBuyWithCoins(price)) return;
    ExportModel& data = Data();
    const int oldLevel = data.Level;
    LevelUpRewardManager::ReportLevelUp(StationType::Export, oldLevel, oldLevel + levelsToBuy, 0, 0);
    data.Level += levelsToBuy;
    CurrencyManager::ReduceCoins(price);
    // Raised last, so listeners find the new level in the record and the price already taken.
    if (OnLevelUp.HasListeners()) OnLevelUp.Raise();
}

void ExportHandler::UnlockManager() {
    ExportModel& data = Data();
    // Buying it twice would only pay twice.
    if (data.AutoPurchased) return;
    const double price = ManagerCost();
    if (!CurrencyManager::CanBuyWithCoins(price)) return;
    data.AutoPurchased = true;
    CurrencyManager::ReduceCoins(price);
}

// A flat price per world, 3000 in world 3, that ignores the station's level.
double ExportHandler::ManagerCost() const { return worldID_ * 1000.0; }

double ExportHandler::NextXCost(int levelsToBuy) const {
    return LevelPurchase::NextXCost(Data().Level, levelsToBuy,
                                    [this](int level) { return GameBalancing::GetExportCost(worldID_, level); });
}

LevelPurchase::Affordable ExportHandler::MaxAffordableLevel() const {
    const ExportModel& data = Data();
    const int target = GameBalancing::GetExportLevelBoost(data.WorldID, data.Level).NextStepLevel;
    return LevelPurchase::MaxAffordable(data.Level, target,
                                        [this](int level) { return GameBalancing::GetExportCost(worldID_, level); });
}

// Asks for the whole way to the next boost step at once, while MaxAffordableLevel also accepts a
// part of it.
bool ExportHandler::CanBuyLevelUpMax() const {
    const ExportModel& data = Data();
    const int target = GameBalancing::GetExportLevelBoost(data.WorldID, data.Level).NextStepLevel;
    return CurrencyManager::CanBuyWithCoins(NextXCost(target - data.Level));
}

bool ExportHandler::CanBuyLevelUpSingle() const { return CurrencyManager::CanBuyWithCoins(NextXCost(1)); }

double ExportHandler::OutputRaw() const { return Data().OutputRaw(); }

double ExportHandler::OutputBoosted() const { return Data().OutputBoosted(); }

double ExportHandler::OutputBoostedPerSecond() const { return OutputBoosted() / TotalTime(); }

// Carries today's boosts over to the target level: with 20 raw and 50 boosted now, a target of 30
// raw shows 75.
double ExportHandler::NextXBoostedOutput(int levelsToBuy) const {
    const ExportModel& data = Data();
    return GameBalancing::GetExportOutput(worldID_, data.Level + levelsToBuy) * data.OutputBoosted() / data.OutputRaw();
}

float ExportHandler::TotalTime() const { return Data().TotalTime(); }

// Clamped because waiting for the view can take the cycle clock beyond the total.
float ExportHandler::Progress() const { return std::clamp(runTimerAcc_ / TotalTime(), 0.0f, 1.0f); }

// Estimates the value of one unit of goods from the unlocked factories. Dividing the sums weights
// each factory by its output: 100 goods worth 200 and 300 goods worth 300 give 500 / 400 = 1.25,
// not the 1.5 that averaging the two ratios would give. The result is at least 1, which is also
// the answer when nothing is produced.
double ExportHandler::AmountToCoinMultiplierSim() const {
    double value = 0.0;
    double goods = 0.0;
    for (const auto& [dockOrd, factory] : GameData::Factories()) {
        if (!factory.Unlocked()) continue;
        value += factory.MultOutputBoosted();
        goods += factory.OutputBoosted();
    }
    return value > 0.0 && goods > 0.0 ? std::max(1.0, value / goods) : 1.0;
}

double ExportHandler::AmountToCoinMultiplierReal() const {
    const ExportModel& data = Data();
    return data.StationMultCoins / data.StationCoins;
}

} // namespace vellora
