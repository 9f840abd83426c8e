#include "shop/AdOfferManager.h"

#include <string_view>
#include <utility>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "production/boosts/BoostCatalog.h"
#include "production/boosts/BoostManager.h"
#include "shop/AdOfferWindow.h"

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

void AdOfferManager::HandleBottleneckRewardedCallback() {
    using Type = AdOfferCatalog::Type;
    static constexpr std::pair<Type, std::string_view> bottlenecks[] = {
        {Type::AdBottleneckDeliveries, BoostCatalog::ID::BottleneckDeliveries},
        {Type::AdBottleneckCarriers, BoostCatalog::ID::BottleneckCarriers},
        {Type::AdBottleneckFactories, BoostCatalog::ID::BottleneckFactories},
        {Type::AdBottleneckExport, BoostCatalog::ID::BottleneckExport},
    };
    // The cycle keeps at most one bottleneck offer active: the first not None.
    for (const auto& [type, boostID] : bottlenecks) {
        if (GetState(type) == State::None) continue;
        BoostManager::UseBottleneckBoost(boostID);
        SetState(type, State::Leaving);
        if (AdOfferWindow::instance && AdOfferWindow::instance->IsOpen()) AdOfferWindow::instance->Close();
        return;
    }
}

AdOfferManager::State AdOfferManager::GetState(AdOfferCatalog::Type type) const {
    const int t = static_cast<int>(type);
    return t >= 0 && t < TypeCount ? states_[static_cast<size_t>(t)] : State::None;
}

void AdOfferManager::SetState(AdOfferCatalog::Type type, State state) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= TypeCount) return;
    states_[static_cast<size_t>(t)] = state;
    Announce(type);
}

void AdOfferManager::Announce(AdOfferCatalog::Type type) { OnAdStateChangedEvent.Raise({type, GetState(type)}); }

} // namespace vellora
