#pragma once
#include "engine/time/DateTime.h"
#include "shop/PurchaseCatalog.h"

namespace vellora {

// The purchase rules behind every gem or token purchase and the store's gem
// bundles, and the champion-card offers of the shop.
//
//   PurchaseManager::PurchaseIGItem(PurchaseCatalog::IGCatalog().at("TokensM"));
//   PurchaseManager::RenewShopCardOffers(); // after each server time
class PurchaseManager {
public:
    PurchaseManager() = delete;

    using ItemBundle = PurchaseCatalog::ItemBundle;
    using IAPKey = PurchaseCatalog::IAPKey;

    // Pays the bundle's price and grants it, with the purchase sound and the
    // spend report. A bundle without currency does nothing; a price the
    // player cannot pay (any more) only shows the info-bar message. True
    // when bought.
    static bool PurchaseIGItem(const ItemBundle& item);
    // Grants without paying: gems and tokens to the currencies, instant coins
    // paid out (into the inventory from a list), cards to an owned champion,
    // anything else Amount times into the inventory. Outside a list the grant
    // window shows it.
    static void GrantItemBundle(const ItemBundle& item, bool grantingFromList);
    // Grants each bundle and shows them all in one run of the grant window,
    // boxes opened.
    static void GrantItemBundleList(const PurchaseCatalog::BundleList& itemBundles);
    // Starts a store purchase and shows the busy overlay; refused (logged)
    // while the store initialises.
    static void PurchaseIAPItem(const IAPKey& key);
    // The store completed a purchase: grants its list, saves at once and
    // confirms the grant to the store. An unknown pair does nothing.
    static void InvokeActionAfterIAPPurchase(const IAPKey& key);

    // While the server time is fresh: drops offers more than 12 h past their
    // window's start and makes up to 6 for the current 12-hour window (00:00
    // or 12:00), one free and, when the prices allow, one for tokens. An open
    // shop rebuilds its cards when a new window began.
    static void RenewShopCardOffers();
    // Until the current offers expire (zero or less once passed); zero while
    // offline or without offers.
    static engine::TimeSpan NewCardOffersIn();
    // A current card offer costs nothing and has not been taken.
    static bool FreeCardOfferAvailable();
};

} // namespace vellora
