/*
 * Checks when a station view tells its handler that a state has finished playing: inside the call,
 * after a duration on the game clock, or when the test releases it. The view hands a state to its
 * StateReporter, which calls the bound action, and the handler then raises its flag and notes the
 * frame. Step and RunFor move the clock in frames of 1/64 s, so reports can be checked to the
 * exact frame. The last test sends reports through three carriers that share one view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "production/carrier/CarrierHandler.h"
#include "production/world/WorldObjects.h"
#include "stations/carrier/CarrierCarrierUI.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DeliveryUI.h"
#include "support/CarrierLegs.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::GameObject;

// Stands in for a station handler: the ready flag and when each report came.
class FakeHandler : public engine::Component {
public:
    void ReportUIStateDone() {
        uiReady = true;
        reportFrames.push_back(engine::Time::frameCount());
    }
    // Ends in ReportUIStateDone, so a leg's report raises the flag and notes its frame like a
    // plain one; legReports adds which leg it was.
    void ReportLeg(CarrierVariant leg) {
        legReports.push_back(leg);
        ReportUIStateDone();
    }

    bool uiReady = false;
    std::vector<int64_t> reportFrames;
    std::vector<CarrierVariant> legReports;
};

// A view that plays a slot's states on its reporter, Wait at once, as the
// station views do.
class FakeView : public engine::Component {
public:
    engine::Action<> reportUIStateDone;
    // The lambda reads reportUIStateDone when a report fires, not when the view is made, so the
    // action can be bound after AddComponent.
    StateReporter reports{this, [this] { reportUIStateDone(); }};
    void Init(int, int, DeliveryType) { SetState(DeliveryHandlerState::Wait, 0.0f); }
    void SetState(DeliveryHandlerState state, float seconds) {
        reports.Play(state == DeliveryHandlerState::Wait ? 0.0f : seconds);
    }
};

class StateReporterTest : public test::EngineTest {
protected:
    // The mode and the action are set here because Init already plays Wait: with AtOnce, that
    // first report goes out before Init returns.
    template <class View>
    View* MakeView(ViewReportMode mode) {
        GameObject* go = Create("Station");
        handler = go->AddComponent<FakeHandler>();
        View* view = go->AddComponent<View>();
        view->reports.mode = mode;
        view->reportUIStateDone = engine::Bind(handler, &FakeHandler::ReportUIStateDone);
        return view;
    }

    // As a handler moves on: clear the flag, then tell the view.
    void Next(FakeView* view, DeliveryHandlerState state, float seconds) {
        // Clearing after SetState would wipe out a report that arrives inside the call, as it does
        // with AtOnce, and the flag would stay false for the new state.
        handler->uiReady = false;
        view->SetState(state, seconds);
    }

    int64_t Frame() const { return engine::Time::frameCount(); }

    FakeHandler* handler = nullptr;
};

TEST_F(StateReporterTest, AtOnceReportsInsideSetState) {
    FakeView* view = MakeView<FakeView>(ViewReportMode::AtOnce);
    view->Init(1, 1, DeliveryType::Mine);
    EXPECT_EQ(handler->reportFrames.size(), 1u); // Init's Wait

    for (auto state : {DeliveryHandlerState::Send, DeliveryHandlerState::Arrive, DeliveryHandlerState::Unload}) {
        Next(view, state, 3.25f);
        EXPECT_TRUE(handler->uiReady) << static_cast<int>(state); // the report counts for the new state
    }
    EXPECT_EQ(view->reports.reported(), 4);
    EXPECT_EQ(view->reports.timing(), 0);
}

TEST_F(StateReporterTest, AfterDurationReportsWhenTheTimeHasPassedOnTheGameClock) {
    FakeView* view = MakeView<FakeView>(ViewReportMode::AfterDuration);
    view->Init(1, 1, DeliveryType::Mine);
    EXPECT_TRUE(handler->uiReady); // Wait needs no time

    Next(view, DeliveryHandlerState::Send, 3.25f); // 208 frames of 1/64 s
    const int64_t start = Frame();
    // One frame short of the 208, so the single Step after it pins the report to its exact frame.
    Step(207);
    EXPECT_FALSE(handler->uiReady);
    Step();
    EXPECT_TRUE(handler->uiReady);
    EXPECT_EQ(handler->reportFrames.back(), start + 208);

    // A state told before the last one was reported keeps its own report:
    // each call is answered once, at its own time.
    Next(view, DeliveryHandlerState::Arrive, 1.0f);
    // Arrive needs 64 frames and 32 of them pass here, so it is due 32 frames after Unload is
    // told; Unload needs 96. Both are running at that moment.
    Step(32);
    Next(view, DeliveryHandlerState::Unload, 1.5f);
    const int64_t second = Frame();
    EXPECT_EQ(view->reports.timing(), 2);
    RunFor(2.0);
    // The first entry is Init's Wait compared with itself: it makes the count four but does not
    // check its frame.
    EXPECT_EQ(handler->reportFrames,
              (std::vector<int64_t>{handler->reportFrames[0], start + 208, second + 32, second + 96}));
    EXPECT_EQ(view->reports.timing(), 0);
}

TEST_F(StateReporterTest, ByHandReportsOnlyWhenReleasedOldestFirst) {
    FakeView* view = MakeView<FakeView>(ViewReportMode::ByHand);
    view->Init(1, 2, DeliveryType::Mine);
    Next(view, DeliveryHandlerState::Send, 0.5f);
    // Far longer than Send's 0.5 s: by hand, passing time does not release a report.
    RunFor(10.0);
    EXPECT_FALSE(handler->uiReady);
    EXPECT_EQ(view->reports.waiting(), 2); // Init's Wait and Send

    // This releases Init's Wait, the oldest. The report carries no state, so the flag goes up
    // although Send is still held.
    EXPECT_TRUE(view->reports.ReportNext());
    EXPECT_EQ(view->reports.waiting(), 1);
    EXPECT_TRUE(handler->uiReady);
    Next(view, DeliveryHandlerState::Arrive, 0.5f);
    EXPECT_EQ(view->reports.ReportAll(), 2);
    EXPECT_FALSE(view->reports.ReportNext());
    EXPECT_EQ(view->reports.reported(), 3);
}

TEST_F(StateReporterTest, ReportsOutliveNeitherTheViewNorTheHandler) {
    FakeView* view = MakeView<FakeView>(ViewReportMode::AfterDuration);
    view->Init(1, 1, DeliveryType::Mine);
    const size_t before = handler->reportFrames.size();
    view->SetState(DeliveryHandlerState::Send, 1.0f);
    engine::Object::Destroy(view); // the view goes, its timed report with it
    RunFor(2.0);
    EXPECT_EQ(handler->reportFrames.size(), before);

    // A view whose handler is gone reports into nothing.
    GameObject* other = Create("Other");
    auto* orphan = other->AddComponent<FakeView>();
    auto* gone = other->AddComponent<FakeHandler>();
    orphan->reportUIStateDone = engine::Bind(gone, &FakeHandler::ReportUIStateDone);
    orphan->reports.mode = ViewReportMode::AtOnce;
    engine::Object::Destroy(gone);
    orphan->SetState(DeliveryHandlerState::Send, 1.0f);
    // The orphan had no Init, so the one report is Send's: the reporter counts it although no
    // handler receives it.
    EXPECT_EQ(orphan->reports.reported(), 1);
    EXPECT_TRUE(gone->reportFrames.empty());
}

TEST_F(StateReporterTest, DeliveryViewsOfOtherKindsPlayNothing) {
    StateReporter::defaults.recordCalls = true;
    GameObject* go = Create("Station");
    handler = go->AddComponent<FakeHandler>();
    auto* view = go->AddComponent<DeliveryUI>();
    view->reportUIStateDone = engine::Bind(handler, &FakeHandler::ReportUIStateDone);
    view->Init(2, 1, DeliveryType::Producer);
    view->SetState(DeliveryHandlerState::Send, 2.0f);
    RunFor(3.0);
    EXPECT_TRUE(handler->reportFrames.empty());
    // The test itself passes only Send; the Wait at 0 s comes from Init.
    EXPECT_EQ(view->calls,
              (std::vector<DeliveryUI::Call>{{DeliveryHandlerState::Wait, 0.0f}, {DeliveryHandlerState::Send, 2.0f}}));
}

TEST_F(StateReporterTest, CarrierLegsReportThroughTheirCarriersToTheirOwnLeg) {
    auto* registry = Create("World")->AddComponent<WorldObjects>();
    GameObject* go = Create("Carrier");
    handler = go->AddComponent<FakeHandler>();
    // Never started: only its dock is read.
    auto* carrierHandler = go->AddComponent<CarrierHandler>();
    carrierHandler->DockOrd = 1;
    carrierHandler->Disable();
    auto* view = go->AddComponent<CarrierUI>();
    view->reportUIStateDone = engine::Bind(handler, &FakeHandler::ReportLeg);
    registry->SetCarrierUI(1, view);
    registry->SetCarrierDelivery(1, Create("Delivery")->AddComponent<test::ReportingCarrier>());
    registry->SetCarrierFactory(1, Create("Factory")->AddComponent<test::ReportingCarrier>());
    registry->SetCarrierExport(1, Create("Export")->AddComponent<test::ReportingCarrier>());
    for (auto leg : {CarrierVariant::Delivery, CarrierVariant::Factory, CarrierVariant::Export})
        view->Carrier(leg)->Init(1, CarrierType::Character, leg, Orientation::L);
    test::SetReportMode(*view, ViewReportMode::AfterDuration);

    // The handler's first states once the world is built: at once, in order.
    for (auto leg : {CarrierVariant::Delivery, CarrierVariant::Export, CarrierVariant::Factory})
        view->SetState(CarrierHandlerState::Wait, 0.0f, leg, 0);
    // A state of zero seconds reports within SetState even with AfterDuration, so no Step is
    // needed and the order is that of the calls, not of the registration.
    EXPECT_EQ(handler->legReports,
              (std::vector<CarrierVariant>{CarrierVariant::Delivery, CarrierVariant::Export, CarrierVariant::Factory}));

    handler->legReports.clear();
    // Delivery is told first but takes 2 s against Factory's 1 s, so the reports arrive in the
    // other order. The 3 s run also covers the call that names no leg, which must add no entry.
    view->SetState(CarrierHandlerState::WalkingTo, 2.0f, CarrierVariant::Delivery, 1);
    view->SetState(CarrierHandlerState::WalkingTo, 1.0f, CarrierVariant::Factory, 0);
    view->SetState(CarrierHandlerState::Load, 1.0f, static_cast<CarrierVariant>(7), 0); // names no leg
    RunFor(3.0);
    EXPECT_EQ(handler->legReports, (std::vector<CarrierVariant>{CarrierVariant::Factory, CarrierVariant::Delivery}));
    EXPECT_EQ(dynamic_cast<test::ReportingCarrier*>(view->CarrierDeliveryShip())->currentState,
              CarrierHandlerState::WalkingTo);
    // Wait passed 0 before, so this 1 came with the WalkingTo call.
    EXPECT_EQ(view->CarrierDeliveryShip()->shipOrd, 1);
    EXPECT_EQ(test::Reports(*view, static_cast<CarrierVariant>(7)), nullptr);

    test::Reports(*view, CarrierVariant::Export)->mode = ViewReportMode::ByHand;
    view->SetState(CarrierHandlerState::WalkingTo, 4.0f, CarrierVariant::Export, 0);
    RunFor(5.0);
    EXPECT_EQ(test::Reports(*view, CarrierVariant::Export)->waiting(), 1);
    // Still just the Factory and Delivery entries: 5 s outlast Export's 4 s, yet its report is
    // held.
    EXPECT_EQ(handler->legReports.size(), 2u);
}

} // namespace
} // namespace vellora
