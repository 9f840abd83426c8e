/*
 * Holds the one active store, creating the desktop's on first use and moving the purchase callback
 * along with each swap.
 */
#include "shop/store/StorePurchases.h"

#include "engine/Static.h"
#include "shop/PurchaseManager.h"
#include "shop/store/DesktopStorePurchases.h"

namespace vellora {
namespace {
engine::Static<std::shared_ptr<IStorePurchases>> installed{};
} // namespace

IStorePurchases& StorePurchases::Current() {
    if (!installed) Install(std::make_shared<DesktopStorePurchases>());
    return *installed;
}

void StorePurchases::Install(std::shared_ptr<IStorePurchases> store) {
    // The outgoing store is detached first, so a purchase it completes later no longer reaches the
    // shop.
    if (installed) installed->SetPurchaseCompleted(nullptr);
    if (!store) store = std::make_shared<DesktopStorePurchases>();
    store->SetPurchaseCompleted(&PurchaseManager::InvokeActionAfterIAPPurchase);
    installed = std::move(store);
}

} // namespace vellora
