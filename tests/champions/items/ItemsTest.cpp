/*
 * Checks item keys end to end: their sprite, name and particle flight, what granting one changes
 * and what using one from the inventory does. The fixture turns HUD particle emitters into plain
 * count vectors, so a flight is checked by comparing what `Burst` measured with what `Only`
 * builds. Results are read from static state in `GameData`, `BoxManager` and `DaylightManager`,
 * which the tests set directly and compare before and after a call. The table test comes first and
 * covers the known keys row by row. The later tests take single rules such as sprite fallback,
 * instant coin value, badge storage, events and box opening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/items/ItemCatalog.h"
#include "champions/items/ItemManager.h"
#include "content/manifests/SpriteManifests.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "presentation/daylight/DaylightManager.h"
#include "support/HudTest.h"
#include "support/IdleWorld.h"
#include "support/Journal.h"
#include "ui/ParticlesTargetMovementAnimation.h"

namespace vellora {
namespace {

using Pull = ParticlesTargetMovementAnimation;

// A new player with the windows, the HUD and the reward flights, so that
// grants fly and boxes open.
class ItemsTest : public test::HudTest {
protected:
    // The values double as indices: None must stay 0 and Cards must stay last, because the loops
    // run from 1 to Cards and the count vectors use value - 1 as position. A new flight goes
    // before Cards and needs its own case in `Emitter`.
    enum class Fly { None, Coins, Tokens, Gems, Badge1, Badge2, Badge3, Badge4, Badge5, Cards };

    // Gives null for None, which has no emitter. The callers dereference the result unchecked, so
    // they start counting at 1.
    Pull* Emitter(Fly fly) {
        BackgroundAnimationUI& f = flights();
        switch (fly) {
        case Fly::Coins: return f.coinParticleTargetMovement.get();
        case Fly::Tokens: return f.starTokenParticleTargetMovement.get();
        case Fly::Gems: return f.gemParticleTargetMovement.get();
        case Fly::Badge1: return f.ParticleTargetMovementMajorLevel_1.get();
        case Fly::Badge2: return f.ParticleTargetMovementMajorLevel_2.get();
        case Fly::Badge3: return f.ParticleTargetMovementMajorLevel_3.get();
        case Fly::Badge4: return f.ParticleTargetMovementMajorLevel_4.get();
        case Fly::Badge5: return f.ParticleTargetMovementMajorLevel_5.get();
        case Fly::Cards: return f.genericParticleTargetMovement.get();
        default: return nullptr;
        }
    }
    // Particles each emitter holds right after `run`.
    std::vector<int> Burst(const std::function<void()>& run) {
        // Emptied first: an emitter holds a bounded number of particles.
        for (int i = 1; i <= static_cast<int>(Fly::Cards); ++i) Emitter(static_cast<Fly>(i))->emitter->Clear();
        // Counted straight after the call with no frame in between, so particles have no time to
        // arrive and vanish. `run` is executed for real, and whatever it grants stays granted
        // afterwards.
        run();
        std::vector<int> counts;
        for (int i = 1; i <= static_cast<int>(Fly::Cards); ++i)
            counts.push_back(Emitter(static_cast<Fly>(i))->emitter->particleCount());
        return counts;
    }
    // Builds the vector `Burst` should return when a single emitter fired. Only(Fly::Gems, 20)
    // gives nine entries with 20 at index 2 and zeros elsewhere, so a comparison also fails if a
    // wrong emitter fired as well. Fly::None leaves all nine at zero.
    static std::vector<int> Only(Fly fly, int count) {
        std::vector<int> v(static_cast<int>(Fly::Cards), 0);
        if (fly != Fly::None) v[static_cast<int>(fly) - 1] = count;
        return v;
    }
    // Summed over the rarities, so a caller can see that a badge was granted without knowing which
    // rarity the key maps to.
    static int Badges() {
        int sum = 0;
        for (const auto& [rarity, n] : GameData::RarityBadges()) sum += n;
        return sum;
    }
};

// Runs every row through three stages: lookup, grant, use. The rows share one game state, so each
// stage takes its own starting values and the row cleans up its inventory entry at the end.
TEST_F(ItemsTest, EveryKeyHasItsSpriteNameFlightGrantAndUse) {
    // What a grant of the key changes directly. Coins, instant coins and the sized token and gem
    // keys are None: granting them through `GrantReward` leaves the balances alone.
    enum class Grant { None, Box, Gems, Tokens, Credibility, Badge };
    // What using a held item does. None also means that the item is not consumed.
    enum class Use { None, Cash, Box };
    struct Row {
        const char* key;
        const char* sprite;
        const char* name;
        Fly fly;
        int particles; // for an asked amount of 30
        Grant grant;
        Use use;
    };
    // The asked amount of 30 shows the cap of the catalog flights: most flying rows expect 20.
    // GemsXS and GemsS expect 10 and 15 instead. An empty name or sprite is an expected result
    // here, not a gap in the table.
    const Row rows[] = {
        {"Coins", "Icon_GoldCoin", "Coins", Fly::Coins, 20, Grant::None, Use::None},
        {"InstantCoinsS", "Icon_GoldCoins", "Small Instant Coins", Fly::None, 0, Grant::None, Use::Cash},
        {"InstantCoinsM", "Icon_GoldCoins", "Medium Instant Coins", Fly::None, 0, Grant::None, Use::Cash},
        {"InstantCoinsL", "Icon_GoldCoins", "Large Instant Coins", Fly::None, 0, Grant::None, Use::Cash},
        {"Tokens", "Icon_StarToken", "Tokens", Fly::Tokens, 20, Grant::Tokens, Use::None},
        {"TokensS", "Icon_StarToken", "Small Tokens", Fly::None, 0, Grant::None, Use::None},
        {"TokensM", "Icon_StarToken", "Medium Tokens", Fly::None, 0, Grant::None, Use::None},
        {"TokensL", "Icon_StarToken", "Large Tokens", Fly::None, 0, Grant::None, Use::None},
        {"Gems", "Icon_GemBlue", "Gems", Fly::Gems, 20, Grant::Gems, Use::None},
        {"GemsXS", "Icon_GemBlue", "", Fly::Gems, 10, Grant::None, Use::None},
        {"GemsS", "Icon_GemBlue", "", Fly::Gems, 15, Grant::None, Use::None},
        {"GemsM", "Icon_GemBlue", "", Fly::Gems, 20, Grant::None, Use::None},
        {"GemsL", "Icon_GemBlue", "", Fly::Gems, 20, Grant::None, Use::None},
        {"GemsXL", "Icon_GemBlue", "", Fly::Gems, 20, Grant::None, Use::None},
        {"GemsXXL", "Icon_GemBlue", "", Fly::Gems, 20, Grant::None, Use::None},
        {"Credibility", "Icon_Credibility_Coin", "Credibility", Fly::None, 0, Grant::Credibility, Use::None},
        {"TutorialBox", "chest_5_icon", "Entry Box", Fly::None, 0, Grant::Box, Use::Box},
        {"SmallBox", "chest_4_icon", "Small Box", Fly::None, 0, Grant::Box, Use::Box},
        {"BigBox", "chest_1_icon", "Big Box", Fly::None, 0, Grant::Box, Use::Box},
        {"MegaBox", "chest_7_icon", "Mega Box", Fly::None, 0, Grant::Box, Use::Box},
        {"RoyalBox", "chest_3_icon", "Royal Box", Fly::None, 0, Grant::Box, Use::Box},
        {"NewChampBox", "chest_6_icon", "New Champ Box", Fly::None, 0, Grant::Box, Use::Box},
        {"NewChampBoxV1", "chest_6_icon", "New Champ Box", Fly::None, 0, Grant::Box, Use::Box},
        {"NewChampBoxV2", "chest_6_icon", "New Champ Box", Fly::None, 0, Grant::Box, Use::Box},
        {"StarUpBox", "chest_2_icon", "Star Box", Fly::None, 0, Grant::Box, Use::Box},
        {"ClassicPouch", "", "", Fly::None, 0, Grant::None, Use::None},
        {"ChampionOffer", "Icon_Collectibles_large", "Champion Card", Fly::Cards, 20, Grant::None, Use::None},
        {"RarityBadgeCommon", "IconMajorLevel_1", "Common Badge", Fly::Badge1, 20, Grant::Badge, Use::None},
        {"RarityBadgeGreat", "IconMajorLevel_2", "Great Badge", Fly::Badge2, 20, Grant::Badge, Use::None},
        {"RarityBadgeRare", "IconMajorLevel_3", "Rare Badge", Fly::Badge3, 20, Grant::Badge, Use::None},
        {"RarityBadgeEpic", "IconMajorLevel_4", "Epic Badge", Fly::Badge4, 20, Grant::Badge, Use::None},
        {"RarityBadgeLegendary", "IconMajorLevel_5", "Legendary Badge", Fly::Badge5, 20, Grant::Badge, Use::None},
    };
    // Stops the test if a row is dropped or added without a deliberate change of this number.
    ASSERT_EQ(std::size(rows), 32u);
    for (const Row& r : rows) {
        // Adds the key to failure messages, as the same expectations run for each row.
        SCOPED_TRACE(r.key);
        EXPECT_EQ(ItemCatalog::GetSpriteNameForItem(r.key), r.sprite);
        EXPECT_EQ(ItemCatalog::GetItemName(r.key), r.name);
        // Every listed sprite is in the manifest, so only a missing "_large" falls back.
        if (*r.sprite) {
            // Skipped for a key without a sprite name, whose picture is the loader's fallback and
            // is checked in the next test.
            EXPECT_EQ(ItemCatalog::GetSpriteForItem(r.key, false)->name(), r.sprite);
        }

        // For keys that do not fly the action is empty and tests as false. It is still called
        // below, so calling an empty Action has to do nothing, unlike an empty std::function,
        // which throws.
        const engine::Action<> fly = ItemCatalog::GetAnimationForItem(r.key, 30);
        EXPECT_EQ(static_cast<bool>(fly), r.fly != Fly::None);
        EXPECT_EQ(Burst([&] { fly(); }), Only(r.fly, r.particles));

        // Granted 3: what changed.
        const int gems = GameData::Gems(), tokens = GameData::Tokens(), cred = GameData::Credibility(),
                  badges = Badges();
        // Kept as double and later compared for exact equality, which is sound because no row
        // without a box may touch the coins at all.
        const double coins = GameData::Coins();
        // Emptied so that a box ID found after the grant can only come from this row and not from
        // the box of an earlier one.
        BoxManager::CurrentBoxContent = BoxManager::BoxContent{};
        ItemManager::GrantReward({r.key, 3});
        const bool boxed = !BoxManager::CurrentBoxContent.boxID.empty();
        EXPECT_EQ(boxed, r.grant == Grant::Box);
        // Rows that open a box are left out, because the content of the box may move the same
        // balances. The other rows check each balance, so a grant that lands in the wrong currency
        // fails too: Gems must add 3 gems and leave tokens, credibility, badges and coins as they
        // were.
        if (!boxed) {
            EXPECT_EQ(GameData::Gems() - gems, r.grant == Grant::Gems ? 3 : 0);
            EXPECT_EQ(GameData::Tokens() - tokens, r.grant == Grant::Tokens ? 3 : 0);
            EXPECT_EQ(GameData::Credibility() - cred, r.grant == Grant::Credibility ? 3 : 0);
            EXPECT_EQ(Badges() - badges, r.grant == Grant::Badge ? 3 : 0);
            EXPECT_EQ(GameData::Coins(), coins);
        }
        // Granting does not stock the item map for any of these keys: boxes open at once and
        // badges have a map of their own.
        EXPECT_EQ(ItemManager::ItemAmountInInventory(r.key), 0);

        // Used with one held.
        GameData::Items()[r.key] = 1;
        // Taken again because the grant above may have opened a box and changed the coins.
        const double coinsBefore = GameData::Coins();
        BoxManager::CurrentBoxContent = BoxManager::BoxContent{};
        ItemManager::UseItemFromInventory(r.key);
        // Only a key with a use goes from 1 to 0. For the others the call must leave the held item
        // in place.
        EXPECT_EQ(ItemManager::ItemAmountInInventory(r.key), r.use == Use::None ? 1 : 0);
        if (r.use != Use::Box) { // a box may hold coins
            EXPECT_EQ(GameData::Coins() > coinsBefore, r.use == Use::Cash);
        }
        // Checks both directions: a box key opens the box of exactly that key, and any other key
        // leaves the content cleared above untouched.
        EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, r.use == Use::Box ? r.key : "");
        // Removes the entry that was put there by hand, so the next rows start without leftovers.
        GameData::Items().erase(r.key);
    }
}

// Swaps the loader's manifest to show when the "_large" variant is chosen: it has to be asked for
// and be listed. If it is not listed, the plain sprite is used.
TEST_F(ItemsTest, TheLargeSpriteIsUsedOnlyWhenAskedForAndPresent) {
    engine::SpriteManifest withLarge, plainOnly;
    withLarge.Add("UIbasic", {"chest_4_icon", "chest_4_icon_large"});
    plainOnly.Add("UIbasic", "chest_4_icon");
    plainOnly.Add("SinglePictures", "MissingSprite");

    // The loader is handed the address of a local manifest, so it must be switched away again
    // before this test returns.
    SpriteLoader::UseManifest(&withLarge);
    EXPECT_EQ(ItemCatalog::GetSpriteForItem("SmallBox", true)->name(), "chest_4_icon_large");
    EXPECT_EQ(ItemCatalog::GetSpriteForItem("SmallBox", false)->name(), "chest_4_icon");
    SpriteLoader::UseManifest(&plainOnly);
    EXPECT_EQ(ItemCatalog::GetSpriteForItem("SmallBox", true)->name(), "chest_4_icon");
    // No sprite name: the loader's fallback picture.
    EXPECT_EQ(ItemCatalog::GetSpriteForItem("ClassicPouch", true), SpriteLoader::missingSprite());
    // Ends the use of the local manifests. The config check below depends on it, since
    // chest_1_icon_large is in neither of them.
    SpriteLoader::UseManifest(nullptr);

    // A fresh config carries the picture and the title but no amount, button or close action.
    // Callers fill those in, so changed defaults here would show up in their windows.
    const GrantAnimationConfig config = ItemCatalog::GrantAnimationConfigForItem("BigBox");
    EXPECT_EQ(config.itemKey, "BigBox");
    EXPECT_EQ(config.sprite->name(), "chest_1_icon_large");
    EXPECT_EQ(config.titleText, "Big Box");
    EXPECT_EQ(config.optionalAmount, 0);
    EXPECT_FALSE(config.usesButton);
    EXPECT_FALSE(config.executeOnCloseAction);
}

// The New Champ Box name goes by the start of the key, so unlisted variants get it too.
// XNewChampBox shows that the match has to be at the beginning, and newchampbox that case matters.
// Unknown and empty keys give an empty name.
TEST_F(ItemsTest, NamesAndHourCountsOfKeysOutsideTheTable) {
    for (const char* key : {"NewChampBoxV7", "NewChampBoxSpecial"})
        EXPECT_EQ(ItemCatalog::GetItemName(key), "New Champ Box");
    for (const char* key : {"XNewChampBox", "newchampbox", "Unknown", ""}) EXPECT_EQ(ItemCatalog::GetItemName(key), "");
    // Small, medium and large stand for 1, 4 and 24 hours. A key that is no instant coin item also
    // gives 1 rather than 0.
    EXPECT_EQ(ItemCatalog::InstantCoinsTimeEq("InstantCoinsS"), 1);
    EXPECT_EQ(ItemCatalog::InstantCoinsTimeEq("InstantCoinsM"), 4);
    EXPECT_EQ(ItemCatalog::InstantCoinsTimeEq("InstantCoinsL"), 24);
    EXPECT_EQ(ItemCatalog::InstantCoinsTimeEq("Gems"), 1);
    // A box is a known key but has no flight, so it yields the same empty action as an unknown
    // key.
    EXPECT_FALSE(ItemCatalog::GetAnimationForItem("Unknown", 5));
    EXPECT_FALSE(ItemCatalog::GetAnimationForItem("SmallBox", 1));
}

// Walks through no income, a real income and a tiny income in that order. The daylight mode is
// static and is set explicitly before each group of checks that depends on it.
TEST_F(ItemsTest, InstantCoinsAreHoursOfIncomeWithAFallbackBelowTenAndDoubleAtNight) {
    using Mode = DaylightManager::DaylightMode;
    // No income: the first trips' worth, at least 100 per hour.
    const double carrier = GameData::Carriers().at(1).OutputBoosted();
    const double ship = GameData::Docks().at(1).Deliveries.at(1).OutputBoosted();
    // The smaller of one carrier trip and one ship delivery, but at least 100 for each of the 4
    // hours. If the trips were worth 50 and 80, the result would be 400; with 900 and 700 it would
    // be 700.
    const double fallback = std::max(400.0, std::min(carrier, ship));
    // The fallback is only meaningful while nothing is earned, so the test stops here if the new
    // player has an income.
    ASSERT_EQ(IdleCashManager::IdleCashPerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsM"), fallback);
    // The same rule over 24 hours: only the floor grows, to 24 * 100 = 2400, while the trip values
    // are not multiplied by the hours.
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsL"), std::max(2400.0, std::min(carrier, ship)));
    DaylightManager::CurrentDaylight = Mode::Night;
    // Night doubles the result after the floor is applied, so even the minimum of 400 becomes 800.
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsM"), 2 * fallback);

    // An income: its hours, doubled at night; a trickle below 10 in 4 hours
    // falls back as well.
    DaylightManager::CurrentDaylight = Mode::Day;
    test::IdleWorld::Earn(1, 1.0, 1.0);
    const double rate = IdleCashManager::CalculateIdleCashPerSecond(0);
    // 14400 is 4 hours in seconds. A rate of 2 per second would give 28800 by day and 57600 at
    // night. The assertion makes sure that the income path is tested and not the fallback.
    ASSERT_GT(rate * 14400.0, 10.0);
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsM"), rate * 14400.0);
    DaylightManager::CurrentDaylight = Mode::Night;
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsM"), 2 * rate * 14400.0);
    // Back to day before the last check, which expects the fallback without doubling.
    DaylightManager::CurrentDaylight = Mode::Day;
    test::IdleWorld::Earn(1, 1e-6, 1e-6);
    ASSERT_LT(IdleCashManager::CalculateIdleCashPerSecond(0) * 14400.0, 10.0);
    // Shows that there is an income, so the fallback below is caused by the threshold of 10 and
    // not by a rate of zero.
    ASSERT_GT(IdleCashManager::IdleCashPerSecond(), 0.0);
    // The outputs are read again instead of reusing `fallback`, because `Earn` has run in between.
    EXPECT_DOUBLE_EQ(ItemCatalog::InstantCoinsValue("InstantCoinsM"),
                     std::max(400.0, std::min(GameData::Carriers().at(1).OutputBoosted(),
                                              GameData::Docks().at(1).Deliveries.at(1).OutputBoosted())));
}

// Adding to the inventory splits by key: rarity badges are counted per rarity, other keys per
// item. The item lookup therefore reports 0 for a badge even while badges are held.
TEST_F(ItemsTest, BadgesGoOnlyToTheBadgeMapOtherKeysToTheItemMap) {
    ItemManager::AddItemToInventory("RarityBadgeEpic", 3);
    ItemManager::AddItemToInventory("RarityBadgeOdd", 2); // an unknown rarity counts as Common
    ItemManager::AddItemToInventory("ClassicPouch", 2);
    ItemManager::AddItemToInventory("ClassicPouch", 1);
    EXPECT_EQ(GameData::RarityBadges().at(Rarity::Epic), 3);
    EXPECT_EQ(GameData::RarityBadges().at(Rarity::Common), 2);
    EXPECT_EQ(ItemManager::ItemAmountInInventory("RarityBadgeEpic"), 0);
    // Looks for the entry itself, as an amount of 0 would not tell a missing key from one stored
    // with zero.
    EXPECT_EQ(GameData::Items().count("RarityBadgeEpic"), 0u);
    EXPECT_EQ(ItemManager::ItemAmountInInventory("ClassicPouch"), 3);
    EXPECT_TRUE(ItemManager::ItemIsInInventory("ClassicPouch"));

    // A granted badge flies its amount uncapped; a broken amount takes none away.
    EXPECT_EQ(Burst([] { ItemManager::GrantReward({"RarityBadgeRare", 30}); }), Only(Fly::Badge3, 30));
    // The 30 badges come from the grant inside `Burst` above. With -5 the count must stay at 30,
    // not fall to 25.
    ItemManager::GrantReward({"RarityBadgeRare", -5});
    EXPECT_EQ(GameData::RarityBadges().at(Rarity::Rare), 30);
}

// Each currency grant must raise its own event once and fly the full amount. The table test sees
// 20 particles for 30 gems because it asks the catalog; here the grant itself sends 30.
TEST_F(ItemsTest, CurrencyGrantsRaiseTheirEventsAndFlyTheAmount) {
    // Drops entries written before this point, so that the comparison below sees only the three
    // grants.
    test::Journal().clear();
    // The plus sign turns the captureless lambda into a plain function pointer. That is why the
    // handlers write to the global journal instead of a local variable.
    CurrencyManager::OnGemsChangedEvent.Add(+[] { test::Journal().push_back("gems"); });
    CurrencyManager::OnTokensChangedEvent.Add(+[] { test::Journal().push_back("tokens"); });
    CurrencyManager::OnCredibilityChangedEvent.Add(+[] { test::Journal().push_back("credibility"); });
    EXPECT_EQ(Burst([] { ItemManager::GrantReward({"Gems", 30}); }), Only(Fly::Gems, 30));
    EXPECT_EQ(Burst([] { ItemManager::GrantReward({"Tokens", 7}); }), Only(Fly::Tokens, 7));
    EXPECT_EQ(Burst([] { ItemManager::GrantReward({"Credibility", 2}); }), Only(Fly::None, 0));
    // Compares the whole list, so a missing event, a doubled one or a changed order fails. The
    // journal has to be empty afterwards for the Coins check below to work.
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"gems", "tokens", "credibility"}));
    // Coins are granted by the callers themselves.
    const double coins = GameData::Coins();
    EXPECT_EQ(Burst([] { ItemManager::GrantReward({"Coins", 1000}); }), Only(Fly::None, 0));
    EXPECT_EQ(GameData::Coins(), coins);
    EXPECT_TRUE(test::TakeJournal().empty());
}

// Using an item takes one from the stack, not the whole stack, and adds its value straight to the
// coins.
TEST_F(ItemsTest, UsingOneOfTwoInstantCoinsCashesOneWithoutAFlight) {
    GameData::Items()["InstantCoinsL"] = 2;
    // Worked out before the use, so that the expected gain does not depend on anything the use
    // changes.
    const double value = ItemCatalog::InstantCoinsValue("InstantCoinsL");
    const double coins = GameData::Coins();
    EXPECT_EQ(Burst([] { ItemManager::UseItemFromInventory("InstantCoinsL"); }), Only(Fly::None, 0));
    EXPECT_EQ(ItemManager::ItemAmountInInventory("InstantCoinsL"), 1);
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + value);
    // Absent or at 0: nothing.
    GameData::Items()["InstantCoinsS"] = 0;
    // Two ways of having none: InstantCoinsS has an entry of 0, InstantCoinsM has no entry.
    // Neither may add coins.
    ItemManager::UseItemFromInventory("InstantCoinsS");
    ItemManager::UseItemFromInventory("InstantCoinsM");
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + value);
    // The entry must not drop to -1. `at` would also throw if the entry had been removed.
    EXPECT_EQ(GameData::Items().at("InstantCoinsS"), 0);
}

// The amount of a box reward is ignored: 3 opens one box and stores none for later.
TEST_F(ItemsTest, ABoxRewardOpensExactlyOneBoxWhateverTheAmount) {
    // Read before the grant, because the box hands out its tokens while it is being clicked
    // through.
    const int tokens = GameData::Tokens();
    ItemManager::GrantReward({"BigBox", 3});
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "BigBox");
    ASSERT_TRUE(BoxWindow::instance->IsOpen());
    // Waits before each tap, since the window ignores taps for a moment after each step. The limit
    // of 12 keeps the test from hanging if the window never closes.
    for (int i = 0; i < 12 && BoxWindow::instance->IsOpen(); ++i) {
        RunFor(1.5);
        Tap({540, 960});
    }
    EXPECT_FALSE(BoxWindow::instance->IsOpen());
    // One Big Box at 0 stars: 50 to 74 tokens.
    EXPECT_GE(GameData::Tokens() - tokens, 50);
    // This bound is what proves that a single box was opened, as three would give at least 150
    // tokens.
    EXPECT_LT(GameData::Tokens() - tokens, 75);
    EXPECT_EQ(ItemManager::ItemAmountInInventory("BigBox"), 0);
}

} // namespace
} // namespace vellora
