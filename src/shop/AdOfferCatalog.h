#pragma once
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace vellora {

// The rewarded-ad offers' looks.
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

    // Name of the offer's icon sprite; none for a value outside 0..8.
    static std::optional<std::string> GetAdIconByType(Type type);
    // The banner's background; white for a value outside 0..8.
    static engine::Color GetBackgroundColorByType(Type type);
};

} // namespace vellora
