/*
 * Checks the station window's building blocks one at a time, without booting the game or opening a
 * window. Each widget is added to a bare game object, its fields are wired by hand, and its Init
 * or Set method is called with plain numbers; the tests then read texts, anchors, active flags and
 * listener counts. The fields must be wired before that call, since it writes into them. The
 * upgrade offer is a static function and needs no widget, and the toggles share a static
 * GlobalState that outlives any single one of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/economy/LevelPurchase.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "production/StationType.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "stations/window/StationWindow.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::Text;

// A new player's save: prices are judged against its coins.
class StationWindowWidgetsTest : public test::GameStateTest {
protected:
    // Each text sits on a game object of its own, so a widget can hide one, as the tile does with
    // its added value, without hiding the rest.
    Text* AddText(const char* name) { return Create(name)->AddComponent<Text>(); }
};

TEST_F(StationWindowWidgetsTest, UpgradeOfferIsMaxWhenItBuysALevelElseTheNextLevel) {
    // Target level, number of levels and total price: from level 4, three levels lead to 7 for 300
    // coins.
    const LevelPurchase::Affordable three{7, 3, 300.0};
    // Max with coins for levels up to the milestone 3 away: those three.
    EXPECT_EQ(StationWindow::UpgradeOffer(true, three, 4, 80.0), three);
    // Max with coins for none, and One: the next level at its price.
    EXPECT_EQ(StationWindow::UpgradeOffer(true, {4, 0, 0.0}, 4, 80.0), (LevelPurchase::Affordable{5, 1, 80.0}));
    // With the first argument false the affordable levels are ignored, even though three could be
    // bought: the offer is 4 + 1 = 5, one level, at the single price of 80.
    EXPECT_EQ(StationWindow::UpgradeOffer(false, three, 4, 80.0), (LevelPurchase::Affordable{5, 1, 80.0}));
}

TEST_F(StationWindowWidgetsTest, LevelAreaNamesTheNextMilestoneAndFillsBothBars) {
    auto* area = Create("LevelArea")->AddComponent<StationLevelAreaUI>();
    area->levelText = AddText("Level");
    area->boostText = AddText("Boost");
    auto* current = engine::RectTransform::For(Create("Current"));
    auto* target = engine::RectTransform::For(Create("Target"));
    // Starts the bar at 0.3, a value Init must overwrite, so the zero expected below cannot be a
    // leftover.
    current->SetAnchors({0, 0}, {0.3f, 1});
    area->fillerCurrent = current;
    area->fillerTarget = target;

    // Exactly at a milestone: the current bar is empty, the text names the next one.
    area->Init(StationType::Delivery, 25, 28, 25, 50, 2.0, false);
    EXPECT_EQ(area->levelText->text, "LEVEL 25");
    // A find result of 0 means that the text begins with the boost factor.
    EXPECT_EQ(area->boostText->text.find("x2"), 0u);
    EXPECT_NE(area->boostText->text.find(" boost at level 50"), std::string::npos);
    // Progress is counted from the last milestone, not from level 0: (25 - 25) / (50 - 25) = 0.
    EXPECT_FLOAT_EQ(current->anchorMax().x, 0.0f);
    // Init moves the right edge only; the height given by the anchors above has to survive.
    EXPECT_FLOAT_EQ(current->anchorMax().y, 1.0f);
    // The target bar shows where the offered purchase would lead: level 28 is 3 of the 25 levels
    // between the milestones, 0.12.
    EXPECT_FLOAT_EQ(target->anchorMax().x, 3.0f / 25.0f);

    // No milestone ahead (last and next equal): both bars full, no division by zero.
    area->Init(StationType::Delivery, 60, 61, 60, 60, 2.0, false);
    EXPECT_FLOAT_EQ(current->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(target->anchorMax().x, 1.0f);
    // A target past the milestone is clamped.
    EXPECT_FLOAT_EQ(StationLevelAreaUI::Fill(30, 0, 25), 1.0f);
}

TEST_F(StationWindowWidgetsTest, TilesShowTitleUnitIconAndOnlyAPositiveAddedValue) {
    using L = StationPerformanceElementUI::LookType;
    struct Case {
        L look;
        const char* title;
        const char* shown;
        const char* icon;
    };
    // The amounts are compared exactly, spaces included: a look without a unit still ends in a
    // space, and the times have two before the "s".
    const Case cases[] = {
        {L::AmountPerSec, "Amount / s", "12 /s", "Icon_AmountPerSecond"},
        {L::AmountPerCarry, "Amount / Carry", "12 ", "Icon_AmountPerDelivery"},
        {L::CashPerSecond, "Coins / s", "12 /s", "Icon_GoldCoins_large"},
        {L::MaxWalkingTime, "Max Walking Time", "12  s", "Icon_DeliveryTime"},
        {L::ShipmentTime, "Shipment Time", "12  s", "Icon_DeliveryTime"},
        {L::ChampBoost, "Champ Boost", "x12 ", "Icon_ChampBoost"},
    };
    // One tile serves the whole table, so each Init must replace what the look before it left
    // behind.
    auto* tile = Create("Tile")->AddComponent<StationPerformanceElementUI>();
    tile->titleText = AddText("Title");
    tile->amountText = AddText("Amount");
    tile->addAmountText = AddText("Add");
    for (const Case& c : cases) {
        // Adds the title to a failure message, which otherwise would not tell which row of the
        // table failed.
        SCOPED_TRACE(c.title);
        tile->Init(c.look, 12, 0);
        EXPECT_EQ(tile->titleText->text, c.title);
        EXPECT_EQ(tile->amountText->text, c.shown);
        EXPECT_EQ(StationPerformanceElementUI::LookFor(c.look).icon, c.icon);
        // An added value of 0 hides the text's object instead of showing "+0".
        EXPECT_FALSE(tile->addAmountText->gameObject()->activeSelf());
    }
    // The optional last argument places the tile: index 3 is the fourth cell of the grid, whose
    // anchors are checked below.
    tile->Init(L::AmountPerSec, 12, 3, StationPerformanceElementUI::FourGrid[3]);
    EXPECT_TRUE(tile->addAmountText->gameObject()->activeSelf());
    // rfind with position 0 is a starts-with test; it leaves open what follows the number, and the
    // next check rules out the unit.
    EXPECT_EQ(tile->addAmountText->text.rfind("+3", 0), 0u); // no unit
    EXPECT_EQ(tile->addAmountText->text.find("/s"), std::string::npos);
    auto* rt = engine::RectTransform::For(tile->gameObject());
    EXPECT_FLOAT_EQ(rt->anchorMin().x, 0.51f);
    EXPECT_FLOAT_EQ(rt->anchorMax().y, 0.42f);
    // The text was visible from the call before, so this proves that a negative value switches it
    // off again.
    tile->Init(L::AmountPerSec, 12, -1);
    EXPECT_FALSE(tile->addAmountText->gameObject()->activeSelf());
}

TEST_F(StationWindowWidgetsTest, GlobalToggleIsSharedAndALocalOneKeepsToItself) {
    auto make = [this](bool local) {
        auto* toggle = Create("Toggle")->AddComponent<StationUpgradeFactorToggleUI>();
        toggle->MaxObject = Create("Max");
        toggle->OneObject = Create("One");
        int taps = 0;
        toggle->Init([&taps] { ++taps; }, local);
        return toggle;
    };
    using S = StationUpgradeFactorToggleUI::State;
    StationUpgradeFactorToggleUI* factory = make(false);
    // Relies on GlobalState being One when the test starts, because a global toggle takes its
    // state from there.
    EXPECT_EQ(factory->state, S::One);
    int refreshed = 0;
    factory->OnValueChanged = [&refreshed] { ++refreshed; };
    factory->ToggleClick();
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(factory->MaxObject->activeSelf());
    EXPECT_FALSE(factory->OneObject->activeSelf());

    // Another window opens in Max; the champion panel's local toggle does not.
    StationUpgradeFactorToggleUI* delivery = make(false);
    // Never clicked itself: Init picked up the Max that the first toggle's click had stored in
    // GlobalState.
    EXPECT_EQ(delivery->state, S::Max);
    StationUpgradeFactorToggleUI* local = make(true);
    EXPECT_EQ(local->state, S::One);
    // Two clicks take the local toggle from One to Max and back, while GlobalState stays at Max.
    local->ToggleClick();
    local->ToggleClick();
    EXPECT_EQ(StationUpgradeFactorToggleUI::GlobalState, S::Max);
    // A click on a global toggle writes the shared state, here from Max back to One, the value the
    // test began with.
    delivery->ToggleClick();
    EXPECT_EQ(StationUpgradeFactorToggleUI::GlobalState, S::One);
}

TEST_F(StationWindowWidgetsTest, ButtonsKeepOneListenerAndRefuseWithoutACommand) {
    auto* upgrade = Create("Upgrade")->AddComponent<StationUpgradeButtonUI>();
    upgrade->topText = AddText("Top");
    upgrade->costText = AddText("Cost");
    upgrade->button = Create("Button")->AddComponent<engine::Button>();
    // A window may fill its button again on each refresh. Init has to replace the listener, since
    // three added ones would run the command three times for one tap.
    for (int i = 0; i < 3; ++i) upgrade->InitForUpgrade(10, 2, {});
    EXPECT_EQ(upgrade->topText->text, "Upgrade +2");
    EXPECT_EQ(upgrade->button->onClick.listenerCount(), 1);
    // Changing from upgrade to unlock must drop the old listener too, or one tap would do both.
    upgrade->InitForUnlock(10, {});
    EXPECT_EQ(upgrade->topText->text, "UNLOCK");
    EXPECT_EQ(upgrade->button->onClick.listenerCount(), 1);
    // The command passed was empty, so the listener has to test for it and log instead of calling
    // it.
    upgrade->button->onClick.Invoke();
    // The message holds an en dash and a no-break space; the escapes keep them visible, and
    // ordinary characters in their place would not match.
    EXPECT_TRUE(logs().Contains("Upgrade/Unlock Button \u2013\u00a0No Function found."));

    auto* automate = Create("Automate")->AddComponent<StationAutomateButtonUI>();
    automate->panelLocked = Create("Locked");
    automate->panelUnlockable = Create("Unlockable");
    automate->panelUnlocked = Create("Unlocked");
    automate->unlockableButton = Create("UnlockableButton")->AddComponent<engine::Button>();
    automate->SetUnlockable(10, true, {});
    // Repeated on purpose: the second call must leave one listener, as with the upgrade button.
    automate->SetUnlockable(10, true, {});
    EXPECT_EQ(automate->unlockableButton->onClick.listenerCount(), 1);
    // The state and the panels have to agree: unlockable shows its own panel and hides the locked
    // one.
    EXPECT_EQ(automate->currentState, StationAutomateButtonUI::State::unlockable);
    EXPECT_TRUE(automate->panelUnlockable->activeSelf());
    EXPECT_FALSE(automate->panelLocked->activeSelf());
    automate->unlockableButton->onClick.Invoke();
    EXPECT_TRUE(logs().Contains("Automate Button: Unlockfunction not assigned."));
}

} // namespace
} // namespace vellora
