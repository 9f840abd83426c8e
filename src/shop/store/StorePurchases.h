#pragma once
#include <memory>

#include "shop/store/IStorePurchases.h"

namespace vellora {

// The installed store-purchase component: the desktop's until another is
// installed (tests install a scripted store), and again after
// engine::StaticReset::ResetAll. Installing routes its completed purchases
// to PurchaseManager::InvokeActionAfterIAPPurchase.
class StorePurchases {
public:
    StorePurchases() = delete;

    static IStorePurchases& Current();
    static void Install(std::shared_ptr<IStorePurchases> store);
};

} // namespace vellora
