/*
 * Follows purchases from the confirm button or a direct call through to their effects: balance,
 * inventory, champions, sound, reported events and the window that opens. The first fixture covers
 * purchases paid with in-game currency. The second adds a scripted store, a save owner and the
 * busy overlay for purchases that the store completes. Both read shared static state, so logs and
 * event lists are cleared before they are counted, and balances are set or noted before each
 * purchase.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "champions/boxes/BoxWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCardUI.h"
#include "champions/items/ItemCatalog.h"
#include "content/hud/ScreenPrefabs.h"
#include "core/GameData.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "services/ReportingEventsManager.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseManager.h"
#include "shop/store/ScriptedStorePurchases.h"
#include "shop/store/StorePurchases.h"
#include "support/HudTest.h"
#include "ui/ConfirmWindow.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using Bundle = PurchaseCatalog::ItemBundle;
using Event = ReportingEventsManager::Event;

class PurchaseManagerTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        AudioManager::Init();
        // Emptied after initialisation, so that PurchaseSounds counts from the start of the test.
        audio().ClearLog();
    }

    static GrantAnimationWindow& grant() { return *GrantAnimationWindow::instance; }
    static const Bundle& Sold(const std::string& key) { return PurchaseCatalog::IGCatalog().at(key); }
    // The const_cast is needed because audio() is not a const method; the log is only read. Each
    // comparison adds 0 or 1.
    int PurchaseSounds() const {
        int n = 0;
        for (const auto& play : const_cast<PurchaseManagerTest*>(this)->audio().playLog())
            n += play.clip == "ItemPurchase";
        return n;
    }
    // Goes through the real dialog, so the closing behaviour in the configuration takes part,
    // which a direct call of clickAction would leave out.
    static void Confirm(const ConfirmWindow::Config& config) {
        ConfirmWindow::instance->Open(config);
        ConfirmWindow::instance->confirmButton->onClick.Invoke();
    }
};

TEST_F(PurchaseManagerTest, TokensCostTheirGemsAndTheGrantWindowShowsTheAmount) {
    GameData::SetGems(400);
    const int tokens = GameData::Tokens();
    // Emptied because the whole list is compared below, including its order: the gain in Tokens is
    // reported before the Gems spent.
    ReportingEventsManager::Sent = {};
    Confirm(PurchaseCatalog::ConfirmWindowIGItemConfig("TokensM"));
    // 400 - 350 = 50.
    EXPECT_EQ(GameData::Gems(), 50);
    EXPECT_EQ(GameData::Tokens(), tokens + 10000);
    EXPECT_FALSE(ConfirmWindow::instance->IsOpen());
    ASSERT_TRUE(grant().IsOpen());
    EXPECT_EQ(grant().optionalAmountText->text, "x10000");
    EXPECT_EQ(PurchaseSounds(), 1);
    EXPECT_EQ(ReportingEventsManager::Sent,
              (std::vector<Event>{
                  {"resource",
                   "source",
                   {{"currency", "Tokens"}, {"amount", "10000"}, {"itemType", "VCShop"}, {"itemID", "TokensM"}}},
                  {"resource", "gems_sink", {{"amount", "350"}, {"itemType", "VCShop"}, {"itemID", "TokensM"}}},
              }));
}

// The steps build on one balance and one sound log, so the totals checked further down depend on
// each purchase before them. A purchase added here changes both the sum of Gems and the number of
// sounds.
TEST_F(PurchaseManagerTest, WhatEachBundleGrants) {
    GameData::SetGems(5000);
    const double coins = GameData::Coins();
    const double value = ItemCatalog::InstantCoinsValue("InstantCoinsL");
    EXPECT_TRUE(PurchaseManager::PurchaseIGItem(Sold("InstantCoinsL")));
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + value);
    // Bought singly, instant coins are paid out at once and leave no inventory entry.
    EXPECT_EQ(GameData::Items().count("InstantCoinsL"), 0u);

    // Inside a list instant coins are kept for later.
    PurchaseManager::GrantItemBundleList({Sold("InstantCoinsL")});
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + value);
    EXPECT_EQ(GameData::Items()["InstantCoinsL"], 1);

    const int rare = GameData::RarityBadges()[Rarity::Rare];
    EXPECT_TRUE(PurchaseManager::PurchaseIGItem(Sold("RarityBadgeRare")));
    EXPECT_EQ(GameData::RarityBadges()[Rarity::Rare], rare + 5);
    // Only the two bundles bought with Gems count: 180 for the coins and 350 for the badges. The
    // granted list cost nothing.
    EXPECT_EQ(GameData::Gems(), 5000 - 180 - 350);

    // Cards go straight onto an owned champion; a champion not owned gets none.
    GameData::Champions().insert_or_assign(2, ChampionModel(2, 1, 4, 0));
    EXPECT_TRUE(PurchaseManager::PurchaseIGItem(Bundle{"ChampionOffer", 25, 0, "Gems", 2}));
    // The third constructor argument is the cards already held: 4 + 25 = 29.
    EXPECT_EQ(GameData::Champions().at(2).Amount, 29);
    // The purchase still reports success, although there is no champion to receive the cards and
    // none is created.
    EXPECT_TRUE(PurchaseManager::PurchaseIGItem(Bundle{"ChampionOffer", 25, 0, "Gems", 7}));
    EXPECT_EQ(GameData::Champions().count(7), 0u);

    // No currency: neither paid nor granted.
    const int tokens = GameData::Tokens();
    EXPECT_FALSE(PurchaseManager::PurchaseIGItem(Bundle{"TokensS", 1000, 0, "", 0}));
    EXPECT_EQ(GameData::Tokens(), tokens);
    // Four purchases went through: coins, badges and two card offers. Neither the granted list nor
    // the refused bundle made a sound.
    EXPECT_EQ(PurchaseSounds(), 4);
}

TEST_F(PurchaseManagerTest, ABoughtBoxOpensAtOnceInPlaceOfTheGrantWindow) {
    GameData::SetGems(100);
    Confirm(PurchaseCatalog::ConfirmWindowIGItemConfig("BigBox"));
    EXPECT_EQ(GameData::Gems(), 30);
    EXPECT_FALSE(grant().IsOpen());
    EXPECT_TRUE(BoxWindow::instance->IsOpen());
    // The entry exists with a count of 0, which shows that the box passed through the inventory:
    // added by the purchase, then taken out for opening.
    EXPECT_EQ(GameData::Items()["BigBox"], 0) << "taken from the inventory to be opened";
}

TEST_F(PurchaseManagerTest, GemsSpentWhileTheDialogIsOpenRefuseThePurchase) {
    // All three configurations are built while 100 Gems are held, so those priced at 70 and 90
    // count as payable. The balance drops only afterwards, which leaves the check made at the
    // moment of the click to refuse them.
    GameData::SetGems(100);
    const auto box = PurchaseCatalog::ConfirmWindowIGItemConfig("BigBox");
    bool marked = false;
    const auto offer =
        PurchaseCatalog::ConfirmWindowIGItemConfig("ChampionOffer", Bundle{"ChampionOffer", 20, 90, "Gems", 1},
                                                   [&] { marked = true; });
    const auto tokens = PurchaseCatalog::ConfirmWindowIGItemConfig("TokensS");
    GameData::SetGems(40);
    GameData::Champions().insert_or_assign(1, ChampionModel(1, 1, 0, 0));
    const int tokensHeld = GameData::Tokens();
    ReportingEventsManager::Sent = {};
    for (const auto* config : {&box, &offer}) {
        Confirm(*config);
        EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Not enough Gems");
    }
    // The balance falls once more before the third dialog is confirmed.
    GameData::SetGems(10);
    Confirm(tokens);
    EXPECT_EQ(GameData::Gems(), 10);
    EXPECT_EQ(GameData::Tokens(), tokensHeld);
    EXPECT_EQ(GameData::Items().count("BigBox"), 0u);
    EXPECT_FALSE(BoxWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Champions().at(1).Amount, 0);
    // The callback that would mark the offer as bought belongs to a successful purchase only.
    EXPECT_FALSE(marked);
    EXPECT_FALSE(grant().IsOpen());
    EXPECT_EQ(PurchaseSounds(), 0);
    EXPECT_TRUE(ReportingEventsManager::Sent.empty());
}

TEST_F(PurchaseManagerTest, ABoughtCardOfferIsMarkedInTheSaveEvenAfterTheListMoved) {
    GameData::Champions().insert_or_assign(1, ChampionModel(1, 1, 0, 0));
    auto& offers = GameData::ShopCardOffers();
    offers.clear();
    // Asks for the spare capacity to be given up, so that the appends below outgrow the storage
    // and move the elements.
    offers.shrink_to_fit();
    StorePersistModel::ShopCardOfferModel offer;
    offer.CreatedAt = engine::DateTime::FromCivil(2024, 5, 2, 0, 0, 0, engine::DateTimeKind::Utc);
    offer.ItemKey = "ChampionOffer";
    offer.OptID = 1;
    offer.Amount = 15;
    offer.Currency = "Gems";
    offer.Price = 0;
    offers.push_back(offer);
    ItemCardUI& card = *engine::Resources::Instantiate("ItemCardPrefab", {}, nullptr)->GetComponent<ItemCardUI>();
    // The card is set up from an element of the live list. A pointer or reference kept to that
    // element would be left dangling once the list moves, so the purchase must find its offer in
    // another way.
    card.InitForShopCardOffer(offers.front());
    card.cardClick->onClick.Invoke();
    ASSERT_TRUE(ConfirmWindow::instance->IsOpen());
    // A renewal appends while the dialog is open: the list's storage moves.
    for (int id = 2; id < 40; ++id) {
        offer.OptID = id;
        offers.push_back(offer);
    }
    ConfirmWindow::instance->confirmButton->onClick.Invoke();
    EXPECT_TRUE(GameData::ShopCardOffers().front().Purchased);
    EXPECT_EQ(GameData::Champions().at(1).Amount, 15);
    EXPECT_TRUE(card.checkPanel->activeSelf());
}

class StorePurchaseTest : public PurchaseManagerTest {
protected:
    // The busy overlay has to exist before a purchase starts, because PurchaseIAPItem shows it.
    // The store is installed as a shared pointer, so the tests can steer it and read what it
    // recorded.
    void SetUp() override {
        PurchaseManagerTest::SetUp();
        // A save owner in the scene, so that an asked-for save is written.
        loader.reset();
        owner = Create("DataLoader")->AddComponent<DataLoader>();
        owner->Load();
        ScreenPrefabs::BuildBusyOverlay(*Create("FullScreenLoading"));
        StorePurchases::Install(store);
    }
    // One test expects this file and another expects it to be absent. The first also proves that
    // the path is right, without which the second would pass for any wrong path.
    std::filesystem::path SaveFile() const { return std::filesystem::path(dataDir()) / "UserData" / "PlayerData.dat"; }

    DataLoader* owner = nullptr;
    std::shared_ptr<test::ScriptedStorePurchases> store = std::make_shared<test::ScriptedStorePurchases>();
};

TEST_F(StorePurchaseTest, ACompletedStorePurchaseGrantsShowsOnePageSavesAndConfirms) {
    const int gems = GameData::Gems();
    // Reports a finished purchase directly, without one having been started. The pair has to match
    // an entry of the store catalogue in both halves.
    store->Complete({"GemsXL", "velloragembundlexl"});
    EXPECT_EQ(GameData::Gems(), gems + 1500);
    EXPECT_TRUE(logs().Contains("InvokeActionAfterIAPPurchase: (GemsXL, velloragembundlexl)"));
    // The text holds an en dash followed by a no-break space. An ordinary hyphen or space would
    // not match.
    EXPECT_TRUE(logs().Contains("ContainsKey \u2013\u00a0InvokeActionAfterIAPPurchase: (GemsXL, velloragembundlexl)"));
    EXPECT_EQ(store->confirmed, (std::vector<IStorePurchases::ProductKey>{{"GemsXL", "velloragembundlexl"}}));
    EXPECT_EQ(PurchaseSounds(), 1);
    EXPECT_TRUE(ReportingEventsManager::WasSent("resource", "source"));
    // The save file is looked for only after the scene has made a step.
    Step();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    ASSERT_TRUE(grant().IsOpen());
    EXPECT_EQ(grant().optionalAmountText->text, "x1500");
    // The window is given time before the click and again before the check. A second page would
    // still keep it open at that point.
    RunFor(0.6);
    grant().backgroundClick->onClick.Invoke();
    RunFor(0.5);
    EXPECT_FALSE(grant().IsOpen()) << "one page";
}

// Each key is wrong only as a pair: the first joins the ID of one bundle with the product of
// another, the second joins an item sold for Gems with a store product. Confirming either would
// tell the store that something had been delivered.
TEST_F(StorePurchaseTest, AnUnknownPurchaseGrantsNothing) {
    const int gems = GameData::Gems();
    store->Complete({"GemsXL", "velloragembundlexs"});
    store->Complete({"TokensM", "velloragembundlexl"});
    Step();
    EXPECT_EQ(GameData::Gems(), gems);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(PurchaseSounds(), 0);
    EXPECT_FALSE(grant().IsOpen());
}

TEST_F(StorePurchaseTest, APurchaseStartsOnlyOnceTheStoreIsReady) {
    store->initializing = true;
    PurchaseManager::PurchaseIAPItem({"GemsM", "velloragembundlem"});
    EXPECT_TRUE(logs().Contains("Can't Purchase, init running"));
    EXPECT_TRUE(store->started.empty());
    // The overlay must stay hidden here: with no purchase started, the store would have nothing to
    // finish and so no occasion to hide it.
    EXPECT_FALSE(FullScreenLoadingAnimation::instance->shown());

    store->initializing = false;
    PurchaseManager::PurchaseIAPItem({"GemsM", "velloragembundlem"});
    EXPECT_EQ(store->started, (std::vector<IStorePurchases::ProductKey>{{"GemsM", "velloragembundlem"}}));
    EXPECT_TRUE(FullScreenLoadingAnimation::instance->shown());
    // A long wait without an answer from the store shows that the overlay does not give up by
    // itself in that time.
    RunFor(10);
    EXPECT_TRUE(FullScreenLoadingAnimation::instance->shown()) << "the store hides it";
}

} // namespace
} // namespace vellora
