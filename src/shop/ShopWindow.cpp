#include "shop/ShopWindow.h"

#include "core/GameData.h"

namespace vellora {

void ShopWindow::InitCardOffers() {
    cardOffers.clear();
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price == 0) cardOffers.push_back(offer);
    for (const auto& offer : GameData::ShopCardOffers())
        if (offer.Price > 0) cardOffers.push_back(offer);
}

} // namespace vellora
