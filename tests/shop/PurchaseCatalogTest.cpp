/*
 * Checks the purchase tables and the confirm dialog that is built from them. A key, or a bundle
 * passed along with it, becomes a dialog configuration whose texts, colour and closing behaviour
 * depend on the balance and the inventory at that moment. Its click action then pays, uses a held
 * item or reports what is missing. The tests set balances in GameData first and build the
 * configuration afterwards, because a finished one keeps the look it was built with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "core/NumberFormat.h"
#include "core/economy/CurrencyManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shop/IGPurchaseHelper.h"
#include "shop/PurchaseCatalog.h"
#include "support/HudTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Bundle = PurchaseCatalog::ItemBundle;
using Config = ConfirmWindow::Config;

class PurchaseCatalogTest : public test::HudTest {};

TEST_F(PurchaseCatalogTest, TheTablesHoldEveryBundleInOrderAndShareTheGemLists) {
    const auto& ig = PurchaseCatalog::IGCatalog();
    ASSERT_EQ(ig.size(), 14u);
    EXPECT_EQ(ig.EntryAt(0).first, "BigBox");
    EXPECT_EQ(ig.EntryAt(13).first, "TokensL");
    EXPECT_EQ(ig.at("RarityBadgeLegendary").Amount, 5);
    EXPECT_EQ(ig.at("RarityBadgeLegendary").optPrice, 1500);
    EXPECT_EQ(ig.at("TokensM").Amount, 10000);
    // The ID inside a bundle repeats its table key, so a lookup by either finds the same entry.
    for (const auto& [key, bundle] : ig) {
        EXPECT_EQ(bundle.ID, key);
        EXPECT_EQ(bundle.optCurrency, "Gems") << key;
    }

    const auto& gems = PurchaseCatalog::GemPurchasesCatalog();
    const auto& iap = PurchaseCatalog::IAPCatalog();
    ASSERT_EQ(gems.size(), 6u);
    ASSERT_EQ(iap.size(), 6u);
    // The two tables run in step: entry i of the second is keyed by the bundle ID together with
    // the product ID of entry i of the first.
    for (size_t i = 0; i < gems.size(); ++i) {
        const auto& [productID, list] = gems.EntryAt(i);
        ASSERT_EQ(list->size(), 1u);
        EXPECT_TRUE(list->front().optCurrency.empty());
        EXPECT_EQ(iap.EntryAt(i).first, PurchaseCatalog::IAPKey(list->front().ID, productID));
        // Comparing the pointers proves that the list is shared, which equal contents would not.
        EXPECT_EQ(iap.EntryAt(i).second.get(), list.get()) << "the same list object";
    }
    EXPECT_EQ(iap.at({"GemsXS", "velloragembundlexs"})->front().Amount, 50);
    EXPECT_EQ(gems.at(PurchaseCatalog::IAPKeys::gembundlexxl)->front().Amount, 3150);
}

// One row of the dialog table: the state to set up, the arguments of the call and the
// configuration expected from it.
struct DialogCase {
    std::string name;
    // Runs just before the configuration is built, not when the table is made, so each row sees
    // its own balance.
    std::function<void()> arrange;
    std::string key;
    // When empty, the bundle comes from the catalogue by its key. Card offers have to bring their
    // own, since price, currency and champion differ from offer to offer.
    std::optional<Bundle> bundle;
    // What the dialog says.
    std::string amountText;
    // False in the rows where the item is already held; the button text then offers to open or use
    // it.
    bool usesCurrency;
    std::string price;
    // True when the balance is below the price: 69 Gems against 70 is red, 70 against 70 is not.
    bool red;
    // Chooses the layout and with it which of the two description fields is compared.
    bool advanced;
    std::string description;
    std::string buttonText;
    // In every row this is the opposite of red, even for held items: a price that cannot be paid
    // keeps the dialog open.
    bool closes;
};

std::string Question(const std::string& key) {
    return "Do you want to purchase " + ItemCatalog::GetItemName(key) + "?";
}

// The rows share one GameData and nothing is reset between them, so inventory and champions set by
// one row are still there for the next. The rows for held items come last and use keys that no
// other row uses.
TEST_F(PurchaseCatalogTest, TheDialogOfEachKindOfItem) {
    // These helpers return a function instead of acting at once, because the whole table is built
    // before the first row runs.
    auto gems = [](int n) { return [n] { GameData::SetGems(n); }; };
    auto hold = [](int gemsHeld, const char* key, int n) {
        return [=] {
            GameData::SetGems(gemsHeld);
            GameData::Items()[key] = n;
        };
    };
    // 100 Tokens cover the price of 80. Champion 3 is owned and champion 9 is not, which decides
    // between the text naming the champion and the general question.
    auto champion = [] {
        GameData::SetTokens(100);
        GameData::Champions().insert_or_assign(3, ChampionModel(3, 1, 0, 0));
    };
    const std::string coinsM = NumberFormat::Default(ItemCatalog::InstantCoinsValue("InstantCoinsM"));
    const DialogCase cases[] = {
        {"affordable box", gems(70), "BigBox", {}, "1", true, "70", false, false, Question("BigBox"), "", true},
        {"box too dear", gems(69), "BigBox", {}, "1", true, "70", true, false, Question("BigBox"), "", false},
        {"tokens", gems(400), "TokensM", {}, "10000", true, "350", false, false, Question("TokensM"), "", true},
        {"instant coins",
         gems(50),
         "InstantCoinsM",
         {},
         "4h",
         true,
         "50",
         false,
         true,
         Question("InstantCoinsM"),
         "",
         true},
        {"badges",
         gems(0),
         "RarityBadgeEpic",
         {},
         "5",
         true,
         "800",
         true,
         false,
         Question("RarityBadgeEpic"),
         "",
         false},
        {"offer for an owned champion", champion, "ChampionOffer", Bundle{"ChampionOffer", 30, 80, "Tokens", 3}, "30",
         true, "80", false, false,
         "Do you want to get 30 cards for your champion " + ChampionModel(3).Name.value_or("?") + "?", "", true},
        {"offer for a champion not owned", champion, "ChampionOffer", Bundle{"ChampionOffer", 30, 80, "Tokens", 9},
         "30", true, "80", false, false, Question("ChampionOffer"), "", true},
        {"free offer", gems(0), "ChampionOffer", Bundle{"ChampionOffer", 12, 0, "Gems", 9}, "12", true, "FREE", false,
         false, Question("ChampionOffer"), "", true},
        {"three boxes held",
         hold(0, "MegaBox", 3),
         "MegaBox",
         {},
         "1",
         false,
         "230",
         true,
         false,
         Question("MegaBox"),
         "Open 1/3",
         false},
        {"instant coins held, too few gems",
         hold(3, "InstantCoinsL", 2),
         "InstantCoinsL",
         {},
         "24h",
         false,
         "180",
         true,
         true,
         Question("InstantCoinsL"),
         "Use 1/2",
         false},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const Config config = PurchaseCatalog::ConfirmWindowIGItemConfig(c.key, c.bundle);
        EXPECT_EQ(config.titleText, ItemCatalog::GetItemName(c.key));
        EXPECT_EQ(config.titleImage, ItemCatalog::GetSpriteForItem(c.key, true));
        EXPECT_EQ(config.amountText, c.amountText);
        EXPECT_EQ(config.usesCurrency, c.usesCurrency);
        EXPECT_EQ(config.currencyAmountText, c.price);
        // Comparing two truth values checks both directions, so a price wrongly shown in red fails
        // as well.
        EXPECT_EQ(config.currencyColor == engine::Color::red(), c.red);
        EXPECT_EQ(config.simpleMode, !c.advanced);
        EXPECT_EQ(config.advancedMode, c.advanced);
        EXPECT_EQ(c.advanced ? config.advancedDescriptionText : config.simpleDescriptionText, c.description);
        EXPECT_EQ(config.buttonText, c.buttonText);
        EXPECT_EQ(config.confirmButtonCloses, c.closes);
        // The action is only checked for being there; running it would change the balances for the
        // rows that follow.
        EXPECT_TRUE(static_cast<bool>(config.clickAction));
        if (c.key == "InstantCoinsM") {
            EXPECT_EQ(config.advancedImageText, coinsM);
            EXPECT_EQ(config.advancedDescriptionImage, ItemCatalog::GetSpriteForItem("Coins", true));
        }
    }
}

TEST_F(PurchaseCatalogTest, ATooDearPriceOnlySaysWhatIsMissingAndTheDialogStaysOpen) {
    GameData::SetGems(10);
    ConfirmWindow::instance->Open(PurchaseCatalog::ConfirmWindowIGItemConfig("BigBox"));
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Not enough Gems");
    EXPECT_TRUE(ConfirmWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Gems(), 10);
    // Looked up with count, because the index operator would insert the missing key.
    EXPECT_EQ(GameData::Items().count("BigBox"), 0u);

    GameData::SetTokens(5);
    const Bundle offer{"ChampionOffer", 20, 50, "Tokens", 3};
    bool extra = false;
    // The action is called directly, without a dialog. The third argument is the callback for a
    // completed purchase, so it must not run when 5 Tokens face a price of 50.
    PurchaseCatalog::ConfirmWindowIGItemConfig("ChampionOffer", offer, [&] { extra = true; }).clickAction();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Not enough Tokens");
    EXPECT_FALSE(extra);
}

TEST_F(PurchaseCatalogTest, AHeldItemIsUsedEvenWhenThePriceCannotBePaid) {
    GameData::SetGems(3);
    // Two are held, while the 3 Gems are far below the price of 180. Using one takes the count to
    // 1 and adds its coins without touching the Gems.
    GameData::Items()["InstantCoinsL"] = 2;
    const double coins = GameData::Coins();
    ConfirmWindow::instance->Open(PurchaseCatalog::ConfirmWindowIGItemConfig("InstantCoinsL"));
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    EXPECT_EQ(GameData::Items()["InstantCoinsL"], 1);
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + ItemCatalog::InstantCoinsValue("InstantCoinsL"));
    EXPECT_EQ(GameData::Gems(), 3);
    EXPECT_TRUE(ConfirmWindow::instance->IsOpen()) << "the unaffordable price keeps the dialog open";
}

TEST_F(PurchaseCatalogTest, AShopTileFollowsTheBalanceAndOpensItsDialog) {
    // Exactly the price of the box, so that the later loss of 50 makes the difference between
    // white and red.
    GameData::SetGems(230);
    engine::GameObject* tile = Create("Tile");
    auto* helper = tile->AddComponent<IGPurchaseHelper>();
    // The tile is put together by hand, and its texts and button have to be assigned before Init
    // fills them.
    helper->priceText = Create("Price", tile->transform())->AddComponent<engine::Text>();
    helper->amountText = Create("Amount", tile->transform())->AddComponent<engine::Text>();
    helper->purchaseOnClick = Create("Buy", tile->transform())->AddComponent<engine::Button>();
    helper->Refresh(); // no key yet: nothing
    EXPECT_EQ(helper->priceText->text, "");
    helper->Init("MegaBox");
    EXPECT_EQ(helper->priceText->text, "230");
    EXPECT_EQ(helper->amountText->text, "x1");

    // The colour belongs to the dialog and not to the tile, so each reading has to click the tile
    // again to open the current configuration.
    auto priceColour = [&] {
        helper->purchaseOnClick->onClick.Invoke();
        EXPECT_TRUE(ConfirmWindow::instance->IsOpen());
        return ConfirmWindow::instance->currencyAmountText->color;
    };
    EXPECT_TRUE(priceColour() == engine::Color::white());
    CurrencyManager::ReduceGems(50); // the gems event rebuilds the dialog
    EXPECT_TRUE(priceColour() == engine::Color::red());

    GameData::Items()["MegaBox"] = 2;
    // The inventory was written directly. The added Gem brings the event that makes the tile
    // rebuild its dialog with the new count.
    CurrencyManager::AddGems(1);
    helper->purchaseOnClick->onClick.Invoke();
    EXPECT_EQ(ConfirmWindow::instance->buttonText->text, "Open 1/2");
}

} // namespace
} // namespace vellora
