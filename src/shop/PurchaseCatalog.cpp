#include "shop/PurchaseCatalog.h"

#include "champions/ChampionManager.h"
#include "champions/ItemCatalog.h"
#include "champions/ItemManager.h"
#include "core/economy/CurrencyManager.h"
#include "core/NumberFormat.h"
#include "services/ReportingEventsManager.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

bool PaysWithTokens(const PurchaseCatalog::ItemBundle& bundle) {
    return bundle.optCurrency == ItemCatalog::Items::Tokens;
}

bool CanPay(const PurchaseCatalog::ItemBundle& bundle) {
    if (bundle.optPrice <= 0) return true;
    return PaysWithTokens(bundle) ? CurrencyManager::CanBuyWithTokens(bundle.optPrice)
                                  : CurrencyManager::CanBuyWithGems(bundle.optPrice);
}

void Pay(const PurchaseCatalog::ItemBundle& bundle) {
    if (bundle.optPrice <= 0) return;
    using Resource = ReportingEventsManager::Resource;
    const float price = static_cast<float>(bundle.optPrice);
    if (PaysWithTokens(bundle)) {
        CurrencyManager::ReduceTokens(bundle.optPrice);
        Resource::ReportPurchaseWithTokens(price, Resource::TokensSinkTypes::ShopOffer, bundle.ID);
    } else {
        CurrencyManager::ReduceGems(bundle.optPrice);
        Resource::ReportPurchaseWithGems(price, Resource::GemsSinkTypes::ShopOffer, bundle.ID);
    }
}

void Grant(const PurchaseCatalog::ItemBundle& bundle) {
    if (bundle.ID == ItemCatalog::Items::ChampionOffer) {
        ChampionManager::AddCardsToChampion(bundle.optRefID, bundle.Amount);
        return;
    }
    ItemManager::GrantReward({bundle.ID, bundle.Amount});
}

} // namespace

ConfirmWindow::Config PurchaseCatalog::ConfirmWindowIGItemConfig(const std::string& itemKey,
                                                                 std::optional<ItemBundle> bundle,
                                                                 engine::Action<> extraAction) {
    const ItemBundle b = bundle.value_or(ItemBundle{itemKey, 1, ItemCatalog::Items::Gems, 0, 0});
    const std::string currency = PaysWithTokens(b) ? ItemCatalog::Items::Tokens : ItemCatalog::Items::Gems;
    ConfirmWindow::Config config;
    config.titleImage = ItemCatalog::GetSpriteForItem(b.ID, true);
    config.titleText = ItemCatalog::GetItemName(b.ID);
    config.amountText = "x" + NumberFormat::NoDecimals(b.Amount);
    config.simpleMode = true;
    config.simpleDescriptionText = "Do you want to buy " + config.titleText + "?";
    config.usesCurrency = true;
    config.currencySymbol = ItemCatalog::GetSpriteForItem(currency, true);
    config.currencyAmountText = b.optPrice <= 0 ? "FREE" : NumberFormat::NoDecimals(b.optPrice);
    if (CanPay(b)) {
        config.currencyColor = engine::Color::white();
        config.clickAction = [b, extraAction] {
            // Checked again: the holding may have changed while the dialog was open.
            if (!CanPay(b)) return;
            Pay(b);
            Grant(b);
            extraAction();
        };
        config.confirmButtonCloses = true;
    } else {
        config.currencyColor = engine::Color::red();
        const auto message = PaysWithTokens(b) ? PopUpInfoBarManager::Message::NotEnoughTokens
                                               : PopUpInfoBarManager::Message::NotEnoughGems;
        config.clickAction = [message] {
            if (PopUpInfoBarManager::instance) PopUpInfoBarManager::instance->Init(message);
        };
        config.confirmButtonCloses = false;
    }
    return config;
}

} // namespace vellora
