/*
 * Binds one shop tile to its entry in PurchaseCatalog. Init builds the confirm dialog's config and
 * puts it behind the buy button and the labels; while the component is enabled, a change of gems
 * or tokens runs Init again through Refresh.
 */
#include "shop/IGPurchaseHelper.h"

#include "core/economy/CurrencyManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shop/PurchaseCatalog.h"
#include "ui/ConfirmWindow.h"

namespace vellora {

void IGPurchaseHelper::Init(const std::string& key) {
    itemKey = key;
    const ConfirmWindow::Config config = PurchaseCatalog::ConfirmWindowIGItemConfig(itemKey);
    if (purchaseOnClick) {
        purchaseOnClick->onClick.RemoveAllListeners();
        // The config is copied into the handler, so the dialog reflects the balance as of the last
        // Init. Refresh has to replace the handler to bring it up to date.
        purchaseOnClick->onClick.AddListener([config] {
            if (ConfirmWindow::instance) ConfirmWindow::instance->Open(config);
        });
    }
    if (priceText) priceText->text = config.currencyAmountText;
    if (amountText) amountText->text = "x" + config.amountText;
}

void IGPurchaseHelper::Refresh() {
    if (!itemKey.empty()) Init(itemKey);
}

void IGPurchaseHelper::AddInfoOnClick(engine::Action<> action) {
    if (!optionalInfoOnClick) return;
    optionalInfoOnClick->onClick.RemoveAllListeners();
    optionalInfoOnClick->onClick.AddListener(std::move(action));
}

void IGPurchaseHelper::OnEnable() {
    CurrencyManager::OnGemsChangedEvent.Add(this, &IGPurchaseHelper::Refresh);
    CurrencyManager::OnTokensChangedEvent.Add(this, &IGPurchaseHelper::Refresh);
}

void IGPurchaseHelper::OnDisable() {
    CurrencyManager::OnGemsChangedEvent.Remove(this, &IGPurchaseHelper::Refresh);
    CurrencyManager::OnTokensChangedEvent.Remove(this, &IGPurchaseHelper::Refresh);
}

} // namespace vellora
