#pragma once
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/Ref.h"
#include "production/orders/ExportOrderHandlerState.h"

namespace vellora {

class ExportOrderUI;

// The export-order platform's logic: the life cycle of the one global export
// order (ExportOrderModel). It hides or locks the platform, waits for the next
// offers, draws them, waits for the player to accept one, counts what the
// carriers' export legs deliver, lets the drones carry the order off and
// grants the reward on the claim. The order window, the offer cards and the
// ad rewards call its commands.
//
// The world builder creates it with the platform, registers it and its view
// ExportOrderUI, and calls Init; the handler starts at the first idle-income
// report (ProcessIdleTime), or at its own start when its world's report came
// before it was built. Its states and timers live in memory only; the order
// lives on in the save.
class ExportOrderHandler : public engine::Component {
public:
    using State = ExportOrderHandlerState;
    using OnOrderChange = engine::Event<>;

    // After an order starts, receives goods or is cancelled.
    static inline OnOrderChange OnOrderChangeEvent;

    // Seconds of a polled state and of the three drone states.
    static constexpr float PollTime = 0.5f;
    static constexpr float FlyingToTime = 5.0f;
    static constexpr float LoadingTime = 2.0f;
    static constexpr float FlyingAwayTime = 4.0f;
    static constexpr float TotalTransportTime = FlyingToTime + LoadingTime + FlyingAwayTime;
    static float TimePerState(State state);

    // The handler registered for the current world; null without one.
    static ExportOrderHandler* Instance();

    State CurrentState() const { return currentState_; }
    // The offer slot whose acceptance waits for an ad.
    int SlotInProgress() const { return slotInProgress_; }

    // Nothing: the handler starts at the first idle-income report.
    void Init() {}
    // The view finished the current state's animation.
    void ReportUIStateDone() { uiReady_ = true; }

    // Counts goods a carrier brought for the order: at most what the dock
    // still owes; nothing for a dock outside the order or an amount of 0 or less.
    void AddAmount(double amount, int dockOrd);

    // Accepts the offer of that slot; nothing for a slot without an offer.
    void StartOrder(int slot);
    // Marks the offer rejected; once every offer is, the wait starts again.
    // Nothing for a slot without an offer.
    void RejectOrder(int slot);
    // Drops the order (goods on the way to it are lost) and the offers, and
    // starts the wait for the next offers.
    void CancleOrder();
    // Grants the reward of an order carried off and ends it; nothing unless
    // an order runs and is ready to claim.
    void CompleteOrder();

    // Rewarded ads: doubling a coin offer, accepting a box offer, new offers now.
    void ShowDoubleExportOrderAd(int slot);
    void ShowAcceptExportOrderAd(int slot);
    void ShowNewExportOrderAd();
    void DoubleExportOrderRewardedCallback();
    void AcceptExportOrderRewardedCallback();
    void NewExportOrdersRewardedCallback();
    // New offers now for FinishGemCost gems; nothing when they cannot be paid.
    void NewExportOrderGemPurchase();

    // Share 0..1 of the drones' trip; 1 once the order can be claimed.
    float GetTransportProgress() const;
    void RestartState();

    // Re-evaluates whether the platform is hidden, locked or running.
    void CheckLockedState();
    // The idle-income report: moves the next offers on by the time away
    // and starts the handler.
    void ProcessIdleTime();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Loop();
    void StateDone();
    void RefreshIncomingOrders();
    void SetNewOrdersAtDate();
    void TellView(float timeToComplete);
    ExportOrderUI* View();

    State currentState_ = State::None;
    float runTimer_ = 0.0f;
    float nextTimerThreshold_ = 0.0f;
    bool uiReady_ = false;
    bool initialized_ = false;
    int slotInProgress_ = 0;
    engine::Ref<ExportOrderUI> view_;
};

} // namespace vellora
