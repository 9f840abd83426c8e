/*
 * Fills a shop tile for a gem bundle sold through the app store. The amount comes from the
 * catalog, the price from the store, and whether a price exists decides what the button does:
 * start the purchase or show a message.
 */
#include "shop/ShopIAPGemsUI.h"

#include "champions/items/ItemCatalog.h"
#include "core/device/PlatformHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseManager.h"
#include "shop/store/StorePurchases.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {

void ShopIAPGemsUI::Init(const std::string& itemKey, const std::string& purchaseKey) {
    if (icon) icon->sprite = ItemCatalog::GetSpriteForItem(itemKey, true);
    const auto& catalog = PurchaseCatalog::GemPurchasesCatalog();
    // The tile shows the amount of the list's first bundle; an unknown product id leaves the text
    // as it was.
    const auto it = catalog.find(purchaseKey);
    if (amountText && it != catalog.end() && it->second && !it->second->empty())
        amountText->text = std::to_string(it->second->front().Amount);
    const std::string price = StorePurchases::Current().LocalizedPriceText(purchaseKey);
    if (priceText) priceText->text = price;
    if (mainButton) {
        // Init may run again on the same tile; without this, one click would fire the listeners of
        // earlier runs as well.
        mainButton->onClick.RemoveAllListeners();
        if (price.empty())
            mainButton->onClick.AddListener([] {
                if (PopUpInfoBarManager::instance)
                    PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::WeAreWorkingOnIt);
            });
        else
            mainButton->onClick.AddListener([itemKey, purchaseKey] {
                // Both keys are captured by value, as the parameters are references that may be
                // gone by the time of the click. Together they form the pair that IAPCatalog is
                // searched with after the purchase.
                PurchaseManager::PurchaseIAPItem({itemKey, purchaseKey});
            });
    }
    // Compares the text, since one side is a std::string. Other bundles hide the banner and leave
    // its text alone.
    const bool best = purchaseKey == PurchaseCatalog::IAPKeys::gembundlexxl;
    const bool popular = purchaseKey == PurchaseCatalog::IAPKeys::gembundlel;
    if (banner) banner->SetActive(best || popular);
    if (bannerText && (best || popular)) bannerText->text = best ? "BEST VALUE" : "MOST POPULAR";
    if (blueSparkle) blueSparkle->SetActive(PlatformHelper::Performance::BetterGraphicsEnabled());
}

} // namespace vellora
