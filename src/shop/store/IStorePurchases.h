#pragma once
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace vellora {

// The app store's purchase component for the real-money gem bundles, as the
// shop sees it. Products are named by the pair (bundle key, store product
// id). Calls return at once; a completed purchase is reported later on the
// main thread through the completion callback, once per purchase, and is
// pending until ConfirmPurchaseGranted.
class IStorePurchases {
public:
    using ProductKey = std::pair<std::string, std::string>;
    using PurchaseCompleted = std::function<void(const ProductKey&)>;

    virtual ~IStorePurchases() = default;

    // Who grants completed purchases; null drops them.
    virtual void SetPurchaseCompleted(PurchaseCompleted onCompleted) = 0;
    // The backend's catalog items (a JSON list) start the initialisation.
    virtual void Initialize(const nlohmann::ordered_json& catalog) = 0;
    // The player's backend inventory items (a JSON list).
    virtual void SetInventory(const nlohmann::ordered_json& inventory) = 0;
    virtual bool IsInitializing() const = 0;
    // The store's localised price of a product id; empty when it has none.
    virtual std::string LocalizedPriceText(const std::string& productID) const = 0;
    // Starts a purchase; hiding the shop's busy overlay afterwards is the
    // component's part.
    virtual void StartPurchase(const ProductKey& key) = 0;
    // The shop has granted the purchase.
    virtual void ConfirmPurchaseGranted(const ProductKey& key) = 0;
};

} // namespace vellora
