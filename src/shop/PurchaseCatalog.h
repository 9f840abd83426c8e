#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/OrderedMap.h"
#include "shop/ItemBundle.h"
#include "ui/ConfirmWindow.h"

namespace vellora {

// What the shop sells: the fourteen bundles sold for gems, the six gem
// bundles of the app store, the card-offer constants, and the one builder of
// the confirm dialog behind every gem or token purchase. The tables are
// built on first use and never change.
//
//   auto config = PurchaseCatalog::ConfirmWindowIGItemConfig("TokensM");
//   ConfirmWindow::instance->Open(config);
class PurchaseCatalog {
public:
    PurchaseCatalog() = delete;

    using ItemBundle = vellora::ItemBundle;
    using BundleList = std::vector<ItemBundle>;
    // (bundle key, store product id).
    using IAPKey = std::pair<std::string, std::string>;

    // The store's product ids.
    class IAPKeys {
    public:
        static constexpr const char* gembundlexs = "velloragembundlexs";
        static constexpr const char* gembundles = "velloragembundles";
        static constexpr const char* gembundlem = "velloragembundlem";
        static constexpr const char* gembundlel = "velloragembundlel";
        static constexpr const char* gembundlexl = "velloragembundlexl";
        static constexpr const char* gembundlexxl = "velloragembundlexxl";
    };

    // The champion-card offers' constants.
    class ShopCardOffers {
    public:
        static constexpr int hourRefreshCycle = 12;
        static constexpr int maxAllowedOffers = 6;
        static constexpr float gemPricePerCard = 0.6f;
        static constexpr float tokenPricePerCard = 4.7f;
        static constexpr float tokenToGemPriceSelectRatio = 0.25f;
    };

    // Item key -> bundle, all priced in gems.
    static const engine::OrderedMap<std::string, ItemBundle>& IGCatalog();
    // Store product id -> one gem bundle without price or currency.
    static const engine::OrderedMap<std::string, std::shared_ptr<const BundleList>>& GemPurchasesCatalog();
    // (first bundle's key, product id) -> the same list objects.
    static const engine::OrderedMap<IAPKey, std::shared_ptr<const BundleList>>& IAPCatalog();

    // The dialog that buys (or, when held, uses or opens) the item: the
    // customBundle when given, else the catalog's bundle of itemKey. A price
    // the player cannot pay shows red and its confirm only says what is
    // missing. A bought box is opened at once; customAdditionalAction runs
    // after a paid "ChampionOffer".
    static ConfirmWindow::Config ConfirmWindowIGItemConfig(const std::string& itemKey,
                                                           const std::optional<ItemBundle>& customBundle = std::nullopt,
                                                           engine::Action<> customAdditionalAction = {});
};

} // namespace vellora
