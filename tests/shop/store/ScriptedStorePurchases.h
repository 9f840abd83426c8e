#pragma once
#include <string>
#include <vector>

#include "shop/store/IStorePurchases.h"

namespace vellora::test {

// A store whose state the test sets; Complete plays the store finishing a
// purchase. It records what the shop asked of it.
class ScriptedStorePurchases : public IStorePurchases {
public:
    bool initializing = false;
    std::vector<ProductKey> started;
    std::vector<ProductKey> confirmed;
    nlohmann::ordered_json catalog, inventory;

    void Complete(const ProductKey& key) {
        if (onCompleted_) onCompleted_(key);
    }

    void SetPurchaseCompleted(PurchaseCompleted onCompleted) override { onCompleted_ = std::move(onCompleted); }
    void Initialize(const nlohmann::ordered_json& items) override { catalog = items; }
    void SetInventory(const nlohmann::ordered_json& items) override { inventory = items; }
    bool IsInitializing() const override { return initializing; }
    std::string LocalizedPriceText(const std::string&) const override { return "1,99"; }
    void StartPurchase(const ProductKey& key) override { started.push_back(key); }
    void ConfirmPurchaseGranted(const ProductKey& key) override { confirmed.push_back(key); }

private:
    PurchaseCompleted onCompleted_;
};

} // namespace vellora::test
