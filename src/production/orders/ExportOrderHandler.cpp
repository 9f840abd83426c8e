/*
 * Drives the export order as a polled state machine. Update adds up time, and once the state's
 * duration has passed and the view has reported ready, StateDone picks the next state and tells
 * the view, whose report permits the following step. Player commands mostly edit the shared order
 * in GameData instead of the state; the next poll notices the change, as when StartOrder sets
 * InProgress and WaitForUser then moves to WaitForCarrier. CancleOrder is the common way back to
 * the wait. Nothing advances until ProcessIdleTime has set initialized_.
 */
#include "production/orders/ExportOrderHandler.h"

#include <algorithm>
#include <climits>
#include <string>

#include "champions/boxes/BoxCatalog.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "core/media/AudioManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"
#include "stations/orders/ExportOrderUI.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {
namespace {

using State = ExportOrderHandler::State;

// A reward amount as the inventory counts it: truncated, and a broken or
// huge stored amount kept within range.
int TruncatedAmount(double amount) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also gives
    // 0.
    if (!(amount > 0.0)) return 0;
    // Converting a double beyond the range of int is undefined behaviour, so the limit is tested
    // before the cast; 2.9 becomes 2.
    return amount < static_cast<double>(INT_MAX) ? static_cast<int>(amount) : INT_MAX;
}

// States the timer does not drive. Loop stands still in them, and CheckLockedState leaves them by
// choosing a state from the saved order.
bool Untimed(State state) { return state == State::None || state == State::Hidden || state == State::Locked; }

} // namespace

ExportOrderHandler* ExportOrderHandler::Instance() {
    return WorldObjects::instance ? WorldObjects::instance->GetExportOrderHandler() : nullptr;
}

// The three drone states last 5, 2 and 4 seconds; the others, Claim included, are polled every
// half second.
float ExportOrderHandler::TimePerState(State state) {
    switch (state) {
    case State::PlatformFlyingTo: return FlyingToTime;
    case State::PlatformLoading: return LoadingTime;
    case State::PlatformFlyingAway: return FlyingAwayTime;
    default: return PollTime;
    }
}

void ExportOrderHandler::Start() {
    IdleCashManager::OnIdleCashAddedEvent.Add(this, &ExportOrderHandler::ProcessIdleTime);
    IdleCashManager::OnIdleCashAddedEvent.Add(this, &ExportOrderHandler::CheckLockedState);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &ExportOrderHandler::CheckLockedState);
    // The idle process of this world starts before the platform is built; the
    // player may have collected its income already.
    if (IdleCashManager::IdleCashReported) ProcessIdleTime();
    else CheckLockedState();
}

// The events are static and outlive this component, so each Add in Start needs its Remove here.
void ExportOrderHandler::OnDestroy() {
    IdleCashManager::OnIdleCashAddedEvent.Remove(this, &ExportOrderHandler::ProcessIdleTime);
    IdleCashManager::OnIdleCashAddedEvent.Remove(this, &ExportOrderHandler::CheckLockedState);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &ExportOrderHandler::CheckLockedState);
}

void ExportOrderHandler::Update() { Loop(); }

void ExportOrderHandler::Loop() {
    if (!initialized_ || Untimed(currentState_)) return;
    runTimer_ += engine::Time::deltaTime();
    // Both conditions must hold: a slow animation delays the step, and a quick one does not
    // shorten it.
    if (runTimer_ > nextTimerThreshold_ && uiReady_) {
        runTimer_ = 0.0f;
        // Cleared before StateDone, because the view may report back while it is being told the
        // new state; clearing it afterwards would lose that report.
        uiReady_ = false;
        StateDone();
    }
}

// Moves on by at most one state per call. When the condition for leaving is not met, the state
// stays and the view is told it again, which starts the next polling round.
void ExportOrderHandler::StateDone() {
    ExportOrderModel& order = GameData::ExportOrder();
    switch (currentState_) {
    case State::WaitForTimer:
        if (order.NextOrdersAvailable()) {
            RefreshIncomingOrders();
            currentState_ = State::WaitForUser;
        }
        break;
    case State::WaitForUser:
        // CheckLockedState can enter WaitForUser directly when the offers are already due, so the
        // batch may still have to be drawn here.
        RefreshIncomingOrders();
        if (order.InProgress) currentState_ = State::WaitForCarrier;
        break;
    case State::WaitForCarrier:
        // Also true for an order without docks, which is why the empty target is tested separately
        // below.
        if (!order.AllOrdersDone()) break;
        if (order.OrderTarget.empty()) {
            // No dock was ordered, so no drone has anything to carry off.
            order.ReadyToClaim = true;
            currentState_ = State::Claim;
        } else {
            currentState_ = State::PlatformFlyingTo;
        }
        break;
    case State::PlatformFlyingTo: currentState_ = State::PlatformLoading; break;
    case State::PlatformLoading: currentState_ = State::PlatformFlyingAway; break;
    case State::PlatformFlyingAway:
        order.ReadyToClaim = true;
        currentState_ = State::Claim;
        break;
    default: break;
    }
    // Read after the switch, so the duration belongs to the state just entered.
    nextTimerThreshold_ = TimePerState(currentState_);
    TellView(nextTimerThreshold_);
    // The next step always leaves PlatformFlyingTo, so this is reached with that state only on
    // entering it and the sound plays once per trip.
    if (currentState_ == State::PlatformFlyingTo) AudioManager::Play(AudioManager::Type::Drone);
}

void ExportOrderHandler::RefreshIncomingOrders() {
    ExportOrderModel& order = GameData::ExportOrder();
    // Only an empty batch is drawn. Rejected offers stay in the map, so polling does not replace
    // them one by one.
    if (order.IncomingOrders.empty()) order.IncomingOrders = ExportOrderCatalog::GetIncomingOrders();
}

void ExportOrderHandler::SetNewOrdersAtDate() {
    GameData::ExportOrder().NextOrdersAt =
        ServerTimeManager::ServerTime().AddSeconds(ExportOrderCatalog::orderWaitTimeS);
}

void ExportOrderHandler::CheckLockedState() {
    if (!initialized_) return;
    const ExportOrderModel& order = GameData::ExportOrder();
    float step = PollTime;
    // Hiding leaves the order untouched, so it can resume later; locking, below, drops it.
    if (!order.AvailableInWorld() || !ProgressLockCatalog::CanUseExportOrders()) {
        currentState_ = State::Hidden;
    } else if (!order.Unlocked()) {
        // Must come before the assignment of Locked, because the cancel itself ends in
        // WaitForTimer.
        CancleOrder();
        currentState_ = State::Locked;
    } else if (Untimed(currentState_)) {
        // States are not saved, so the place in the cycle is rebuilt from the order: a running one
        // resumes at the carriers, otherwise the date decides between offers and waiting.
        if (order.InProgress) currentState_ = State::WaitForCarrier;
        else if (order.NextOrdersAvailable()) currentState_ = State::WaitForUser;
        else currentState_ = State::WaitForTimer;
    } else if (order.InProgress && order.ReadyToClaim && order.AllOrdersDone()) {
        // An order already carried off, for example before a restart, goes straight to the claim
        // without a second drone trip.
        currentState_ = State::Claim;
    } else {
        step = TimePerState(currentState_);
    }
    // runTimer_ is not reset, so a coin change 3 seconds into the 5 second flight leaves 2 seconds
    // to go.
    nextTimerThreshold_ = step;
    TellView(step);
}

void ExportOrderHandler::ProcessIdleTime() {
    ExportOrderModel& order = GameData::ExportOrder();
    if (order.AvailableInWorld()) {
        // Time away does not count towards the wait: with 100 seconds left and an hour of credited
        // absence, the date moves on by 3600 seconds and 100 are still left.
        order.NextOrdersAt = order.NextOrdersAt.AddSeconds(IdleCashManager::IdleTimeClamped().TotalSeconds());
        const engine::DateTime latest = ServerTimeManager::ServerTime().AddSeconds(ExportOrderCatalog::orderWaitTimeS);
        // Caps the result, so that the wait is never longer than a fresh one of 150 seconds.
        if (order.NextOrdersAt >= latest) SetNewOrdersAtDate();
    }
    uiReady_ = true;
    initialized_ = true;
    CheckLockedState();
}

void ExportOrderHandler::AddAmount(double amount, int dockOrd) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto delivered = order.AmountAtStation.find(dockOrd);
    const auto target = order.OrderTarget.find(dockOrd);
    if (delivered == order.AmountAtStation.end() || target == order.OrderTarget.end()) return;
    // With a target of 100 and 80 delivered, a load of 50 adds 20. The outer max keeps a negative
    // amount from taking goods back.
    delivered->second += std::max(0.0, std::min(amount, target->second - delivered->second));
    if (amount > 0.0) OnOrderChangeEvent.Raise();
}

void ExportOrderHandler::StartOrder(int slot) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto it = order.IncomingOrders.find(slot);
    if (it == order.IncomingOrders.end()) return;
    slotInProgress_ = slot;
    // A copy, because clearing IncomingOrders below destroys the entry the iterator points to.
    const ExportOrderModel::IncomingOrderModel offer = it->second;
    order.OrderTarget = offer.OrderTarget;
    order.AmountAtStation.clear();
    // AddAmount ignores docks without an entry, so each ordered dock needs its zero here.
    for (const auto& [dockOrd, target] : offer.OrderTarget) order.AmountAtStation[dockOrd] = 0.0;
    order.NextReward = offer.Reward;
    order.CanDouble = offer.CanDouble;
    order.RequiresAd = offer.RequiresAd;
    order.Look = offer.Look;
    // The state is left alone; the next WaitForUser poll sees this flag. Doubled is not touched
    // either, since the ad callback sets it beforehand.
    order.InProgress = true;
    order.IncomingOrders.clear();
    OnOrderChangeEvent.Raise();
}

void ExportOrderHandler::RejectOrder(int slot) {
    ExportOrderModel& order = GameData::ExportOrder();
    const auto it = order.IncomingOrders.find(slot);
    if (it == order.IncomingOrders.end()) return;
    it->second.Rejected = true;
    const bool allRejected = std::all_of(order.IncomingOrders.begin(), order.IncomingOrders.end(),
                                         [](const auto& entry) { return entry.second.Rejected; });
    // With three offers, the first two rejections only mark their slots and the third restarts the
    // wait.
    if (allRejected) CancleOrder();
}

void ExportOrderHandler::CancleOrder() {
    ExportOrderModel& order = GameData::ExportOrder();
    order.InProgress = false;
    order.Doubled = false;
    order.ReadyToClaim = false;
    order.AmountAtStation.clear();
    order.OrderTarget.clear();
    order.IncomingOrders.clear();
    // Goods still on a carrier belong to the dropped order; left in place, OrderDoneable would
    // count them towards the next one.
    for (auto& [dockOrd, carrier] : GameData::Carriers()) carrier.ExportOrderCarrierAmount = 0.0;
    // Set before StateDone, which would otherwise find an old date due and draw offers at once.
    SetNewOrdersAtDate();
    currentState_ = State::WaitForTimer;
    StateDone();
    if (currentState_ > State::Locked) currentState_ = State::WaitForTimer;
    OnOrderChangeEvent.Raise();
}

void ExportOrderHandler::CompleteOrder() {
    ExportOrderModel& order = GameData::ExportOrder();
    // Only an order carried off is claimed, and only once: the cancel below ends it.
    if (!order.InProgress || !order.ReadyToClaim) return;
    // Taken before the cancel clears the order.
    const std::string key = order.NextReward.first.value_or("");
    double amount = order.NextReward.second;
    // Doubling applies to coins alone: 500 becomes 1000, while other rewards keep their amount.
    if (key == ExportOrderCatalog::RewardCoins && order.Doubled) amount *= 2.0;

    if (BoxCatalog::Boxes::IsBox(key)) {
        ItemManager::GrantReward({key, TruncatedAmount(amount)});
    } else {
        // Granted as the reward window closes, or at once without one.
        GrantAnimationWindow::Config config = ItemCatalog::GrantAnimationConfigForItem(key);
        if (key == ExportOrderCatalog::RewardCoins) {
            config.optionalDoubleAmount = amount;
            // The amount is captured by value because the window can run this after CompleteOrder
            // has returned.
            config.executeOnCloseAction = [amount] {
                CurrencyManager::AddCoins(amount);
                if (BackgroundAnimationUI::instance) BackgroundAnimationUI::instance->PlayCoinAnimationTitleBar(25);
            };
        } else {
            const int count = TruncatedAmount(amount);
            config.optionalAmount = count;
            config.executeOnCloseAction = [key, count] { ItemManager::GrantReward({key, count}); };
        }
        if (GrantAnimationWindow::instance) GrantAnimationWindow::instance->Open(config);
        else config.executeOnCloseAction();
    }

    // Runs without waiting for the reward window to close, so a second claim meanwhile finds no
    // order.
    CancleOrder();
    QuestManager::ReportOrderCompleted();
    ReportingEventsManager::ReportOrderCompleted(key);
}

void ExportOrderHandler::ShowDoubleExportOrderAd(int slot) {
    // The rewarded callbacks take no slot, so it is remembered here for them. Both kinds of ad
    // share the one field.
    slotInProgress_ = slot;
    if (AppLovinManager::instance) AppLovinManager::instance->ShowDoubleExportOrderAd();
}

void ExportOrderHandler::ShowAcceptExportOrderAd(int slot) {
    slotInProgress_ = slot;
    if (AppLovinManager::instance) AppLovinManager::instance->ShowAcceptExportOrderAd();
}

void ExportOrderHandler::ShowNewExportOrderAd() {
    if (AppLovinManager::instance) AppLovinManager::instance->ShowNewExportOrderAd();
}

void ExportOrderHandler::DoubleExportOrderRewardedCallback() {
    // An offer that is gone (the batch was replaced meanwhile) starts nothing,
    // so it must not mark the running order doubled either.
    if (!GameData::ExportOrder().IncomingOrders.contains(slotInProgress_)) return;
    // Set before StartOrder, so listeners to its change event already see the order as doubled.
    GameData::ExportOrder().Doubled = true;
    StartOrder(slotInProgress_);
}

void ExportOrderHandler::AcceptExportOrderRewardedCallback() { StartOrder(slotInProgress_); }

void ExportOrderHandler::NewExportOrdersRewardedCallback() {
    // Has to come first: the cancel clears the offers and sets a new 150 second wait, which the
    // next line then replaces with the current time.
    CancleOrder();
    GameData::ExportOrder().NextOrdersAt = ServerTimeManager::ServerTime();
    RefreshIncomingOrders();
}

void ExportOrderHandler::NewExportOrderGemPurchase() {
    // Read before the cancel, which restarts the wait and with it changes the price.
    const int price = GameData::ExportOrder().FinishGemCost();
    if (!CurrencyManager::CanBuyWithGems(price)) return;
    CancleOrder();
    GameData::ExportOrder().NextOrdersAt = ServerTimeManager::ServerTime();
    RefreshIncomingOrders();
    CurrencyManager::ReduceGems(price);
    using Sinks = ReportingEventsManager::Resource::GemsSinkTypes;
    ReportingEventsManager::Resource::ReportPurchaseWithGems(static_cast<float>(price), Sinks::SkipTime,
                                                             std::string(Sinks::SkipTime) + "Order");
}

// Each phase adds the lengths of those before it: one second into loading gives (1 + 5) / 11,
// about 0.55.
float ExportOrderHandler::GetTransportProgress() const {
    switch (currentState_) {
    case State::PlatformFlyingTo: return runTimer_ / TotalTransportTime;
    case State::PlatformLoading: return (runTimer_ + FlyingToTime) / TotalTransportTime;
    case State::PlatformFlyingAway: return (runTimer_ + FlyingToTime + LoadingTime) / TotalTransportTime;
    case State::Claim: return 1.0f;
    default: return 0.0f;
    }
}

void ExportOrderHandler::RestartState() {
    currentState_ = State::WaitForTimer;
    StateDone();
    if (currentState_ > State::Locked) currentState_ = State::WaitForTimer;
}

void ExportOrderHandler::TellView(float timeToComplete) {
    if (ExportOrderUI* view = View()) view->SetState(currentState_, timeToComplete);
}

// Looks in the cache, then on the own object, then in the world's registry. A miss is not
// remembered, so the next call searches again.
ExportOrderUI* ExportOrderHandler::View() {
    if (ExportOrderUI* view = view_.get()) return view;
    ExportOrderUI* view = GetComponent<ExportOrderUI>();
    if (!view && WorldObjects::instance) view = WorldObjects::instance->GetExportOrderUI();
    if (!view) return nullptr;
    // Installed before the view is told its first state.
    view->reportUIStateDone = engine::Bind(this, &ExportOrderHandler::ReportUIStateDone);
    view_ = view;
    return view;
}

} // namespace vellora
