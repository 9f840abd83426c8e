/*
 * Tests the export order window's content, and the HUD button that opens the same order, against a
 * registered handler and a server clock set to a fixed time. Most tests write an order, a waiting
 * time or a set of offers into GameData, call UpdateTimed by hand instead of waiting for its tick,
 * and read which parts are switched on. The last test goes the other way: it lets the handler run
 * a whole order in simulated time and follows the button through it. Visibility here means an
 * object's own active flag, regardless of its parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/windows/ExportOrderWindowPrefab.h"
#include "content/hud/HudPrefabs.h"
#include "core/economy/IdleCashManager.h"
#include "content/UiParts.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/time/ServerTimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/orders/ExportOrderCatalog.h"
#include "production/orders/ExportOrderHandler.h"
#include "production/world/WorldObjects.h"
#include "shop/AppLovinManager.h"
#include "stations/orders/ExportOrderAvatarUI.h"
#include "stations/orders/ExportOrderButtonUI.h"
#include "stations/orders/ExportOrderIncomingUI.h"
#include "stations/orders/ExportOrderUI.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/orders/ExportOrderWindowProductUI.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using WState = ExportOrderWindow::State;

// The window's content on a canvas of its own, with the world-2 order
// handler registered and the server clock running.
class ExportOrderWindowTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        GameData::SetCurrentWorldID(2);
        data().Statistics.MaxWorldStartReport = 2;
        GameData::SetSaveTimeStamp(clock().UtcNow()); // no time away
        for (auto& [dock, factory] : GameData::Factories()) factory.Stage = 1;
        // Set before the clock component is created, so the clock starts from the known moment
        // that Offers also counts from.
        ServerTimeManager::SetServerTime(Now0());
        Create("Server clock")->AddComponent<ServerTimeManager>();
        ExportOrderWindowPrefab::Register();
        auto* registry = Create("World")->AddComponent<WorldObjects>();
        engine::GameObject* platform = Create("Order platform");
        // A bare view without the platform's template: these tests need it to be registered, not
        // to look like anything.
        registry->SetExportOrderUI(platform->AddComponent<ExportOrderUI>());
        handler = platform->AddComponent<ExportOrderHandler>();
        registry->SetExportOrderHandler(handler);

        engine::GameObject* canvas = Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        UiParts::Area(canvas);
        engine::GameObject* root = Create("ExportOrderWindow", canvas->transform());
        window = root->AddComponent<ExportOrderWindow>();
        // Fills the window's references with the real content. The tests read those parts
        // directly, so this has to precede the first UpdateTimed.
        ExportOrderWindowPrefab::WindowContent(*window, UiParts::Area(root));
        // One frame for the new components to start before a test touches them.
        Step();
    }

    static engine::DateTime Now0() {
        return engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    }
    // Gives the live record, so changes made through it are what the window reads at its next
    // update.
    ExportOrderModel& Order() { return GameData::ExportOrder(); }
    // Puts an order in progress with a plain reward of 1000 coins, the base of the doubled amount
    // checked later. Nothing is refreshed until UpdateTimed is called.
    void Running(ExportOrderModel::DockAmountMap target, ExportOrderModel::DockAmountMap delivered) {
        Order().InProgress = true;
        Order().OrderTarget = std::move(target);
        Order().AmountAtStation = std::move(delivered);
        Order().NextReward = {"Coins", 1000.0};
    }
    void Offers() {
        // A moment already past ends the wait, so the window goes to the offers instead of the
        // timer.
        Order().NextOrdersAt = Now0() - engine::TimeSpan::FromSeconds(5.0);
        // Drawn from the catalog; a test that depends on a reward or a button overwrites those
        // fields afterwards.
        Order().IncomingOrders = ExportOrderCatalog::GetIncomingOrders();
    }
    // Asks for the object's own flag, so a part can count as shown inside a hidden parent. Null
    // counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    // Searches inactive objects too, since hidden elements still belong to the row, and drops
    // those already destroyed, which could otherwise be counted along with their replacements.
    template <class T>
    std::vector<T*> Children(engine::RectTransform* panel) {
        std::vector<T*> found;
        for (T* c : panel->gameObject()->GetComponentsInChildren<T>(true))
            if (c->gameObject()->IsAlive()) found.push_back(c);
        return found;
    }

    ExportOrderHandler* handler = nullptr;
    ExportOrderWindow* window = nullptr;
};

TEST_F(ExportOrderWindowTest, ProgressRoundsUpAndChecksOnlyFromTheThreshold) {
    // Rounded up, so the least progress already shows: 0.001 is 0.1 % and reads 1 %. The result
    // stays within 0 and 100 for shares below 0 or above 1.
    const std::pair<float, const char*> texts[] = {{0.0f, "0 %"},     {0.001f, "1 %"}, {0.5f, "50 %"},
                                                   {0.999f, "100 %"}, {1.2f, "100 %"}, {-0.5f, "0 %"}};
    for (const auto& [progress, text] : texts) EXPECT_EQ(ExportOrderWindowProductUI::ProgressText(progress), text);

    // 99.995 % delivered is done; 99.9 % shows 100 % without the check.
    Running({{1, 100000.0}, {2, 100000.0}}, {{1, 99995.0}, {2, 99900.0}});
    // Called directly, so the state and the product row are up to date without running frames.
    window->UpdateTimed();
    ASSERT_EQ(window->currentState, WState::InProgress);
    const auto products = Children<ExportOrderWindowProductUI>(window->currentOrderProductParentPanel.get());
    ASSERT_EQ(products.size(), 2u);
    // The check mark takes the place of the text, so exactly one of the two is shown for each
    // product.
    EXPECT_TRUE(Shown(products[0]->checkMark.get()));
    EXPECT_FALSE(Shown(products[0]->progressText.get()));
    EXPECT_FALSE(Shown(products[1]->checkMark.get()));
    EXPECT_TRUE(Shown(products[1]->progressText.get()));
    EXPECT_EQ(products[1]->progressText->text, "100 %");
}

TEST_F(ExportOrderWindowTest, ElementsShareTheRowInQuarters) {
    engine::RectTransform* rect = UiParts::Area(Create("Element"));
    // Each element is a quarter wide with gaps of a sixteenth: 3 x 0.25 + 4 x 0.0625 = 1. The
    // second starts at 0.3125 + 0.0625 = 0.375.
    const float expected[3][2] = {{0.0625f, 0.3125f}, {0.375f, 0.625f}, {0.6875f, 0.9375f}};
    for (int pos = 1; pos <= 3; ++pos) {
        ExportOrderWindow::DistributeProductElements(rect, pos, 3);
        EXPECT_FLOAT_EQ(rect->anchorMin().x, expected[pos - 1][0]);
        EXPECT_FLOAT_EQ(rect->anchorMax().x, expected[pos - 1][1]);
        EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
    }
}

TEST_F(ExportOrderWindowTest, TheOrderFollowsItsDocksAndADoubledOneShowsAndPaysTwice) {
    // Docks 1 and 3: the elements show those docks.
    Running({{1, 10.0}, {3, 10.0}}, {{1, 0.0}, {3, 0.0}});
    Order().Doubled = true;
    window->UpdateTimed();
    const auto products = Children<ExportOrderWindowProductUI>(window->currentOrderProductParentPanel.get());
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->slot, 1);
    // The slot is the dock's number, so the second element carries 3 although it stands at
    // position 2.
    EXPECT_EQ(products[1]->slot, 3);
    // The stored reward stays 1000; the doubling is applied for display here and again when the
    // claim is paid.
    EXPECT_EQ(window->rewardAmountText->text, NumberFormat::Default(2000.0, false));
    EXPECT_EQ(window->rewardTitleText->color, engine::Color::FromBytes(77, 14, 106, 255));

    // Not delivered: only cancel.
    EXPECT_TRUE(Shown(window->cancelButton.get()));
    EXPECT_FALSE(Shown(window->claimButton.get()));
    EXPECT_FALSE(Shown(window->transportingBarParent.get()));
    // Delivered, drones under way: the trip, no buttons.
    Order().AmountAtStation = {{1, 10.0}, {3, 10.0}};
    window->UpdateTimed();
    EXPECT_FALSE(Shown(window->cancelButton.get()));
    EXPECT_FALSE(Shown(window->claimButton.get()));
    EXPECT_TRUE(Shown(window->transportingBarParent.get()));
    EXPECT_TRUE(Shown(window->inDeliveryTitle.get()));
    // While this is set, the transport bar is kept moving between the timed updates.
    EXPECT_TRUE(window->processTransportFill);
    // Carried off: the claim and the check.
    Order().ReadyToClaim = true;
    window->UpdateTimed();
    EXPECT_TRUE(Shown(window->claimButton.get()));
    EXPECT_TRUE(Shown(window->inDeliveryCheck.get()));
    EXPECT_FALSE(Shown(window->inDeliveryTitle.get()));

    // Only the difference is compared, so the coins a new game starts with do not matter. The
    // payment has to arrive within the click itself.
    const double before = GameData::Coins();
    window->ClaimButtonClick();
    EXPECT_DOUBLE_EQ(GameData::Coins() - before, 2000.0);
    EXPECT_FALSE(Order().InProgress);
}

TEST_F(ExportOrderWindowTest, TheWaitOffersItsSkipsByTimeLeft) {
    // The ad manager exists but has no ad loaded, so where an ad skip is offered, its loading
    // button appears in place of the real one.
    Create("Ads")->AddComponent<AppLovinManager>();
    Step();
    struct Case {
        double seconds;
        bool gem, adLoading;
    };
    // At 40 seconds both skips are offered, at 25 only the gems, at 9 neither. The ad's limit
    // therefore lies between 25 and 40 seconds and the gems' between 9 and 25.
    const Case cases[] = {{40.0, true, true}, {25.0, true, false}, {9.0, false, false}};
    for (const Case& c : cases) {
        // Counted from the running clock rather than from Now0, because frames have passed since
        // the clock was set.
        Order().NextOrdersAt = ServerTimeManager::ServerTime() + engine::TimeSpan::FromSeconds(c.seconds);
        window->UpdateTimed();
        ASSERT_EQ(window->currentState, WState::WaitForTimer);
        EXPECT_EQ(Shown(window->newOrderNowGemButton.get()), c.gem) << c.seconds;
        EXPECT_EQ(Shown(window->newOrderNowAdLoadingButton.get()), c.adLoading) << c.seconds;
        EXPECT_FALSE(Shown(window->newOrderNowAdButton.get())) << c.seconds;
    }
    const ConfirmWindow::Config config = window->GemPurchaseConfirmConfig();
    EXPECT_EQ(config.titleText, "INSTANT ORDERS");
    EXPECT_EQ(config.currencyColor, engine::Color::red()); // no gems
    // Confirming leaves the dialog open; closing it is not left to the button.
    EXPECT_FALSE(config.confirmButtonCloses);
}

TEST_F(ExportOrderWindowTest, OffersAreBrowsedWithArrowsAndCardsShowTheirButtons) {
    Offers();
    // A reference into the order's own map, so the changes reach the cards the window builds at
    // the next update.
    auto& coinOffer = Order().IncomingOrders.at(1);
    coinOffer.Reward = {"Coins", 1500.0};
    coinOffer.CanDouble = true;
    coinOffer.RequiresAd = false;
    auto& box = Order().IncomingOrders.at(2);
    box.Reward = {"SmallBox", 1.0};
    box.RequiresAd = true;
    box.CanDouble = false;
    window->UpdateTimed();
    ASSERT_EQ(window->currentState, WState::WaitForUser);
    ASSERT_EQ(window->incomingOrderPrefabs.size(), 3u);
    RunFor(0.1);

    struct Arrows {
        bool next, previous;
        float nextAlpha, previousAlpha;
    };
    // Three offers without wrapping round: the first has no previous, the last no next. An arrow
    // that leads nowhere is disabled and drawn at half alpha.
    const Arrows arrows[] = {{true, false, 1.0f, 0.5f}, {true, true, 1.0f, 1.0f}, {false, true, 0.5f, 1.0f}};
    for (int slot = 1; slot <= 3; ++slot) {
        // The first offer is in view from the start, so only slots 2 and 3 need a click.
        if (slot > 1) {
            window->IncomingNextClick();
            RunFor(0.1);
        }
        const Arrows& a = arrows[slot - 1];
        EXPECT_EQ(window->nextButton->interactable, a.next) << slot;
        EXPECT_EQ(window->previousButton->interactable, a.previous) << slot;
        EXPECT_FLOAT_EQ(window->nextButtonImage->color.a, a.nextAlpha) << slot;
        EXPECT_FLOAT_EQ(window->previousButtonImage->color.a, a.previousAlpha) << slot;
        // The avatar of the offer in view is enlarged, and must be past 1.2 after a tenth of a
        // second.
        EXPECT_GT(window->incomingOrderAvatarPrefabs.at(slot)->transform()->localScale().x, 1.2f) << slot;
    }

    ExportOrderIncomingUI* coins = window->incomingOrderPrefabs.at(1).get();
    EXPECT_EQ(coins->rewardAmountText->text, NumberFormat::Default(1500.0, false));
    EXPECT_TRUE(Shown(coins->acceptButton.get()));
    EXPECT_TRUE(Shown(coins->paymentDoubleButton.get()));
    ExportOrderIncomingUI* chest = window->incomingOrderPrefabs.at(2).get();
    // Coins are shown as a formatted amount, anything counted in pieces as a number with an x.
    EXPECT_EQ(chest->rewardAmountText->text, "x1");
    // An offer that requires an ad swaps the plain accept button for the ad button; rejecting it
    // stays free.
    EXPECT_FALSE(Shown(chest->acceptButton.get()));
    EXPECT_FALSE(Shown(chest->paymentDoubleButton.get()));
    EXPECT_TRUE(Shown(chest->rejectButton.get()));
    EXPECT_TRUE(Shown(chest->acceptWithAdButton.get()));
    EXPECT_TRUE(Shown(chest->adAcceptLoadingButton.get())); // no ad loaded

    // The argument is the offer's slot and must be the card's own.
    chest->RejectOrder(2);
    EXPECT_FALSE(Shown(chest->rejectButton.get()));
    EXPECT_FALSE(Shown(chest->acceptWithAdButton.get()));
    EXPECT_FALSE(Shown(chest->adAcceptLoadingButton.get()));
    EXPECT_TRUE(Shown(chest->rejectedPanel.get()));
    // The rejection is confined to its card: the coin offer can still be accepted.
    EXPECT_TRUE(Shown(coins->acceptButton.get()));
}

TEST_F(ExportOrderWindowTest, TheHudButtonShowsEachStepOfTheOrderAndStaysNeutralAfterAPause) {
    // Placed under the window's parent, the canvas, so that it does not depend on the window being
    // open.
    engine::GameObject* go = HudPrefabs::BuildExportOrderButton(window->transform()->parent());
    auto* button = go->GetComponent<ExportOrderButtonUI>();
    Step();
    EXPECT_FALSE(go->activeSelf()); // hidden until idle income is handed out
    auto look = [&] {
        const engine::GameObject* looks[] = {button->buttonInactive.get(), button->buttonActive.get(),
                                             button->buttonReady.get(), button->buttonClaim.get()};
        std::string shown;
        for (int i = 0; i < 4; ++i)
            if (looks[i]->activeSelf()) shown += "IARC"[i];
        return shown;
    };

    // The hand-out of idle income sets both sides going: the handler takes up a state and the
    // button comes out of hiding.
    IdleCashManager::OnIdleCashAddedEvent.Raise();
    ASSERT_EQ(handler->CurrentState(), ExportOrderHandler::State::WaitForUser);
    Step();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(look(), "R");
    EXPECT_TRUE(Shown(button->notificationIcon.get()));

    RunFor(0.6); // the first poll draws the offers
    ASSERT_EQ(Order().IncomingOrders.size(), 3u);
    // Swaps the drawn target for a small one on dock 1 alone, so that a single delivery can
    // complete the order.
    Order().IncomingOrders.at(1).OrderTarget = {{1, 10.0}};
    handler->StartOrder(1);
    RunFor(0.6);
    button->UpdateUI();
    EXPECT_EQ(look(), "A");
    EXPECT_EQ(button->newInText->text, "IN PROGRESS");
    EXPECT_TRUE(Shown(button->fillPanel.get()));

    // Delivers all 10 that dock 1 owes, so the handler moves on from waiting for carriers to the
    // flight.
    handler->AddAmount(10.0, 1);
    RunFor(1.0);
    ASSERT_EQ(handler->CurrentState(), ExportOrderHandler::State::PlatformFlyingTo);
    button->UpdateUI();
    EXPECT_EQ(button->newInText->text, "IN DELIVERY");
    // No UpdateUI is called between the two readings, so any growth must come from the button's
    // own frames.
    const float early = button->fillTransport->fill.amount;
    RunFor(2.0);
    EXPECT_GT(button->fillTransport->fill.amount, early); // every frame

    // Long enough for the rest of the trip; no further calls are needed to reach the claim.
    RunFor(12.0);
    ASSERT_EQ(handler->CurrentState(), ExportOrderHandler::State::Claim);
    button->UpdateUI();
    EXPECT_EQ(look(), "C");
    EXPECT_EQ(button->newInText->text, "CLAIM");
    EXPECT_TRUE(Shown(button->checkIcon.get()));
    EXPECT_FLOAT_EQ(button->fillTransport->fill.amount, 1.0f);

    // After a pause the ticks change nothing until the next hand-out.
    button->Neutral();
    button->UpdateUI();
    EXPECT_EQ(look(), "I");
    EXPECT_FALSE(Shown(button->checkIcon.get()));
    // The order was never claimed, so after the next hand-out the button has to find its way back
    // to the claim look by itself.
    IdleCashManager::OnIdleCashAddedEvent.Raise();
    Step();
    Step();
    EXPECT_EQ(look(), "C");
}

} // namespace
} // namespace vellora
