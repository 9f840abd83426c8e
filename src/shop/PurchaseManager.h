#pragma once

namespace vellora {

// The shop's champion-card offers.
class PurchaseManager {
public:
    PurchaseManager() = delete;

    // A current card offer costs nothing and has not been taken.
    static bool FreeCardOfferAvailable();
    // While the server clock is fresh: drops offers older than 12 h and refills
    // up to 6 for the current 12-hour window.
    static void RenewShopCardOffers();
};

} // namespace vellora
