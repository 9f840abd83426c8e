/*
 * Fills a shop tile for instant coins or a token pack and switches it between buying and using.
 * Init derives the whole look from the item key and takes its texts from the confirm dialog's
 * config, so tile and dialog agree. UpdateUI follows the inventory, on enabling and after each
 * window that closes, and sets the purchase helper up again when the mode flips.
 */
#include "shop/ShopCurrencyUI.h"

#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "champions/RarityCatalog.h"
#include "core/device/PlatformHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shop/IGPurchaseHelper.h"
#include "shop/PurchaseCatalog.h"
#include "ui/WindowManager.h"

namespace vellora {

void ShopCurrencyUI::Init(const std::string& key) {
    itemID = key;
    if (auto* helper = GetComponent<IGPurchaseHelper>()) helper->Init(key);
    // Built for its texts; no window is opened here.
    const ConfirmWindow::Config config = PurchaseCatalog::ConfirmWindowIGItemConfig(key);
    if (icon) icon->sprite = ItemCatalog::GetSpriteForItem(key, true);
    const bool sparkles = PlatformHelper::Performance::BetterGraphicsEnabled();
    // The key alone decides: one without "Tokens" in it gets the coin look.
    const bool tokens = key.find("Tokens") != std::string::npos;
    if (sparklePurple) sparklePurple->SetActive(tokens && sparkles);
    if (sparkleYellow) sparkleYellow->SetActive(!tokens && sparkles);
    if (optionalHoursPanel) optionalHoursPanel->SetActive(!tokens);
    if (bottomBackground)
        bottomBackground->sprite =
            RarityCatalog::GetCardLowerSpriteForRarity(tokens ? Rarity::Rare : Rarity::Legendary);
    if (mainBackground) mainBackground->color = tokens ? TokensBackground : CoinsBackground;
    if (amountText) {
        amountText->color = tokens ? TokensAmount : CoinsAmount;
        // The config's amountText means different things here: for tokens it is the amount itself,
        // for coins it fills the hours label, and the coin amount comes from advancedImageText.
        amountText->text = tokens ? config.amountText : config.advancedImageText;
    }
    if (!tokens && hoursText) hoursText->text = config.amountText;
    UpdateUI();
}

void ShopCurrencyUI::InitAgain() {
    if (!itemID.empty()) Init(itemID);
}

void ShopCurrencyUI::UpdateUI() {
    if (itemID.empty()) return;
    // The old state must be read before SetActive. Going from 0 held to 1 flips the panel and
    // renews the helper; going from 1 to 2 only changes the text.
    const bool wasShown = inInventoryPanel && inInventoryPanel->activeSelf();
    const int held = ItemManager::ItemAmountInInventory(itemID);
    if (inInventoryPanel) inInventoryPanel->SetActive(held > 0);
    if (currencyPanel) currencyPanel->SetActive(held <= 0);
    if (held > 0 && inInventoryText) inInventoryText->text = "Use 1/" + std::to_string(held);
    const bool shown = inInventoryPanel && inInventoryPanel->activeSelf();
    if (shown != wasShown)
        if (auto* helper = GetComponent<IGPurchaseHelper>()) helper->Init(itemID);
}

void ShopCurrencyUI::OnEnable() {
    UpdateUI();
    WindowManager::OnWindowClosedEvent.Add(this, &ShopCurrencyUI::OnWindowClosed);
}

// Mirrors the Add in OnEnable with the same object and method, so a disabled tile gets no more
// calls.
void ShopCurrencyUI::OnDisable() { WindowManager::OnWindowClosedEvent.Remove(this, &ShopCurrencyUI::OnWindowClosed); }

} // namespace vellora
