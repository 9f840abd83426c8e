#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ExportOrderAvatarUI;

// One buyer's offer card in the order window: the buyer, the reward, the
// ordered products and the buttons to accept, reject, accept with an ad (box
// rewards) or double the coins with an ad.
//
// Its template is built by content/windows/ExportOrderWindowPrefab.cpp.
class ExportOrderIncomingUI : public engine::Component {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::RectTransform> productParentPanel;
    // The template of one ordered product (an ExportOrderWindowProductUI).
    std::string exportOrderWindowProductPrefab;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> rejectButton;
    engine::Ref<engine::Button> paymentDoubleButton;
    engine::Ref<engine::Button> adDoubleLoadingButton;
    engine::Ref<engine::Button> acceptWithAdButton;
    engine::Ref<engine::Button> adAcceptLoadingButton;
    engine::Ref<ExportOrderAvatarUI> avatar;
    engine::Ref<engine::GameObject> rejectedPanel;
    bool rejected = false;
    bool requiresAd = false;
    bool canDouble = false;

    void Init(int slot);
    void UpdateAdButton();
    void AcceptOrder(int slot);
    void RejectOrder(int slot);

    // A reward other than coins: "x" and the whole count.
    static std::string CountText(double amount);
    // Up to three elements share a row, each a quarter wide.
    static void DistributeProductElements(engine::RectTransform* rect, int pos, int amountPanels);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
