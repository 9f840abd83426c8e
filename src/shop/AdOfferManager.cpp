/*
 * Drives three offer cycles, for currency, bottleneck boosts and the night skip, through waiting,
 * coming, staying and leaving. Loop counts the time, GetNextState names the next state, the
 * state-time handlers set how long it lasts, and Announce tells listeners. The first two cycles
 * are tables in which one entry at most is active between steps, while the night skip has a single
 * state of its own. Rewarded callbacks pay out and send the offer away early, and the MissOut
 * methods send it away without paying.
 */
#include "shop/AdOfferManager.h"

#include <string_view>
#include <utility>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/Random.h"
#include "engine/time/Time.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"
#include "shop/AdOfferWindow.h"
#include "shop/AppLovinManager.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;
using State = AdOfferManager::State;
using Cycle = AdOfferManager::Cycle;
using Catalog = AdOfferCatalog;

// Coming and leaving count towards the target time, staying does not. A target of 70 s gives 70 -
// 10 = 60 s of waiting, and with a stay of 30 s the full round takes 100 s.
constexpr float kLeadS = Catalog::AdComingTimeS + Catalog::AdLeavingTimeS;

// The cycle's active offer: its first entry that is not None.
std::pair<Type, AdOfferManager::Offer>* Active(Cycle& cycle) {
    // The pointer leads into the table itself, so callers change the cycle through it.
    for (auto& entry : cycle)
        if (entry.second.state != State::None) return &entry;
    return nullptr;
}

bool Staying(Cycle& cycle) {
    for (auto& entry : cycle)
        if (entry.second.state == State::Staying) return true;
    return false;
}

bool OfferWindowOpen() { return AdOfferWindow::instance && AdOfferWindow::instance->IsOpen(); }

void CloseOfferWindow() {
    if (OfferWindowOpen()) AdOfferWindow::instance->Close();
}

float Draw(Catalog::Range range) { return engine::Random::Shared().Range(range.min, range.max); }

std::string_view BoostOf(Type type) {
    switch (type) {
    case Type::AdBottleneckDeliveries: return BoostCatalog::ID::BottleneckDeliveries;
    case Type::AdBottleneckCarriers: return BoostCatalog::ID::BottleneckCarriers;
    case Type::AdBottleneckFactories: return BoostCatalog::ID::BottleneckFactories;
    case Type::AdBottleneckExport: return BoostCatalog::ID::BottleneckExport;
    // Other types have no boost. The rewarded callback passes only types from the bottleneck
    // table, so it does not get this empty id.
    default: return {};
    }
}

} // namespace

AdOfferManager::AdOfferManager() {
    // Each type gets its entry up front because the rest of the code uses at(), which needs the
    // key to exist.
    for (Type type : {Type::AdCoins, Type::FreeCoins, Type::AdTokens, Type::AdGems})
        statePerTypeCycleCurrency.insert_or_assign(type, Offer{});
    for (Type type : {Type::AdBottleneckDeliveries, Type::AdBottleneckCarriers, Type::AdBottleneckFactories,
                      Type::AdBottleneckExport})
        statePerTypeCycleBottleneck.insert_or_assign(type, Offer{});
}

void AdOfferManager::OnEnable() {
    IdleCashManager::OnIdleCashAddedEvent.Add(this, &AdOfferManager::OnIdleCashAdded);
    QuestManager::OnQuestRemovedEvent.Add(this, &AdOfferManager::OnQuestRemoved);
    DaylightManager::OnDaylightChangedEvent.Add(this, &AdOfferManager::NightSkipStateTimeHandler);
}

void AdOfferManager::OnDisable() {
    // These removals mirror OnEnable one for one; a handler left registered would still be called
    // on a disabled manager.
    IdleCashManager::OnIdleCashAddedEvent.Remove(this, &AdOfferManager::OnIdleCashAdded);
    QuestManager::OnQuestRemovedEvent.Remove(this, &AdOfferManager::OnQuestRemoved);
    DaylightManager::OnDaylightChangedEvent.Remove(this, &AdOfferManager::NightSkipStateTimeHandler);
}

void AdOfferManager::HandlePremiumCurrencyOfferCycle() {
    // The day is taken from server time, so nothing is refilled while that is not available.
    if (!ServerTimeManager::IsOnline()) return;
    StorePersistModel::AdOfferModel& offer = GameData::AdOffer();
    const engine::DateTime today = ServerTimeManager::ServerTime().Date();
    // Only a later calendar day refills. A second call on the same day, or a date before the last
    // reset, changes nothing.
    if (today <= offer.UtcLastCycleReset.Date()) return;
    offer.UtcLastCycleReset = today.WithKind(engine::DateTimeKind::Utc);
    // The counters are set, not added to, so unused offers do not carry over to the next day.
    offer.TokenAdsAvailable = Catalog::FreeTokensOffersPerDay;
    offer.GemAdsAvailable = Catalog::FreeGemsOffersPerDay;
    offer.AdBoxBonusAvailable = 1;
    offer.DailyDoubleAdsWatched = 0;
    offer.OrderBoxRewardsAvailable = 3;
    offer.OrderGemsRewardsAvailable = 1;
    offer.OrderTokensRewardsAvailable = 7;
}

AdOfferManager::State AdOfferManager::GetNextState(State state, Type adType) {
    switch (state) {
    case State::None: return State::Wait;
    case State::Wait: {
        const bool freeNightSkip = adType == Type::NightSkip && !ProgressLockCatalog::CanShowNightSkipAd();
        // Without a ready ad the offer stays in Wait. The callers then set the wait length again
        // and restart the clock, so the next try comes a full wait later. The night skip needs no
        // ad while its ad version is still locked.
        return AppLovinManager::IsRewardedAdReady() || freeNightSkip ? State::Coming : State::Wait;
    }
    case State::Coming: return State::Staying;
    case State::Staying: return State::Leaving;
    case State::Leaving: return State::None;
    }
    return State::None;
}

void AdOfferManager::Loop() {
    // All three clocks stand still during an ad and in the battle view, so no offer runs out
    // behind them.
    if (AppLovinManager::AdPlaying) return;
    if (ViewManager::instance && ViewManager::instance->currentViewMode == ViewManager::ViewMode::battle) return;
    const float dt = engine::Time::deltaTime();

    const auto run = [this, dt](Cycle& cycle, float target, const float& length, float& current) {
        // A target of zero, as after Reset, means the cycle has not been started. The drawn
        // targets are all well above 1.
        if (!(target > 1.0f)) return;
        // The clock pauses while an offer stays and the offer window is open, so the offer does
        // not leave while the player is reading it.
        if (!(Staying(cycle) && OfferWindowOpen())) current += dt;
        if (!(current > length)) return;
        if (auto* active = Active(cycle)) {
            // The type is copied because StateTimeHandler can make another entry the active one.
            const Type type = active->first;
            active->second.state = GetNextState(active->second.state, type);
            StateTimeHandler(false);
            // The state is read again after the handler ran. If a bottleneck offer changed its
            // kind there, the old type is reported as None; if a finished offer's type was drawn
            // again at once, it is reported as Wait.
            Announce(type, cycle.at(type).state);
        }
        // The clock also restarts when no entry is active, as happens when no bottleneck was
        // found.
        current = 0.0f;
    };
    run(statePerTypeCycleCurrency, TargetCurrencyTimer, StateCurrencyTimer, CurrentCurrencyTimer);
    run(statePerTypeCycleBottleneck, TargetBottleneckTimer, StateBottleneckTimer, CurrentBottleneckTimer);

    // The same stepping rules as in run, written out because this cycle has a single state instead
    // of a table.
    if (TargetNightTimer > 1.0f && !(nightSkipAdState == State::Staying && OfferWindowOpen())) {
        CurrentNightTimer += dt;
        if (CurrentNightTimer > StateNightTimer) {
            if (nightSkipAdState != State::None) {
                const State next = GetNextState(nightSkipAdState, Type::NightSkip);
                nightSkipAdState = next;
                NightSkipStateTimeHandler();
                Announce(Type::NightSkip, next);
            }
            CurrentNightTimer = 0.0f;
        }
    }
}

void AdOfferManager::StateTimeHandler(bool atStart) {
    // Runs first so that an active offer gets the length of its present state. A new one is drawn
    // below only when the table has none.
    CurrencyStateTimes();
    if (!Active(statePerTypeCycleCurrency) && ProgressLockCatalog::CanShowPopInGold()) {
        engine::Random& random = engine::Random::Shared();
        const StorePersistModel::AdOfferModel& daily = GameData::AdOffer();
        const bool extras = ProgressLockCatalog::CanShowPopInTokens();
        // If every gate is open and Value is uniform from 0 to 1, free coins come up in 25% of
        // draws, gems in 0.75 * 0.15 = 11%, tokens in 0.75 * 0.85 * 0.22 = 14%, and coins for an
        // ad in the remaining half. A gem or token offer that is used up or locked passes its
        // share on to the branches after it.
        Type type = Type::AdCoins;
        double amount = 0.0;
        // Each test draws its own number, in this order.
        if (random.Value() < Catalog::FreeCoinShare || ProgressLockCatalog::PopInGoldOnlyFree()) {
            type = Type::FreeCoins;
            amount = Catalog::GetCoinsAmountForAdOffer(Catalog::FreeCoinIdleTimeEqS);
        } else if (random.Value() < Catalog::GemsOfferShare && daily.GemAdsAvailable >= 1 && extras) {
            type = Type::AdGems;
            amount = Catalog::GetGemAmountForAdOffer();
        } else if (random.Value() < Catalog::TokenOfferShare && daily.TokenAdsAvailable >= 1 && extras) {
            type = Type::AdTokens;
            amount = Catalog::GetTokenAmountForAdOffer();
        } else {
            amount = Catalog::GetCoinsAmountForAdOffer(Catalog::AdCoinIdleTimeEqS);
        }
        // The reward is fixed when the wait begins; only coin amounts are raised later, by
        // CurrencyStateTimes.
        statePerTypeCycleCurrency.at(type) = {State::Wait, amount};
        TargetCurrencyTimer = Draw(Catalog::CoinOfferTimerRange);
        StayCurrencyTimer = Draw(Catalog::CoinOfferStayRange);
        StateCurrencyTimer = TargetCurrencyTimer - kLeadS;
        // The first offer of a session can come sooner: a wait of 60 s becomes 39 s.
        if (atStart) StateCurrencyTimer *= 0.65f;
    }

    // Checked before anything new is chosen, since BottleneckStateTimes uses the active entry
    // without a null test.
    if (Active(statePerTypeCycleBottleneck)) {
        BottleneckStateTimes();
    } else if (!BoostManager::AnyBottleneckBoostInUse() && ProgressLockCatalog::CanShowPopInBottleneck()) {
        if (const std::optional<Type> type = Catalog::GetCurrentBottleneck())
            statePerTypeCycleBottleneck.at(*type) = {State::Wait, 10.0};
        // The times are drawn even if no kind was found, in which case the cycle runs without an
        // active entry.
        TargetBottleneckTimer = Draw(Catalog::BottleneckOfferTimerRange);
        StayBottleneckTimer = Draw(Catalog::BottleneckOfferStayRange);
        StateBottleneckTimer = TargetBottleneckTimer - kLeadS;
    }
}

void AdOfferManager::CurrencyStateTimes() {
    auto* active = Active(statePerTypeCycleCurrency);
    if (!active) return;
    auto& [type, offer] = *active;
    switch (offer.state) {
    case State::Wait: StateCurrencyTimer = TargetCurrencyTimer - kLeadS; break;
    case State::Coming: StateCurrencyTimer = Catalog::AdComingTimeS; break;
    case State::Staying: StateCurrencyTimer = StayCurrencyTimer; break;
    case State::Leaving: StateCurrencyTimer = Catalog::AdLeavingTimeS; break;
    case State::None: break;
    }
    // A coin amount follows a rising income and never falls.
    if (type == Type::FreeCoins || type == Type::AdCoins) {
        // The seconds must match those used when the offer was created. Mixing 250 and 1250 would
        // compare amounts of different scale.
        const int seconds = type == Type::FreeCoins ? Catalog::FreeCoinIdleTimeEqS : Catalog::AdCoinIdleTimeEqS;
        const double amount = Catalog::GetCoinsAmountForAdOffer(seconds);
        if (amount > offer.amount) offer.amount = amount;
    }
}

void AdOfferManager::BottleneckStateTimes() {
    // The caller has to make sure that an entry is active; StateTimeHandler does so.
    auto* active = Active(statePerTypeCycleBottleneck);
    const Type type = active->first;
    switch (active->second.state) {
    case State::Wait: StateBottleneckTimer = TargetBottleneckTimer - kLeadS; break;
    case State::Staying: StateBottleneckTimer = StayBottleneckTimer; break;
    case State::Leaving: StateBottleneckTimer = Catalog::AdLeavingTimeS; break;
    case State::Coming: {
        StateBottleneckTimer = Catalog::AdComingTimeS;
        // The station kind may have changed while the offer waited; the
        // switch shows when the new kind stays.
        const std::optional<Type> now = Catalog::GetCurrentBottleneck();
        // The new kind takes over in the Coming state and the old one is cleared in the same step,
        // so one entry is active afterwards. With no result, or the same kind again, the offer
        // stays as it is.
        if (now && *now != type) {
            statePerTypeCycleBottleneck.at(*now) = {State::Coming, 10.0};
            statePerTypeCycleBottleneck.at(type) = {State::None, 0.0};
        }
        break;
    }
    case State::None: break;
    }
}

void AdOfferManager::NightSkipStateTimeHandler() {
    switch (nightSkipAdState) {
    case State::None: {
        const bool night = DaylightManager::CurrentDaylight == DaylightManager::DaylightMode::Night;
        // An offer starts at most once per night, and only in the first 70% of it.
        if (!nightSkipShownThisPeriod && ProgressLockCatalog::CanShowNightSkipFree() && night &&
            DaylightManager::NightProgress() < 0.7f) {
            nightSkipAdState = State::Wait;
            // A player without stars gets a fixed target, which leaves 10.5 - 10 = 0.5 s of
            // waiting.
            TargetNightTimer = GameData::TotalStars() <= 0 ? 10.5f : Draw(Catalog::NightSkipkOfferTimerRange);
            StayNightTimer = Draw(Catalog::NightSkipOfferStayRange);
            StateNightTimer = TargetNightTimer - kLeadS;
            // While the skip is still free it stays longer: a drawn 36 s becomes 90 s.
            if (!ProgressLockCatalog::CanShowNightSkipAd()) StayNightTimer *= 2.5f;
            nightSkipShownThisPeriod = true;
        } else if (!night) {
            MissOutOnNightSkipOffer();
            // Daylight allows an offer for the next night, but only once the last one has run out
            // to None, because this branch is not reached from other states.
            nightSkipShownThisPeriod = false;
        }
        break;
    }
    case State::Wait: StateNightTimer = TargetNightTimer - kLeadS; break;
    case State::Coming: StateNightTimer = Catalog::AdComingTimeS; break;
    case State::Staying: StateNightTimer = StayNightTimer; break;
    case State::Leaving: StateNightTimer = Catalog::AdLeavingTimeS; break;
    }
}

void AdOfferManager::Reset() {
    // Zero targets stop Loop from stepping the cycles until a handler draws new ones. The stay
    // times can be left, as they are drawn again with each new offer.
    TargetCurrencyTimer = StateCurrencyTimer = CurrentCurrencyTimer = 0.0f;
    TargetBottleneckTimer = StateBottleneckTimer = CurrentBottleneckTimer = 0.0f;
    TargetNightTimer = StateNightTimer = CurrentNightTimer = 0.0f;
    for (Cycle* cycle : {&statePerTypeCycleCurrency, &statePerTypeCycleBottleneck})
        for (auto& [type, offer] : *cycle) {
            offer = {};
            // None is announced for each type, including those that were not active, so listeners
            // can clear whatever they show.
            Announce(type, State::None);
        }
    nightSkipAdState = State::None;
    nightSkipShownThisPeriod = false;
    Announce(Type::NightSkip, State::None);
}

// Repeats the present state to the listeners without changing it.
void AdOfferManager::HandleAppPause() { Announce(Type::NightSkip, nightSkipAdState); }

void AdOfferManager::ShowCurrencyAd() {
    // This only starts the ad that fits the active offer; nothing is paid here.
    const auto* active = Active(statePerTypeCycleCurrency);
    AppLovinManager* ads = AppLovinManager::instance.get();
    if (!active || !ads) return;
    switch (active->first) {
    case Type::AdCoins: ads->ShowCoinOfferAd(); break;
    case Type::AdTokens: ads->ShowTokenOfferAd(); break;
    case Type::AdGems: ads->ShowGemOfferAd(); break;
    default: break; // the free gift needs no ad
    }
}

void AdOfferManager::ShowBottleneckAd() {
    if (AppLovinManager::instance) AppLovinManager::instance->ShowOfferBottleneckAd();
}

void AdOfferManager::ShowNightSkipAd() {
    if (AppLovinManager::instance) AppLovinManager::instance->ShowOfferNightSkipAd();
}

void AdOfferManager::HandleCurrencyRewardedCallback() {
    auto* active = Active(statePerTypeCycleCurrency);
    // Only a staying offer pays: one already leaving has paid or been missed.
    if (!active || active->second.state != State::Staying) return;
    // Type and amount are copied before SendAway, whose handler may still raise the stored amount.
    const Type type = active->first;
    const double amount = active->second.amount;
    BackgroundAnimationUI* flights = BackgroundAnimationUI::instance.get();
    using Resource = ReportingEventsManager::Resource;
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins:
        CurrencyManager::AddIdleCoins(amount, false);
        if (flights) flights->PlayCoinAnimationTitleBar(25);
        break;
    case Type::AdTokens:
        // The cast drops any fraction, but token amounts are whole tens and the gem amount is 15,
        // so nothing is lost.
        CurrencyManager::AddTokens(static_cast<int>(amount));
        // The daily allowance shrinks on payout, not on display, so a missed offer does not use it
        // up.
        GameData::AdOffer().TokenAdsAvailable -= 1;
        if (flights) flights->PlayStarTokenAnimationTitleBar(10);
        Resource::ReportTokensAdded(static_cast<float>(amount), Resource::TokensSourceTypes::AdOffer,
                                    Resource::TokensSourceTypes::AdOffer);
        break;
    case Type::AdGems:
        CurrencyManager::AddGems(static_cast<int>(amount));
        GameData::AdOffer().GemAdsAvailable -= 1;
        if (flights) flights->PlayGemAnimationTitleBar(10);
        Resource::ReportGemsAdded(static_cast<float>(amount), Resource::GemsSourceTypes::AdOffer,
                                  Resource::GemsSourceTypes::AdOffer);
        break;
    default: break;
    }
    // Moving to Leaving also blocks a second payout, since a repeated callback fails the Staying
    // test above.
    SendAway(statePerTypeCycleCurrency, type, true);
}

void AdOfferManager::HandleBottleneckRewardedCallback() {
    auto* active = Active(statePerTypeCycleBottleneck);
    if (!active || active->second.state != State::Staying) return;
    const Type type = active->first;
    // The type alone decides which boost starts; the amount stored with the offer is not used
    // here.
    BoostManager::UseBottleneckBoost(BoostOf(type));
    SendAway(statePerTypeCycleBottleneck, type, true);
}

void AdOfferManager::HandleNightSkipRewardedCallback() {
    DaylightManager::InstantDawn();
    // The state must be set before the handler runs, because the handler chooses the time by it.
    nightSkipAdState = State::Leaving;
    NightSkipStateTimeHandler();
    Announce(Type::NightSkip, State::Leaving);
    CloseOfferWindow();
}

void AdOfferManager::MissOutOnCurrencyOffer() {
    // An offer still waiting or coming cannot be missed and goes on unchanged. The window is not
    // closed from here.
    if (auto* active = Active(statePerTypeCycleCurrency); active && active->second.state == State::Staying)
        SendAway(statePerTypeCycleCurrency, active->first, false);
}

void AdOfferManager::MissOutOnBottleneckOffer() {
    if (auto* active = Active(statePerTypeCycleBottleneck); active && active->second.state == State::Staying)
        SendAway(statePerTypeCycleBottleneck, active->first, false);
}

void AdOfferManager::MissOutOnNightSkipOffer() {
    // In contrast to the two methods above, this sends the offer away from any active state,
    // including Wait and Coming.
    if (nightSkipAdState == State::None) return;
    nightSkipAdState = State::Leaving;
    NightSkipStateTimeHandler();
    Announce(Type::NightSkip, State::Leaving);
}

void AdOfferManager::SendAway(Cycle& cycle, Type type, bool closeWindow) {
    // The entry stays active as Leaving, so the handler sets its leaving time and does not draw a
    // new offer into this cycle. Listeners are told after that, and the window closes last.
    cycle.at(type).state = State::Leaving;
    StateTimeHandler(false);
    Announce(type, cycle.at(type).state);
    if (closeWindow) CloseOfferWindow();
}

// All three cycles report through this one event, and the type tells listeners which offer moved.
void AdOfferManager::Announce(Type type, State state) { OnAdStateChangedEvent.Raise({type, state}); }

} // namespace vellora
