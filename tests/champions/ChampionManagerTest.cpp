/*
 * Exercises ChampionManager on the fixture's game data: unlocking, collecting cards, buying
 * levels, evolving, assigning champions to stations and the boosts that follow. The constructor
 * hooks three manager events to a shared journal and captures the log, so a test can check the
 * order and number of notifications as well as the stored values. TakeJournal reads and empties
 * that journal, so each call covers what happened since the last one. Own and Owned place
 * champions directly into the inventory, without the events and automatic assignment of a real
 * unlock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "champions/boxes/BoxCatalog.h"
#include "champions/ChampionCatalog.h"
#include "champions/ChampionManager.h"
#include "champions/items/ItemManager.h"
#include "core/GameData.h"
#include "engine/CaptureLogSink.h"
#include "engine/Log.h"
#include "progression/quests/QuestManager.h"
#include "services/ReportingEventsManager.h"
#include "support/GameDataFixture.h"
#include "support/Journal.h"

namespace vellora {
namespace {

using Workplace = ChampionManager::Workplace;

class ChampionManagerTest : public testing::GameDataFixture {
protected:
    // The unary plus turns each lambda into a plain function pointer, so the handlers cannot
    // capture the fixture and write to the global journal instead. The journal is cleared last
    // because entries of an earlier test could still be in it.
    ChampionManagerTest() {
        engine::Log::AddSink(logs);
        ChampionManager::OnEconomyChampionAssignedEvent.Add(+[] { test::Journal().push_back("assigned"); });
        ChampionManager::OnChampionUpgradedEvent.Add(+[] { test::Journal().push_back("upgraded"); });
        ChampionManager::OnChampionValueDisplayChangedEvent.Add(+[] { test::Journal().push_back("display"); });
        test::Journal().clear();
    }
    // The log is global and outlives the fixture, so the sink has to be taken out again or later
    // tests would go on writing into it.
    ~ChampionManagerTest() override { engine::Log::RemoveSink(logs); }

    // Replaces the catalog's economy factor with a given one, so the boost tests can use round
    // numbers, and picks the inventory of the requested play mode.
    void Own(int id, int level, int evolve, float economy, PlayMode mode = PlayMode::Normal) {
        auto& map = mode == PlayMode::Event ? data().Inventory.ChampionsEvent : data().Inventory.Champions;
        ChampionModel c(id, level, 1, evolve);
        c.EconomyFactor = economy;
        map.insert_or_assign(id, c);
    }
    // A catalog champion as the save would hold it.
    ChampionModel& Owned(int id, int level = 1, int evolve = 0, int cards = 0) {
        // Returns the stored record itself, so a test sees what the manager changes in it. Some
        // tests hold such references while they add further champions, which requires a map that
        // keeps its elements in place on insertion.
        return GameData::Champions().insert_or_assign(id, ChampionModel(id, level, cards, evolve)).first->second;
    }
    // Sets nothing but the type, since the tests read the reached value and not a goal. An
    // existing quest with the same id in that world is replaced.
    QuestModel& Quest(int world, int id, QuestCatalog::Type type) {
        QuestModel q(id);
        q.Type = type;
        return data().Worlds.at(world).Quests.insert_or_assign(id, q).first->second;
    }
    WorldModel& World1() { return data().Worlds.at(1); }

    // Initialised here, before the constructor body runs, because the body already passes it to
    // AddSink.
    std::shared_ptr<engine::CaptureLogSink> logs = std::make_shared<engine::CaptureLogSink>();
};

// The required level depends on the station type as well as on world and dock. Dock 2 of world 2
// asks for 10 at a delivery station but 5 at a carrier, while export has no dock and is asked with
// 0.
TEST_F(ChampionManagerTest, LevelForAutomationByStationWorldAndDock) {
    struct Case {
        StationType station;
        int world, dock, level;
    };
    const Case cases[] = {
        {StationType::Delivery, 1, 3, 1},  {StationType::Delivery, 2, 1, 1}, {StationType::Delivery, 2, 2, 10},
        {StationType::Delivery, 3, 3, 30}, {StationType::Carrier, 1, 3, 1},  {StationType::Carrier, 2, 1, 1},
        {StationType::Carrier, 2, 2, 5},   {StationType::Carrier, 3, 3, 35}, {StationType::Export, 1, 0, 1},
        {StationType::Export, 3, 0, 20},   {StationType::Factory, 3, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChampionManager::GetLevelForAutomation(c.station, c.world, c.dock), c.level)
            << static_cast<int>(c.station) << " " << c.world << "/" << c.dock;
}

TEST_F(ChampionManagerTest, EconomyBoostOfTheAssignedChampionOfThePlayMode) {
    // Champion 7 gives (2 * 0.5 + 1) * 4 * 1.5 = 12 in Normal mode, champion 8 gives 3 * 2 = 6 in
    // Event mode. Each is owned in one mode only, so a lookup in the wrong inventory falls back to
    // 1.
    Own(7, 4, 2, 1.5f);
    Own(8, 3, 0, 2.0f, PlayMode::Event);
    data().Worlds.at(1).Docks.at(1).AssignedChampionID = 7;
    data().Worlds.at(1).Carriers.at(1).AssignedChampionID = 8;
    data().Worlds.at(1).Factories.at(1).AssignedChampionID = 7;
    data().Worlds.at(2).Export.AssignedChampionID = 7;

    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 1), (2 * 0.5 + 1) * 4 * 1.5);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForFactory(1, 1), 12.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForExport(2), 12.0);
    // Champion 8 belongs to the Event mode only.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForCarrier(1, 1), 1.0);
    // The assignments stay as they are; switching the mode changes which inventory the ids are
    // looked up in, so the two results swap roles.
    GameData::SetCurrentPlayMode(PlayMode::Event);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForCarrier(1, 1), 6.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 1), 1.0);
    // Nothing assigned, a dock or world the record lacks.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForDeliveryShip(1, 2), 1.0);
    // Missing places give the neutral factor 1, so a caller can multiply without asking first
    // whether the dock or world exists.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForFactory(1, 9), 1.0);
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForExport(9), 1.0);
}

TEST_F(ChampionManagerTest, BoxKeysAndGrantedRewards) {
    for (const char* key :
         {"SmallBox", "BigBox", "MegaBox", "RoyalBox", "TutorialBox", "StarUpBox", "NewChampBox", "NewChampBoxV2"})
        EXPECT_TRUE(BoxCatalog::Boxes::IsBox(key)) << key;
    // Keys are matched exactly, including upper and lower case, so "smallbox" is not a box.
    for (const char* key : {"ClassicPouch", "Gems", "smallbox", ""}) EXPECT_FALSE(BoxCatalog::Boxes::IsBox(key)) << key;

    // Gems are compared with the balance read beforehand, the other currencies with fixed numbers
    // because they start at zero here.
    const int gems = GameData::Gems();
    ItemManager::GrantReward({"Gems", 5});
    ItemManager::GrantReward({"Tokens", 3});
    ItemManager::GrantReward({"Credibility", 2});
    ItemManager::GrantReward({"RarityBadgeEpic", 2});
    ItemManager::GrantReward({"Coins", 100});
    // A negative amount has to be ignored. If it were added, the gems would end at one more than
    // the start instead of five.
    ItemManager::GrantReward({"Gems", -4});
    EXPECT_EQ(GameData::Gems(), gems + 5);
    EXPECT_EQ(data().Tokens, 3);
    EXPECT_EQ(GameData::Credibility(), 2);
    EXPECT_EQ(data().Inventory.RarityBadges.at(Rarity::Epic), 2);
}

// The places are filled in the order dock 1, export, carrier 1. The fourth champion finds none of
// them free and stays without work, shown by an empty Workplace.
TEST_F(ChampionManagerTest, TheFirstThreeFoundGoToWorkAtOnce) {
    ChampionManager::UnlockChampion(5);
    ChampionManager::UnlockChampion(6);
    ChampionManager::UnlockChampion(7);
    ChampionManager::UnlockChampion(8);
    EXPECT_EQ(World1().Docks.at(1).AssignedChampionID, 5);
    EXPECT_EQ(World1().Export.AssignedChampionID, 6);
    EXPECT_EQ(World1().Carriers.at(1).AssignedChampionID, 7);
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(8), Workplace{});
    EXPECT_EQ(GameData::Champions().size(), 4u);
    // Owned and not owned champions add up to the 16 of the catalog.
    EXPECT_EQ(ChampionCatalog::NotUnlockedChampions().size(), 12u);
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"assigned", "assigned", "assigned"}));
    // Assignment is still locked in world 1's first quests: no new-champion badge.
    EXPECT_FALSE(GameData::Champions().at(8).New);
    EXPECT_EQ(logs->Count("<color=#FF00FF>Unlock Champion 8</color>"), 1);

    // An owned id and an id outside the catalog change nothing.
    GameData::Champions().at(5).Level = 3;
    ChampionManager::UnlockChampion(5);
    ChampionManager::UnlockChampion(17);
    EXPECT_EQ(GameData::Champions().at(5).Level, 3);
    EXPECT_EQ(GameData::Champions().size(), 4u);
    // The log line appears even for an id the catalog lacks, while the inventory and the journal
    // stay as they were.
    EXPECT_EQ(logs->Count("Unlock Champion 17"), 1);
    EXPECT_TRUE(test::TakeJournal().empty());

    // Once assignment is unlocked a new champion carries the badge.
    World1().MaxQuestID = 1023;
    ChampionManager::UnlockChampion(9);
    EXPECT_TRUE(GameData::Champions().at(9).New);
    ChampionManager::RemoveNewFlagFromChampion(9);
    EXPECT_FALSE(GameData::Champions().at(9).New);
}

// The quests sit in worlds 1 and 3 to show that collecting cards counts beyond the current world.
TEST_F(ChampionManagerTest, CardsAreCappedAtTheCollectableMaximum) {
    QuestModel& cards1 = Quest(1, 1, QuestCatalog::Type::CollectAmountCards);
    QuestModel& cards3 = Quest(3, 1, QuestCatalog::Type::CollectAmountCards);
    // Stage 15 already stands for 13600 cards, so 2720 more reach the maximum of 16320. With 2700
    // in hand there is room for 20 of the 100, and the quests count those 20, not the amount
    // offered.
    ChampionModel& top = Owned(4, 200, 15, 2700);
    ChampionManager::AddCardsToChampion(4, 100);
    EXPECT_EQ(top.Amount, 2720);
    EXPECT_EQ(top.CumulatedAmount(), 16320);
    EXPECT_EQ(cards1.ReachedValue, 20.0);
    EXPECT_EQ(cards3.ReachedValue, 20.0);

    // At the maximum, past it (an edited save), a non-positive or a not-owned
    // amount: nothing is added and nothing is lost.
    ChampionManager::AddCardsToChampion(4, 5);
    // The cap must not cut down a record that is already above it, so the 3000 cards stay.
    ChampionModel& over = Owned(6, 10, 15, 3000);
    ChampionManager::AddCardsToChampion(6, 5);
    ChampionModel& low = Owned(7, 1, 0, 3);
    ChampionManager::AddCardsToChampion(7, 0);
    ChampionManager::AddCardsToChampion(7, -4);
    ChampionManager::AddCardsToChampion(8, 10);
    EXPECT_EQ(top.Amount, 2720);
    EXPECT_EQ(over.Amount, 3000);
    EXPECT_EQ(low.Amount, 3);
    EXPECT_EQ(cards1.ReachedValue, 20.0);
    // Far below the maximum the amount is added in full, 3 + 17 = 20.
    ChampionManager::AddCardsToChampion(7, 17);
    EXPECT_EQ(low.Amount, 20);
}

TEST_F(ChampionManagerTest, LevelsAreBoughtWithTokens) {
    ChampionModel& c = Owned(5);
    data().Tokens = 100;
    Quest(1, 1, QuestCatalog::Type::SpendAmountTokens);
    Quest(1, 2, QuestCatalog::Type::UpgradeCard);
    // The starting value of -1 makes the re-read visible: it turns to 0 when the stations are
    // counted, even though none is automated.
    QuestModel& automated = Quest(1, 3, QuestCatalog::Type::AutomateTotal);
    automated.ReachedValue = -1.0; // not re-read yet
    // Static, because the handler is a lambda without captures and could not reach a local
    // variable. It keeps its content between runs, hence the clear.
    static std::vector<std::string> progress;
    progress.clear();
    // Takes a snapshot of all three quests at each progress event, so the list shows the order of
    // the updates and not just their end result.
    QuestManager::OnQuestProgressEvent.Add(+[] {
        const auto& quests = GameData::Quests();
        progress.push_back(std::to_string(static_cast<int>(quests.at(1).ReachedValue)) + " " +
                           std::to_string(static_cast<int>(quests.at(2).ReachedValue)) + " " +
                           std::to_string(static_cast<int>(quests.at(3).ReachedValue)));
    });
    EXPECT_EQ(ChampionManager::NextXLevelCost(5, 3), 40); // 10 + 10 + 20
    // The fields are the level reached, the number of levels and their price. From level 1 the
    // stage 0 cap of 5 allows four levels for 10 + 10 + 20 + 20 = 60 tokens; the cap ends the
    // count, not the 100 tokens.
    EXPECT_EQ(ChampionManager::MaxAffordableLevel(5), (ChampionManager::AffordableLevel{5, 4, 60}));
    ChampionManager::LevelUpChampion(5, 3);
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(data().Tokens, 60);
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"upgraded", "display"}));
    ASSERT_FALSE(ReportingEventsManager::Sent.empty());
    EXPECT_EQ(
        ReportingEventsManager::Sent.back(),
        (ReportingEventsManager::Event{"resource",
                                       "tokens_sink",
                                       {{"amount", "40"}, {"itemType", "ChampionUpgrade"}, {"itemID", "Champion5"}}}));
    // The tokens spent, then the card levels, then the automation re-read.
    EXPECT_EQ(progress, (std::vector<std::string>{"40 0 -1", "40 3 -1", "40 3 0"}));

    // No levels, fewer than none, too dear or not owned: nothing happens.
    for (int levels : {0, -2, 9}) ChampionManager::LevelUpChampion(5, levels);
    ChampionManager::LevelUpChampion(6, 1);
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(data().Tokens, 60);
    EXPECT_TRUE(test::TakeJournal().empty());
    EXPECT_EQ(ChampionManager::NextXLevelCost(5, 0), 0);

    // At the stage's cap, and for a champion not owned.
    c.Level = 5;
    // Being at the cap still reports the current level 5 with nothing to buy, whereas a champion
    // that is not owned reports level 0.
    EXPECT_EQ(ChampionManager::MaxAffordableLevel(5), (ChampionManager::AffordableLevel{5, 0, 0}));
    EXPECT_FALSE(ChampionManager::CanLevelUpChampion(5));
    EXPECT_EQ(ChampionManager::MaxAffordableLevel(6), (ChampionManager::AffordableLevel{0, 0, 0}));
    // Stage 1 raises the cap from 5 to 10, so the refusal above came from the cap and not from the
    // 60 tokens.
    c.EvolveStage = 1;
    EXPECT_TRUE(ChampionManager::CanLevelUpChampion(5)); // level 6 costs 30
    // One token less than level 6 costs, so now the price stops it.
    data().Tokens = 29;
    EXPECT_FALSE(ChampionManager::CanLevelUpChampion(5));
    EXPECT_EQ(ChampionManager::MaxAffordableLevel(5), (ChampionManager::AffordableLevel{5, 0, 0}));
}

TEST_F(ChampionManagerTest, EvolvingSpendsCardsAndBadgesOfTheNextStage) {
    ChampionModel& c = Owned(8, 3, 3, 250); // to stage 4: 300 cards, 1 Great badge
    data().Inventory.RarityBadges.at(Rarity::Great) = 1;
    EXPECT_FALSE(ChampionManager::CanEvolveChampion(8));
    // The badge was there from the start, so raising the cards from 250 to 300 is the one change
    // that makes evolving possible.
    c.Amount = 300;
    EXPECT_TRUE(ChampionManager::CanEvolveChampion(8));
    EXPECT_EQ(ChampionManager::CanUpgradeChampionAmount(), 1);
    // The preview has to be taken before evolving, since afterwards it would describe a later
    // stage. It is then compared with the values the champion really has.
    const auto next = ChampionManager::NextEvolveBoosts(8);
    ChampionManager::EvolveChampion(8);
    EXPECT_EQ(c.EvolveStage, 4);
    EXPECT_EQ(c.Amount, 0);
    EXPECT_EQ(data().Inventory.RarityBadges.at(Rarity::Great), 0);
    EXPECT_DOUBLE_EQ(next.economy, c.EconomyBoost());
    EXPECT_DOUBLE_EQ(next.defense, c.DefensePower());
    EXPECT_EQ(ChampionManager::GetRarityForChampion(8), (RarityStage{Rarity::Great, 1}));
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"upgraded", "display"}));
    EXPECT_FALSE(ChampionManager::CanEvolveChampion(8));
    // Cards and badges are used up, so a second attempt must leave the stage at 4 instead of
    // taking the balances below zero.
    ChampionManager::EvolveChampion(8);
    EXPECT_EQ(c.EvolveStage, 4);

    // Level previews: the values at the level reached.
    const auto levels = ChampionManager::NextXLevelBoosts(8, 2);
    // The level ratio is taken in single precision.
    EXPECT_NEAR(levels.economy, (1 + 0.5 * 4) * 5 * 11, 1e-4);
    EXPECT_NEAR(levels.attack, (1 + 0.5 * 4) * 5 * 2, 1e-5);
    // Champion 9 is not owned, so the previews fall back to the neutral 1.
    const auto none = ChampionManager::NextXLevelBoosts(9, 2);
    EXPECT_EQ(none.economy, 1.0);
    EXPECT_EQ(ChampionManager::NextEvolveBoosts(9).defense, 1.0);
}

TEST_F(ChampionManagerTest, AChampionManagesOneStationOfTheWorld) {
    // The at(2) calls below rely on this carrier being in the record.
    ASSERT_TRUE(World1().Carriers.contains(2));
    Owned(3, 2);
    Owned(4);
    // Written straight into the stations, because AssignChampion would move champion 3 and never
    // leave it at two places.
    World1().Carriers.at(2).AssignedChampionID = 3;
    World1().Factories.at(1).AssignedChampionID = 4;
    World1().Docks.at(2).AssignedChampionID = 3; // an old save's second station: the first found counts
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(3), (Workplace{StationType::Delivery, 2}));
    // Docks are searched before carriers; with the dock cleared, the carrier becomes the answer.
    World1().Docks.at(2).AssignedChampionID = 0;
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(3), (Workplace{StationType::Carrier, 2}));
    // 0 marks a station without a champion, so asking for it must not find the first empty
    // station.
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(0), Workplace{});

    ChampionManager::AssignChampion(3, StationType::Carrier, 2);
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"assigned"})); // nothing removed
    // Moving to another station gives two events, one for leaving carrier 2 and one for arriving
    // at factory 1. Champion 4, who worked there, is replaced without an event of its own.
    ChampionManager::AssignChampion(3, StationType::Factory, 1);
    EXPECT_EQ(test::TakeJournal(), (std::vector<std::string>{"assigned", "assigned"})); // removal, assignment
    EXPECT_EQ(World1().Carriers.at(2).AssignedChampionID, 0);
    EXPECT_EQ(World1().Factories.at(1).AssignedChampionID, 3);
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(4), Workplace{}); // displaced
    // Level 2 at stage 0 with an economy factor of 4 gives 8.
    EXPECT_DOUBLE_EQ(ChampionManager::GetEconomyBoostForFactory(1, 1), 2 * 4.0);
    // Another world keeps its own assignment.
    data().Worlds.at(2).Export.AssignedChampionID = 3;
    // Export has no dock, so 0 is valid here, while the same 0 is refused for a carrier below.
    ChampionManager::AssignChampion(3, StationType::Export, 0);
    EXPECT_EQ(World1().Factories.at(1).AssignedChampionID, 0);
    EXPECT_EQ(World1().Export.AssignedChampionID, 3);
    EXPECT_EQ(data().Worlds.at(2).Export.AssignedChampionID, 3);
    // Empties the journal, so the check at the end covers the refused calls alone.
    test::TakeJournal();

    // A missing dock ordinal, a station the world lacks, a champion not owned.
    ChampionManager::AssignChampion(4, StationType::Carrier, 0);
    // The hex escapes are part of the logged text and have to match it byte for byte, or the count
    // stays at zero.
    EXPECT_EQ(logs->Count("Champion Assign \xE2\x80\x93\xC2\xA0MISSING dockOrd!", engine::LogLevel::Error), 1);
    ChampionManager::AssignChampion(4, StationType::Factory, 9);
    ChampionManager::AssignChampion(12, StationType::Carrier, 1);
    // Removing a champion that works nowhere must not raise an event either.
    ChampionManager::RemoveChampionFromOtherStation(12);
    EXPECT_EQ(World1().Carriers.at(1).AssignedChampionID, 0);
    EXPECT_EQ(ChampionManager::ChampionAssignedSomewhere(4), Workplace{});
    EXPECT_TRUE(test::TakeJournal().empty());
}

TEST_F(ChampionManagerTest, FindableChampionsByStars) {
    for (int id = 1; id <= 15; ++id) Owned(id);
    // No findable champion is reported as an empty optional, not as an empty list.
    EXPECT_FALSE(ChampionManager::UnlockableChampions().has_value()); // 16 needs 17 stars
    // The stars are stored in world 2 while world 1 is the current one, and they still count
    // towards finding champion 16.
    data().Worlds.at(2).ProgressStars = 17;
    EXPECT_EQ(ChampionManager::UnlockableChampions(), (std::vector<int>{16}));
    GameData::Champions().clear();
    // With nobody owned and one star, the result is 1 to 3, which need none, and 4, which needs
    // exactly one; 5 would need two.
    data().Worlds.at(2).ProgressStars = 1;
    EXPECT_EQ(ChampionManager::UnlockableChampions(), (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
} // namespace vellora
