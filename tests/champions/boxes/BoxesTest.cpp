/*
 * Exercises loot boxes from the catalog's numbers to the rewards a player ends up with. Stars and
 * owned champions are written straight into GameData, BoxManager fills the shared
 * CurrentBoxContent, and small helpers read it back. Most content tests call CreateBoxContent
 * directly, while the opening test taps through the window, because rewards are granted as the
 * elements show. The free-box tests hang on the server time: setting it refills a queue of two
 * boxes, and without it nothing is queued or opened. The state is static, so champions, stars and
 * time must be set before a box is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxManager.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/boxes/FreeBoxUI.h"
#include "core/NumberFormat.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/ShopWindow.h"
#include "ui/PopUpInfoBarManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/CaptureLogSink.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "services/NotificationManager.h"
#include "services/ReportingEventsManager.h"
#include "support/HudTest.h"
#include "support/IdleWorld.h"
#include "ui/ParticlesTargetMovementAnimation.h"

namespace vellora {
namespace {

using engine::DateTime;
using LootType = BoxCatalog::LootType;
using Distribution = BoxCatalog::LootDistribution;

class BoxesTest : public test::HudTest {
protected:
    static void Stars(int stars) { GameData::SetProgressStars(stars); }
    // Replaces an entry with the same id. The level is fixed at 1; cards and evolve decide whether
    // the champion can still receive cards.
    static ChampionModel& Own(int id, int cards = 0, int evolve = 0) {
        return GameData::Champions().insert_or_assign(id, ChampionModel(id, 1, cards, evolve)).first->second;
    }
    static std::vector<LootType> Types() {
        std::vector<LootType> types;
        for (const auto& e : BoxManager::CurrentBoxContent.elements) types.push_back(e.LootType);
        return types;
    }
    // Returns copies, so a result stays usable after the next box replaces the shared content. An
    // empty vector means the box holds nothing of that type.
    static std::vector<BoxCatalog::LootReturnElement> Of(LootType type) {
        std::vector<BoxCatalog::LootReturnElement> out;
        for (const auto& e : BoxManager::CurrentBoxContent.elements)
            if (e.LootType == type) out.push_back(e);
        return out;
    }
};

// The expected amounts fit a base multiplied by the square root of the stars and rounded down,
// with a factor of 1 at zero stars. RoyalBox fits a base of 1600 cards: 2262 at 2 stars and 5542
// at 12. Its badge chances do not grow but move up a rarity, so 0.4 and 0.15 go from common and
// great to great and rare, and epic opens at 0.03.
TEST_F(BoxesTest, DistributionsScaleWithTheStarsAndShiftTheirBadges) {
    struct Case {
        const char* box;
        int stars;
        int cards;
        float c, g, r, e, l;
        std::pair<int, int> tokens;
    };
    // The last two rows expect zeros in spite of 16 stars: one is a box without these rewards, the
    // other a key that IsBox rejects.
    const Case cases[] = {
        {"BigBox", 9, 390, 0, 0.35f, 0.02f, 0, 0, {150, 225}},
        {"StarUpBox", 0, 110, 0, 0, 0, 0, 0, {130, 140}},
        {"RoyalBox", 2, 2262, 0.4f, 0.15f, 0, 0, 0, {919, 1272}},
        {"SmallBox", 16, 108, 0.45f, 0.15f, 0.04f, 0, 0, {40, 60}},
        {"RoyalBox", 12, 5542, 0, 0.4f, 0.15f, 0.03f, 0, {2251, 3117}},
        {"MegaBox", 4, 1060, 0.45f, 0.2f, 0, 0, 0, {400, 600}},
        {"NewChampBoxV1", 16, 0, 0, 0, 0, 0, 0, {0, 0}},
        {"ClassicPouch", 16, 0, 0, 0, 0, 0, 0, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box) + " at " + std::to_string(k.stars));
        Stars(k.stars);
        const Distribution d = BoxCatalog::LootDistributionForBox(k.box);
        EXPECT_EQ(d.TotalChampionCards, k.cards);
        EXPECT_FLOAT_EQ(d.BadgeCommonChance, k.c);
        EXPECT_FLOAT_EQ(d.BadgeGreatChance, k.g);
        EXPECT_FLOAT_EQ(d.BadgeRareChance, k.r);
        EXPECT_FLOAT_EQ(d.BadgeEpicChance, k.e);
        EXPECT_FLOAT_EQ(d.BadgeLegendaryChance, k.l);
        EXPECT_EQ(d.TokensRangeAmount, k.tokens);
    }
    // Gems and coins are not scaled.
    Stars(9);
    const Distribution big = BoxCatalog::LootDistributionForBox("BigBox");
    EXPECT_FLOAT_EQ(big.GemsChance, 0.2f);
    EXPECT_EQ(big.GemsRangeAmount, (std::pair<int, int>{3, 5}));
    const Distribution v1 = BoxCatalog::LootDistributionForBox("NewChampBoxV1");
    EXPECT_EQ(v1.GemsChance + v1.TokensChance + v1.CoinsChance, 0.0f);
}

// The range is a function, not a stored pair: it is worked out at the call from the idle income
// per second. Before Earn the floor of 1500 applies; once the rate exceeds it, TutorialBox pays
// one second of income and NewChampBoxV2 two.
TEST_F(BoxesTest, TheCoinRangeIsCountedInSecondsOfIncomeOfAtLeast1500) {
    const Distribution tutorial = BoxCatalog::LootDistributionForBox("TutorialBox");
    EXPECT_FLOAT_EQ(tutorial.CoinsChance, 1.0f);
    EXPECT_EQ(tutorial.CoinsRangeAmount(), (std::pair<double, double>{1500, 1500}));
    test::IdleWorld::Earn(1, 1e5, 1e5);
    const double rate = IdleCashManager::CalculateIdleCashPerSecond(0);
    ASSERT_GT(rate, 1500.0);
    // The same object, fetched before the income rose, must give the new value, which shows that
    // nothing was frozen at lookup.
    EXPECT_EQ(tutorial.CoinsRangeAmount(), (std::pair<double, double>{rate, rate}));
    EXPECT_EQ(BoxCatalog::LootDistributionForBox("NewChampBoxV2").CoinsRangeAmount(),
              (std::pair<double, double>{2 * rate, 2 * rate}));
}

TEST_F(BoxesTest, KeysChestsAndDescriptions) {
    for (const char* key : {"NewChampBox", "AnyNewChampBoxAtAll", "NewChampBoxV2"}) {
        EXPECT_TRUE(BoxCatalog::Boxes::IsBox(key)) << key;
        EXPECT_TRUE(BoxCatalog::BoxShouldGrantNewChampion(key)) << key;
    }
    EXPECT_FALSE(BoxCatalog::Boxes::IsBox("ClassicPouch"));
    EXPECT_FALSE(BoxCatalog::BoxShouldGrantNewChampion("RoyalBox"));
    EXPECT_FALSE(BoxCatalog::BoxShouldGrantNewCompanion("NewChampBox"));

    auto names = [](const char* box) {
        std::vector<std::string> out;
        for (const engine::Sprite* s : BoxCatalog::GetBoxAnimationSprites(box)) out.push_back(s->name());
        return out;
    };
    // The sink tells a configured box from the fallback, since TutorialBox and ClassicPouch both
    // end up with the SmallBox sprites. The count of zero has to be taken before ClassicPouch is
    // looked up.
    auto logs = std::make_shared<engine::CaptureLogSink>();
    engine::Log::AddSink(logs);
    EXPECT_EQ(names("MegaBox"), (std::vector<std::string>{"chest_7_base", "chest_7_lid", "chest_7_lidBackground"}));
    EXPECT_EQ(names("TutorialBox"), names("SmallBox"));
    EXPECT_EQ(logs->Count("[BoxCatalog]"), 0);
    EXPECT_EQ(names("ClassicPouch"), names("SmallBox"));
    EXPECT_EQ(logs->Count("[BoxCatalog] Box animation sprites not configured for ClassicPouch\n returning fallback."),
              1);
    // The log is shared by the whole process, so the sink must not stay attached for later tests.
    engine::Log::RemoveSink(logs);
    EXPECT_EQ(BoxCatalog::GetBoxSprite("StarUpBox")->name(), "chest_2_icon_large");

    EXPECT_EQ(BoxCatalog::GetBoxDescriptionText("TutorialBox"),
              "\"This is a small box but it\u2019s treasures are still mighty.\"");
    EXPECT_EQ(BoxCatalog::GetBoxDescriptionText("NewChampBoxV1"), "\"Rumours say a new champion is on the horizon.\"");
    EXPECT_EQ(BoxCatalog::GetBoxDescriptionText("StarUpBox"),
              "\"More stars, more rewards. You'll love what's inside.\"");
    EXPECT_EQ(BoxCatalog::GetBoxDescriptionText("ClassicPouch"), "");
}

TEST_F(BoxesTest, ElementsComeInRollOrderAndGoToTheirPlaces) {
    // At 16 stars the factor is 4, which turns the 110 cards of StarUpBox into 440 and makes all
    // three of its badges due. Two champions below the maximum give two card elements.
    Stars(16);
    Own(1);
    Own(2, 40);
    BoxManager::CreateBoxContent("StarUpBox");
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "StarUpBox");
    EXPECT_EQ(Types(),
              (std::vector<LootType>{LootType::ChampionPoints, LootType::ChampionPoints, LootType::RareBadge,
                                     LootType::GreatBadge, LootType::CommonBadge, LootType::Gems, LootType::Tokens}));
    const auto cards = Of(LootType::ChampionPoints);
    EXPECT_EQ(cards[0].Amount + cards[1].Amount, 440.0);
    EXPECT_NE(cards[0].OptionalID, cards[1].OptionalID);

    // A new-champion box leads with one of the champions the player can find.
    const auto unlockable = *ChampionManager::UnlockableChampions();
    BoxManager::CreateBoxContent("NewChampBox");
    ASSERT_FALSE(Types().empty());
    EXPECT_EQ(Types().front(), LootType::NewChampion);
    EXPECT_NE(std::find(unlockable.begin(), unlockable.end(), Of(LootType::NewChampion)[0].OptionalID),
              unlockable.end());
    EXPECT_EQ(Types().back(), LootType::Tokens);
}

// BigBox serves 130 cards here and three champions qualify, so an even share is 43.3. The bounds
// on the first two slots match half and one and a half times that share, rounded down: 21 and 65.
// The last slot takes what is left, so the sum stays exactly 130.
TEST_F(BoxesTest, CardSlotsSpreadTheCardsOverUpToFourChampionsBelowTheMaximum) {
    Own(3);
    Own(5, 10);
    Own(9, 20);
    Own(11, 0, ChampionCatalog::MaxEvolve); // at the maximum: never served
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Shared().Seed(seed);
        BoxManager::CreateBoxContent("BigBox");
        const auto cards = Of(LootType::ChampionPoints);
        ASSERT_EQ(cards.size(), 3u) << seed;
        std::set<int> ids;
        for (const auto& c : cards) ids.insert(c.OptionalID);
        EXPECT_EQ(ids, (std::set<int>{3, 5, 9})) << seed;
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(cards[i].Amount, 21) << seed;
            EXPECT_LE(cards[i].Amount, 65) << seed;
        }
        EXPECT_EQ(cards[0].Amount + cards[1].Amount + cards[2].Amount, 130.0) << seed;
    }

    // Nobody below the maximum: the cards are lost, the rest stays.
    GameData::Champions().clear();
    // The two champions are full in different ways, one by evolve and one by collected cards;
    // either must be enough to exclude a champion.
    Own(11, 0, ChampionCatalog::MaxEvolve);
    Own(12, ChampionCatalog::MaxCardsToCollect());
    BoxManager::CreateBoxContent("BigBox");
    EXPECT_TRUE(Of(LootType::ChampionPoints).empty());
    EXPECT_EQ(Types().back(), LootType::Tokens);
}

// A share of 0.45 goes to the least collected champion outright and the other 0.55 is split evenly
// between two, giving 0.725, or about 290 of 400 rolls. The limits are 248 and 332, wide enough
// for chance, while an even split would come to about 200.
TEST_F(BoxesTest, TheFirstSlotFavoursTheLeastCollectedChampion) {
    Own(2, 300);
    Own(7, 5);
    int least = 0;
    const int rolls = 400;
    for (int i = 0; i < rolls; ++i) {
        BoxManager::CreateBoxContent("SmallBox");
        if (Of(LootType::ChampionPoints).at(0).OptionalID == 7) ++least;
    }
    // 0.45 + 0.55 / 2 of the slots by the rule; half of them without it.
    EXPECT_GT(least, rolls * 62 / 100);
    EXPECT_LT(least, rolls * 83 / 100);
}

TEST_F(BoxesTest, ANewChampBoxWithNobodyToFindHasNoNewChampion) {
    for (const auto& [id, property] : ChampionCatalog::catalog()) Own(id);
    ASSERT_FALSE(ChampionManager::UnlockableChampions());
    BoxManager::CreateBoxContent("NewChampBox");
    EXPECT_TRUE(Of(LootType::NewChampion).empty());
    EXPECT_FALSE(Of(LootType::Tokens).empty());
}

// Badges add up instead of replacing each other: common from 1 star, great from 3 and rare from
// 15, listed rarest first. The rows sit on both sides of each threshold, such as 14 and 15.
TEST_F(BoxesTest, AStarUpBoxGivesItsBadgesByStars) {
    struct Case {
        int stars;
        std::vector<LootType> badges;
    };
    const Case cases[] = {
        {0, {}},
        {1, {LootType::CommonBadge}},
        {2, {LootType::CommonBadge}},
        {3, {LootType::GreatBadge, LootType::CommonBadge}},
        {14, {LootType::GreatBadge, LootType::CommonBadge}},
        {15, {LootType::RareBadge, LootType::GreatBadge, LootType::CommonBadge}},
    };
    for (const Case& k : cases) {
        Stars(k.stars);
        BoxManager::CreateBoxContent("StarUpBox");
        std::vector<LootType> badges;
        // Relies on the badge types being consecutive in LootType, from CommonBadge to
        // LegendaryBadge.
        for (LootType t : Types())
            if (t >= LootType::CommonBadge && t <= LootType::LegendaryBadge) badges.push_back(t);
        EXPECT_EQ(badges, k.badges) << k.stars;
    }
}

TEST_F(BoxesTest, ASmallBoxNeverGivesTwoGems) {
    int gemRolls = 0;
    for (int i = 0; i < 400; ++i) {
        BoxManager::CreateBoxContent("SmallBox");
        for (const auto& gems : Of(LootType::Gems)) {
            EXPECT_EQ(gems.Amount, 1.0);
            ++gemRolls;
        }
    }
    // Gems are a chance roll, so without this the loop could pass without ever having checked an
    // amount.
    EXPECT_GT(gemRolls, 0);
}

// With one champion owned the box has six elements: cards, three badges, gems and tokens. The
// balances are noted before opening, so the later differences hold just the box's rewards.
TEST_F(BoxesTest, AnOpenedBoxGrantsEveryElementAndItsBadgesFlyAfterTheWindow) {
    Stars(16);
    Own(4);
    flights().ParticleTargetMovementMajorLevel_2->emitter->Clear();
    const int gems = GameData::Gems(), tokens = GameData::Tokens();
    BoxManager::OpenLootBox("StarUpBox");
    const auto& content = BoxManager::CurrentBoxContent.elements;
    EXPECT_EQ(content.size(), 6u);
    ASSERT_TRUE(BoxWindow::instance->IsOpen());
    // Tapped through: each element is granted as it shows, the summary last.
    for (int i = 0; i < 12 && BoxWindow::instance->IsOpen(); ++i) {
        // The wait lets the current element play before the tap. The bound of 12 taps ends the
        // loop if the window never closes, and the check after it then fails.
        RunFor(1.5);
        if (BoxWindow::instance->currentState() == BoxWindow::State::Summary) {
            // Level 3 is the rare badge, the first to fly, so an empty emitter shows that no
            // flight has started yet.
            EXPECT_EQ(flights().ParticleTargetMovementMajorLevel_3->emitter->particleCount(), 0);
        }
        Tap({540, 960});
    }
    EXPECT_FALSE(BoxWindow::instance->IsOpen());
    EXPECT_EQ(GameData::Champions().at(4).Amount, Of(LootType::ChampionPoints)[0].Amount);
    EXPECT_EQ(GameData::Gems() - gems, Of(LootType::Gems)[0].Amount);
    EXPECT_EQ(GameData::Tokens() - tokens, Of(LootType::Tokens)[0].Amount);
    for (Rarity r : {Rarity::Common, Rarity::Great, Rarity::Rare}) EXPECT_EQ(GameData::RarityBadges().at(r), 1);

    // The badges fly after the window, rarest first, 0.7 s apart.
    EXPECT_EQ(flights().ParticleTargetMovementMajorLevel_3->emitter->particleCount(), 1);
    EXPECT_EQ(flights().ParticleTargetMovementMajorLevel_2->emitter->particleCount(), 0);
    RunFor(0.75);
    EXPECT_EQ(flights().ParticleTargetMovementMajorLevel_2->emitter->particleCount(), 1);

    const auto& sent = ReportingEventsManager::Sent;
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"currency", "Gems"},
                                                                {"amount", std::to_string(GameData::Gems() - gems)},
                                                                {"itemType", "Boxes"},
                                                                {"itemID", "StarUpBox"}}));
    EXPECT_EQ(sent.back().parameters[0].second, "Tokens");

    // From the inventory only while one is held.
    BoxManager::CurrentBoxContent = BoxManager::BoxContent{};
    BoxManager::OpenBoxFromInventory("MegaBox");
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "");
    GameData::Items()["MegaBox"] = 2;
    BoxManager::OpenBoxFromInventory("MegaBox");
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "MegaBox");
    EXPECT_EQ(GameData::Items().at("MegaBox"), 1);
}

class FreeBoxTest : public BoxesTest {
protected:
    static DateTime T0() { return DateTime::FromCivil(2024, 5, 2, 9, 0, 0, engine::DateTimeKind::Utc); }
    static std::vector<DateTime> Queue() {
        std::vector<DateTime> out;
        for (const auto& box : GameData::FreeBoxes()) {
            EXPECT_EQ(box.BoxType, "SmallBox");
            out.push_back(box.ReadyAt);
        }
        return out;
    }
};

// Follows one queue in minutes from T0. It starts as 10 and 250, the second being four hours after
// the first. Opening at 30 leaves 250 and adds max(490, 270) = 490. Opening at 1200 leaves 490 and
// adds max(730, 1440) = 1440, because counting from the old entry would hand out a box that is
// already ready.
TEST_F(FreeBoxTest, ANewPlayersFirstBoxComesInTenMinutesThenEveryFourHours) {
    ServerTimeManager::SetServerTime(T0());
    EXPECT_EQ(Queue(), (std::vector<DateTime>{T0().AddMinutes(10), T0().AddMinutes(250)}));
    EXPECT_FALSE(BoxManager::FreeBoxReady());
    BoxManager::OpenFreeBox();
    EXPECT_EQ(GameData::Data().Statistics.FreeBoxCounter, 0);

    // A later refresh leaves a full queue alone.
    ServerTimeManager::SetServerTime(T0().AddMinutes(30));
    EXPECT_TRUE(BoxManager::FreeBoxReady());
    EXPECT_EQ(Queue().size(), 2u);
    // Starts from an empty map, so that the delay read below has to come from this opening. With
    // the next box at 250 and the time at 30, it is 220 minutes.
    NotificationManager::notificationTimes = std::map<int, float>{};
    BoxManager::OpenFreeBox();
    EXPECT_EQ(BoxManager::CurrentBoxContent.boxID, "SmallBox");
    EXPECT_EQ(GameData::Data().Statistics.FreeBoxCounter, 1);
    EXPECT_TRUE(ReportingEventsManager::WasSent("design", "FreeBox"));
    // Topped up at the later of (the second's time + 4 h) and (now + 4 h).
    EXPECT_EQ(Queue(), (std::vector<DateTime>{T0().AddMinutes(250), T0().AddMinutes(490)}));
    // The reminder's delay counts from the server time to the next box.
    EXPECT_FLOAT_EQ(NotificationManager::GetNotificationTimeInS(NotificationManager::ID::FreeBoxNormal), 220 * 60.0f);

    // Long away: both ready; after opening one the new one counts from now.
    const DateTime later = T0().AddHours(20);
    ServerTimeManager::SetServerTime(later);
    BoxManager::OpenFreeBox();
    EXPECT_EQ(Queue(), (std::vector<DateTime>{T0().AddMinutes(490), later.AddHours(4)}));
}

TEST_F(FreeBoxTest, NothingIsQueuedOrOpenedWithoutFreshServerTime) {
    GameData::Data().Statistics.FreeBoxCounter = 3;
    BoxManager::HandleFreeBox();
    EXPECT_TRUE(Queue().empty());
    // A box of a past session stays closed while offline.
    GameData::FreeBoxes().emplace_back(T0(), "SmallBox");
    // The queued box is due at T0, but readiness cannot be judged without the server time, so it
    // must be neither removed nor counted.
    BoxManager::OpenFreeBox();
    EXPECT_EQ(GameData::FreeBoxes().size(), 1u);
    EXPECT_EQ(GameData::Data().Statistics.FreeBoxCounter, 3);
    // Online, a player who has opened boxes before waits the full four hours.
    GameData::FreeBoxes().clear();
    // The counter of 3 is what rules out the ten-minute first wait. The queue was cleared because
    // the leftover box would have taken one of the two places.
    ServerTimeManager::SetServerTime(T0());
    EXPECT_EQ(Queue(), (std::vector<DateTime>{T0().AddHours(4), T0().AddHours(8)}));
}

TEST_F(FreeBoxTest, TheShopWidgetCountsDownThenOpensAndSaysWhenOffline) {
    ServerTimeManager::SetServerTime(T0());
    ShopWindow::instance->Open();
    RunFor(0.5);
    FreeBoxUI& widget = *ShopWindow::instance->freeBoxUI;
    // Builds the expected text from the server time at the moment of the call, so it has to be
    // called after the widget's refresh and not stored across a time change.
    auto shows = [&](const char* lead, DateTime at) {
        return std::string(lead) + "\n<color=green>" +
               NumberFormat::TimeStringFromTimeSpanAbb(at - ServerTimeManager::ServerTime()) + "</color>";
    };
    EXPECT_EQ(widget.readyInText->text, shows("Ready in:", T0().AddMinutes(10)));
    EXPECT_TRUE(widget.notReadyButton->gameObject()->activeSelf());
    EXPECT_FALSE(widget.openButton->gameObject()->activeSelf());
    EXPECT_EQ(widget.freeBoxIcon->sprite->name(), "chest_4_icon_large");
    widget.notReadyButton->onClick.Invoke();
    EXPECT_NE(PopUpInfoBarManager::instance->messageText->text.find("min"), std::string::npos);

    // One minute past the first box and well before the second at 250: the box can be opened, and
    // the countdown moves on to the next one.
    ServerTimeManager::SetServerTime(T0().AddMinutes(11));
    RunFor(0.5);
    EXPECT_EQ(widget.readyInText->text, shows("After this one in:", T0().AddMinutes(250)));
    EXPECT_FALSE(widget.notReadyButton->gameObject()->activeSelf());
    EXPECT_TRUE(widget.openButton->gameObject()->activeSelf());
    ServerTimeManager::SetServerTime(T0().AddHours(5));
    RunFor(0.5);
    EXPECT_EQ(widget.readyInText->text, "");

    // The open button opens the first ready box and refills the queue.
    widget.openButton->onClick.Invoke();
    EXPECT_EQ(GameData::Data().Statistics.FreeBoxCounter, 1);
    EXPECT_EQ(GameData::FreeBoxes().size(), 2u);
    RunFor(0.5);
    // The box of minute 250 is now first and ready. The new one is due at max(490, 540) = 540
    // minutes, which is nine hours.
    EXPECT_EQ(widget.readyInText->text, shows("After this one in:", T0().AddHours(9)));

    // A default DateTime stands for an unknown server time and switches the widget to offline,
    // though a ready box is still queued.
    ServerTimeManager::SetServerTime(DateTime());
    RunFor(0.5);
    EXPECT_EQ(widget.readyInText->text, "Not available\nOFFLINE");
    EXPECT_TRUE(widget.notReadyButton->gameObject()->activeSelf());
    EXPECT_FALSE(widget.openButton->gameObject()->activeSelf());
    widget.notReadyButton->onClick.Invoke();
    EXPECT_EQ(PopUpInfoBarManager::instance->messageText->text, "Please connect to the Internet");
}

TEST_F(FreeBoxTest, MoreThanTwoReadyBoxesStillOpenOneByOne) {
    // An old or merged save may hold more than the two the refill keeps.
    for (int i = 0; i < 3; ++i) GameData::FreeBoxes().emplace_back(T0().AddMinutes(i), "SmallBox");
    // Setting the time must not trim the queue: three ready boxes stay, and opening one leaves two
    // without a refill.
    ServerTimeManager::SetServerTime(T0().AddHours(1));
    ShopWindow::instance->Open();
    RunFor(0.5);
    FreeBoxUI& widget = *ShopWindow::instance->freeBoxUI;
    EXPECT_TRUE(widget.openButton->gameObject()->activeSelf());
    EXPECT_FALSE(widget.notReadyButton->gameObject()->activeSelf());
    widget.openButton->onClick.Invoke();
    EXPECT_EQ(GameData::FreeBoxes().size(), 2u);
}

} // namespace
} // namespace vellora
