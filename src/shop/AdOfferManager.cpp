#include "shop/AdOfferManager.h"

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"

namespace vellora {

void AdOfferManager::HandlePremiumCurrencyOfferCycle() {
    if (!ServerTimeManager::IsOnline()) return;
    StorePersistModel::AdOfferModel& offer = GameData::AdOffer();
    const engine::DateTime today = ServerTimeManager::ServerTime().Date();
    if (today <= offer.UtcLastCycleReset.Date()) return;
    offer.UtcLastCycleReset = today.WithKind(engine::DateTimeKind::Utc);
    offer.TokenAdsAvailable = 3;
    offer.GemAdsAvailable = 1;
    offer.AdBoxBonusAvailable = 1;
    offer.DailyDoubleAdsWatched = 0;
    offer.OrderBoxRewardsAvailable = 3;
    offer.OrderGemsRewardsAvailable = 1;
    offer.OrderTokensRewardsAvailable = 7;
}

void AdOfferManager::Reset() {
    for (int t = 0; t < TypeCount; ++t) {
        states_[static_cast<size_t>(t)] = State::None;
        Announce(static_cast<AdOfferCatalog::Type>(t));
    }
}

void AdOfferManager::HandleAppPause() { Announce(AdOfferCatalog::Type::NightSkip); }

// Stand-in until the boosts exist: the offered station kind gets no boost yet.
void AdOfferManager::HandleBottleneckRewardedCallback() {}

AdOfferManager::State AdOfferManager::GetState(AdOfferCatalog::Type type) const {
    const int t = static_cast<int>(type);
    return t >= 0 && t < TypeCount ? states_[static_cast<size_t>(t)] : State::None;
}

void AdOfferManager::Announce(AdOfferCatalog::Type type) { OnAdStateChangedEvent.Raise({type, GetState(type)}); }

} // namespace vellora
