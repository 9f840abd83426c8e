#pragma once
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace vellora {

// The drifting ad offers' table: their kinds, cycle timing, rewards from the
// player's economy, texts and looks, and the test that picks the station
// kind a boost offer should target.
class AdOfferCatalog {
public:
    AdOfferCatalog() = delete;

    // Stored as int.
    enum class Type {
        FreeCoins = 0,
        AdCoins = 1,
        AdTokens = 2,
        AdGems = 3,
        AdBottleneckDeliveries = 4,
        AdBottleneckCarriers = 5,
        AdBottleneckFactories = 6,
        AdBottleneckExport = 7,
        NightSkip = 8,
    };

    // Seconds drawn uniformly, both ends included.
    struct Range {
        float min;
        float max;
    };

    static constexpr Range CoinOfferTimerRange{65.0f, 80.0f};
    static constexpr Range CoinOfferStayRange{27.0f, 32.0f};
    static constexpr Range BottleneckOfferTimerRange{60.0f, 75.0f};
    static constexpr Range BottleneckOfferStayRange{25.0f, 30.0f};
    static constexpr Range NightSkipkOfferTimerRange{11.0f, 16.0f};
    static constexpr Range NightSkipOfferStayRange{35.0f, 40.0f};
    static constexpr float AdComingTimeS = 5.0f;
    static constexpr float AdLeavingTimeS = 5.0f;
    static constexpr int FreeTokensOffersPerDay = 3;
    static constexpr int FreeGemsOffersPerDay = 1;
    static constexpr float FreeCoinShare = 0.25f;
    static constexpr float GemsOfferShare = 0.15f;
    static constexpr float TokenOfferShare = 0.22f;
    static constexpr int FreeCoinIdleTimeEqS = 250;
    static constexpr int AdCoinIdleTimeEqS = 1250;
    // What the texts and the offer window tell; the boost itself is the boost catalog's.
    static constexpr int BottleneckBoostLengthS = 120;
    static constexpr float BottleneckBoostFactor = 10.0f;
    static constexpr float bottleNeckToSecondMinFactor = 0.7f;
    static constexpr float bottleNeckBufferRelativFactor = 100.0f;
    static constexpr double exportBufferMultiple = 12.0;

    // Rounded up to tens, growing with the stars of all worlds.
    static int GetTokenAmountForAdOffer();
    static int GetGemAmountForAdOffer();
    // idleTimeEqS seconds of the current idle income (less before the
    // world's second star), twice at night; without income a fallback from
    // the first dock's and the export's throughput.
    static double GetCoinsAmountForAdOffer(int idleTimeEqS);
    // The station kind that limits the current world most (types 4 to 7),
    // or none when the remote switch turns the fallback off.
    static std::optional<Type> GetCurrentBottleneck();

    // Empty for a value outside 0..8.
    static std::string GetNameByType(Type type);
    static std::string GetDescriptionByType(Type type);
    // Name of the offer's icon sprite; none for a value outside 0..8.
    static std::optional<std::string> GetAdIconByType(Type type);
    // The banner's background; white for a value outside 0..8.
    static engine::Color GetBackgroundColorByType(Type type);
};

} // namespace vellora
