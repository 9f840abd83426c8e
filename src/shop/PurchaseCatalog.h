#pragma once
#include <optional>
#include <string>

#include "engine/Action.h"
#include "ui/ConfirmWindow.h"

namespace vellora {

// What the shop sells for gems or tokens and the confirm dialogs that buy it.
//
//   auto config = PurchaseCatalog::ConfirmWindowIGItemConfig(key, bundle, [] { Refresh(); });
//   ConfirmWindow::instance->Open(config);
class PurchaseCatalog {
public:
    PurchaseCatalog() = delete;

    // A purchasable bundle.
    struct ItemBundle {
        std::string ID;
        int Amount = 0;
        // "Gems", "Tokens" or empty.
        std::string optCurrency;
        int optPrice = 0;
        // The champion of a champion-card bundle.
        int optRefID = 0;
    };

    // The dialog that buys the bundle for its price when the player can pay
    // (a price of 0 is free), grants it, runs `extraAction` and closes;
    // otherwise it says what is missing and stays open.
    static ConfirmWindow::Config ConfirmWindowIGItemConfig(const std::string& itemKey, std::optional<ItemBundle> bundle,
                                                           engine::Action<> extraAction);
};

} // namespace vellora
