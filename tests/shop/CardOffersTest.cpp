/*
 * Checks the rotating card offers by preparing owned champions and stars in GameData, moving the
 * server time and reading the resulting offer list. Setting the server time is what brings the
 * list up to date here; only the offline test calls the renewal itself. Champions and stars
 * therefore have to be in place before the time is set. The offer list and the random generator
 * are shared static state, which the fixture empties and seeds before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/Random.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopWindow.h"
#include "champions/items/ItemCardUI.h"
#include "engine/text/Text.h"
#include "support/HudTest.h"

namespace vellora {
namespace {

using Offer = StorePersistModel::ShopCardOfferModel;

engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return engine::DateTime::FromCivil(2024, 5, day, hour, minute, second, engine::DateTimeKind::Utc);
}

class CardOffersTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::Random::Shared().Seed(kSeed);
        GameData::ShopCardOffers().clear();
    }

    static constexpr uint64_t kSeed = 57;
    static std::vector<Offer>& offers() { return GameData::ShopCardOffers(); }
    static void SetStars(int stars) { GameData::Data().Worlds.at(1).ProgressStars = stars; }
    // Both ends are included, so Own(1, 16) gives sixteen champions. An id already owned is
    // overwritten, which resets its cards to 0.
    static void Own(int first, int last, int stage = 0) {
        for (int id = first; id <= last; ++id)
            GameData::Champions().insert_or_assign(id, ChampionModel(id, 1, 0, stage));
    }
    static Offer Made(int id, int price, engine::DateTime createdAt, const char* currency = "Gems") {
        Offer o;
        o.CreatedAt = createdAt;
        o.ItemKey = "ChampionOffer";
        o.OptID = id;
        o.Amount = 20;
        o.Currency = currency;
        o.Price = price;
        return o;
    }
    // An offer without a currency counts as one with an empty name, so it matches neither Gems nor
    // Tokens.
    static int Count(const char* currency) {
        return static_cast<int>(std::count_if(offers().begin(), offers().end(),
                                              [&](const Offer& o) { return o.Currency.value_or("") == currency; }));
    }
};

// Windows start at 00:00 and 12:00, and the start belongs to the new window: 11:59:59 still yields
// 00:00, while 12:00 yields 12:00.
TEST_F(CardOffersTest, OffersAreMadeForTheTwelveHourWindowOfTheServerTime) {
    Own(1, 1);
    const struct {
        engine::DateTime now;
        engine::DateTime start;
    } cases[] = {{At(2, 11, 59, 59), At(2, 0)},
                 {At(3, 12), At(3, 12)},
                 {At(4, 0), At(4, 0)},
                 {At(4, 23, 59), At(4, 12)}};
    for (const auto& c : cases) {
        // Each case starts from an empty list, so the offer found was made for this case's time
        // and not kept from the one before.
        offers().clear();
        ServerTimeManager::SetServerTime(c.now);
        ASSERT_EQ(offers().size(), 1u);
        EXPECT_TRUE(offers()[0].CreatedAt == c.start) << c.now.ToRoundTripString();
        // At 11:59:59 one second is left, at 12:00 the full twelve hours.
        EXPECT_EQ(PurchaseManager::NewCardOffersIn(), c.start.AddHours(12) - c.now);
    }
}

TEST_F(CardOffersTest, TheOnlyUpgradableChampionGetsOneFreeOfferDrawnIndexFirst) {
    SetStars(1);
    Own(1, 1);
    Own(2, 2, 15); // fully evolved: not upgradable, but still drawn
    // A seed whose first draw picks champion 1 and whose r and second value
    // give different amounts.
    engine::Random::Shared().Seed(62);
    // The replay repeats the shared generator's sequence, so it has to draw in the same order as
    // the renewal: first the index among the two owned champions, then the value. A further draw
    // between seeding and renewal would shift the numbers.
    engine::Random replay(62);
    ASSERT_EQ(replay.Range(0, 2), 0);
    const float r = replay.Value();
    ServerTimeManager::SetServerTime(At(2, 10));
    ASSERT_EQ(offers().size(), 1u);
    const Offer& o = offers()[0];
    EXPECT_EQ(o.ItemKey, "ChampionOffer");
    EXPECT_EQ(o.OptID, 1);
    EXPECT_EQ(o.Price, 0);
    EXPECT_EQ(o.Currency, "Gems");
    EXPECT_FALSE(o.Purchased);
    EXPECT_TRUE(PurchaseManager::FreeCardOfferAvailable());
    // Both casts cut off the fraction. An r of 0.5 would give 0.2176 * 70 = 15.2, so w is 15 and
    // the amount 17. The formula here has no lower limit, while the one-star test below expects at
    // least 10, so another seed must also lead to 10 or more.
    const int w = static_cast<int>(std::pow(r, 2.2f) * 70.0f);
    EXPECT_EQ(o.Amount, static_cast<int>(2.5f + static_cast<float>(w)));
}

TEST_F(CardOffersTest, AnOfferLastsTwelveHoursToTheMinute) {
    Own(1, 1);
    ServerTimeManager::SetServerTime(At(2, 8));
    ASSERT_EQ(offers().size(), 1u);
    ServerTimeManager::SetServerTime(At(2, 12));
    ASSERT_EQ(offers().size(), 1u);
    EXPECT_TRUE(offers()[0].CreatedAt == At(2, 0)) << "exactly 720 minutes old: kept";
    // The remaining time follows the offer that was kept: made for 00:00, it has nothing left at
    // 12:00. In the first test the same hour gives twelve hours, because the list was empty.
    EXPECT_EQ(PurchaseManager::NewCardOffersIn(), engine::TimeSpan{});
    ServerTimeManager::SetServerTime(At(2, 12, 0, 1));
    ASSERT_EQ(offers().size(), 1u);
    EXPECT_TRUE(offers()[0].CreatedAt == At(2, 12));
}

TEST_F(CardOffersTest, AtOneStarAmountsAndGemPricesFollowTheFormula) {
    SetStars(1);
    Own(1, 16);
    // Twenty days give twenty different sets of draws, since the generator is seeded once and runs
    // on.
    for (int day = 1; day <= 20; ++day) {
        ServerTimeManager::SetServerTime(At(day, 9));
        ASSERT_EQ(offers().size(), 6u);
        EXPECT_EQ(std::count_if(offers().begin(), offers().end(), [](const Offer& o) { return o.Price == 0; }), 1);
        EXPECT_LE(Count("Tokens"), 2);
        for (const Offer& o : offers()) {
            EXPECT_GE(o.Amount, 10);
            // The upper limit is the formula at r = 1: 70 + 2.5, cut to 72.
            EXPECT_LE(o.Amount, 72);
            if (o.Currency == "Gems" && o.Price > 0) {
                // The price is cut, not rounded: 33 cards cost 19.8, which becomes 19.
                EXPECT_EQ(o.Price, static_cast<int>(o.Amount * 0.6f)) << o.Amount;
            }
        }
        offers().clear();
    }
}

TEST_F(CardOffersTest, WithoutStarsThePricesStayFinite) {
    SetStars(0);
    Own(1, 8);
    ServerTimeManager::SetServerTime(At(2, 9));
    ASSERT_EQ(offers().size(), 6u);
    for (const Offer& o : offers()) {
        // Without stars the amount is 10 for every offer, hence 10 * 0.6 = 6 Gems.
        EXPECT_EQ(o.Amount, 10);
        if (o.Currency == "Gems" && o.Price > 0) {
            EXPECT_EQ(o.Price, 6);
        }
        EXPECT_GE(o.Price, 0);
        EXPECT_LE(o.Price, 47);
    }
}

TEST_F(CardOffersTest, EqualPricesMakeNoTokensOfferAndAFullWindowStaysAsItIs) {
    Own(1, 3);
    // Each of the three champions already has an offer, so the renewal adds none and only makes
    // the first one free.
    for (int id = 1; id <= 3; ++id) offers().push_back(Made(id, 30, At(2, 0)));
    ServerTimeManager::SetServerTime(At(2, 9));
    ASSERT_EQ(offers().size(), 3u);
    EXPECT_EQ(offers()[0].Price, 0);
    EXPECT_EQ(offers()[1].Price, 30);
    EXPECT_EQ(offers()[2].Price, 30);
    EXPECT_EQ(Count("Tokens"), 0);

    offers().clear();
    SetStars(20);
    Own(4, 16);
    ServerTimeManager::SetServerTime(At(3, 9));
    ASSERT_EQ(offers().size(), 6u);
    // This has to be a copy, because offers() refers to the live list and would otherwise be
    // compared with itself.
    const std::vector<Offer> first = offers();
    ServerTimeManager::SetServerTime(At(3, 11));
    ASSERT_EQ(offers().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(offers()[i].OptID, first[i].OptID);
        EXPECT_EQ(offers()[i].Price, first[i].Price);
        EXPECT_EQ(offers()[i].Currency, first[i].Currency);
    }
}

TEST_F(CardOffersTest, OfflineNothingChanges) {
    Own(1, 3);
    // No server time is set in this test. The offer dates from an earlier day and two champions
    // have none, so a renewal that ran would show in the list.
    offers().push_back(Made(1, 0, At(1, 0)));
    PurchaseManager::RenewShopCardOffers();
    EXPECT_EQ(offers().size(), 1u) << "neither expired nor refilled";
    EXPECT_EQ(PurchaseManager::NewCardOffersIn(), engine::TimeSpan{});
    EXPECT_TRUE(PurchaseManager::FreeCardOfferAvailable());
    offers()[0].Purchased = true;
    EXPECT_FALSE(PurchaseManager::FreeCardOfferAvailable());
}

TEST_F(CardOffersTest, AnOpenShopRebuildsItsCardsOnlyWhenANewWindowBegins) {
    Own(1, 1);
    ShopWindow& shop = *ShopWindow::instance;
    shop.Open();
    ServerTimeManager::SetServerTime(At(2, 10));
    auto cards = [&shop] {
        std::vector<ItemCardUI*> shown;
        // The grid is read afresh on each call, and destroyed cards that are still attached as
        // children are left out.
        for (engine::Transform* child : shop.cardsGrid->transform()->children())
            if (child->gameObject()->IsAlive()) shown.push_back(child->gameObject()->GetComponent<ItemCardUI>());
        return shown;
    };
    ASSERT_EQ(cards().size(), 1u);

    // Two more champions let the list grow to three within the window, but the open shop keeps its
    // single card until 12:00 has passed.
    Own(2, 3);
    ServerTimeManager::SetServerTime(At(2, 10, 5));
    EXPECT_EQ(offers().size(), 3u);
    EXPECT_EQ(cards().size(), 1u) << "the same window";

    ServerTimeManager::SetServerTime(At(2, 12, 1));
    ASSERT_EQ(offers().size(), 3u);
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_EQ(cards()[0]->costText->text, "FREE") << "the free offer first";
}

} // namespace
} // namespace vellora
