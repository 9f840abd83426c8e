#pragma once
#include "shop/store/IStorePurchases.h"

namespace vellora {

// The desktop has no app store: no product has a price, the store never
// finishes initialising (so no purchase starts and no busy overlay waits for
// it) and nothing is ever completed.
class DesktopStorePurchases : public IStorePurchases {
public:
    void SetPurchaseCompleted(PurchaseCompleted) override {}
    void Initialize(const nlohmann::ordered_json&) override {}
    void SetInventory(const nlohmann::ordered_json&) override {}
    bool IsInitializing() const override { return true; }
    std::string LocalizedPriceText(const std::string&) const override { return {}; }
    void StartPurchase(const ProductKey&) override {}
    void ConfirmPurchaseGranted(const ProductKey&) override {}
};

} // namespace vellora
