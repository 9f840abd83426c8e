/*
 * Holds what the shop sells and turns an item into the config of its confirm dialog. The catalogs
 * are built on first call and then shared as const references: one for items bought with gems, one
 * for store products, and one that indexes the same store bundles by item and product.
 * ConfirmWindowIGItemConfig picks a bundle, sets the price and a default click, adapts them to the
 * kind of item, and lastly lets a held item override the purchase. The order matters, as later
 * steps overwrite clickAction.
 */
#include "shop/PurchaseCatalog.h"

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "shop/PurchaseManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Items = ItemCatalog::Items;

// The price covers the whole bundle, not one piece: 5 common badges cost 50 gems together. The
// last field, optRefID, stays 0 as no champion is involved.
ItemBundle Sold(const char* key, int amount, int gems) { return ItemBundle{key, amount, gems, Items::Gems, 0}; }

bool PaysWithGems(const ItemBundle& bundle) { return bundle.optCurrency == Items::Gems; }

// Any currency but gems counts as tokens here.
bool Affordable(const ItemBundle& bundle) {
    return PaysWithGems(bundle) ? CurrencyManager::CanBuyWithGems(bundle.optPrice)
                                : CurrencyManager::CanBuyWithTokens(bundle.optPrice);
}

void ShowMessage(PopUpInfoBarManager::Message message) {
    if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
}

// Names the champion when optRefID is found in the game data, else falls back to the general
// question, so an unknown champion still gets a dialog text.
std::string ChampionOfferText(const ItemBundle& bundle, const std::string& question) {
    const auto& champions = GameData::Champions();
    const auto it = champions.find(bundle.optRefID);
    if (it == champions.end()) return question;
    return "Do you want to get " + std::to_string(bundle.Amount) + " cards for your champion " +
           it->second.Name.value_or("") + "?";
}

} // namespace

const engine::OrderedMap<std::string, ItemBundle>& PurchaseCatalog::IGCatalog() {
    static const engine::OrderedMap<std::string, ItemBundle> catalog = [] {
        engine::OrderedMap<std::string, ItemBundle> c;
        for (const ItemBundle& b : {
                 Sold(Items::BigBox, 1, 70),
                 Sold(Items::MegaBox, 1, 230),
                 Sold(Items::RoyalBox, 1, 500),
                 Sold(Items::RarityBadgeCommon, 5, 50),
                 Sold(Items::RarityBadgeGreat, 5, 150),
                 Sold(Items::RarityBadgeRare, 5, 350),
                 Sold(Items::RarityBadgeEpic, 5, 800),
                 Sold(Items::RarityBadgeLegendary, 5, 1500),
                 Sold(Items::InstantCoinsS, 1, 20),
                 Sold(Items::InstantCoinsM, 1, 50),
                 Sold(Items::InstantCoinsL, 1, 180),
                 Sold(Items::TokensS, 1000, 50),
                 Sold(Items::TokensM, 10000, 350),
                 Sold(Items::TokensL, 50000, 1100),
             })
            c.Add(b.ID, b);
        return c;
    }();
    return catalog;
}

const engine::OrderedMap<std::string, std::shared_ptr<const PurchaseCatalog::BundleList>>&
PurchaseCatalog::GemPurchasesCatalog() {
    static const engine::OrderedMap<std::string, std::shared_ptr<const BundleList>> catalog = [] {
        engine::OrderedMap<std::string, std::shared_ptr<const BundleList>> c;
        // Price 0 with an empty currency marks a bundle paid for through the store; a dialog
        // config built from one would have usesCurrency false.
        auto gems = [&](const char* productID, const char* key, int amount) {
            c.Add(productID, std::make_shared<const BundleList>(BundleList{ItemBundle{key, amount, 0, "", 0}}));
        };
        gems(IAPKeys::gembundlexs, Items::GemsXS, 50);
        gems(IAPKeys::gembundles, Items::GemsS, 120);
        gems(IAPKeys::gembundlem, Items::GemsM, 260);
        gems(IAPKeys::gembundlel, Items::GemsL, 570);
        gems(IAPKeys::gembundlexl, Items::GemsXL, 1500);
        gems(IAPKeys::gembundlexxl, Items::GemsXXL, 3150);
        return c;
    }();
    return catalog;
}

const engine::OrderedMap<PurchaseCatalog::IAPKey, std::shared_ptr<const PurchaseCatalog::BundleList>>&
PurchaseCatalog::IAPCatalog() {
    static const engine::OrderedMap<IAPKey, std::shared_ptr<const BundleList>> catalog = [] {
        engine::OrderedMap<IAPKey, std::shared_ptr<const BundleList>> c;
        // Shares the bundle lists instead of copying them. Calling front() relies on a list never
        // being empty, which holds because gems() above builds lists of one entry.
        for (const auto& [productID, list] : GemPurchasesCatalog()) c.Add({list->front().ID, productID}, list);
        return c;
    }();
    return catalog;
}

ConfirmWindow::Config PurchaseCatalog::ConfirmWindowIGItemConfig(const std::string& itemKey,
                                                                 const std::optional<ItemBundle>& customBundle,
                                                                 engine::Action<> customAdditionalAction) {
    ItemBundle bundle;
    if (customBundle) {
        // A custom bundle wins over the catalog, so an offer can bring its own amount and price
        // for the same item key.
        bundle = *customBundle;
    } else if (const ItemBundle* sold = IGCatalog().Find(itemKey)) {
        bundle = *sold;
    } else {
        // Held items that the shop does not sell still get their use below.
        bundle.ID = itemKey;
        if (!ItemManager::ItemIsInInventory(itemKey))
            LogHelper::LogWarning("The shop sells no bundle of key " + itemKey + ". Its dialog buys nothing.");
    }

    ConfirmWindow::Config config;
    config.titleImage = ItemCatalog::GetSpriteForItem(itemKey, true);
    config.titleText = ItemCatalog::GetItemName(itemKey);
    config.amountText = std::to_string(bundle.Amount);
    config.usesCurrency = !bundle.optCurrency.empty();
    config.currencyColor = engine::Color::white();
    // The bundle is copied into the action, since this local is gone by the time the player taps.
    config.clickAction = [bundle] { PurchaseManager::PurchaseIGItem(bundle); };
    config.confirmButtonCloses = true;

    // A bundle without a currency counts as not affordable, so the box and champion branches below
    // leave its click alone.
    const bool affordable = config.usesCurrency && Affordable(bundle);
    if (config.usesCurrency) {
        const bool gems = PaysWithGems(bundle);
        config.currencySymbol = ItemCatalog::GetSpriteForItem(gems ? Items::Gems : Items::Tokens, true);
        if (!affordable) {
            const auto message =
                gems ? PopUpInfoBarManager::Message::NotEnoughGems : PopUpInfoBarManager::Message::NotEnoughTokens;
            config.currencyColor = engine::Color::red();
            config.clickAction = [message] { ShowMessage(message); };
            config.confirmButtonCloses = false;
        }
        // Reached with a currency set, so FREE means a price of 0 in gems or tokens; without a
        // currency the text is left unset.
        config.currencyAmountText = bundle.optPrice == 0 ? "FREE" : std::to_string(bundle.optPrice);
    }

    const std::string question = "Do you want to purchase " + config.titleText + "?";
    const bool instantCoins = itemKey.find("InstantCoins") != std::string::npos;
    const bool box = BoxCatalog::Boxes::IsBox(itemKey);
    if (instantCoins) {
        config.advancedMode = true;
        // Replaces the bundle count, which is 1 for the catalog's instant coins, with the hours of
        // income the item stands for: an equivalent of 4 reads "4h".
        config.amountText = std::to_string(ItemCatalog::InstantCoinsTimeEq(itemKey)) + "h";
        config.advancedDescriptionText = question;
        config.advancedDescriptionImage = ItemCatalog::GetSpriteForItem(Items::Coins, true);
        config.advancedImageText = NumberFormat::Default(ItemCatalog::InstantCoinsValue(itemKey));
    } else if (box) {
        config.simpleMode = true;
        config.simpleDescriptionText = question;
        // Set just for an affordable bundle, otherwise it would overwrite the not-enough message
        // chosen above. For a 70 gem box and too few gems, the tap shows NotEnoughGems and opens
        // nothing.
        if (affordable)
            config.clickAction = [bundle, itemKey] {
                // Only a paid box is opened: the balance may have changed since the dialog was built.
                if (!PurchaseManager::PurchaseIGItem(bundle)) return;
                if (GrantAnimationWindow::instance && GrantAnimationWindow::instance->IsOpen())
                    GrantAnimationWindow::instance->Close();
                BoxManager::OpenBoxFromInventory(itemKey);
            };
    } else if (itemKey == Items::ChampionOffer) {
        config.simpleMode = true;
        config.simpleDescriptionText = ChampionOfferText(bundle, question);
        if (affordable)
            config.clickAction = [bundle, customAdditionalAction] {
                // The extra action runs after a purchase that returned true. It may be empty, and
                // calling an empty one is avoided by the second check.
                if (PurchaseManager::PurchaseIGItem(bundle) && customAdditionalAction) customAdditionalAction();
            };
    } else {
        config.simpleMode = true;
        config.simpleDescriptionText = question;
    }

    // Comes last so that owning the item beats buying it: the currency display is switched off and
    // the click uses the item from the inventory. With 3 held, instant coins read "Use 1/3" and a
    // box "Open 1/3"; other items keep the default button text.
    if (ItemManager::ItemIsInInventory(itemKey)) {
        config.usesCurrency = false;
        const std::string held = std::to_string(ItemManager::ItemAmountInInventory(itemKey));
        if (instantCoins) config.buttonText = "Use 1/" + held;
        else if (box) config.buttonText = "Open 1/" + held;
        config.clickAction = [itemKey] { ItemManager::UseItemFromInventory(itemKey); };
    }
    return config;
}

} // namespace vellora
