#pragma once
#include "engine/scene/SingleInstance.h"
#include "shop/AdOfferCatalog.h"
#include "ui/WindowBase.h"

namespace vellora {

// The dialog of a rewarded-ad offer, opened by a tap on its side-panel banner.
// Its content comes with the shop; until then it keeps the offer's type and
// shows its frame.
class AdOfferWindow : public WindowBase, public engine::SingleInstance<AdOfferWindow> {
public:
    using WindowBase::Open;
    void Open(AdOfferCatalog::Type type) {
        currentType = type;
        Open();
    }

    AdOfferCatalog::Type currentType = AdOfferCatalog::Type::FreeCoins;

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
