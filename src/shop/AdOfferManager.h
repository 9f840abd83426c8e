#pragma once
#include "engine/Event.h"
#include "engine/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "shop/AdOfferCatalog.h"

namespace vellora {

// The offers that drift onto the side panel: a currency offer (the free coin
// gift, or coins, tokens or gems for an ad), a bottleneck boost offer and the
// night skip, each running its own cycle of states on the frame clock. Every
// state change the side panel must see is announced. May be absent; callers
// test `instance`.
class AdOfferManager : public engine::Component, public engine::SingleInstance<AdOfferManager> {
public:
    enum class State { None = 0, Wait = 10, Coming = 20, Staying = 30, Leaving = 40 };

    // What OnAdStateChangedEvent announces: an offer of a type changed state.
    struct AdStateChange {
        AdOfferCatalog::Type type;
        State state;
    };
    static inline engine::Event<AdStateChange> OnAdStateChangedEvent;

    struct Offer {
        State state = State::None;
        double amount = 0.0;
    };
    using Cycle = engine::OrderedMap<AdOfferCatalog::Type, Offer>;

    // At most one entry of a cycle is not None: the cycle's active offer.
    Cycle statePerTypeCycleCurrency;
    Cycle statePerTypeCycleBottleneck;
    State nightSkipAdState = State::None;

    // Per cycle: its length, how long an offer stays, the length of the
    // current state and the time spent in it.
    float TargetCurrencyTimer = 0.0f, StayCurrencyTimer = 0.0f, StateCurrencyTimer = 0.0f, CurrentCurrencyTimer = 0.0f;
    float TargetBottleneckTimer = 0.0f, StayBottleneckTimer = 0.0f, StateBottleneckTimer = 0.0f,
          CurrentBottleneckTimer = 0.0f;
    float TargetNightTimer = 0.0f, StayNightTimer = 0.0f, StateNightTimer = 0.0f, CurrentNightTimer = 0.0f;
    bool nightSkipShownThisPeriod = false;

    AdOfferManager();

    // The first check of a new server day, while the server clock is fresh,
    // refills the daily ad counters of the current play mode.
    static void HandlePremiumCurrencyOfferCycle();

    // Wait moves on to Coming only with an ad ready (or a free night skip).
    static State GetNextState(State state, AdOfferCatalog::Type adType);

    // Every cycle stopped and every offer None, each announced.
    void Reset();
    // Re-announces the night-skip offer's state.
    void HandleAppPause();

    // The offer window's watch buttons.
    void ShowCurrencyAd();
    void ShowBottleneckAd();
    void ShowNightSkipAd();

    // Grant the staying offer (the night skip whatever its state), then send
    // it away and close the offer window.
    void HandleCurrencyRewardedCallback();
    void HandleBottleneckRewardedCallback();
    void HandleNightSkipRewardedCallback();

    // The player closed the offer window without taking the offer.
    void MissOutOnCurrencyOffer();
    void MissOutOnBottleneckOffer();
    void MissOutOnNightSkipOffer();

    // Times the active offers' states, recomputes coin amounts, and draws
    // the next offer of a cycle that has none.
    void StateTimeHandler(bool atStart);
    void NightSkipStateTimeHandler();
    // One frame of the three cycles.
    void Loop();

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Loop(); }

private:
    void CurrencyStateTimes();
    void BottleneckStateTimes();
    void OnIdleCashAdded() { StateTimeHandler(true); }
    void OnQuestRemoved() { StateTimeHandler(false); }
    // Leaving, the handler, the announcement; the window closes after a reward.
    void SendAway(Cycle& cycle, AdOfferCatalog::Type type, bool closeWindow);
    static void Announce(AdOfferCatalog::Type type, State state);
};

} // namespace vellora
