/*
 * Checks how backend commands and access codes change the player's state. The command tests pack
 * their sections as text into command data, pass it with a command name to
 * InvocationStartingPoint, and compare what data() then holds. World sections come from a changed
 * copy of a local world, written through the save writers and parsed back. The last test feeds
 * answers to SetBackendFlags instead. Game data and flags carry over from one looped case to the
 * next, so every loop sets its starting values first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/SaveRecordWriter.h"
#include "core/save/SaveJsonWriter.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using Json = PlayFabUserData::Json;

// Command data as the backend keeps it: every section's text under "Value".
Json CommandData(const Json& general, const Json& sections = Json::object()) {
    // The general section goes under "Data" and the others under their own keys. Each is dumped to
    // a string instead of being nested as an object, so {"Gems": "300"} arrives as {"Data":
    // {"Value": "{\"Gems\":\"300\"}"}}.
    Json data = Json::object();
    data["Data"] = {{"Value", general.dump()}};
    for (const auto& [key, value] : sections.items()) data[key] = {{"Value", value.dump()}};
    return data;
}

std::string WorldText(const WorldModel& world) {
    SaveJsonWriter writer;
    SaveRecordWriter::WriteValue(writer, world);
    return writer.Take();
}

// Kept at namespace scope because the event handler is a plain function that cannot capture a
// test's local counter. It outlives a single test, so the test that reads it sets it to zero
// first.
int gemEvents = 0;
void CountGemEvent() { ++gemEvents; }

class PlayFabOverrideTest : public test::GameStateTest {
protected:
    // The world's record with other coins, as a section of the command data.
    Json WorldSection(int id, double coins) {
        // Changes a copy, so the local world keeps its own coins until a command replaces it. at()
        // throws for an id the save does not hold.
        WorldModel copy = data().Worlds.at(id);
        copy.Coins = coins;
        return Json::parse(WorldText(copy));
    }
};

TEST_F(PlayFabOverrideTest, WorldCommandsReplaceLocalWorldsByName) {
    struct Case {
        const char* command;
        double world1, world3;
    };
    // The other letter case and a letter after the name do nothing.
    const Case cases[] = {
        {"OverrideWorld3", 1.0, 333.0}, {"OverrideWorldsALL", 111.0, 333.0}, {"OverrideWorldsAll", 1.0, 1.0},
        {"OverrideWorldX", 1.0, 1.0},   {"OverrideWorld7", 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Without this reset a world replaced in an earlier case would still hold 111 or 333, and
        // a command that should do nothing could not be told from one that worked.
        data().Worlds.at(1).Coins = 1.0;
        data().Worlds.at(3).Coins = 1.0;
        // All three sections go with every command, so the name alone decides what is applied:
        // OverrideWorld3 leaves world 1 at 1.0 although a World1 section is there. World7 borrows
        // world 3's record because the save has no world 7 to copy. Its command must not create
        // one.
        const Json sections = {{"World1", WorldSection(1, 111.0)},
                               {"World3", WorldSection(3, 333.0)},
                               {"World7", WorldSection(3, 777.0)}};
        PlayFabUserData::InvocationStartingPoint(c.command, CommandData(Json::object(), sections));
        EXPECT_EQ(data().Worlds.at(1).Coins, c.world1);
        EXPECT_EQ(data().Worlds.at(3).Coins, c.world3);
        EXPECT_FALSE(data().Worlds.contains(7));
    }
}

TEST_F(PlayFabOverrideTest, OverrideAllSkipsAnUnreadableGemsAndAppliesTheRest) {
    data().Gems = 40;
    // Numbers count both as text ("5000") and as JSON numbers (12). "abc" is neither, so the gems
    // stay at 40 while the members after it are still applied.
    const Json general = {{"TotalCoins", "5000"}, {"Gems", "abc"},       {"Tokens", 12},
                          {"TokensEvent", "7"},   {"MaxBattleID", "20"}, {"CurrentWorldID", "2"}};
    PlayFabUserData::InvocationStartingPoint("OverrideALL", CommandData(general, {{"World2", WorldSection(2, 250)}}));
    EXPECT_EQ(data().Gems, 40);
    EXPECT_EQ(data().TotalCoins, 5000.0);
    EXPECT_EQ(data().Tokens, 12);
    EXPECT_EQ(data().TokensEvent, 7);
    EXPECT_EQ(data().Battle.MaxBattleID, 20);
    EXPECT_EQ(data().CurrentWorldID, 2);
    EXPECT_EQ(data().Worlds.at(2).Coins, 250.0);
}

TEST_F(PlayFabOverrideTest, StandaloneCurrencyCommandsMoveTheBalanceWithTheirEvents) {
    gemEvents = 0;
    CurrencyManager::OnGemsChangedEvent.Add(&CountGemEvent);
    // Going from 500 down to 300 must raise the gem event once. The next command checks that the
    // largest 32-bit int is still accepted as a balance.
    data().Gems = 500;
    PlayFabUserData::InvocationStartingPoint("OverrideGems", CommandData({{"Gems", "300"}}));
    EXPECT_EQ(data().Gems, 300);
    EXPECT_EQ(gemEvents, 1);
    PlayFabUserData::InvocationStartingPoint("OverrideGems", CommandData({{"Gems", "2147483647"}}));
    EXPECT_EQ(data().Gems, 2147483647);

    // In the event mode the normal tokens are set directly.
    data().CurrentPlayMode = PlayMode::Event;
    // The command's name picks the balance, not the play mode: the normal tokens go from 5 to 80
    // while the event tokens stay at 9, until OverrideTokensEvent sets them to 4.
    data().Tokens = 5;
    data().TokensEvent = 9;
    PlayFabUserData::InvocationStartingPoint("OverrideTokens", CommandData({{"Tokens", "80"}}));
    EXPECT_EQ(data().Tokens, 80);
    EXPECT_EQ(data().TokensEvent, 9);
    PlayFabUserData::InvocationStartingPoint("OverrideTokensEvent", CommandData({{"TokensEvent", "4"}}));
    EXPECT_EQ(data().TokensEvent, 4);
}

TEST_F(PlayFabOverrideTest, OutOfRangeMembersAreRejectedOneByOne) {
    struct Case {
        const char* member;
        Json value;
    };
    // Each case spoils one member at its limit or beyond it. "1e400" is too large for a double,
    // 2147483648 is one more than a 32-bit int holds, and 137 is one above the highest battle,
    // 136, which is accepted after the loop. World 7 is not in the local save.
    const Case cases[] = {
        {"TotalCoins", "NaN"}, {"TotalCoins", "Infinity"}, {"TotalCoins", "-5"},      {"TotalCoins", "1e400"},
        {"Gems", "-5"},        {"Gems", "1e400"},          {"Tokens", "-1"},          {"TokensEvent", "2147483648"},
        {"MaxBattleID", "0"},  {"MaxBattleID", "137"},     {"MaxBattleIDEvent", "0"}, {"CurrentWorldID", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.value.dump());
        // The old values differ from the good ones sent below (3 gems against 30), so each check
        // can tell a kept member from an applied one.
        data().TotalCoins = 10.0;
        data().Gems = 3;
        data().Tokens = 4;
        data().TokensEvent = 5;
        data().Battle.MaxBattleID = 6;
        data().BattleEvent.MaxBattleID = 6;
        data().CurrentWorldID = 1;
        Json general = {{"TotalCoins", "900"},  {"Gems", "30"},        {"Tokens", "40"},
                        {"TokensEvent", "50"},  {"MaxBattleID", "60"}, {"MaxBattleIDEvent", "61"},
                        {"CurrentWorldID", "3"}};
        // Replaces a single good value. The other six stay valid and must be applied, which shows
        // that one bad member does not reject the whole command.
        general[c.member] = c.value;
        PlayFabUserData::InvocationStartingPoint("OverrideALL", CommandData(general));
        // A std::string, because == between two const char pointers would compare addresses and
        // not the text.
        const std::string m = c.member;
        EXPECT_EQ(data().TotalCoins, m == "TotalCoins" ? 10.0 : 900.0);
        EXPECT_EQ(data().Gems, m == "Gems" ? 3 : 30);
        EXPECT_EQ(data().Tokens, m == "Tokens" ? 4 : 40);
        EXPECT_EQ(data().TokensEvent, m == "TokensEvent" ? 5 : 50);
        EXPECT_EQ(data().Battle.MaxBattleID, m == "MaxBattleID" ? 6 : 60);
        EXPECT_EQ(data().BattleEvent.MaxBattleID, m == "MaxBattleIDEvent" ? 6 : 61);
        EXPECT_EQ(data().CurrentWorldID, m == "CurrentWorldID" ? 1 : 3);
    }
    // The highest battle still counts.
    PlayFabUserData::InvocationStartingPoint("OverrideBattle", CommandData({{"MaxBattleID", "136"}}));
    EXPECT_EQ(data().Battle.MaxBattleID, 136);
}

TEST_F(PlayFabOverrideTest, MalformedDataFailsTheCommandForItsCaller) {
    // Here the general section has no "Value", and in the next call its text is cut-off JSON. Both
    // exceptions must reach the caller, unlike a single bad member, which is skipped quietly.
    EXPECT_THROW(PlayFabUserData::InvocationStartingPoint("OverrideGems", Json{{"Data", Json::object()}}),
                 std::exception);
    EXPECT_THROW(PlayFabUserData::InvocationStartingPoint("OverrideTotalCoins", Json{{"Data", {{"Value", "[1"}}}}),
                 std::exception);
    // An unknown command does nothing.
    EXPECT_NO_THROW(PlayFabUserData::InvocationStartingPoint("OverrideMoon", Json::object()));
}

TEST_F(PlayFabOverrideTest, FlagsFollowTheAccessCodesFirstMatchWins) {
    const std::string dev = std::to_string(PlayFabUserData::DeveloperCode());
    const std::string publisher = std::to_string(PlayFabUserData::PublisherCode());
    const std::string tester = std::to_string(PlayFabUserData::AdTesterCode());
    const std::string adsOff = std::to_string(PlayFabUserData::AdsOffCode());
    struct Case {
        Json answer;
        bool dev, publisher, tester, adsOff;
    };
    // DevMode is looked at before AdMode. In the second case the publisher code matches, so the
    // tester code beside it is ignored. With "1" or "abc" nothing matches and AdMode decides, with
    // spaces around the code allowed. The empty answer clears all four flags.
    const Case cases[] = {
        {{{"DevMode", dev}}, true, false, false, false},
        {{{"DevMode", publisher}, {"AdMode", tester}}, false, true, false, false},
        {{{"DevMode", "1"}, {"AdMode", tester}}, false, false, true, false},
        {{{"AdMode", adsOff}}, false, false, false, true},
        {{{"DevMode", "abc"}, {"AdMode", " " + adsOff + " "}}, false, false, false, true},
        {Json::object(), false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        // All four flags start as true, so each case also proves that the flags it does not name
        // are cleared and not merely left alone.
        PlayFabUserData::DevMode = PlayFabUserData::PublisherMode = PlayFabUserData::AdTesterMode =
            PlayFabUserData::BackendAdDisabled = true;
        PlayFabUserData::SetBackendFlags(c.answer);
        EXPECT_EQ(static_cast<bool>(PlayFabUserData::DevMode), c.dev);
        EXPECT_EQ(static_cast<bool>(PlayFabUserData::PublisherMode), c.publisher);
        EXPECT_EQ(static_cast<bool>(PlayFabUserData::AdTesterMode), c.tester);
        EXPECT_EQ(static_cast<bool>(PlayFabUserData::BackendAdDisabled), c.adsOff);
    }
}

} // namespace
} // namespace vellora
