#pragma once
#include <string>

namespace vellora {

// One purchasable bundle, a plain record. The catalog's bundles are shared
// and read only; the shop also builds bundles of its own (card offers).
// Named PurchaseCatalog::ItemBundle by the shop.
class ItemBundle {
public:
    // The item key granted.
    std::string ID;
    int Amount = 0;
    // In optCurrency; 0 is free.
    int optPrice = 0;
    // "Gems" or "Tokens"; empty for the store's bundles.
    std::string optCurrency;
    // The champion of a "ChampionOffer".
    int optRefID = 0;
};

} // namespace vellora
