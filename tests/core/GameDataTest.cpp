/*
 * Checks that the static GameData accessors look into the save record on each call instead of
 * keeping an earlier answer. Two selectors in the record decide where a call lands: the current
 * world ID picks the per-world values, and the current play mode picks between normal and event
 * records. The tests change the record directly and read it through the accessors, or the other
 * way round. They compare addresses where an equal copy would hide a mistake. The fixture supplies
 * a save with worlds 1 to 3 and starts in world 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

class GameDataFacade : public testing::GameDataFixture {};

TEST_F(GameDataFacade, TotalStarsCountsEveryWorldWhateverTheCurrentOne) {
    // World 2 is left as the fixture made it, so the total 5 + 2 = 7 also relies on that world
    // having no stars.
    data().Worlds.at(1).ProgressStars = 5;
    data().Worlds.at(3).ProgressStars = 2;
    for (int world : {1, 2, 3}) {
        GameData::SetCurrentWorldID(world);
        EXPECT_EQ(GameData::TotalStars(), 7) << world;
    }
}

TEST_F(GameDataFacade, PerWorldMembersFollowAWorldSwitchOnTheNextCall) {
    data().Worlds.at(2).Coins = 1234.5;
    data().Worlds.at(2).MaxQuestID = 2007;
    EXPECT_EQ(GameData::Coins(), 100.0);
    EXPECT_EQ(GameData::Docks().size(), 2u);

    GameData::SetCurrentWorldID(2);
    EXPECT_EQ(GameData::Coins(), 1234.5);
    EXPECT_EQ(GameData::MaxQuestID(), 2007);
    EXPECT_EQ(GameData::Docks().size(), 3u);
    EXPECT_EQ(GameData::Export().WorldID, 2);
    // Compares addresses, because an equal copy would pass a value check while writes through it
    // missed the save.
    EXPECT_EQ(&GameData::Monuments(), &data().Worlds.at(2).Monuments);

    GameData::SetCoins(10.0);
    GameData::SetGameTimeM(600.0f);
    EXPECT_EQ(data().Worlds.at(2).Coins, 10.0);
    EXPECT_EQ(data().Worlds.at(2).GameTimeM, 600.0f);
    // World 1 still has the fixture's 100 coins and 480 minutes, so the setters wrote to the
    // current world alone.
    EXPECT_EQ(data().Worlds.at(1).Coins, 100.0);
    EXPECT_EQ(data().Worlds.at(1).GameTimeM, 480.0f);
}

TEST_F(GameDataFacade, TokensFollowThePlayModeAndWriteOneBalance) {
    // Only the normal balance gets a value. The 0 read in event mode therefore shows that the
    // event balance is kept apart.
    data().Tokens = 40;
    GameData::SetCurrentPlayMode(PlayMode::Event);
    EXPECT_EQ(GameData::Tokens(), 0);
    GameData::SetTokens(7);
    EXPECT_EQ(data().TokensEvent, 7);
    EXPECT_EQ(data().Tokens, 40);
    GameData::SetCurrentPlayMode(PlayMode::Normal);
    EXPECT_EQ(GameData::Tokens(), 40);
}

TEST_F(GameDataFacade, PlayModeRecordsAndTheShared) {
    GameDataModel& d = data();
    // True only if each of these eight accessors returns the normal record itself. One accessor
    // that looks at the wrong mode is enough to make it false.
    auto normal = [&d] {
        return &GameData::Items() == &d.Inventory.Items && &GameData::Champions() == &d.Inventory.Champions &&
               &GameData::Companions() == &d.Inventory.Companions &&
               &GameData::RarityBadges() == &d.Inventory.RarityBadges &&
               &GameData::FreeBoxes() == &d.StorePersist.FreeBoxes && &GameData::AdOffer() == &d.StorePersist.AdOffer &&
               &GameData::ShopCardOffers() == &d.StorePersist.ShopCardOffers && &GameData::Battle() == &d.Battle;
    };
    auto event = [&d] {
        return &GameData::Items() == &d.Inventory.ItemsEvent && &GameData::Champions() == &d.Inventory.ChampionsEvent &&
               &GameData::Companions() == &d.Inventory.CompanionsEvent &&
               &GameData::RarityBadges() == &d.Inventory.RarityBadgesEvent &&
               &GameData::FreeBoxes() == &d.StorePersist.FreeBoxesEvent &&
               &GameData::AdOffer() == &d.StorePersist.AdOfferEvent &&
               &GameData::ShopCardOffers() == &d.StorePersist.ShopCardOffersEvent &&
               &GameData::Battle() == &d.BattleEvent;
    };
    d.Gems = 12;
    d.Credibility = 30;
    // Only Event selects the Event records; 0 and 3 are not play modes and count as Normal.
    const struct {
        int mode;
        bool isEvent;
    } cases[] = {{1, false}, {2, true}, {0, false}, {3, false}};
    for (const auto& c : cases) {
        d.CurrentPlayMode = static_cast<PlayMode>(c.mode);
        EXPECT_EQ(normal(), !c.isEvent) << c.mode;
        EXPECT_EQ(event(), c.isEvent) << c.mode;
        // From here on the values are shared: the same balance or object must come back whatever
        // the mode is.
        EXPECT_EQ(GameData::Gems(), 12) << c.mode;
        EXPECT_EQ(GameData::Credibility(), 30) << c.mode;
        EXPECT_EQ(&GameData::ExportOrder(), &d.ExportOrder) << c.mode;
        EXPECT_EQ(&GameData::Boosts(), &d.Inventory.Boosts) << c.mode;
        EXPECT_EQ(&GameData::RemoteGifts(), &d.StorePersist.RemoteGifts) << c.mode;
    }
}

TEST_F(GameDataFacade, AReplacedCollectionIsReturnedFromThenOn) {
    InventoryModel::ItemMap loaded{{"SmallBox", 2}};
    // Replaces the whole map by a move, so the accessor has to show the new contents and not
    // something remembered from the old map.
    data().Inventory.Items = std::move(loaded);
    EXPECT_EQ(GameData::Items().at("SmallBox"), 2);
}

TEST_F(GameDataFacade, AWorldIdTheSaveDoesNotHoldIsRefused) {
    // Starts from world 2, so that keeping the current world can be told apart from falling back
    // to world 1.
    GameData::SetCurrentWorldID(2);
    for (int id : {0, 4, -1, 1000}) {
        ::testing::internal::CaptureStderr();
        GameData::SetCurrentWorldID(id);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(GameData::CurrentWorldID(), 2) << id;
        EXPECT_NE(log.find("World ID " + std::to_string(id) + " is not in the save. Keeping world 2."),
                  std::string::npos)
            << log;
    }
    // A refusal must not block the setter: an ID that the save holds is still accepted afterwards.
    GameData::SetCurrentWorldID(3);
    EXPECT_EQ(GameData::CurrentWorldID(), 3);
}

TEST_F(GameDataFacade, AStoredWorldIdOutsideTheSaveFallsBackToTheFirstWorld) {
    data().Worlds.at(1).Coins = 55.0;
    // Writes the record directly, because the setter would refuse 9 and keep the old world.
    data().CurrentWorldID = 9;
    ::testing::internal::CaptureStderr();
    // The read itself has to notice the bad ID, log it and use world 1. The 55 coins differ from
    // the fixture's 100, so they show that the value comes from the record.
    EXPECT_EQ(GameData::Coins(), 55.0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Current world 9 is not in the save"), std::string::npos);
    EXPECT_EQ(GameData::CurrentWorldID(), 1);
}

} // namespace
} // namespace vellora
