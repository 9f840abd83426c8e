/*
 * Checks which parts of the game are open at a given progress. StarLockCatalog is tested as plain
 * tables from a place or battle to the stars it needs; ProgressLockCatalog combines stars, highest
 * quest, current world and battles won, and for some gates also statistics, open panels or static
 * flags. The fixture's Apply writes the four progress values into the game data, then a rule
 * without progress arguments reads them back from there. Since Apply leaves statistics, champions
 * and flags alone, tests that depend on those set or reset them themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "champions/boxes/BoxWindow.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

using P = ProgressLockCatalog;
using S = StationType;

TEST(StarLockCatalog, TablesAndFallbacks) {
    struct Station {
        S type;
        int world, dock, stars;
    };
    // A station without an entry needs 0 stars, the same answer as for a free one: the carrier at
    // dock 2 of world 4 and a factory in world 5 both give 0. The other tables below answer 100
    // for what they do not know.
    const Station stations[] = {
        {S::Delivery, 1, 1, 0}, {S::Carrier, 1, 1, 0},   {S::Factory, 1, 1, 2},  {S::Delivery, 1, 2, 3},
        {S::Factory, 1, 2, 4},  {S::Carrier, 2, 2, 6},   {S::Factory, 2, 3, 8},  {S::Delivery, 3, 2, 11},
        {S::Carrier, 3, 3, 13}, {S::Delivery, 4, 2, 16}, {S::Carrier, 4, 2, 0},  {S::Delivery, 4, 3, 18},
        {S::Factory, 4, 3, 0},  {S::Export, 1, 2, 0},    {S::Delivery, 2, 1, 0}, {S::Factory, 5, 1, 0},
    };
    for (const Station& c : stations)
        EXPECT_EQ(StarLockCatalog::StarsNeededForStation(c.type, c.world, c.dock), c.stars)
            << static_cast<int>(c.type) << " " << c.world << "," << c.dock;

    // Pairs of world and stars. Worlds 0 and 5 lie just outside the known range of 1 to 4 and give
    // 100.
    const int worlds[][2] = {{1, 0}, {2, 4}, {3, 10}, {4, 15}, {0, 100}, {5, 100}};
    for (const auto& w : worlds) EXPECT_EQ(StarLockCatalog::StardNeededForWorld(w[0]), w[1]) << w[0];

    // Triples of world, monument and stars. Monuments are counted per world, so a second one in
    // world 1 is unknown and gives 100.
    const int monuments[][3] = {{1, 1, 3},  {2, 1, 7},  {2, 2, 9},   {3, 1, 12}, {3, 2, 14},
                                {4, 1, 17}, {4, 2, 19}, {1, 2, 100}, {0, 0, 100}};
    for (const auto& m : monuments)
        EXPECT_EQ(StarLockCatalog::StarsNeededForMonument(m[0], m[1]), m[2]) << m[0] << "," << m[1];

    // Triples of world, dock and stars. The first dock costs nothing in worlds 1 and 2, but 10 in
    // world 3 and 15 in world 4, the same numbers as for entering those worlds.
    const int fog[][3] = {{1, 1, 0},  {1, 2, 3},  {2, 1, 0},  {2, 2, 6},  {2, 3, 8},   {3, 1, 10}, {3, 2, 11},
                          {3, 3, 13}, {4, 1, 15}, {4, 2, 16}, {4, 3, 18}, {1, 3, 100}, {5, 1, 100}};
    for (const auto& f : fog)
        EXPECT_EQ(StarLockCatalog::StarsNeededForDockFog(f[0], f[1]), f[2]) << f[0] << "," << f[1];

    // Range edges.
    const int battles[][2] = {{-3, 1},   {0, 1},    {5, 1},    {6, 2},    {10, 2},   {11, 3},    {16, 4},    {25, 4},
                              {26, 5},   {36, 6},   {41, 7},   {51, 8},   {65, 8},   {66, 9},    {76, 10},   {86, 11},
                              {96, 12},  {105, 12}, {106, 13}, {117, 13}, {118, 14}, {130, 14},  {131, 15},  {141, 16},
                              {151, 17}, {161, 18}, {172, 18}, {173, 19}, {185, 19}, {186, 100}, {1000, 100}};
    for (const auto& b : battles) EXPECT_EQ(StarLockCatalog::StarsNeededForBattle(b[0]), b[1]) << b[0];
    EXPECT_EQ(StarLockCatalog::StarsNeededForManagementWindow, 2);
}

class ProgressLockTest : public test::GameStateTest {
protected:
    // The defaults describe a new player in world 1, so a case names just the values in which it
    // differs.
    struct Progress {
        int stars = 0;
        int quest = 0;
        int world = 1;
        int battlesWon = 0;
    };
    // Sets all four values on every call, so nothing of them carries over from the previous case.
    // Statistics, champions and static flags do carry over.
    void Apply(const Progress& p) {
        data().Worlds.at(2).ProgressStars = p.stars; // stars count over all worlds
        GameData::SetCurrentWorldID(p.world);
        GameData::SetMaxQuestID(p.quest);
        // The stored id is one ahead of the battles won: none won gives id 1, and battlesWon = -1
        // gives id 0, which the footer test uses for a player without a battle.
        data().Battle.MaxBattleID = p.battlesWon + 1;
    }
    StatisticsModel& stats() { return data().Statistics; }
};

TEST_F(ProgressLockTest, PlainGatesAtTheirThresholds) {
    struct Case {
        const char* gate;
        // The rules take no arguments and read the game data, so a plain function pointer is
        // enough and Apply has to run first.
        bool (*rule)();
        Progress progress;
        bool expected;
    };
    // Thresholds are tested from both sides, for example CanShowSilhouette at quest 1004 and 1005.
    // Where a gate has alternatives, a row supplies one and leaves the others at their defaults: 3
    // stars open CanShowAllBattles at quest 0. Rows with high values in one field show that it
    // does not count, such as 9 stars for CanShowShop at quest 1023.
    const Case cases[] = {
        {"ViewModeTutorial", P::ViewModeTutorial, {}, true},
        {"ViewModeTutorial", P::ViewModeTutorial, {.battlesWon = 1}, false},
        {"CanShowSilhouette", P::CanShowSilhouette, {.quest = 1004}, false},
        {"CanShowSilhouette", P::CanShowSilhouette, {.quest = 1005}, true},
        {"CanShowSilhouette", P::CanShowSilhouette, {.world = 2}, true},
        {"CanShowMonument", P::CanShowMonument, {}, false},
        {"CanShowMonument", P::CanShowMonument, {.stars = 1}, true},
        {"CanShowAllBattles", P::CanShowAllBattles, {.stars = 2, .quest = 1024}, false},
        {"CanShowAllBattles", P::CanShowAllBattles, {.quest = 1025}, true},
        {"CanShowAllBattles", P::CanShowAllBattles, {.stars = 3}, true},
        {"CanShowSpawningPresents", P::CanShowSpawningPresents, {.stars = 2, .quest = 1046}, false},
        {"CanShowSpawningPresents", P::CanShowSpawningPresents, {.quest = 1047}, true},
        {"CanShowSpawningPresents", P::CanShowSpawningPresents, {.stars = 3}, true},
        {"CanShowCanAutomateAnimation", P::CanShowCanAutomateAnimation, {.stars = 5, .quest = 1000}, false},
        {"CanShowCanAutomateAnimation", P::CanShowCanAutomateAnimation, {.quest = 1001}, true},
        {"CanUseExportOrders", P::CanUseExportOrders, {.stars = 9, .quest = 2000}, false},
        {"CanUseExportOrders", P::CanUseExportOrders, {.world = 2}, true},
        {"CanShowCollection", P::CanShowCollection, {.stars = 9, .quest = 1022}, false},
        {"CanShowCollection", P::CanShowCollection, {.quest = 1023}, true},
        {"CanShowCollection", P::CanShowCollection, {.world = 3}, true},
        {"CanAssignChampion", P::CanAssignChampion, {.quest = 1022}, false},
        {"CanAssignChampion", P::CanAssignChampion, {.quest = 1023}, true},
        {"CanShowAdsDouble", P::CanShowAdsDouble, {.stars = 2, .quest = 1023}, false},
        {"CanShowAdsDouble", P::CanShowAdsDouble, {.quest = 1024}, true},
        {"CanShowAdsDouble", P::CanShowAdsDouble, {.stars = 3}, true},
        {"CanShowPopInGold", P::CanShowPopInGold, {.stars = 2, .quest = 1023}, false},
        {"CanShowPopInGold", P::CanShowPopInGold, {.quest = 1024}, true},
        {"CanShowPopInTokens", P::CanShowPopInTokens, {.stars = 3, .quest = 2000}, false},
        {"CanShowPopInTokens", P::CanShowPopInTokens, {.stars = 4}, true},
        {"PopInGoldOnlyFree", P::PopInGoldOnlyFree, {.stars = 1}, true},
        {"PopInGoldOnlyFree", P::PopInGoldOnlyFree, {.stars = 2}, false},
        {"CanShowNightSkipAd", P::CanShowNightSkipAd, {.stars = 2, .quest = 1046}, false},
        {"CanShowNightSkipAd", P::CanShowNightSkipAd, {.quest = 1047}, true},
        {"CanShowNightSkipAd", P::CanShowNightSkipAd, {.stars = 3}, true},
        {"ShopCanShowCardOffers", P::ShopCanShowCardOffers, {.stars = 1, .quest = 2000}, false},
        {"ShopCanShowCardOffers", P::ShopCanShowCardOffers, {.stars = 2}, true},
        {"CanShowShop", P::CanShowShop, {.stars = 9, .quest = 1023}, false},
        {"CanShowShop", P::CanShowShop, {.quest = 1024}, true},
        {"CanShowShop", P::CanShowShop, {.world = 2}, true},
        {"CanShowMessageButton", P::CanShowMessageButton, {}, false},
        {"CanShowMessageButton", P::CanShowMessageButton, {.stars = 1}, true},
        {"CanEnabledNotifications", P::CanEnabledNotifications, {.stars = 3, .quest = 1024}, false},
        {"CanEnabledNotifications", P::CanEnabledNotifications, {.stars = 4}, true},
    };
    for (const Case& c : cases) {
        Apply(c.progress);
        EXPECT_EQ(c.rule(), c.expected) << c.gate << " stars " << c.progress.stars << " quest " << c.progress.quest
                                        << " world " << c.progress.world << " won " << c.progress.battlesWon;
    }
    // Gates on statistics and backend flags.
    Apply({.quest = 1024});
    // In the table above, quest 1024 with 3 stars was not enough for notifications. One free box
    // opens the gate at the same quest without any star.
    stats().FreeBoxCounter = 1;
    EXPECT_TRUE(P::CanEnabledNotifications());
    // The box counter is still 1 here, as Apply does not touch statistics, so it is the lower
    // quest that closes the gate.
    Apply({.quest = 1023});
    EXPECT_FALSE(P::CanEnabledNotifications());
    EXPECT_FALSE(P::CanShowShop());
    // Set last, because the flag is static and opens the shop at a quest where the line above
    // still expects it closed.
    PlayFabUserData::PurchaseReview = true;
    EXPECT_TRUE(P::CanShowShop());
}

TEST_F(ProgressLockTest, StationsShowStepByStep) {
    struct Case {
        const char* state;
        Progress progress;
        // Applied after the statistics have been reset, so a case can raise a single counter.
        std::function<void(StatisticsModel&)> statistics;
        S type;
        int world, dock, slot;
        bool expected;
    };
    const auto none = [](StatisticsModel&) {};
    // The slot matters for deliveries; the other station types pass 0, and exports pass 0 for the
    // dock as well. The first battle won opens the third delivery slot at dock 1 and the carrier
    // at dock 2, but not dock 2's deliveries and not the same carrier in world 2.
    const Case cases[] = {
        // A new player: dock 1 slot 1 and the dock-1 carrier only.
        {"new", {}, none, S::Delivery, 1, 1, 1, true},
        {"new", {}, none, S::Delivery, 1, 1, 2, false},
        {"new", {}, none, S::Delivery, 1, 2, 1, false},
        {"new", {}, none, S::Carrier, 1, 1, 0, true},
        {"new", {}, none, S::Carrier, 1, 2, 0, false},
        {"new", {}, none, S::Factory, 1, 1, 0, false},
        {"new", {}, none, S::Export, 1, 0, 0, false},
        {"first export pick-up", {}, [](StatisticsModel& s) { s.CarrierPicksCountE = 1; }, S::Export, 1, 0, 0, true},
        {"quest 1022", {.quest = 1022}, none, S::Factory, 1, 1, 0, true},
        {"quest 1022", {.quest = 1022}, none, S::Factory, 1, 2, 0, false},
        {"battle won", {.battlesWon = 1}, none, S::Delivery, 1, 1, 3, true},
        {"battle won", {.battlesWon = 1}, none, S::Delivery, 1, 2, 1, false},
        {"battle won", {.battlesWon = 1}, none, S::Carrier, 1, 2, 0, true},
        {"battle won", {.battlesWon = 1}, none, S::Carrier, 2, 2, 0, false},
        // One star: everything but the first factory, which still waits for quest 1022.
        {"one star", {.stars = 1, .quest = 1021}, none, S::Factory, 1, 1, 0, false},
        {"one star", {.stars = 1, .quest = 1022}, none, S::Factory, 1, 1, 0, true},
        {"one star", {.stars = 1}, none, S::Factory, 1, 2, 0, true},
        {"one star", {.stars = 1}, none, S::Delivery, 3, 3, 4, true},
        {"one star", {.stars = 1}, none, S::Export, 2, 0, 0, true},
    };
    for (const Case& c : cases) {
        // Needed because Apply keeps the statistics: without it the export pick-up of one case
        // would still count in all the cases after it.
        stats() = StatisticsModel();
        Apply(c.progress);
        c.statistics(stats());
        EXPECT_EQ(P::CanShowStation(c.type, c.world, c.dock, c.slot), c.expected)
            << c.state << ": " << static_cast<int>(c.type) << " " << c.world << "," << c.dock << "," << c.slot;
    }
}

TEST_F(ProgressLockTest, CarrierLegsLevelBadgesAndFog) {
    struct Leg {
        int stars;
        int deliveries, picksDS;
        S leg;
        int world, dock;
        bool expected;
    };
    // Without stars a leg at dock 1 waits for its own counter: one delivery opens the delivery leg
    // and leaves the export leg closed, one DS pick-up opens the export leg. With 3 stars both
    // counters may be 0. Other docks go by stars: the delivery leg at dock 2 of world 2 is closed
    // at 5 and open at 6.
    const Leg legs[] = {
        {0, 0, 0, S::Delivery, 1, 1, false}, {0, 1, 0, S::Delivery, 1, 1, true}, {0, 1, 0, S::Export, 1, 1, false},
        {0, 0, 1, S::Export, 1, 1, true},    {2, 5, 5, S::Factory, 1, 1, false}, {2, 5, 5, S::Delivery, 1, 2, false},
        {3, 0, 0, S::Delivery, 1, 2, true},  {3, 0, 0, S::Export, 1, 1, true},   {5, 0, 0, S::Delivery, 2, 2, false},
        {6, 0, 0, S::Delivery, 2, 2, true},
    };
    for (const Leg& c : legs) {
        Apply({.stars = c.stars});
        // Both counters are written for each row, so no reset of the statistics is needed here.
        stats().DeliveriesCount = c.deliveries;
        stats().CarrierPicksCountDS = c.picksDS;
        EXPECT_EQ(P::CanShowCarrier(c.leg, c.world, c.dock), c.expected)
            << c.stars << " stars, leg " << static_cast<int>(c.leg) << " " << c.world << "," << c.dock;
    }

    // A reference to the first delivery slot of dock 1. The badges below are asked for at dock 2,
    // which shows that this one slot's level decides for other docks too.
    auto& firstSlot = data().Worlds.at(1).Docks.at(1).Deliveries.at(1);
    struct Badge {
        int stars, quest, slotLevel;
        S type;
        bool expected;
    };
    // Delivery badges go by quest: level 9 does not help at quest 1001, and level 1 is enough at
    // 1002. The other types need slot level 5 or, failing that, 2 stars; a carrier at level 4 with
    // 1 star stays without a badge even at quest 2000.
    const Badge badges[] = {
        {0, 1001, 9, S::Delivery, false}, {0, 1002, 1, S::Delivery, true}, {1, 2000, 4, S::Carrier, false},
        {1, 0, 5, S::Export, true},       {0, 0, 5, S::Factory, true},     {2, 0, 1, S::Carrier, true},
    };
    for (const Badge& c : badges) {
        Apply({.stars = c.stars, .quest = c.quest});
        firstSlot.Level = c.slotLevel;
        EXPECT_EQ(P::CanShowLevelButton(c.type, 1, 2), c.expected)
            << c.stars << " stars, quest " << c.quest << ", slot level " << c.slotLevel;
    }

    // The same docks as in the StarLockCatalog table, with one difference: the first dock of world
    // 2 needs 1 star here, where the table says 0. The gate is therefore not a bare comparison
    // with that table.
    const int fog[][3] = {{1, 1, 0},  {1, 2, 3},  {2, 1, 1},  {2, 2, 6},  {2, 3, 8}, {3, 1, 10},
                          {3, 2, 11}, {3, 3, 13}, {4, 1, 15}, {4, 2, 16}, {4, 3, 18}};
    for (const auto& f : fog) {
        Apply({.stars = f[2]});
        EXPECT_TRUE(P::CanShowDockBehindFog(f[0], f[1])) << f[0] << "," << f[1];
        // The first dock of world 1 is open at 0 stars, so there is no lower count at which to
        // find it closed.
        if (f[2] > 0) {
            Apply({.stars = f[2] - 1});
            EXPECT_FALSE(P::CanShowDockBehindFog(f[0], f[1])) << f[0] << "," << f[1];
        }
    }
    // One star less than the 100 that StarLockCatalog gives for unknown docks, so even a very
    // advanced player does not open a dock that has no entry.
    Apply({.stars = 99});
    for (const auto& [w, d] : {std::pair{1, 3}, {5, 1}, {2, 4}, {0, 1}}) EXPECT_FALSE(P::CanShowDockBehindFog(w, d));
}

TEST_F(ProgressLockTest, BottleneckOffersWithTwoStarsFollowTheFirstFactory) {
    auto& factory = data().Worlds.at(1).Factories.at(1);
    const struct {
        int stars, stage;
        // With 2 stars the offer depends on the first factory having left stage 0. One star is too
        // few even with the factory unlocked, and from 3 stars the factory no longer matters.
        bool expected;
    } cases[] = {{1, 1, false}, {2, 0, false}, {2, 1, true}, {3, 0, true}};
    for (const auto& c : cases) {
        Apply({.stars = c.stars});
        factory.Stage = c.stage;
        EXPECT_EQ(P::CanShowPopInBottleneck(), c.expected) << c.stars << " stars, stage " << c.stage;
    }
}

TEST_F(ProgressLockTest, DaylightBeforeTheFirstStarWaitsForTheNightDialogOrAClosedBoxWindow) {
    // Quest 1005 without stars is the range in which the panels decide. Quest 1004 is too early
    // whatever they show, and a first star makes them irrelevant, as the end of the test checks.
    Apply({.quest = 1005});
    EXPECT_FALSE(P::CanChangeDaylight()); // neither panel exists

    engine::GameObject* boxObject = Create("BoxWindow");
    boxObject->AddComponent<BoxWindow>();
    EXPECT_FALSE(P::CanChangeDaylight()); // open
    EXPECT_FALSE(P::CanShowNightSkipFree());
    // A closed window is not the same as a missing one: the object has to exist and be inactive.
    // Before it was created the answer was no.
    boxObject->SetActive(false);
    EXPECT_TRUE(P::CanChangeDaylight());
    EXPECT_TRUE(P::CanShowNightSkipFree());

    // Opened again to shut the first route, so that the result below depends on the dialog alone.
    boxObject->SetActive(true);
    auto* dialogs = Create("TutorialDialog")->AddComponent<TutorialDialogUI>();
    EXPECT_FALSE(P::CanChangeDaylight());
    // The presence of the dialog panel was not enough; the night dialog must be recorded as shown.
    // That opens the gate even while the box window is open.
    dialogs->alreadyShown.insert(TutorialCatalog::TutorialDialogType::Night);
    EXPECT_TRUE(P::CanChangeDaylight());

    Apply({.quest = 1004});
    EXPECT_FALSE(P::CanChangeDaylight());
    Apply({.stars = 1});
    EXPECT_TRUE(P::CanChangeDaylight());
}

TEST_F(ProgressLockTest, FooterButtonLocks) {
    using B = FooterUI::ButtonType;
    using L = FooterButtonSimple::LockedState;
    struct Case {
        const char* state;
        Progress progress;
        int championLevel; // 0: no champion
        B button;
        L expected;
    };
    // Collectibles have a middle state: at quest 1023 with a level 1 champion the button is
    // unlockable. A level 2 champion unlocks it at quest 1059, and at 1060 it is unlocked without
    // any champion. The battle button is unlockable when the star is there but the battle id is 0.
    // The main and none buttons report locked even at high progress.
    const Case cases[] = {
        {"new", {}, 0, B::shop, L::locked},
        {"quest 1024", {.quest = 1024}, 0, B::shop, L::unlocked},
        {"world 2", {.world = 2}, 0, B::shop, L::unlocked},
        {"new", {}, 0, B::collectibles, L::locked},
        {"quest 1023", {.quest = 1023}, 1, B::collectibles, L::unlockable},
        {"quest 1059, upgraded", {.quest = 1059}, 2, B::collectibles, L::unlocked},
        {"quest 1060", {.quest = 1060}, 0, B::collectibles, L::unlocked},
        {"2 stars", {.stars = 2}, 0, B::map, L::locked},
        {"3 stars", {.stars = 3}, 0, B::map, L::unlocked},
        {"no star", {.battlesWon = 3}, 0, B::battle, L::locked},
        {"1 star", {.stars = 1}, 0, B::battle, L::unlocked},
        {"1 star, no battle id", {.stars = 1, .battlesWon = -1}, 0, B::battle, L::unlockable},
        {"any", {.stars = 9, .quest = 2000}, 0, B::main, L::locked},
        {"any", {.stars = 9, .quest = 2000}, 0, B::none, L::locked},
    };
    for (const Case& c : cases) {
        Apply(c.progress);
        // Apply does not touch champions, so the one from the previous row has to go before the
        // next row is judged.
        GameData::Champions().clear();
        if (c.championLevel > 0) GameData::Champions().emplace(1, ChampionModel(1, c.championLevel, 1, 0));
        EXPECT_EQ(P::FooterLockedState(c.button), c.expected) << c.state << ", button " << static_cast<int>(c.button);
    }
    Apply({});
    // With a new player's progress and no champion left from the loop, the flag alone must unlock
    // the button. It is static and would spoil the locked rows if set before them.
    TitleBarUI::DEVAllowChampionView = true;
    EXPECT_EQ(P::FooterLockedState(B::collectibles), L::unlocked);
}

TEST_F(ProgressLockTest, ProgressEventReachesEveryListener) {
    // Raising the event with no listener must simply do nothing.
    P::InvokeProgressEvent(); // none listens
    int heard = 0;
    auto* a = Create("a");
    // The object is the key under which RemoveAll later finds the listener. The two listeners add
    // 1 and 10, so the sum tells which of them ran: 11 for both, then 21 once only the second is
    // left.
    P::OnProgressEvent.Add(a, [&heard] { ++heard; });
    P::OnProgressEvent.Add(Create("b"), [&heard] { heard += 10; });
    P::InvokeProgressEvent();
    EXPECT_EQ(heard, 11);
    P::OnProgressEvent.RemoveAll(a);
    P::InvokeProgressEvent();
    EXPECT_EQ(heard, 21);
}

} // namespace
} // namespace vellora
