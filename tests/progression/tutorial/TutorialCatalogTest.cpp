/*
 * Checks which tutorial element is due in a given save, which dialog belongs to it, what its lines
 * say and which sprites draw the two speakers. The predicate tests change the shared game state
 * through the fixture, then ask the catalogue, so every state must be written before the question
 * is put. Tests that try several states in one body rebuild the fixture in between, because
 * quests, stars and preferences would otherwise carry over. Composed texts are compared with
 * values from the factory and world catalogues, and the sprite test at the end needs no game
 * state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/BattleModel.h"
#include "core/device/PlayerPrefs.h"
#include "presentation/daylight/DaylightManager.h"
#include "production/factory/FactoryCatalog.h"
#include "production/world/WorldCatalog.h"
#include "progression/tutorial/TutorialCatalog.h"
#include "progression/tutorial/TutorialCharacterCatalog.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using E = TutorialCatalog::TutorialElementType;
using D = TutorialCatalog::TutorialDialogType;
using Prefs = SaveGameManager::PlayerPrefs;

// The helpers are public because the lambdas in the tests reach them through a plain reference to
// this class, and C++ refuses a derived test access to protected base members that way.
class TutorialCatalogTest : public test::GameStateTest {
public:
    using test::GameStateTest::data;
    // Uses at(), so asking for a world that is not in the save throws and does not add an empty
    // one.
    WorldModel& world(int id) { return data().Worlds.at(id); }
    // Replaces a quest already stored under the id. The returned reference is to the stored entry,
    // so a caller can still alter it. The target is 10: an open quest stands at 0 of 10, a done
    // one at 10 of 10.
    QuestModel& AddQuest(int id, QuestCatalog::Type type = QuestCatalog::Type::EarnCoins, bool done = false) {
        QuestModel q(id);
        q.Type = type;
        q.TargetValue = 10;
        q.ReachedValue = done ? 10 : 0;
        return GameData::Quests().insert_or_assign(id, q).first->second;
    }
    static bool Active(E type) { return TutorialCatalog::IsActivated(type); }
};

// Every element but None has a predicate; the dialog map and the script table are complete.
TEST_F(TutorialCatalogTest, TablesAreComplete) {
    EXPECT_EQ(TutorialCatalog::elementActivation().size(), 27u);
    EXPECT_FALSE(TutorialCatalog::elementActivation().contains(E::None));
    EXPECT_FALSE(Active(E::None));
    EXPECT_EQ(TutorialCatalog::dialogTextCatalog().size(), 22u);
    // These elements show without a dialog, so their lookup must give a result that tests as
    // false.
    for (E none : {E::None, E::CarrierExport1, E::CollectQuest, E::Ship1LevelPanel, E::Ship2Unlock,
                   E::Ship2UnlockWindow, E::UpgradeCardWindow, E::Factory1StageUp})
        EXPECT_FALSE(TutorialCatalog::ElementHasDialog(none)) << static_cast<int>(none);
    EXPECT_EQ(TutorialCatalog::ElementHasDialog(E::DeliveryShip1), D::Welcome);
    EXPECT_EQ(TutorialCatalog::ElementHasDialog(E::FirstNight), D::Night);
    EXPECT_EQ(TutorialCatalog::ElementHasDialog(E::AutomateWindow), D::Champion);

    const auto welcome = TutorialCatalog::DialogLines(D::Welcome);
    // Stops the test here if a line is missing, since the indexing below would read past the end.
    ASSERT_EQ(welcome.size(), 3u);
    EXPECT_EQ(welcome[0].text, "Welcome to your new island, let's get some <color=blue>business</color> started!");
    EXPECT_EQ(welcome[1].speaker, TutorialCharacterType::rich);
    EXPECT_EQ(welcome[1].RichExpression(), TutorialRichGuyExpressions::serious);
    EXPECT_TRUE(welcome[2].armShowing);
    EXPECT_EQ(welcome[2].CoolExpression(), TutorialCoolGuyExpressions::smirk);
    const auto order = TutorialCatalog::DialogLines(D::OrderUnlocked);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0].text.find("exceptiol products"), std::string::npos);
}

// One holding and one failing state per element that reads the save only.
TEST_F(TutorialCatalogTest, PredicatesHoldAndFail) {
    struct Case {
        E type;
        std::function<void(TutorialCatalogTest&)> hold;
        std::function<void(TutorialCatalogTest&)> fail;
    };
    const Case cases[] = {
        {E::FirstQuest,
         [](auto& t) {
             GameData::SetMaxQuestID(1001);
             // Progress far beyond the target of 10 must still hold. The failing state sets the
             // same cursor but adds no quest.
             t.AddQuest(1001).ReachedValue = 999;
         },
         [](auto&) { GameData::SetMaxQuestID(1001); }},
        {E::CollectQuest,
         [](auto& t) {
             GameData::SetMaxQuestID(1003);
             // Empty braces pass the quest type whose value is 0, not the EarnCoins default, which
             // applies only when the argument is left out.
             t.AddQuest(1003, {}, true);
         },
         [](auto& t) {
             GameData::SetMaxQuestID(1003);
             t.AddQuest(1003);
         }},
        {E::AutomateWindow,
         [](auto& t) {
             GameData::SetMaxQuestID(1004);
             t.AddQuest(1004, QuestCatalog::Type::AutomateDeliveriesDock);
         },
         [](auto& t) {
             GameData::SetMaxQuestID(1004);
             t.AddQuest(1004, QuestCatalog::Type::AutomateDeliveriesDock);
             // Same cursor and quest as the holding state. Only the first slot of dock 1, already
             // automated, turns the answer to false.
             GameData::Docks().at(1).Deliveries.at(1).AutoPurchased = true;
         }},
        {E::Factory1StageUp,
         [](auto& t) {
             GameData::SetMaxQuestID(1046);
             t.AddQuest(1046);
         },
         [](auto& t) {
             // The open quest 1046 alone is not enough: with the cursor on 1060 the element must
             // stay off.
             GameData::SetMaxQuestID(1060);
             t.AddQuest(1046);
         }},
        {E::Factory1StagedUp,
         [](auto& t) {
             GameData::SetMaxQuestID(1046);
             t.AddQuest(1046, {}, true);
         },
         [](auto& t) {
             // This is the very state in which Factory1StageUp holds, so the two elements are told
             // apart by whether quest 1046 is done.
             GameData::SetMaxQuestID(1046);
             t.AddQuest(1046);
         }},
        {E::Dock2Unlocked, [](auto& t) { t.world(1).ProgressStars = 3; },
         [](auto& t) {
             t.world(1).ProgressStars = 3;
             GameData::Docks().at(2).Deliveries.at(1).Unlocked = true;
         }},
        {E::World2Visited, [](auto&) { GameData::SetCurrentWorldID(2); },
         [](auto& t) {
             GameData::SetCurrentWorldID(2);
             t.world(2).Coins -= 1.0;
         }},
        {E::OrderUnlocked,
         [](auto&) {
             GameData::SetCurrentWorldID(2);
             GameData::Factories().at(1).Stage = 1;
         },
         [](auto& t) {
             GameData::SetCurrentWorldID(2);
             GameData::Factories().at(1).Stage = 1;
             t.data().Statistics.OrderCounter = 1;
         }},
        {E::WorldXFirstVisit, [](auto&) { GameData::SetCurrentWorldID(3); },
         [](auto& t) {
             GameData::SetCurrentWorldID(3);
             // Leaves the balance one coin below the world's total, the sign that something has
             // been spent there.
             t.world(3).TotalWorldCoins = t.world(3).Coins + 1.0;
         }},
    };
    for (const Case& c : cases) {
        // GoogleTest has already run SetUp once, so each round first tears that state down and
        // builds a new one. Its own final TearDown then matches the last SetUp made here.
        for (bool holding : {true, false}) {
            TearDown();
            SetUp();
            (holding ? c.hold : c.fail)(*this);
            EXPECT_EQ(Active(c.type), holding) << static_cast<int>(c.type) << (holding ? " holding" : " failing");
        }
    }
}

// Night starts at 11 PM, minute 1380. The element is off at 1355 (22:35), on from 1356 to 1374,
// and off again at 1375 (22:55), so both ends of the span are exclusive.
TEST_F(TutorialCatalogTest, FirstNightSpansTwentyMinutesBeforeNight) {
    GameData::SetMaxQuestID(1005);
    world(1).ProgressStars = 1; // night may be seen
    for (const auto& [minute, active] :
         {std::pair{1355.0f, false}, {1356.0f, true}, {1374.0f, true}, {1375.0f, false}}) {
        DaylightManager::SetCurrentTimeM(minute);
        EXPECT_EQ(Active(E::FirstNight), active) << minute;
    }
}

TEST_F(TutorialCatalogTest, World2UnlockedEndsWithCoinsSpentShipLevelOrVisit) {
    world(1).ProgressStars = 4;
    // Proves the element is on with four stars, so a false answer below comes from the ender
    // alone.
    ASSERT_TRUE(Active(E::World2Unlocked));
    const std::function<void(TutorialCatalogTest&)> enders[] = {
        [](auto& t) { t.world(2).Coins -= 1.0; },
        [](auto& t) { t.world(2).Docks.at(1).Deliveries.at(1).Level = 2; },
        [](auto&) { Prefs::ReportVisitedWorldSwitch(); },
    };
    for (const auto& end : enders) {
        TearDown();
        SetUp();
        // The rebuild dropped the stars, and without them the element could be off for the wrong
        // reason.
        world(1).ProgressStars = 4;
        end(*this);
        EXPECT_FALSE(Active(E::World2Unlocked));
    }
}

TEST_F(TutorialCatalogTest, MonumentUnlockedReadsWorld1sMonumentFromAnotherWorld) {
    world(1).ProgressStars = 3;
    world(2).ProgressStars = 4;
    world(2).MaxQuestID = 2001;
    // With world 2 current, a predicate that read the current world's monument would miss the
    // change made to world 1 below.
    GameData::SetCurrentWorldID(2);
    ASSERT_TRUE(Active(E::MonumentUnlocked));
    world(1).Monuments.at(1).CurrentStage = 1;
    EXPECT_FALSE(Active(E::MonumentUnlocked));
}

TEST_F(TutorialCatalogTest, Factory1UnlockedFromCursor1024UntilLevelUp) {
    // The stage stays at 1 throughout, so only the cursor and then the level can change the
    // answer.
    GameData::Factories().at(1).Stage = 1;
    GameData::SetMaxQuestID(1023);
    EXPECT_FALSE(Active(E::Factory1Unlocked));
    GameData::SetMaxQuestID(1024);
    EXPECT_TRUE(Active(E::Factory1Unlocked));
    GameData::Factories().at(1).Level = 2;
    EXPECT_FALSE(Active(E::Factory1Unlocked));
}

// A save without the records a predicate reads: false, and nothing is added.
TEST_F(TutorialCatalogTest, MissingRecordsAreFalseAndStayMissing) {
    // Four stars and cursor 1024 reach the values with which the tests above switch on the
    // factory, dock, monument and world 2 elements, so the missing records are what makes them
    // false.
    world(1).ProgressStars = 4;
    GameData::SetMaxQuestID(1024);
    GameData::Factories().clear();
    GameData::Docks().clear();
    GameData::Monuments().clear();
    world(2).Docks.clear();
    for (E type : {E::Factory1Unlocked, E::Dock2Unlocked, E::AutomateWindow, E::MonumentUnlocked, E::World2Unlocked,
                   E::Ship1LevelPanel})
        EXPECT_FALSE(Active(type)) << static_cast<int>(type);
    // A lookup with operator[] on a map would have added a blank record, which would show here as
    // a container that is no longer empty.
    EXPECT_TRUE(GameData::Factories().empty());
    EXPECT_TRUE(GameData::Docks().empty());
    EXPECT_TRUE(GameData::Monuments().empty());
    EXPECT_TRUE(world(2).Docks.empty());
    data().Worlds.erase(2);
    EXPECT_FALSE(Active(E::World2Unlocked));
    // Asks the map directly, because world(2) would throw now that the entry is gone.
    EXPECT_FALSE(data().Worlds.contains(2));
}

TEST_F(TutorialCatalogTest, ComposedLines) {
    EXPECT_EQ(
        TutorialCatalog::NightText(),
        "It's getting dark out here! Be careful, during <color=blue>night</color> time <color=blue>everyone moves "
        "at 50%</color>! The night lasts from 11:00 PM to 07:00 AM.");
    EXPECT_EQ(TutorialCatalog::DialogLines(D::Night).at(0).text, TutorialCatalog::NightText());
    // Trailing zeros and a bare decimal point are dropped, and 0.1f gives its short form, not the
    // longer decimal that a float really holds.
    EXPECT_EQ(TutorialCatalog::GeneralFloat(1.5f), "1.5");
    EXPECT_EQ(TutorialCatalog::GeneralFloat(12.0f), "12");
    EXPECT_EQ(TutorialCatalog::GeneralFloat(0.1f), "0.1");

    // Names and prices come from the catalogue, so the sentence is checked without fixing them
    // here. The last argument moves from 0 for the old product to 1 for the new one.
    const std::string unlocked = TutorialCatalog::DialogLines(D::Factory1Unlocked).at(2).text;
    EXPECT_EQ(unlocked, "Instead of selling " + FactoryCatalog::GetProductName(1, 1, 0) + " for " +
                            TutorialCatalog::GeneralFloat(FactoryCatalog::GetProductPrice(1, 1, 0)) +
                            " coin, you now sell " + FactoryCatalog::GetProductName(1, 1, 1) + " for " +
                            TutorialCatalog::GeneralFloat(FactoryCatalog::GetProductPrice(1, 1, 1)) +
                            " coins. Enjoy your <color=orange>high profits</color>!");
    EXPECT_NE(unlocked.find(FactoryCatalog::GetProductName(1, 1, 1)), std::string::npos);
    EXPECT_NE(
        TutorialCatalog::DialogLines(D::Factory1StagedUp).at(0).text.find(FactoryCatalog::GetProductName(1, 1, 2)),
        std::string::npos);

    GameData::SetCurrentWorldID(3);
    EXPECT_EQ(TutorialCatalog::DialogLines(D::WorldXFirstVisit).at(0).text,
              "Awesome job. Look at your huge new location " + WorldCatalog::WorldName(3) + ".");
    // The second world shows that the name is looked up on each call and not kept from the first.
    GameData::SetCurrentWorldID(2);
    EXPECT_EQ(TutorialCatalog::DialogLines(D::WorldXFirstVisit).at(0).text,
              "Awesome job. Look at your huge new location " + WorldCatalog::WorldName(2) + ".");
}

TEST(TutorialCharacterCatalog, RowsFallbackAndPointingArm) {
    using C = TutorialCharacterCatalog;
    // An expression of none falls back to a default face: happy for the rich guy, smile for the
    // cool guy.
    EXPECT_EQ(C::GetRichGuySprites(TutorialRichGuyExpressions::none, false),
              C::GetRichGuySprites(TutorialRichGuyExpressions::happy, false));
    EXPECT_EQ(C::GetRichGuySprites(TutorialRichGuyExpressions::none, false),
              (C::RichGuySprites{"grumbek_hat", "grumbek_happy", "grumbek_base", "grumbek_hand2"}));
    EXPECT_EQ(C::GetCoolGuySprites(TutorialCoolGuyExpressions::blink, true),
              (C::CoolGuySprites{"dude_blink", "dude_base", "dude_hand2"}));
    EXPECT_EQ(C::GetCoolGuySprites(TutorialCoolGuyExpressions::none, false).head, "dude_smile");
    // Pointing selects another arm sprite: hand5 here, against hand2 in the rich guy's row above.
    EXPECT_EQ(C::GetRichGuySprites(TutorialRichGuyExpressions::serious, true).arm, "grumbek_hand5");
}

} // namespace
} // namespace vellora
