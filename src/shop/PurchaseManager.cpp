#include "shop/PurchaseManager.h"

#include "core/GameData.h"

namespace vellora {

bool PurchaseManager::FreeCardOfferAvailable() {
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price == 0 && !offer.Purchased) return true;
    return false;
}

// Stand-in until the shop draws card offers: the list stays as it is.
void PurchaseManager::RenewShopCardOffers() {}

} // namespace vellora
