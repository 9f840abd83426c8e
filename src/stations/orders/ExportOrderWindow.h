/*
 * Holds the window's scene parts and the little state that ties its methods together. The current
 * state decides which panels show and whether anything must be rebuilt, while the displayed slot
 * and the two maps serve browsing. Open starts from a clean state, then UpdateTimed keeps the view
 * in step with the order. The build methods are private because they rely on UpdateState having
 * chosen their state.
 */
#pragma once
#include <map>
#include <string>

#include "engine/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/ConfirmWindow.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class ExportOrderAvatarUI;
class ExportOrderIncomingUI;
class LoadingBarFillHelper;

// The export orders: the order in progress with its products, reward and
// drone trip; up to three offers to browse; or the wait for the next offers
// with its skips. The credibility bar shows what the next world needs.
class ExportOrderWindow : public WindowBase, public engine::SingleInstance<ExportOrderWindow> {
public:
    // Undefined means nothing has been built since Open; the other four follow from the order, the
    // countdown and the connection.
    enum class State { Undefined = 0, Offline = 1, InProgress = 2, WaitForUser = 3, WaitForTimer = 4 };

    // The gem skip from this many seconds left, the ad skip from this many.
    static constexpr double GemSkipFrom = 10.0;
    static constexpr double AdSkipFrom = 30.0;

    engine::Ref<LoadingBarFillHelper> credibilityBar;
    engine::Ref<engine::Text> credibilityAmountText;
    // Passed to Resources::Instantiate, as are the two other prefab strings below; one element is
    // made per ordered dock.
    std::string exportOrderWindowProductPrefab;
    engine::Ref<engine::RectTransform> currentOrderPanel;
    engine::Ref<engine::RectTransform> currentOrderProductParentPanel;
    engine::Ref<ExportOrderAvatarUI> currentOrderAvatar;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> rewardTitleText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> cancelButton;
    // Shown and hidden as a whole once all docks are done, while the bar inside is filled
    // separately.
    engine::Ref<engine::GameObject> transportingBarParent;
    engine::Ref<LoadingBarFillHelper> transportingBar;
    engine::Ref<engine::GameObject> inDeliveryTitle;
    engine::Ref<engine::GameObject> inDeliveryCheck;
    engine::Ref<engine::RectTransform> currentOrderWaitPanel;
    std::string incomingOrderPrefab;
    std::string incomingOrderAvatarPrefab;
    engine::Ref<engine::RectTransform> newOrderSelectPanel;
    engine::Ref<engine::RectTransform> newOrderParentPanel;
    engine::Ref<engine::RectTransform> newOrderAvatarParentPanel;
    engine::Ref<engine::ScrollRect> newOrderScroll;
    engine::Ref<engine::Image> nextButtonImage;
    engine::Ref<engine::Image> previousButtonImage;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::RectTransform> newOrderWaitForProgressPanel;
    engine::Ref<engine::RectTransform> newOrderTimerPanel;
    engine::Ref<engine::Button> newOrderNowAdButton;
    engine::Ref<engine::Button> newOrderNowGemButton;
    // Takes the place of the ad button while no ad is available.
    engine::Ref<engine::Button> newOrderNowAdLoadingButton;
    engine::Ref<engine::Text> newOrderNowGemPriceText;
    engine::Ref<engine::Text> waitTimeText;
    engine::Ref<engine::GameObject> offlinePanel;

    // Written by Open and UpdateState only; setting it elsewhere would make UpdateState skip a
    // needed build.
    State currentState = State::Undefined;
    // Counts from 1 to 3. A click may push it to 0 or 4 until the refresh clamps it.
    int currentDisplayedIncomingOfferID = 1;
    // Both maps are keyed by offer slot and lack the slots without an offer. The objects are
    // children of the two parent panels, which destroy them on a rebuild.
    std::map<int, engine::Ref<ExportOrderIncomingUI>> incomingOrderPrefabs;
    std::map<int, engine::Ref<ExportOrderAvatarUI>> incomingOrderAvatarPrefabs;
    // Lets Update move the transport bar; true only after all docks of a running order are done.
    bool processTransportFill = false;

    void Open() override;
    void UpdateTimed();
    void UpdateCredibility(bool instant);
    // These two take no argument, so an event can be bound to them directly.
    void UpdateCredibilityInstant() { UpdateCredibility(true); }
    void UpdateCredibilityAnimated() { UpdateCredibility(false); }
    void UpdateState();
    static void DistributeProductElements(engine::RectTransform* rect, int pos, int amountPanels);
    static void SetRectWithAnchors(engine::RectTransform* rect, engine::Vec2 minAnchors, engine::Vec2 maxAnchors);
    void ClaimButtonClick();
    void CancelButtonClick();
    void IncomingNextClick();
    void IncomingPreviousClick();
    ConfirmWindow::Config GemPurchaseConfirmConfig() const;

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void BuildOrder();
    void BuildOffers();
    void UpdateTimer();
    void UpdateInProgress();
    void StartRefresh();
    // Takes the window as a Ref by value, so the routine keeps its own copy across the frame it
    // waits.
    static engine::Routine RefreshIncomingOrder(engine::Ref<ExportOrderWindow> window);
};

} // namespace vellora
