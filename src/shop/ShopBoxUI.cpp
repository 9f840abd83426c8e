/*
 * Fills a shop tile for one box and switches it between buying and opening as the inventory
 * changes. Init stores the box key and sets up the purchase helper; UpdateUI then compares the
 * held amount with what the tile shows. While enabled, the tile refreshes whenever a window
 * closes, which is how a purchase or an opening made in a dialog reaches it.
 */
#include "shop/ShopBoxUI.h"

#include <algorithm>
#include <cctype>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shop/IGPurchaseHelper.h"
#include "ui/WindowManager.h"

namespace vellora {

void ShopBoxUI::Init(const std::string& key) {
    if (BoxCatalog::Boxes::IsBox(key)) {
        boxID = key;
        std::string name = ItemCatalog::GetItemName(boxID);
        // The lambda takes unsigned char because toupper is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (boxNameText) boxNameText->text = name;
        if (boxIcon) boxIcon->sprite = BoxCatalog::GetBoxSprite(boxID);
        SetUpPurchase();
    } else {
        // boxID keeps its former value here; on a tile that never had one, UpdateUI returns at
        // once.
        engine::Log::Error("ShopBoxUI: KEY IS NOT A BOX");
    }
    UpdateUI();
}

void ShopBoxUI::SetUpPurchase() {
    auto* helper = GetComponent<IGPurchaseHelper>();
    if (!helper) return;
    helper->Init(boxID);
    // The key is captured by value, so the click keeps the box it was set up for, whatever boxID
    // holds later.
    helper->AddInfoOnClick([key = boxID] {
        if (BoxPreviewWindow::instance) BoxPreviewWindow::instance->Open(key, false);
    });
}

void ShopBoxUI::UpdateUI() {
    if (boxID.empty()) return;
    // Read before the panels are switched, so the end of the method can tell whether the mode
    // flipped. Going from 3 held to 2 changes the texts alone; going from 1 to 0 also sets up the
    // purchase again.
    const bool wasShown = openButtonPanel && openButtonPanel->activeSelf();
    const int held = ItemManager::ItemAmountInInventory(boxID);
    if (held > 0) {
        if (inInventoryText) inInventoryText->text = "<color=green>" + std::to_string(held) + " in Inventory</color>";
        if (openButtonText) openButtonText->text = "Open 1/" + std::to_string(held);
        if (openButtonPanel) openButtonPanel->SetActive(true);
        if (purchaseButtonPanel) purchaseButtonPanel->SetActive(false);
    } else {
        if (inInventoryText) inInventoryText->text.clear();
        if (openButtonPanel) openButtonPanel->SetActive(false);
        if (purchaseButtonPanel) purchaseButtonPanel->SetActive(true);
    }
    const bool shown = openButtonPanel && openButtonPanel->activeSelf();
    // The confirm dialog switches between buying and opening.
    if (shown != wasShown) SetUpPurchase();
}

void ShopBoxUI::OnEnable() {
    // Windows that closed while the tile was disabled did not reach it, so it catches up first.
    UpdateUI();
    WindowManager::OnWindowClosedEvent.Add(this, &ShopBoxUI::OnWindowClosed);
}

void ShopBoxUI::OnDisable() { WindowManager::OnWindowClosedEvent.Remove(this, &ShopBoxUI::OnWindowClosed); }

} // namespace vellora
