#pragma once
#include <vector>

#include "core/save/StorePersistModel.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

class FreeBoxUI;

// The shop. It holds the free-box widget; the articles come with the shop.
class ShopWindow : public WindowBase, public engine::SingleInstance<ShopWindow> {
public:
    engine::Ref<FreeBoxUI> freeBoxUI;

    // The card offers in the shop's order: the free ones, then the priced
    // ones, each in list order; none priced below 0. Until the shop draws
    // their cards it keeps what it would show.
    std::vector<StorePersistModel::ShopCardOfferModel> cardOffers;

    // Slides in from the bottom and out again.
    void Open() override { OpenFullScreenFromBottomAnimated(); }
    void Close() override { CloseFullScreenFromBottomAnimated(); }

    // Rebuilds the card offers from the save.
    void InitCardOffers();

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
