/*
 * Opens the real shop window over prepared game state and checks what a player would see: the
 * areas offered, the tiles in each, the offer countdown and the sticky section title. State is
 * written to GameData, the inventory or the server time first, then the window is opened or an
 * event raised, and the tiles are read back from the scene. Several tests step the scene after
 * opening or closing, before they read layout or open the window again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "champions/items/ItemCardUI.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/IGPurchaseHelper.h"
#include "shop/ShopBoxUI.h"
#include "shop/ShopCurrencyUI.h"
#include "shop/ShopIAPGemsUI.h"
#include "shop/ShopRarityBadgeUI.h"
#include "shop/ShopScrollButtonUI.h"
#include "shop/ShopWindow.h"
#include "shop/store/DesktopStorePurchases.h"
#include "shop/store/StorePurchases.h"
#include "support/HudTest.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Area = ShopWindow::ShopArea;
using Offer = StorePersistModel::ShopCardOfferModel;

// Times are fixed days of one month in UTC, so the window starts at 00:00 and 12:00 do not depend
// on the machine's time zone.
engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime::FromCivil(2024, 5, day, hour, minute, second, engine::DateTimeKind::Utc);
}

// A store that prices every product.
class PricedStore : public DesktopStorePurchases {
public:
    // Keeps only the size at the end of a product ID: the first 16 characters are
    // velloragembundle, so velloragembundlexl is priced "$xl". A shorter ID would make substr
    // throw.
    std::string LocalizedPriceText(const std::string& id) const override { return "$" + id.substr(16); }
};

class ShopWindowTest : public test::HudTest {
protected:
    // Three owned champions give the renewal something to make offers for. The list is emptied so
    // that each test begins without any.
    void SetUp() override {
        HudTest::SetUp();
        GameData::ShopCardOffers().clear();
        GameData::Champions().insert_or_assign(1, ChampionModel(1, 1, 0, 0));
        GameData::Champions().insert_or_assign(2, ChampionModel(2, 1, 0, 0));
        GameData::Champions().insert_or_assign(3, ChampionModel(3, 1, 0, 0));
    }

    static ShopWindow& shop() { return *ShopWindow::instance; }
    static void SetStars(int stars) { GameData::Data().Worlds.at(1).ProgressStars = stars; }

    // Collects the living children that carry the given component, in the order they have in the
    // panel. Children of another kind are skipped, so a count covers only the tiles asked for, and
    // the tests may pick a tile by its index.
    template <class T>
    static std::vector<T*> Tiles(const engine::Ref<engine::GameObject>& panel) {
        std::vector<T*> tiles;
        for (engine::Transform* child : panel->transform()->children())
            if (child->gameObject()->IsAlive())
                if (T* tile = child->gameObject()->GetComponent<T>()) tiles.push_back(tile);
        return tiles;
    }
    static std::vector<Area> JumpButtons() {
        std::vector<Area> areas;
        for (ShopScrollButtonUI* b : Tiles<ShopScrollButtonUI>(shop().autoScrollButtonsPanel)) areas.push_back(b->area);
        return areas;
    }
    // Returns the text only while it can be seen. A message left on a hidden bar counts as none,
    // and so does a missing bar.
    static std::string InfoBarText() {
        const PopUpInfoBarManager* bar = PopUpInfoBarManager::instance;
        return bar && bar->messageText && bar->messageText->gameObject()->activeInHierarchy() ? bar->messageText->text
                                                                                              : "";
    }
    static Offer Made(int id, int price) {
        Offer o;
        o.CreatedAt = At(2, 0);
        o.ItemKey = "ChampionOffer";
        o.OptID = id;
        o.Amount = 20;
        o.Currency = "Gems";
        o.Price = price;
        return o;
    }
};

// The cards need a connection and a second star, and the Gems need a connection and Android among
// these cases. Boxes and currency are there in all of them.
TEST_F(ShopWindowTest, TheAreasFollowTheConnectionThePlatformAndTheCardLock) {
    const struct {
        bool online;
        engine::PlatformKind kind;
        int stars;
        std::vector<Area> areas;
    } cases[] = {
        {true, engine::PlatformKind::Android, 2, {Area::Cards, Area::Boxes, Area::Currency, Area::Gems}},
        {true, engine::PlatformKind::Desktop, 2, {Area::Cards, Area::Boxes, Area::Currency}},
        {false, engine::PlatformKind::Android, 2, {Area::Boxes, Area::Currency}},
        {true, engine::PlatformKind::Android, 1, {Area::Boxes, Area::Currency, Area::Gems}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " stars " << c.stars);
        // Platform, stars and connection are set before opening, because the window is closed and
        // opened anew for each case.
        platform().SetKind(c.kind);
        SetStars(c.stars);
        if (c.online) ServerTimeManager::SetServerTime(At(2, 10));
        else ServerTimeManager::ProcessSoftIdle(1000.0f);
        // Confirms that 1000 units of idle time without a new server time really took the game
        // offline, on which the third case rests.
        ASSERT_EQ(ServerTimeManager::IsOnline(), c.online);
        // Assigned after the time has been set, since setting it renews the offers and would
        // otherwise fill the list for the three champions. That keeps the card count below at
        // exactly one.
        GameData::ShopCardOffers() = {Made(1, 0)};
        shop().Open();
        Step();
        EXPECT_EQ(shop().activeShopAreas, c.areas);
        EXPECT_EQ(JumpButtons(), c.areas);
        // Looking at the last entry is enough, because Gems closes the list whenever it is
        // present; in the same way Cards opens it.
        const bool gems = c.areas.back() == Area::Gems;
        EXPECT_EQ(shop().gemsPanel->activeSelf(), gems);
        EXPECT_EQ(shop().gemsSpacer->activeSelf(), gems);
        const bool cards = c.areas.front() == Area::Cards;
        EXPECT_EQ(shop().cardsPanel->activeSelf(), cards);
        EXPECT_EQ(shop().cardsSpacer->activeSelf(), cards);
        EXPECT_EQ(Tiles<ItemCardUI>(shop().cardsGrid).size(), 1u) << "the cards are built even when hidden";
        EXPECT_FALSE(shop().specialOfferPanel->activeSelf());
        EXPECT_FALSE(shop().permanentsSpacer->activeSelf());
        shop().Close();
        // Lets the closing run its course before the next case opens the window again.
        Step(64);
    }
}

TEST_F(ShopWindowTest, CardsShowTheFreeOfferFirstAndSkipNegativePrices) {
    SetStars(2);
    ServerTimeManager::SetServerTime(At(2, 10));
    // As above, the list replaces whatever setting the time produced. Its order is chosen so that
    // moving the free offer to the front can be told from sorting by price.
    GameData::ShopCardOffers() = {Made(1, 120), Made(2, 0), Made(3, 45), Made(1, -1)};
    shop().Open();
    std::vector<std::string> prices;
    for (ItemCardUI* card : Tiles<ItemCardUI>(shop().cardsGrid)) prices.push_back(card->costText->text);
    // 120 stays ahead of 45, so the paid offers keep their order. The offer at -1 has no card, and
    // the space after each number is part of the text.
    EXPECT_EQ(prices, (std::vector<std::string>{"FREE", "120 ", "45 "}));
}

TEST_F(ShopWindowTest, TheCountdownRenewsTheOffersAtItsEnd) {
    SetStars(2);
    // Two seconds before the window ends.
    ServerTimeManager::SetServerTime(At(2, 11, 59, 58));
    shop().Open();
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the remaining time open.
    EXPECT_EQ(shop().newCardOffersInText->text.rfind("NEW IN: ", 0), 0u) << shop().newCardOffersInText->text;
    ASSERT_EQ(Tiles<ItemCardUI>(shop().cardsGrid).size(), GameData::ShopCardOffers().size());
    // The local clock reaches the window's end; the half-second tick runs the countdown.
    ServerTimeManager::ProcessSoftIdle(2.0f);
    shop().RefreshTimes();
    // At exactly 12:00:00 nothing is left, but offers are still kept at an age of twelve hours to
    // the minute. The text bridges the moment until the renewal.
    EXPECT_EQ(shop().newCardOffersInText->text, "REFRESHING");
    // Two ticks of half a second carry the clock to 12:00:01, past the point up to which the old
    // offers are kept. The clock has to move before each refresh, because the refresh reads the
    // remaining time from it.
    ServerTimeManager::ProcessSoftIdle(0.5f);
    shop().RefreshTimes();
    ServerTimeManager::ProcessSoftIdle(0.5f);
    shop().RefreshTimes();
    EXPECT_EQ(shop().newCardOffersInText->text.rfind("NEW IN: ", 0), 0u);
    ASSERT_FALSE(GameData::ShopCardOffers().empty());
    // The date proves that the offers were replaced and not merely drawn again.
    for (const Offer& offer : GameData::ShopCardOffers()) EXPECT_TRUE(offer.CreatedAt == At(2, 12));
    EXPECT_EQ(Tiles<ItemCardUI>(shop().cardsGrid).size(), GameData::ShopCardOffers().size()) << "shown at once";

    const std::string shown = shop().newCardOffersInText->text;
    // So much idle time ends the online state. The countdown then stops and leaves its last text
    // in place.
    ServerTimeManager::ProcessSoftIdle(1000.0f);
    shop().RefreshTimes();
    EXPECT_EQ(shop().newCardOffersInText->text, shown) << "offline keeps the previous text";
}

TEST_F(ShopWindowTest, AHeldBoxShowsItsOpenButtonUntilOpened) {
    // Added before opening, so the tile finds the box in the inventory when it is first filled.
    ItemManager::AddItemToInventory("MegaBox", 1);
    shop().Open();
    const auto boxes = Tiles<ShopBoxUI>(shop().boxesPanel);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(shop().boxesPanel->transform()->Find("FreeBox")) << "the free-box tile stays";
    ShopBoxUI& mega = *boxes[1];
    EXPECT_EQ(mega.boxID, "MegaBox");
    EXPECT_EQ(mega.boxNameText->text, "MEGA BOX");
    EXPECT_EQ(mega.openButtonText->text, "Open 1/1");
    EXPECT_EQ(mega.inInventoryText->text, "<color=green>1 in Inventory</color>");
    EXPECT_TRUE(mega.openButtonPanel->activeSelf());
    EXPECT_FALSE(mega.purchaseButtonPanel->activeSelf());
    // Another box that is not held keeps its open button hidden, so the state belongs to each tile
    // and not to the panel.
    EXPECT_FALSE(boxes[0]->openButtonPanel->activeSelf());

    ItemManager::UseItemFromInventory("MegaBox");
    // Using the item is not enough for this check: the tiles bring themselves up to date when a
    // window closes. The event is raised without a window, so its listeners have to cope with
    // null.
    WindowManager::OnWindowClosedEvent.Raise(nullptr);
    EXPECT_FALSE(mega.openButtonPanel->activeSelf());
    EXPECT_TRUE(mega.purchaseButtonPanel->activeSelf());
    EXPECT_EQ(mega.inInventoryText->text, "");

    // Done last, because it gives an existing tile a key that is not a box.
    boxes[0]->Init("Coins");
    EXPECT_TRUE(logs().Contains("ShopBoxUI: KEY IS NOT A BOX"));
}

TEST_F(ShopWindowTest, CurrencyAndBadgeTilesTakeTheirTextsAndColours) {
    shop().Open();
    const auto currencies = Tiles<ShopCurrencyUI>(shop().currencyPanel);
    ASSERT_EQ(currencies.size(), 6u);
    const ShopCurrencyUI& coins = *currencies[0];
    EXPECT_EQ(coins.itemID, "InstantCoinsS");
    EXPECT_TRUE(coins.optionalHoursPanel->activeSelf());
    // Only the closing h is checked, so the number of hours may change without touching this test.
    EXPECT_EQ(coins.hoursText->text.back(), 'h');
    EXPECT_EQ(coins.mainBackground->color, ShopCurrencyUI::CoinsBackground);
    EXPECT_EQ(coins.amountText->color, ShopCurrencyUI::CoinsAmount);
    // The tiles follow a fixed order, and index 4 is the middle Tokens bundle. It shares its class
    // with the coins tile but shows neither the hours nor the yellow sparkle.
    const ShopCurrencyUI& tokens = *currencies[4];
    EXPECT_EQ(tokens.itemID, "TokensM");
    EXPECT_FALSE(tokens.optionalHoursPanel->activeSelf());
    EXPECT_FALSE(tokens.sparkleYellow->activeSelf());
    EXPECT_EQ(tokens.mainBackground->color, ShopCurrencyUI::TokensBackground);
    EXPECT_EQ(tokens.amountText->color, ShopCurrencyUI::TokensAmount);
    EXPECT_FALSE(tokens.amountText->text.empty());

    // The window stays open here, so the closing event has to bring the change: the price gives
    // way to the button that uses one of the two held.
    ItemManager::AddItemToInventory("TokensM", 2);
    WindowManager::OnWindowClosedEvent.Raise(nullptr);
    EXPECT_TRUE(tokens.inInventoryPanel->activeSelf());
    EXPECT_FALSE(tokens.currencyPanel->activeSelf());
    EXPECT_EQ(tokens.inInventoryText->text, "Use 1/2");

    const auto badges = Tiles<ShopRarityBadgeUI>(shop().rarityBadgePanel);
    ASSERT_EQ(badges.size(), 5u);
    const ShopRarityBadgeUI& epic = *badges[3];
    EXPECT_EQ(epic.backgroundColor->color, engine::Color::FromBytes(191, 27, 2));
    EXPECT_EQ(epic.amountBackgroundColor->color, engine::Color::FromBytes(252, 65, 36));
    // The tile passes its key to the purchase helper on the same object, and that key decides
    // which dialog a click opens.
    EXPECT_EQ(epic.GetComponent<IGPurchaseHelper>()->itemKey, "RarityBadgeEpic");
    EXPECT_FALSE(epic.sparkleBlue->activeSelf());
}

TEST_F(ShopWindowTest, AGemBundleWithoutAStorePriceSaysWeAreWorkingOnIt) {
    shop().Open();
    auto gems = Tiles<ShopIAPGemsUI>(shop().gemsPanel);
    ASSERT_EQ(gems.size(), 6u);
    // The store installed at first names no price. The tile then stays blank and a click gives a
    // message.
    EXPECT_EQ(gems[0]->priceText->text, "");
    gems[0]->mainButton->onClick.Invoke();
    EXPECT_EQ(InfoBarText(), "We are working on it :-)");

    StorePurchases::Install(std::make_shared<PricedStore>());
    // The new store's prices are expected after a fresh opening, so the window is closed, given
    // time and opened again. The tiles are collected anew because the earlier pointers belong to
    // the first opening.
    shop().Close();
    Step(64);
    shop().Open();
    gems = Tiles<ShopIAPGemsUI>(shop().gemsPanel);
    // The fourth bundle is velloragembundlel, of which the test store keeps the final l.
    EXPECT_EQ(gems[3]->priceText->text, "$l");
    EXPECT_EQ(gems[3]->bannerText->text, "MOST POPULAR");
    EXPECT_EQ(gems[5]->bannerText->text, "BEST VALUE");
    EXPECT_TRUE(gems[5]->banner->activeSelf());
    EXPECT_FALSE(gems[0]->banner->activeSelf());
}

TEST_F(ShopWindowTest, TheStickyTitleNamesTheSectionAtTheTop) {
    SetStars(2);
    ServerTimeManager::SetServerTime(At(2, 10));
    shop().Open();
    // Gives the layout time to settle, because the spacer positions are read just below to build
    // the cases.
    Step(64);
    engine::RectTransform* content = shop().scrollRect->content.get();
    // Positions below the top of the content are negative. Turned round, they give the scroll
    // offset at which a spacer reaches the top edge: a spacer at -300 arrives there at 300.
    auto topOf = [](const engine::Ref<engine::GameObject>& spacer) {
        return -engine::RectTransform::For(spacer.get())->anchoredPosition().y;
    };
    // The title changes exactly when a section's spacer reaches the top. Two units earlier the
    // section above is still named, and ten units past the currency spacer its own title stands.
    const struct {
        float scrolledTo;
        const char* title;
    } cases[] = {{0.0f, "CARD OFFERS"},
                 {topOf(shop().boxesSpacer) - 2.0f, "CARD OFFERS"},
                 {topOf(shop().boxesSpacer), "BOXES"},
                 {topOf(shop().currencySpacer) + 10.0f, "CURRENCY & RARITY"}};
    for (const auto& c : cases) {
        // Only the height changes; the sideways position is kept as the layout set it.
        content->SetAnchoredPosition({content->anchoredPosition().x, c.scrolledTo});
        Step();
        EXPECT_TRUE(shop().staticSpacer->activeSelf());
        EXPECT_EQ(shop().staticSpacerTitle->text, c.title) << c.scrolledTo;
    }
    // A negative offset pulls the content down below its upper edge, as when a list is dragged
    // past its start, and no section has reached the top.
    content->SetAnchoredPosition({content->anchoredPosition().x, -50.0f});
    Step();
    EXPECT_FALSE(shop().staticSpacer->activeSelf()) << "no section at the top";
}

} // namespace
} // namespace vellora
