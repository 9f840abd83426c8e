/*
 * Plays through the reward windows with simulated taps and time: the box window, its preview, the
 * large and small grant windows and the item cards. Most tests set the box content or a config,
 * open a window and then advance the clock to just before and just after a moment that matters,
 * such as an input lock or a timeout. The windows are singletons reached through `instance`, and
 * rewards are read back from `GameData`. Waits add up within a test, so changing one shifts every
 * check after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPresentationElementUI.h"
#include "champions/boxes/BoxPreviewElementUI.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCardUI.h"
#include "champions/items/ItemCatalog.h"
#include "champions/rewards/SmallGrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/ParticlesTargetMovementAnimation.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/HudTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using LootType = BoxCatalog::LootType;
using Element = BoxCatalog::LootReturnElement;

// The ID names the champion for champion points and stays 0 for loot that needs none.
Element Loot(LootType type, double amount, int id = 0) {
    Element e;
    e.LootType = type;
    e.Amount = amount;
    e.OptionalID = id;
    return e;
}

class RewardWindowsTest : public test::HudTest {
protected:
    static constexpr engine::Vec2 kCentre{540, 960};
    void TapScreen() { Tap(kCentre); }
    static BoxWindow& box() { return *BoxWindow::instance; }
    static GrantAnimationWindow& grant() { return *GrantAnimationWindow::instance; }
    // The box window on a content of our own.
    static void OpenBox(std::vector<Element> elements) {
        // The content has to be in place before `Open`, because the window plays whatever box is
        // current.
        BoxManager::CurrentBoxContent = BoxManager::BoxContent{"SmallBox", std::move(elements)};
        box().Open();
    }
    // Passes over elements that are inactive and returns null while none is shown, as between the
    // opening of the chest and the first element.
    static BoxPresentationElementUI* Presented() {
        for (engine::Transform* child : box().contentPanel->transform()->children())
            if (auto* e = child->gameObject()->GetComponent<BoxPresentationElementUI>())
                if (child->gameObject()->activeSelf()) return e;
        return nullptr;
    }
    // Includes inactive cards on purpose: the summary creates all of them first and shows them one
    // by one.
    static std::vector<ItemCardUI*> Cards() {
        std::vector<ItemCardUI*> out;
        for (engine::Transform* child : box().contentPanel->transform()->children())
            if (auto* c = child->gameObject()->GetComponent<ItemCardUI>()) out.push_back(c);
        return out;
    }
};

// Seven taps are one for the chest, four between the five elements, one to the summary and one to
// close. Taps during a lock are tried as well but not counted.
TEST_F(RewardWindowsTest, ABoxOfFiveTakesSevenTapsAndGrantsEachElementAsItShows) {
    // The champion starts with 0 points, so the 30 from the box can be read directly as its
    // amount.
    GameData::Champions().insert_or_assign(2, ChampionModel(2, 1, 0, 0));
    const int tokens = GameData::Tokens();
    OpenBox({Loot(LootType::ChampionPoints, 30, 2), Loot(LootType::CommonBadge, 1), Loot(LootType::Gems, 3),
             Loot(LootType::Coins, 500), Loot(LootType::Tokens, 12)});
    EXPECT_EQ(box().currentState(), BoxWindow::State::Intro);
    // Taps during the lock after opening are ignored.
    TapScreen();
    EXPECT_EQ(box().currentState(), BoxWindow::State::Intro);
    // Slightly longer than the 0.4 s lock after opening.
    RunFor(0.45);
    TapScreen(); // 1: open the chest
    EXPECT_EQ(box().currentState(), BoxWindow::State::Presentation);
    EXPECT_EQ(Presented(), nullptr);
    RunFor(0.9);
    EXPECT_EQ(Presented(), nullptr);
    // Opening the chest grants nothing yet. The points arrive together with the element on screen.
    EXPECT_EQ(GameData::Champions().at(2).Amount, 0);
    RunFor(0.15);
    ASSERT_NE(Presented(), nullptr); // the first element 1 s after opening
    EXPECT_EQ(Presented()->titleText->text, "Champion Points");
    EXPECT_EQ(GameData::Champions().at(2).Amount, 30);
    TapScreen(); // still locked (1.4 s after the opening tap)
    EXPECT_EQ(Presented()->loot().LootType, LootType::ChampionPoints);
    // Brings the time since the chest tap from 1.05 s to 1.5 s, just past the longer lock of 1.4
    // s.
    RunFor(0.45);

    // Starts at 1 for the chest tap. The two ignored taps so far are left out.
    int taps = 1;
    // The badge: its counter counts 0 -> 1 0.18 s after it shows.
    TapScreen();
    ++taps;
    ASSERT_EQ(Presented()->loot().LootType, LootType::CommonBadge);
    EXPECT_EQ(Presented()->currencyAmountText->targetAmount(), 0.0);
    // The badge is already granted while its counter still shows 0. The counting is display only.
    EXPECT_EQ(GameData::RarityBadges().at(Rarity::Common), 1);
    RunFor(0.1);
    EXPECT_EQ(Presented()->currencyAmountText->targetAmount(), 0.0);
    // The total is now 0.25 s, past the 0.18 s delay but still within the lock that the next tap
    // tries.
    RunFor(0.15);
    EXPECT_EQ(Presented()->currencyAmountText->targetAmount(), 1.0);
    TapScreen(); // within the 0.4 s lock
    EXPECT_EQ(Presented()->loot().LootType, LootType::CommonBadge);
    // The badge's footer flight waits for the close.
    const int footerBefore = flights().ParticleTargetMovementMajorLevel_1->emitter->particleCount();
    // Tap 2 showed the badge, so taps 3, 4 and 5 bring gems, coins and tokens, and tap 6 the
    // summary. The limit of 10 ends the loop if the summary never comes.
    while (box().currentState() != BoxWindow::State::Summary && taps < 10) {
        RunFor(0.45);
        TapScreen();
        ++taps;
    }
    EXPECT_EQ(taps, 6);
    EXPECT_EQ(GameData::Tokens() - tokens, 12);
    // The flight must not have started during the presentation. It is compared again shortly after
    // the window closes.
    EXPECT_EQ(flights().ParticleTargetMovementMajorLevel_1->emitter->particleCount(), footerBefore);
    RunFor(1.5);
    TapScreen();
    ++taps;
    EXPECT_EQ(taps, 7);
    EXPECT_FALSE(box().IsOpen());
    RunFor(0.1);
    EXPECT_GT(flights().ParticleTargetMovementMajorLevel_1->emitter->particleCount(), footerBefore);
}

// Seven cards need a third row with a single card, which tests the row change as well as the
// timing.
TEST_F(RewardWindowsTest, SummaryCardsAppearEveryFifthOfASecondInRowsOfThree) {
    std::vector<Element> seven(7, Loot(LootType::Coins, 100));
    OpenBox(seven);
    RunFor(0.45);
    TapScreen(); // opening
    RunFor(1.5);
    // The first element is already showing, so six taps lead through the other six.
    for (int i = 0; i < 6; ++i) {
        TapScreen();
        RunFor(0.45);
    }
    TapScreen(); // to the summary
    ASSERT_EQ(box().currentState(), BoxWindow::State::Summary);
    // One frame lets the summary create its cards before they are collected.
    Step();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 7u);
    auto shown = [&] {
        int n = 0;
        for (ItemCardUI* c : cards) n += c->gameObject()->activeSelf();
        return n;
    };
    // Card p at p * 0.2 - 0.1 s (frame rounding aside).
    const double at[] = {0.1, 0.3, 0.5, 0.7, 0.9, 1.1, 1.3};
    // Time since the summary opened, starting at the one frame of 1/64 s already run.
    double t = 1.0 / 64;
    for (int p = 1; p <= 7; ++p) {
        // Stops 0.04 s before a card is due and then 0.02 s after it. For card 2, due at 0.3 s,
        // the clock goes from 0.12 to 0.26 with one card shown, then to 0.32 with two.
        RunFor(at[p - 1] - 0.04 - t);
        EXPECT_EQ(shown(), p - 1) << p;
        RunFor(0.06);
        t = at[p - 1] + 0.02;
        EXPECT_EQ(shown(), p) << p;
    }
    EXPECT_EQ(cards[0]->amountAddText->text, "+" + NumberFormat::NoDecimals(100));
    engine::Vec2 min, max;
    BoxWindow::CardAnchors(7, min, max);
    const auto* rt = engine::RectTransform::For(cards[6]->gameObject());
    EXPECT_FLOAT_EQ(rt->anchorMin().x, 0.0f); // row 3, column 0
    // A card is 0.28 high with a gap of 0.08, so each row starts 0.36 lower. The third row runs
    // from 0.28 down to 0, which means that three rows fill the panel exactly.
    EXPECT_FLOAT_EQ(rt->anchorMax().y, 1.0f - 2 * 0.36f);
    EXPECT_FLOAT_EQ(rt->anchorMin().y, 1.0f - (3 * 0.28f + 2 * 0.08f));
    // Gives the last card time to finish growing to full size.
    RunFor(0.2);
    EXPECT_FLOAT_EQ(rt->transform()->localScale().x, 1.0f);
    BoxWindow::CardAnchors(5, min, max);
    // Card 5 sits in the second row, middle column. Three columns share 0.92 of the width with two
    // gaps of 0.04, so it spans about 0.347 to 0.653.
    EXPECT_FLOAT_EQ(min.x, 1.04f / 3.0f);
    EXPECT_FLOAT_EQ(max.x, 2 * (0.92f / 3.0f) + 0.04f);
}

// A pause grants what has not been shown yet, and the presentation must then go on without
// granting it a second time.
TEST_F(RewardWindowsTest, PausingMidBoxGrantsTheRestOnceAndTheShowGoesOn) {
    const int gems = GameData::Gems(), tokens = GameData::Tokens();
    OpenBox({Loot(LootType::Gems, 4), Loot(LootType::Tokens, 9)});
    RunFor(0.45);
    TapScreen();
    RunFor(1.5);
    EXPECT_EQ(GameData::Gems() - gems, 4);
    // The second element has not been shown, so its tokens are still outstanding. This makes the
    // change after the pause visible.
    EXPECT_EQ(GameData::Tokens() - tokens, 0);
    Pause();
    EXPECT_EQ(GameData::Tokens() - tokens, 9);
    Resume();
    TapScreen();
    ASSERT_NE(Presented(), nullptr);
    EXPECT_EQ(Presented()->loot().LootType, LootType::Tokens);
    RunFor(0.5);
    TapScreen();
    // Still 9 and not 18, although the token element has now been shown as well.
    EXPECT_EQ(GameData::Tokens() - tokens, 9);
    EXPECT_EQ(GameData::Gems() - gems, 4);
}

TEST_F(RewardWindowsTest, PreviewRowsFollowTheStars) {
    // Reads only active rows, since a panel may keep inactive ones among its children.
    auto rows = [](engine::GameObject* panel) {
        std::vector<std::string> out;
        for (engine::Transform* c : panel->transform()->children())
            if (c->gameObject()->activeSelf())
                out.push_back(c->gameObject()->GetComponent<BoxPreviewElementUI>()->amountText->text);
        return out;
    };
    BoxPreviewWindow& w = *BoxPreviewWindow::instance;
    // A full stop with zero alpha, so it is invisible. It follows the second line of a two-line
    // range and is part of the expected text.
    const std::string dot = " <color=#00000000>.</color>";
    auto n = [](double v) { return NumberFormat::NoDecimals(v); };
    auto twoLines = [&](double lo, double hi) { return n(lo) + "-\n" + n(hi) + dot; };
    GameData::SetProgressStars(0);
    w.Open("SmallBox", false);
    EXPECT_EQ(w.windowTitle->text, "SMALL BOX");
    EXPECT_EQ(rows(w.currencyContentPanel), (std::vector<std::string>{n(27), twoLines(10, 15), n(0) + "-" + n(2)}));
    EXPECT_TRUE(rows(w.badgeContentPanel).empty());
    GameData::SetProgressStars(9);
    w.Open("SmallBox", true);
    EXPECT_EQ(w.windowTitle->text, "- REWARD -\nSMALL BOX");
    // From 0 to 9 stars the first two rows triple: 27 becomes 81, and 10 to 15 becomes 30 to 45.
    // The last row stays at 0 to 2.
    EXPECT_EQ(rows(w.currencyContentPanel), (std::vector<std::string>{n(81), twoLines(30, 45), n(0) + "-" + n(2)}));
    // Badge rows show chances in percent. They are absent at 0 stars, as checked above.
    EXPECT_EQ(rows(w.badgeContentPanel), (std::vector<std::string>{n(45) + "%", n(15) + "%"}));
    w.Open("TutorialBox", false);
    // Equal limits are still written as a range, 1500 to 1500.
    EXPECT_EQ(rows(w.currencyContentPanel), (std::vector<std::string>{twoLines(1500, 1500)}));
}

// The coin amount is used only when the whole-number amount is 0. An amount of 1 shows no text,
// even with coins set, and larger ones show as "x2".
TEST_F(RewardWindowsTest, AmountTexts) {
    struct Case {
        int amount;
        double coins;
        std::string shown;
    };
    const Case cases[] = {
        {1, 0, ""}, {3, 0, "x3"}, {0, 2500000, NumberFormat::Default(2500000)}, {1, 1, ""}, {2, 900, "x2"}};
    for (const Case& k : cases) {
        GrantAnimationWindow::Config c;
        c.optionalAmount = k.amount;
        c.optionalDoubleAmount = k.coins;
        EXPECT_EQ(GrantAnimationWindow::AmountText(c), k.shown) << k.amount << " " << k.coins;
    }
}

// Covers three ways in which the close action could run too often or for the wrong grant: a second
// `Close`, a timeout after a tap, and the timer of a replaced grant.
TEST_F(RewardWindowsTest, ASelfClosingGrantRunsItsActionOnceAndBelongsToItsGrant) {
    int closed = 0;
    auto config = ItemCatalog::GrantAnimationConfigForItem("Gems");
    config.executeOnCloseAction = [&] { ++closed; };
    grant().Open(config);
    EXPECT_TRUE(grant().IsOpen());
    TapScreen(); // before 0.5 s: nothing
    EXPECT_TRUE(grant().IsOpen());
    // Without a button the window closes by itself within this time, although the early tap was
    // ignored.
    RunFor(2.25);
    EXPECT_FALSE(grant().IsOpen());
    EXPECT_EQ(closed, 1);
    grant().Close();
    EXPECT_EQ(closed, 1);

    // Closed early by a tap: the timeout runs nothing again.
    grant().Open(config);
    RunFor(0.6);
    TapScreen();
    EXPECT_FALSE(grant().IsOpen());
    EXPECT_EQ(closed, 2);
    // By now 2.6 s have passed since opening, beyond the window's own timeout, and the count must
    // not move.
    RunFor(2.0);
    EXPECT_EQ(closed, 2);

    // A new grant after 1.5 s is not closed by the first one's timer.
    int second = 0;
    grant().Open(config);
    RunFor(1.5);
    auto button = config;
    button.usesButton = true;
    button.clickAction = [] {};
    button.executeOnCloseAction = [&] { ++second; };
    grant().Open(button);
    // 3 s after the first grant its timer would have fired. The second grant must still be open,
    // with its action not yet run.
    RunFor(1.5);
    EXPECT_TRUE(grant().IsOpen());
    EXPECT_EQ(second, 0);
    TapScreen();
    EXPECT_EQ(second, 1);
}

// In a list of grants a box key opens the box window instead of a grant, and the list continues
// once the box is closed.
TEST_F(RewardWindowsTest, ATapShowOpensBoxesInBetween) {
    std::vector<GrantAnimationWindow::Config> configs;
    for (const char* key : {"Gems", "SmallBox", "Tokens"})
        configs.push_back(ItemCatalog::GrantAnimationConfigForItem(key));
    grant().Open(configs, false, true);
    Step();
    EXPECT_TRUE(grant().IsOpen());
    EXPECT_EQ(grant().titleText->text, ItemCatalog::GetItemName("Gems"));
    RunFor(0.6);
    TapScreen();
    Step(2);
    EXPECT_FALSE(grant().IsOpen());
    EXPECT_TRUE(box().IsOpen());
    // Longer than the self-closing time of a grant, which shows that the next one waits for the
    // box and not for a timer.
    RunFor(3);
    EXPECT_FALSE(grant().IsOpen());
    // Through the box: open, elements, summary, close.
    for (int i = 0; i < 20 && box().IsOpen(); ++i) {
        TapScreen();
        RunFor(1.5);
    }
    ASSERT_FALSE(box().IsOpen());
    // The show takes a frame or two to notice that the box has closed.
    Step(2);
    EXPECT_TRUE(grant().IsOpen());
    EXPECT_EQ(grant().titleText->text, ItemCatalog::GetItemName("Tokens"));
}

// Reopening restarts the timer and drops the pending close of the first opening, so the action
// runs once for two calls.
TEST_F(RewardWindowsTest, ThePopInClosesItselfAndRestartsWhenReopened) {
    SmallGrantAnimationWindow& w = *SmallGrantAnimationWindow::instance;
    bool openAtClose = false;
    int runs = 0;
    auto onClose = [&] {
        openAtClose = w.IsOpen();
        ++runs;
    };
    w.OpenCoins(1234, ItemCatalog::GetSpriteForItem("Coins", true), onClose);
    RunFor(0.4);
    w.OpenCoins(1234, ItemCatalog::GetSpriteForItem("Coins", true), onClose);
    // One second after the first opening but only 0.6 s after the second. The window closes within
    // the next 0.1 s.
    RunFor(0.6);
    EXPECT_TRUE(w.IsOpen());
    EXPECT_EQ(runs, 0);
    RunFor(0.1);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_EQ(runs, 1);
    // The close action runs while the window still counts as open, so code in it must not rely on
    // `IsOpen` being false.
    EXPECT_TRUE(openAtClose);
    EXPECT_EQ(w.centralIcon->transform()->localScale().x, 1.0f);
}

// The same card object is used first for loot and then for an offer, so the second `Init` has to
// replace the content of the first.
TEST_F(RewardWindowsTest, ItemCardsForLootAndShopOffers) {
    engine::GameObject* go = engine::Resources::Instantiate("ItemCardPrefab", {}, nullptr);
    ItemCardUI& card = *go->GetComponent<ItemCardUI>();
    card.InitForLootbox(Loot(LootType::Coins, 1234567));
    EXPECT_EQ(card.amountAddText->text, "+" + NumberFormat::NoDecimals(1234567));
    EXPECT_TRUE(card.itemContent->activeSelf());

    GameData::Champions().insert_or_assign(1, ChampionModel(1, 1, 0, 0));
    // A reference to the stored offer, which is how the purchase made through the card becomes
    // visible here.
    StorePersistModel::ShopCardOfferModel& offer = GameData::ShopCardOffers().emplace_back();
    offer.ItemKey = "ChampionOffer";
    offer.OptID = 1;
    offer.Amount = 20;
    offer.Currency = "Gems";
    // A price of 0 is shown as "FREE" whatever the currency.
    offer.Price = 0;
    card.InitForShopCardOffer(offer);
    EXPECT_EQ(card.costText->text, "FREE");
    EXPECT_FALSE(card.checkPanel->activeSelf());
    // The click only asks for confirmation. The points and the purchased mark come with the
    // confirm button.
    card.cardClick->onClick.Invoke();
    ASSERT_TRUE(ConfirmWindow::instance->IsOpen());
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    EXPECT_TRUE(offer.Purchased);
    EXPECT_EQ(GameData::Champions().at(1).Amount, 20);
    EXPECT_TRUE(card.checkPanel->activeSelf());
    // A second click on a purchased offer shows a message instead of buying again.
    card.cardClick->onClick.Invoke();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Already received");
}

} // namespace
} // namespace vellora
