/*
 * Merges save texts into the live game data through SaveGameManager and checks which side wins for
 * each value. A readable saved value replaces the current one, the catalog decides what exists and
 * its fixed properties, and an unreadable value is counted in skippedValues while its neighbours
 * still load. Most tests go through Load, which takes the whole save text; a few call
 * UpdateInventory or UpdateBoosts with just that part. Results are read back from the fixture's
 * data(). Server time, log sinks and the random generator are shared state that a test sets up
 * before it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveGameManager.h"
#include "core/save/SaveNumberText.h"
#include "core/save/SaveRecordWriter.h"
#include "engine/CaptureLogSink.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Json = SaveGameManager::Json;

// For tests that hand one part of a save straight to its update function. Bad text is reported as
// a failure and gives a null Json, so the caller still runs on.
Json Parse(std::string_view text) {
    auto parsed = SaveJsonReader::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.Ok() ? *parsed.value : Json();
}

class SaveMerge : public testing::GameDataFixture {
protected:
    // For saves that must merge; texts that must be refused call UpdateFromLoaded directly. It
    // uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    SaveGameManager::MergeResult Load(std::string_view text) {
        auto result = SaveGameManager::UpdateFromLoaded(text);
        EXPECT_TRUE(result.ok) << result.error;
        return result;
    }
    // at() throws for an unknown id instead of adding an empty world that later checks would see.
    WorldModel& World(int id) { return data().Worlds.at(id); }
};

TEST_F(SaveMerge, AMissingKeyKeepsItsDefault) {
    GameDataModel expected = SaveGameManager::CreateDefaultGameData();
    expected.Gems = 5;
    EXPECT_EQ(Load(R"({"Gems":5})").skippedValues, 0);
    // Comparing the written saves covers each stored field at once, so a merge that touches
    // anything besides Gems shows up here.
    EXPECT_EQ(SaveRecordWriter::ToJson(data()), SaveRecordWriter::ToJson(expected));

    // Not one JSON object: nothing merged.
    for (const char* bad : {"[]", "5", "{\"Gems\":", ""}) {
        const auto r = SaveGameManager::UpdateFromLoaded(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.error.empty());
    }
    // Still the 5 from the first load: a refused text leaves earlier data alone.
    EXPECT_EQ(data().Gems, 5);
}

// The new level is level * current factor / saved LevelScale, truncated and at least 1. With the
// factor 0.6, level 10 saved at scale 1 gives 6, and level 7 at 1.2 gives 3.5, so 3.
TEST_F(SaveMerge, StationLevelsAreRescaledToTheCurrentBalancing) {
    // World 3's carriers have the factor 0.6.
    const struct {
        // The 0.60005 case shows why a tolerance is needed: 10 * 0.6 / 0.60005 is just under 10
        // and would be cut to 9, costing the player a level.
        const char* carrier;
        int level;
    } cases[] = {
        {R"({"Level":10,"LevelScale":1})", 6},
        {R"({"Level":10,"LevelScale":0.6})", 10},
        {R"({"Level":10,"LevelScale":0.60005})", 10}, // within the tolerance
        {R"({"Level":0})", 1},
        {R"({"Level":-4,"LevelScale":0})", 1},
        {R"({"Level":1,"LevelScale":100})", 1},      // would be 0: raised to 1
        {R"({"Level":10,"LevelScale":1e-300})", 10}, // out of range: kept
        {R"({"Level":"7","LevelScale":"1.2"})", 3},  // numbers as text
        {R"({"LevelScale":0.3})", 2},                // the default level 1, doubled
    };
    for (const auto& c : cases) {
        // The last case gives no Level and relies on this 1, which becomes 1 * 0.6 / 0.3 = 2.
        World(3).Carriers.at(2).Level = 1;
        Load(std::string(R"({"Worlds":{"3":{"Carriers":{"2":)") + c.carrier + "}}}}");
        EXPECT_EQ(World(3).Carriers.at(2).Level, c.level) << c.carrier;
    }
    // Every station kind by its own factor: a ship saved at twice its factor,
    // world 2's factory (0.8) at 0.4, the export station (1) at 3.
    const double shipFactor = World(2).Docks.at(1).Deliveries.at(3).LevelScale();
    // With a factor of 1 the ship could not show that its own factor is used.
    ASSERT_NE(shipFactor, 1.0);
    // Saving the ship at twice its factor halves the level whatever the balancing says, 17 to 8.5.
    // The factory goes from 10 to 10 * 0.8 / 0.4 = 20, the export station from 9 to 9 * 1 / 3 = 3.
    Load(R"({"Worlds":{"2":{"Docks":{"1":{"Deliveries":{"3":{"Level":17,"LevelScale":)" +
         SaveNumberText::Double(2 * shipFactor) + R"(}}}},
                           "Factories":{"1":{"Level":10,"LevelScale":0.4}},
                           "Export":{"Level":9,"LevelScale":3}}}})");
    EXPECT_EQ(World(2).Docks.at(1).Deliveries.at(3).Level, 8); // 8.5 truncated
    EXPECT_EQ(World(2).Factories.at(1).Level, 20);
    EXPECT_EQ(World(2).Export.Level, 3);
}

TEST_F(SaveMerge, MonumentsAreRebuiltWithTheirStageClamped) {
    Load(R"({"Worlds":{"3":{"Monuments":{
        "1":{"MonumentOrd":1,"CurrentStage":7,"InProgress":true,"StageAdsRemaining":2,
             "BuildCompleteAt":"2024-05-02T10:00:00Z","MaxStage":99,"WorldID":8},
        "2":{"MonumentOrd":2,"CurrentStage":-3},
        "9":{"MonumentOrd":9,"CurrentStage":1},
        "x":{"CurrentStage":1}}}}})");
    const MonumentModel& first = World(3).Monuments.at(1);
    // The saved 7 is cut to the catalog's last stage, 5. The file's own MaxStage of 99 has no say
    // in that.
    EXPECT_EQ(first.CurrentStage, 5);
    EXPECT_EQ(first.MaxStage, 5);
    // Comes from the world the monument sits in, not from the saved WorldID 8.
    EXPECT_EQ(first.WorldID, 3);
    EXPECT_TRUE(first.InProgress);
    EXPECT_EQ(first.StageAdsRemaining, 2);
    EXPECT_TRUE(first.BuildCompleteAt.Identical(DateTime::FromCivil(2024, 5, 2, 10, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(World(3).Monuments.at(2).CurrentStage, 0);
    // Entry 9 is not in the catalog and "x" has no MonumentOrd, so neither is added.
    EXPECT_EQ(World(3).Monuments.size(), 2u);
}

TEST_F(SaveMerge, QuestsAreRebuiltFromTheCatalogOrDropped) {
    const DateTime server = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    // Has to be set before the load, because a quest without a usable start time is stamped with
    // it.
    ServerTimeManager::SetServerTime(server);
    // Quests that the file doesn't list. Since both worlds in the file have a Quests map, these
    // must be gone after the merge.
    World(1).Quests.insert_or_assign(1005, QuestModel(1005));
    World(2).Quests.insert_or_assign(2101, QuestModel(2101));
    // Type may be a number or a name, and progress is kept only if it matches the catalog's type
    // for that ID. 999 is not in the catalog and "0" has no ID, so both are dropped.
    Load(R"({"Worlds":{
        "1":{"ProgressStars":0,"Quests":{
            "1001":{"ID":1001,"Type":80,"ReachedValue":"12.5","TimeStarted":"2024-05-01T08:00:00Z","TargetValue":1},
            "1002":{"ID":1002,"Type":80,"ReachedValue":"4"},
            "1003":{"ID":1003,"Type":"AutomateDeliveriesDock","ReachedValue":1},
            "1004":{"ID":1004,"Type":"NoSuchType","ReachedValue":9},
            "1101":{"ID":1101,"Type":80,"ReachedValue":3},
            "999":{"ID":999},
            "0":{"Type":80}}},
        "2":{"ProgressStars":5,"Quests":{"2105":{"ID":2105,"ReachedValue":"1E+25"}}}}})");
    const auto& quests = World(1).Quests;
    // The comparison also needs the map to iterate in ascending id order.
    std::vector<int> ids;
    for (const auto& [id, q] : quests) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1001, 1002, 1003, 1004})); // the default 1005 went, 1101 needs five stars
    const QuestModel& earn = quests.at(1001);
    EXPECT_EQ(earn.ReachedValue, 12.5);
    EXPECT_EQ(earn.TargetValue, 30.0); // the catalog's, not the file's
    EXPECT_EQ(earn.BoxReward, "TutorialBox");
    EXPECT_TRUE(earn.TimeStarted.Identical(DateTime::FromCivil(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(quests.at(1002).ReachedValue, 0.0); // saved as another kind of quest
    EXPECT_TRUE(quests.at(1002).TimeStarted.Identical(server));
    EXPECT_EQ(quests.at(1003).ReachedValue, 1.0);
    EXPECT_EQ(quests.at(1004).ReachedValue, 0.0);
    // Without "Type" the progress stays.
    ASSERT_EQ(World(2).Quests.size(), 1u);
    // 2101 is gone and 2105 took its place, with its progress read from exponent text.
    EXPECT_EQ(World(2).Quests.at(2105).ReachedValue, 1e25);
}

TEST_F(SaveMerge, WorldsAndStationsTheCatalogLacksAreIgnored) {
    const std::string before = SaveRecordWriter::ToJson(data());
    Load(R"({"Worlds":{"4":{"Coins":"5"},"0":{},"-1":{},
        "1":{"Docks":{"3":{"StationCoins":"9"},"1":{"Deliveries":{"6":{"Level":5},"0":{"Level":5}}}},
             "Carriers":{"3":{"Level":4}},"Factories":{"9":{"Level":4}},"Monuments":{"2":{"MonumentOrd":2}}}}})");
    // World 1 and its dock 1 do exist, so the merge goes into them and must still change nothing,
    // because each station named inside is unknown.
    EXPECT_EQ(SaveRecordWriter::ToJson(data()), before);
}

TEST_F(SaveMerge, MalformedValuesAreSkippedAndTheRestMerged) {
    // Bad and good values stand side by side on purpose, so that a skip which swallowed its whole
    // object would lose a good neighbour.
    const auto result = Load(R"({
        "Gems":"lots", "Tokens":7, "Credibility":1e20, "TokensEvent":3.5, "CurrentPlayMode":{},
        "GameStartedTimeStamp":"yesterday", "TotalCoins":"250",
        "Worlds":{"1":{"Coins":{"x":1},"ProgressStars":2,"Docks":[1,2],"GameTimeM":1e39,
                       "Carriers":{"1":{"Level":2147483648,"DockCarrierCoins":"12"}}},
                  "two":{"Coins":"9"},
                  "2":{"Coins":"300"}},
        "Battle":[], "Statistics":5, "ReadMessages":"x",
        "Inventory":{"Items":{"a":1,"b":"x","c":2},"Champions":{"1":{"ID":"one"},"2":{"ID":2,"Level":null}},
                     "RarityBadges":{"Common":2,"Shiny":3,"Rare":"x"}},
        "StorePersist":{"FreeBoxes":5,"RemoteGifts":[{"Amount":3,"GrantDate":5,"Type":7}]},
        "ExportOrder":{"AmountAtStation":{"1":5,"x":2,"2":"z"},"InProgress":"yes"}})");
    // Five come from the root's simple values, five from Worlds (the key "two" counts as one),
    // three from Battle, Statistics and ReadMessages, five from Inventory, two from StorePersist
    // and three from ExportOrder.
    EXPECT_EQ(result.skippedValues, 23);
    const GameDataModel& d = data();
    EXPECT_EQ(d.Gems, 0);
    EXPECT_EQ(d.Tokens, 7);
    EXPECT_EQ(d.Credibility, 0);
    EXPECT_EQ(d.TokensEvent, 0);
    EXPECT_EQ(d.CurrentPlayMode, PlayMode::Normal);
    EXPECT_TRUE(d.GameStartedTimeStamp.Identical(Start()));
    EXPECT_EQ(d.TotalCoins, 250.0);
    EXPECT_EQ(World(1).Coins, 100.0);
    EXPECT_EQ(World(1).ProgressStars, 2);
    // 1e39 fits a double but not a float, so the default stays.
    EXPECT_EQ(World(1).GameTimeM, 480.0f);
    // 2147483648 is one more than an int can hold.
    EXPECT_EQ(World(1).Carriers.at(1).Level, 1);
    EXPECT_EQ(World(1).Carriers.at(1).DockCarrierCoins, 12.0);
    EXPECT_EQ(World(2).Coins, 300.0);
    EXPECT_EQ(d.Inventory.Items, (InventoryModel::ItemMap{{"a", 1}, {"c", 2}}));
    // An unreadable ID drops the whole champion, while a null Level only falls back to 1.
    ASSERT_EQ(d.Inventory.Champions.size(), 1u);
    EXPECT_EQ(d.Inventory.Champions.at(2).Level, 1);
    EXPECT_EQ(d.Inventory.RarityBadges.at(Rarity::Common), 2);
    // The row for Rare exists by default, so a bad count leaves it at 0 instead of removing it.
    EXPECT_EQ(d.Inventory.RarityBadges.at(Rarity::Rare), 0);
    // The unreadable GrantDate costs only the date; the gift itself stays.
    ASSERT_EQ(d.StorePersist.RemoteGifts.size(), 1u);
    EXPECT_EQ(d.StorePersist.RemoteGifts[0].Amount, 3);
    // A number is accepted where text is expected and becomes its digits.
    EXPECT_EQ(d.StorePersist.RemoteGifts[0].Type, "7");
    EXPECT_EQ(d.ExportOrder.AmountAtStation, (ExportOrderModel::DockAmountMap{{1, 5.0}}));
    EXPECT_FALSE(d.ExportOrder.InProgress);
}

TEST_F(SaveMerge, NegativeBalancesBecomeZeroAndHugeNumbersAreOneBadValue) {
    const auto logs = std::make_shared<engine::CaptureLogSink>();
    // The log is shared by the whole program, so the sink is removed again below. The checks in
    // between are all EXPECT, which carry on after a failure and let that removal run.
    engine::Log::AddSink(logs);
    const auto result = Load(R"({"Gems":-5,"Tokens":-1,"TokensEvent":2,"Credibility":-30,
        "Worlds":{"1":{"Coins":"-12.5","GameTimeM":1e400,"ProgressStars":2},"2":{"Coins":"-0"}},
        "Statistics":{"ScreenTimeH":-1e999,"DeliveriesCount":4}})");
    const GameDataModel& d = data();
    EXPECT_EQ(d.Gems, 0);
    EXPECT_EQ(d.Tokens, 0);
    EXPECT_EQ(d.TokensEvent, 2);
    EXPECT_EQ(d.Credibility, 0);
    EXPECT_EQ(World(1).Coins, 0.0);
    // "-0" is not below zero, so it loads without a warning.
    EXPECT_EQ(World(2).Coins, 0.0);
    // The out-of-range numbers keep their defaults; their neighbours load.
    EXPECT_EQ(result.skippedValues, 2);
    EXPECT_EQ(World(1).GameTimeM, 480.0f);
    EXPECT_EQ(World(1).ProgressStars, 2);
    EXPECT_EQ(d.Statistics.DeliveriesCount, 4);
    engine::Log::RemoveSink(logs);
    // Gems, Tokens, Credibility and world 1's Coins.
    EXPECT_EQ(logs->Count("is negative", engine::LogLevel::Warning), 4);
    EXPECT_TRUE(logs->Contains("Saved value \"Coins\" is negative (-12.5). It is set to 0."));

    // Only a bounded number of them is taken apart; more make the text unreadable.
    std::string many = "{\"a\":[";
    for (int i = 0; i < 65; ++i) many += (i ? ",1e400" : "1e400");
    EXPECT_FALSE(SaveJsonReader::Parse(many + "]}").Ok());
    // Cuts the last ",1e400", which is 6 characters, leaving 64 such numbers, still accepted where
    // 65 were not. The closing brackets are added only in the calls, so the text can be shortened
    // here.
    many.resize(many.size() - 6);
    EXPECT_TRUE(SaveJsonReader::Parse(many + "]}").Ok());
}

TEST_F(SaveMerge, RootValuesAndTheCurrentWorld) {
    Load(R"({"GameStartedTimeStamp":"2023-01-02T03:04:05.5Z","PlayFabSyncTimeStamp":"2024-01-01T00:00:00",
             "CurrentPlayMode":2,"CurrentWorldID":9,"Gems":5,"Tokens":6,"Credibility":7,"TokensEvent":8,
             "TotalCoins":"1.5E+20","ReadMessages":["b","a",3]})");
    const GameDataModel& d = data();
    // The fraction .5 is 5'000'000 units of 100 ns.
    EXPECT_TRUE(
        d.GameStartedTimeStamp.Identical(DateTime::FromCivil(2023, 1, 2, 3, 4, 5, DateTimeKind::Utc, 5'000'000)));
    // The text has neither a Z nor an offset, so no zone is assumed.
    EXPECT_EQ(d.PlayFabSyncTimeStamp.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(d.CurrentPlayMode, PlayMode::Event);
    EXPECT_EQ(d.CurrentWorldID, 1); // world 9 is not in the save: refused
    EXPECT_EQ(d.TotalCoins, 1.5e20);
    // The number 3 is read as the text "3", and the set doesn't depend on the order in the file.
    EXPECT_EQ(d.ReadMessages, (GameDataModel::MessageSet{"3", "a", "b"}));
    Load(R"({"CurrentWorldID":2,"CurrentPlayMode":"Normal"})");
    EXPECT_EQ(d.CurrentWorldID, 2);
    // The mode is accepted as a number, as above, or by name.
    EXPECT_EQ(d.CurrentPlayMode, PlayMode::Normal);
}

TEST_F(SaveMerge, UntouchedWorldsComeBackUnlocked) {
    // World 2's empty object counts as untouched, so the world is unlocked. World 3 brings its own
    // coin total, so its saved false stands.
    Load(R"({"Worlds":{"2":{},"3":{"Unlocked":false,"TotalWorldCoins":"301"}}})");
    EXPECT_TRUE(World(2).Unlocked);
    EXPECT_FALSE(World(3).Unlocked);
}

TEST_F(SaveMerge, ReviewCodeFollowsTheStars) {
    // Without a saved code, the sum of both worlds' stars decides: 2 gives 0, 3 gives 1, 8 gives 2
    // and 15 gives 0 again. A saved 999 is kept at 8 stars, but a saved 1 turns into 3 at 10
    // stars.
    const struct {
        int stars1, stars2;
        const char* statistics;
        int code;
    } cases[] = {
        {5, 3, "{}", 2}, {5, 3, R"({"ReviewCode":999})", 999}, {10, 5, "{}", 0}, {1, 1, "{}", 0},
        {2, 1, "{}", 1}, {10, 0, R"({"ReviewCode":1})", 3},
    };
    for (const auto& c : cases) {
        Load("{\"Worlds\":{\"1\":{\"ProgressStars\":" + std::to_string(c.stars1) +
             "},\"2\":{\"ProgressStars\":" + std::to_string(c.stars2) + "}},\"Statistics\":" + c.statistics + "}");
        // + binds tighter than <<, so the message shows the sum of the stars.
        EXPECT_EQ(data().Statistics.ReviewCode, c.code) << c.stars1 + c.stars2 << " " << c.statistics;
    }
}

TEST_F(SaveMerge, StatisticsOverwriteTheirCounters) {
    Load(R"({"Statistics":{"DeliveriesCount":3,"SessionID":"4","AdRevenue":-2.5,"IAPRevenue":1.25,
             "UsedFreeDouble":true,"ScreenTimeH":0.0013888888888888888888888889,"ReportedPlayMinute":12,
             "InstallSource":"store","AdvertiserID":"abc"}})");
    // The reference stays good over the second Load, since the merge changes the existing
    // statistics in place.
    const StatisticsModel& s = data().Statistics;
    EXPECT_EQ(s.DeliveriesCount, 3);
    EXPECT_EQ(s.SessionID, 4);
    // The negative amount becomes 0.
    EXPECT_EQ(s.AdRevenue, 0.0f);
    EXPECT_EQ(s.IAPRevenue, 1.25f);
    EXPECT_TRUE(s.UsedFreeDouble);
    EXPECT_EQ(s.ScreenTimeH.ToString(), "0.0013888888888888888888888889");
    EXPECT_EQ(s.ReportedPlayMinute, 12);
    Load(R"({"Statistics":{"ScreenTimeH":1.50}})");
    // The trailing zero survives because the reader keeps the text of such a number and
    // ScreenTimeH is a decimal, not a double.
    EXPECT_EQ(s.ScreenTimeH.ToString(), "1.50");
}

TEST_F(SaveMerge, InventoryMapsAndBadgeRows) {
    Load(R"({"Inventory":{
        "Champions":{"3":{"ID":3,"Level":4,"Amount":9,"EvolveStage":-2,"New":true,"Name":"X"},"4":{"Level":2}},
        "ChampionsEvent":{"7":{"ID":7}},
        "Companions":{"1":{"ID":1,"Level":0,"Amount":5}},
        "CompanionsEvent":{"2":{"ID":2,"Level":3}},
        "RarityBadges":{"Rare":4,"2":3},
        "RarityBadgesEvent":{"Great":5,"Epic":6},
        "ItemsEvent":["SmallBox"]}})");
    const InventoryModel& inv = data().Inventory;
    // Champion "4" has no ID inside its entry and is dropped; the map key does not stand in for
    // it.
    ASSERT_EQ(inv.Champions.size(), 1u);
    const ChampionModel& c = inv.Champions.at(3);
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.Amount, 9);
    EXPECT_EQ(c.EvolveStage, 0);
    EXPECT_TRUE(c.New);
    EXPECT_EQ(c.Name, "Zemrod Red"); // catalog values come from the catalog, never the save
    EXPECT_EQ(inv.ChampionsEvent.at(7).Level, 1);
    // A saved companion level of 0 is kept as it is.
    EXPECT_EQ(inv.Companions.at(1).Level, 0);
    EXPECT_EQ(inv.CompanionsEvent.at(2).Level, 3);
    EXPECT_EQ(inv.RarityBadges.at(Rarity::Rare), 4);
    // Rows can be named by number too: "2" is Great.
    EXPECT_EQ(inv.RarityBadges.at(Rarity::Great), 3);
    // The event mode has a fixed set of three rows without Great, so the saved Great is ignored
    // and not added.
    ASSERT_EQ(inv.RarityBadgesEvent.size(), 3u);
    EXPECT_FALSE(inv.RarityBadgesEvent.contains(Rarity::Great));
    EXPECT_EQ(inv.RarityBadgesEvent.at(Rarity::Epic), 6);
    // A list where a map is expected leaves the items empty.
    EXPECT_TRUE(inv.ItemsEvent.empty());

    // An override replaces one mode's champions; a repeated id keeps the later.
    SaveGameManager::UpdateInventory(Parse(R"({"Champions":{"1":{"ID":5,"Level":2},"2":{"ID":5,"Level":8}}})"));
    ASSERT_EQ(inv.Champions.size(), 1u);
    EXPECT_EQ(inv.Champions.at(5).Level, 8);
    EXPECT_TRUE(inv.ChampionsEvent.contains(7));
}

TEST_F(SaveMerge, BoostsAreUpdatedOrAppendedNeverRemoved) {
    // Refers to the live list, so the checks below see what each call changed.
    auto& boosts = data().Inventory.Boosts;
    boosts.emplace_back("DoubleAd", 1, 100.0f);
    boosts.emplace_back("BottleneckExport", 2, 50.0f);
    SaveGameManager::UpdateBoosts(Parse(R"([
        {"ID":"DoubleAd","WorldID":1,"TimeRemainingS":30.5,"Factor":9},
        {"ID":"DoubleAd","WorldID":2,"TimeRemainingS":7},
        {"ID":"BottleneckExport","WorldID":2},
        {"WorldID":3,"TimeRemainingS":1},
        {"ID":"DoubleAd","WorldID":3,"TimeRemainingS":"soon"}])"));
    // Two were there and two are appended: DoubleAd for world 2 and the BottleneckExport entry,
    // which has no time and gets 0. The entry without an ID and the one with "soon" as its time
    // add nothing.
    ASSERT_EQ(boosts.size(), 4u);
    EXPECT_EQ(boosts[0].TimeRemainingS, 30.5f);
    // The factor is not taken from the save, which says 9.
    EXPECT_EQ(boosts[0].Factor, 2.0f);
    EXPECT_EQ(boosts[2].WorldID, 2);
    EXPECT_EQ(boosts[2].TimeRemainingS, 7.0f);
    EXPECT_EQ(boosts[3].ID, "BottleneckExport");
    EXPECT_EQ(boosts[3].TimeRemainingS, 0.0f);
    // An object where a list is expected must not clear the boosts.
    SaveGameManager::UpdateInventory(Parse(R"({"Boosts":{}})"));
    EXPECT_EQ(boosts.size(), 4u);
}

TEST_F(SaveMerge, StoreListsKeepOnlyCompleteEntries) {
    Load(R"({"StorePersist":{
        "FreeBoxes":[{"ReadyAt":"2024-05-02T08:00:00Z","BoxType":"SmallBox"},{"ReadyAt":"2024-05-02T09:00:00Z"}],
        "ShopCardOffers":[
            {"CreatedAt":"2024-05-02T00:00:00Z","ItemKey":"Card1","OptID":1,"Amount":5,"Purchased":false,
             "Currency":"Gems","Price":20},
            {"CreatedAt":"2024-05-02T00:00:00Z","ItemKey":"Card2","OptID":2,"Amount":5,"Purchased":false,
             "Currency":"Gems"}],
        "AdOfferEvent":{"TokenAdsAvailable":0,"UtcLastCycleReset":"2024-05-02T00:00:00Z"},
        "RemoteGifts":[{"GrantDate":"2024-03-09T09:00:00Z","Origin":null,"PickedUp":true,"Type":"Gems",
                        "Message":"Hi","Amount":50}]}})");
    const StorePersistModel& store = data().StorePersist;
    // The second box has no BoxType, so it is dropped whole instead of being filled with defaults.
    // Card2 goes the same way for its missing Price.
    ASSERT_EQ(store.FreeBoxes.size(), 1u);
    EXPECT_EQ(store.FreeBoxes[0].BoxType, "SmallBox");
    ASSERT_EQ(store.ShopCardOffers.size(), 1u);
    EXPECT_EQ(store.ShopCardOffers[0].ItemKey, "Card1");
    EXPECT_EQ(store.AdOfferEvent.TokenAdsAvailable, 0);
    // Unlike the list entries, an ad offer is merged field by field, so a missing count keeps its
    // default.
    EXPECT_EQ(store.AdOfferEvent.GemAdsAvailable, 1);
    EXPECT_EQ(store.AdOffer.TokenAdsAvailable, 3);
    ASSERT_EQ(store.RemoteGifts.size(), 1u);
    // An explicit null counts as present, so the gift stays complete and merely has no origin.
    EXPECT_FALSE(store.RemoteGifts[0].Origin.has_value());
    EXPECT_EQ(store.RemoteGifts[0].Amount, 50);
}

TEST_F(SaveMerge, ExportOrderLookAndReward) {
    // Some looks are drawn at random, so a fixed seed makes a failure repeatable.
    engine::Random::Shared().Seed(3);
    const struct {
        const char* look;
        int expected; // 0: drawn at random
    } cases[] = {{"3", 3}, {"\"C\"", 3}, {"0", 0}, {"\"Z\"", -1}, {"null", -1}, {"2.0", 2}};
    for (const auto& c : cases) {
        Load(std::string(R"({"ExportOrder":{"Look":)") + c.look + "}}");
        const int look = static_cast<int>(data().ExportOrder.Look);
        // Only a negative expected value stands for a drawn look, which must lie in 1 to 4. From 0
        // up the value is compared exactly, so a saved 0 has to stay 0.
        if (c.expected >= 0) EXPECT_EQ(look, c.expected) << c.look;
        else EXPECT_TRUE(look >= 1 && look <= 4) << c.look << " gave " << look;
    }
    // The reward pair is stored as Item1 and Item2. Target amounts may be numbers or text, so
    // "2E+3" reads as 2000.
    Load(R"({"ExportOrder":{"NextReward":{"Item1":"Gems","Item2":25},"OrderTarget":{"1":100,"3":"2E+3"},
             "IncomingOrders":{"1":{"Rejected":true}},"ReadyToClaim":true}})");
    const ExportOrderModel& order = data().ExportOrder;
    EXPECT_EQ(order.NextReward.first, "Gems");
    EXPECT_EQ(order.NextReward.second, 25.0);
    EXPECT_EQ(order.OrderTarget, (ExportOrderModel::DockAmountMap{{1, 100.0}, {3, 2000.0}}));
    EXPECT_TRUE(order.IncomingOrders.empty()); // offers are drawn anew
    EXPECT_TRUE(order.ReadyToClaim);
}

} // namespace
} // namespace vellora
