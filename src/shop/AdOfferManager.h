#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/SingleInstance.h"
#include "shop/AdOfferCatalog.h"

namespace vellora {

// The rewarded-ad offers that drift onto the side panel. May be absent;
// callers test `instance`. The offer cycles are stand-ins until the shop
// builds them: every offer stays None.
class AdOfferManager : public engine::Component, public engine::SingleInstance<AdOfferManager> {
public:
    enum class State { None = 0, Wait = 10, Coming = 20, Staying = 30, Leaving = 40 };

    // What OnAdStateChangedEvent announces: an offer of a type changed state.
    struct AdStateChange {
        AdOfferCatalog::Type type;
        State state;
    };
    static inline engine::Event<AdStateChange> OnAdStateChangedEvent;

    // The first check of a new server day, while the server clock is fresh,
    // refills the daily ad counters of the current play mode.
    static void HandlePremiumCurrencyOfferCycle();

    // Every offer timer to zero, every offer to None, each announced.
    void Reset();
    // Re-announces the night-skip offer's state.
    void HandleAppPause();
    // Reward of the active bottleneck offer: the bottleneck boost of its
    // station kind (none while another one runs); the offer then leaves and
    // its window closes. Nothing without an active bottleneck offer.
    void HandleBottleneckRewardedCallback();

    State GetState(AdOfferCatalog::Type type) const;
    // Moves an offer to a state and announces it; the offer cycles run on it.
    void SetState(AdOfferCatalog::Type type, State state);

protected:
    void Awake() override { ClaimInstance(); }

private:
    void Announce(AdOfferCatalog::Type type);

    static constexpr int TypeCount = 9;
    std::array<State, TypeCount> states_{};
};

} // namespace vellora
