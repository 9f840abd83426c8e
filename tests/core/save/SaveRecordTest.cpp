/*
 * Checks the record types of the save data: the values a new player starts with, the equality and
 * readiness rules of store records, and the member walk that yields keys in file order. VisitSaved
 * hands a visitor each member's key, value and SaveMemberKind. KeyRecorder uses it to list the
 * keys of one record, and TreeWalker calls it again from inside itself to reach nested records and
 * containers. The SaveRecord tests get data() and Start() from a fixture; the writer test runs
 * without it and requires that no DataLoader instance exists at first.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/save/DataLoader.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "core/time/ServerTimeManager.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

class SaveRecord : public testing::GameDataFixture {};

// Derived members are written from the record being written: the quit save
// may run when no live game is left, and a copy is written as itself.
TEST(SaveRecordWriterTest, DerivedMembersReadTheRecordBeingWritten) {
    GameDataModel record = SaveGameManager::CreateDefaultGameData();
    record.Statistics.MaxWorldStartReport = 1;
    record.ExportOrder.InProgress = true;
    record.ExportOrder.OrderTarget = {{1, 5.0}};
    // With no live loader, a true ServeOrder in the text can only come from the record passed in.
    ASSERT_FALSE(DataLoader::instance);
    const std::string json = SaveRecordWriter::ToJson(record);
    // The closing brace in the pattern pins the derived members to the end of the object, in this
    // order after AssignedChampionID.
    EXPECT_NE(json.find(R"("AssignedChampionID":0,"LevelScale":1.0,"ServeOrder":true})"), std::string::npos);

    DataLoader live; // its own record has no order running
    // The same record has to give the same text while a loader with a different record exists,
    // which shows that the writer does not consult that one.
    EXPECT_EQ(SaveRecordWriter::ToJson(record), json);
    EXPECT_EQ(SaveRecordWriter::ToJson(live.gameData).find(R"("ServeOrder":true)"), std::string::npos);
}

TEST_F(SaveRecord, NewPlayerRootDefaults) {
    const GameDataModel d = SaveGameManager::CreateDefaultGameData();
    EXPECT_TRUE(d.GameStartedTimeStamp.Identical(Start()));
    EXPECT_TRUE(d.PlayFabSyncTimeStamp.Identical(DateTime()));
    EXPECT_EQ(d.PlayFabSyncTimeStamp.ToRoundTripString(), "0001-01-01T00:00:00");
    EXPECT_EQ(d.CurrentWorldID, 1);
    EXPECT_EQ(d.CurrentPlayMode, PlayMode::Normal);
    EXPECT_EQ(d.Gems, 0);
    EXPECT_EQ(d.Tokens, 0);
    EXPECT_EQ(d.TokensEvent, 0);
    EXPECT_EQ(d.Credibility, 0);
    EXPECT_EQ(d.TotalCoins, 100.0);
    std::vector<int> worldIds;
    for (const auto& [id, world] : d.Worlds) worldIds.push_back(id);
    EXPECT_EQ(worldIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(d.Battle.MaxBattleID, 1);
    EXPECT_EQ(d.BattleEvent.MaxBattleID, 1);
    EXPECT_TRUE(d.Battle.AssignedChampions.empty());
    EXPECT_TRUE(d.ReadMessages.empty());
    EXPECT_TRUE(d.Statistics.ScreenTimeH.IsZero());
    EXPECT_EQ(d.Statistics.SessionID, 0);
    EXPECT_TRUE(d.ExportOrder.NextOrdersAt.Identical(DateTime()));
    EXPECT_TRUE(d.ExportOrder.IncomingOrders.empty());
    EXPECT_FALSE(d.ExportOrder.NextReward.first.has_value());
    EXPECT_EQ(static_cast<int>(d.ExportOrder.Look), 0);
}

TEST_F(SaveRecord, BadgeRowsPerPlayMode) {
    const InventoryModel inv;
    using R = Rarity;
    // Returns the rarities in the map's own order and checks on the way that each count is 0: a
    // new inventory has its rows present with nothing in them, not missing.
    auto keys = [](const InventoryModel::RarityBadgeMap& m) {
        std::vector<R> k;
        for (const auto& [rarity, count] : m) {
            EXPECT_EQ(count, 0);
            k.push_back(rarity);
        }
        return k;
    };
    EXPECT_EQ(keys(inv.RarityBadges), (std::vector<R>{R::Common, R::Great, R::Rare, R::Epic, R::Legendary}));
    EXPECT_EQ(keys(inv.RarityBadgesEvent), (std::vector<R>{R::Common, R::Rare, R::Epic}));
    EXPECT_TRUE(inv.Boosts.empty() && inv.Items.empty() && inv.Champions.empty() && inv.Companions.empty());
}

TEST_F(SaveRecord, AdOfferCountersOfBothModes) {
    const StorePersistModel store;
    for (const auto* offer : {&store.AdOffer, &store.AdOfferEvent}) {
        EXPECT_EQ(offer->UtcLastCycleReset.ToRoundTripString(), "2021-01-01T00:00:00");
        EXPECT_EQ(offer->UtcLastCycleReset.Kind(), DateTimeKind::Unspecified);
        const std::vector<int> counters{offer->TokenAdsAvailable,          offer->GemAdsAvailable,
                                        offer->AdBoxBonusAvailable,        offer->DailyDoubleAdsWatched,
                                        offer->OrderBoxRewardsAvailable,   offer->OrderGemsRewardsAvailable,
                                        offer->OrderTokensRewardsAvailable};
        EXPECT_EQ(counters, (std::vector<int>{3, 1, 1, 0, 3, 1, 7}));
    }
}

// Equality rests on the calendar day of GrantDate, on Amount, Type (with case) and Origin. Time of
// day, date kind, Message and PickedUp do not count, so a gift still equals itself after it is
// picked up.
TEST_F(SaveRecord, RemoteGiftEquality) {
    using Gift = StorePersistModel::RemoteGiftModel;
    Gift morning;
    morning.GrantDate = DateTime::FromCivil(2024, 3, 9, 9, 0, 0, DateTimeKind::Utc);
    morning.Amount = 50;
    morning.Type = "Gems";
    morning.Origin = "Support";
    morning.Message = "Sorry!";
    Gift evening = morning;
    evening.GrantDate = DateTime::FromCivil(2024, 3, 9, 23, 59, 0, DateTimeKind::Local);
    evening.Message = "Another text";
    evening.PickedUp = true;
    EXPECT_TRUE(morning.Equals(&evening));
    EXPECT_FALSE(morning.Equals(nullptr));

    // Each variant starts as a copy of morning and differs in one member, so a failing line points
    // at the member that was ignored.
    Gift other = morning;
    other.GrantDate = morning.GrantDate.AddDays(1);
    EXPECT_FALSE(morning.Equals(&other));
    other = morning;
    other.Amount = 51;
    EXPECT_FALSE(morning.Equals(&other));
    other = morning;
    other.Type = "gems";
    EXPECT_FALSE(morning.Equals(&other));
    other = morning;
    other.Origin.reset();
    EXPECT_FALSE(morning.Equals(&other));
    // Two gifts without type and origin are equal.
    const Gift empty;
    EXPECT_TRUE(Gift().Equals(&empty));
}

TEST_F(SaveRecord, FreeBoxIsReadyFromItsTime) {
    const DateTime server = DateTime::FromCivil(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    // Readiness is measured against this server time, so it is set before any box is asked. The
    // limit is inclusive: a box due exactly now is ready with 0 ticks left, one due a second later
    // is not.
    ServerTimeManager::SetServerTime(server);
    const StorePersistModel::FreeBoxModel now(server, "SmallBox");
    EXPECT_TRUE(now.Ready());
    EXPECT_EQ(now.ReadyIn().ticks, 0);
    const StorePersistModel::FreeBoxModel later(server.AddSeconds(1), "SmallBox");
    EXPECT_FALSE(later.Ready());
    EXPECT_EQ(later.ReadyIn().TotalSeconds(), 1.0);
    const StorePersistModel::FreeBoxModel earlier(server.AddMinutes(-10), "SmallBox");
    EXPECT_TRUE(earlier.Ready());
    // ReadyIn is not cut off at zero: a box ten minutes overdue reports a negative span.
    EXPECT_LT(earlier.ReadyIn().ticks, 0);
}

// --- the member walk -----------------------------------------------------------

struct KeyRecorder {
    std::string keys;
    // Takes any member type and ignores the value, so a nested record adds just its own key and is
    // not entered.
    template <class T>
    void operator()(std::string_view key, T&&, SaveMemberKind kind) {
        if (!keys.empty()) keys += ", ";
        keys += key;
        if (kind == SaveMemberKind::Field) keys += " (field)";
        if (kind == SaveMemberKind::Coin) keys += " (coin)";
        if (kind == SaveMemberKind::Derived) keys += " (derived)";
    }
};

template <class R>
std::string Keys(const R& record) {
    KeyRecorder r;
    // The keys are read from r after the walk, so VisitSaved has to call this very object and not
    // a copy.
    VisitSaved(record, r);
    return r.keys;
}

// The expected strings fix the names, their order and their kinds. Adding or moving a member, or
// changing its kind, makes that record's row fail until the string is updated.
TEST_F(SaveRecord, EveryRecordListsItsKeysInFileOrder) {
    const GameDataModel& d = data();
    // at() throws when an entry is missing, so the fixture's data must hold world 1 with dock,
    // carrier, factory and monument 1, and delivery 1 in that dock.
    const WorldModel& w = d.Worlds.at(1);
    const StorePersistModel::FreeBoxModel box(Start(), "SmallBox");
    // Keys returns a string of its own, so temporaries such as QuestModel(1001) may be passed:
    // nothing refers to them once the array is built.
    const struct {
        const char* record;
        std::string keys;
        const char* expected;
    } cases[] = {
        {"root", Keys(d),
         "GameStartedTimeStamp, PlayFabSyncTimeStamp, CurrentWorldID, CurrentPlayMode, Gems, Tokens, TokensEvent, "
         "Credibility, TotalCoins (coin), Worlds, Battle, BattleEvent, Inventory, StorePersist, ExportOrder, "
         "Statistics, ReadMessages"},
        {"world", Keys(w),
         "ProgressStars (field), SaveTimeStamp, LastCloudSync, ID, Unlocked, Coins (coin), TotalWorldCoins (coin), "
         "MaxQuestID, GameTimeM, Docks, Carriers, Factories, Export, Quests, Monuments"},
        {"dock", Keys(w.Docks.at(1)), "WorldID (field), DockOrd, Deliveries, StationCoins (coin), AssignedChampionID"},
        {"delivery", Keys(w.Docks.at(1).Deliveries.at(1)),
         "StationCoinsBuffer (field), DockOrd (field), WorldID (field), Ord, Level, StationCoins (coin), Unlocked, "
         "AutoPurchased, LevelScale (derived)"},
        {"carrier", Keys(w.Carriers.at(1)),
         "WorldID (field), DockCarrierCoinsBuffer (field), DockOrd, AutoPurchased, Level, DockCarrierCoins (coin), "
         "FactoryCarrierCoins (coin), ExportCarrierCoins (coin), ExportCarrierMultCoins (coin), "
         "ExportOrderCarrierAmount (coin), AssignedChampionID, LevelScale (derived), ServeOrder (derived)"},
        {"factory", Keys(w.Factories.at(1)),
         "WorldID (field), DockOrd, Level, Stage, InputCoins (coin), OutputCoins (coin), OutputMultCoins (coin), "
         "AssignedChampionID, LevelScale (derived)"},
        {"export", Keys(w.Export),
         "WorldID (field), Level, AutoPurchased, StationCoins (coin), StationMultCoins (coin), ShipCoins (coin), "
         "ShipMultCoins (coin), AssignedChampionID, LevelScale (derived)"},
        {"quest", Keys(QuestModel(1001)),
         "Type (field), TargetValue (field), AffectsID (field), BoxReward (field), ID, ReachedValue (coin), "
         "TimeStarted"},
        {"monument", Keys(w.Monuments.at(1)),
         "WorldID (field), MaxStage (field), MonumentOrd, CurrentStage, InProgress, BuildCompleteAt, "
         "StageAdsRemaining"},
        {"battle", Keys(d.Battle), "MaxBattleID, AssignedChampions"},
        {"inventory", Keys(d.Inventory),
         "Boosts, Items, ItemsEvent, Champions, ChampionsEvent, RarityBadges, RarityBadgesEvent, Companions, "
         "CompanionsEvent"},
        {"boost", Keys(BoostModel("DoubleAd", 1, 10.0f)),
         "Type (field), Target (field), Factor (field), MaxTimeS (field), ID, WorldID, TimeRemainingS"},
        {"champion", Keys(ChampionModel(3, 1, 0, 0)),
         "Name (field), EconomyFactor (field), AttackFactor (field), DefenseFactor (field), "
         "StarsNeededForDiscover (field), OutfitName (field), ID, Level, Amount, EvolveStage, New"},
        {"companion", Keys(CompanionModel(2, 1, 0)),
         "Name (field), Upgradeable (field), Type (field), Rarity (field), ID, Level, Amount"},
        {"store", Keys(d.StorePersist),
         "FreeBoxes, FreeBoxesEvent, AdOffer, AdOfferEvent, RemoteGifts, ShopCardOffers, ShopCardOffersEvent"},
        {"free box", Keys(box), "ReadyAt, BoxType"},
        {"ad offer", Keys(d.StorePersist.AdOffer),
         "UtcLastCycleReset, TokenAdsAvailable, GemAdsAvailable, AdBoxBonusAvailable, DailyDoubleAdsWatched, "
         "OrderBoxRewardsAvailable, OrderGemsRewardsAvailable, OrderTokensRewardsAvailable"},
        {"remote gift", Keys(StorePersistModel::RemoteGiftModel()),
         "GrantDate, Origin, PickedUp, Type, Message, Amount"},
        {"shop card offer", Keys(StorePersistModel::ShopCardOfferModel()),
         "CreatedAt, ItemKey, OptID, Amount, Purchased, Currency, Price"},
        {"export order", Keys(d.ExportOrder),
         "AmountAtStation, NextOrdersAt, InProgress, OrderTarget, Doubled, CanDouble, RequiresAd, Look, "
         "IncomingOrders, ReadyToClaim, NextReward"},
        {"incoming order", Keys(ExportOrderModel::IncomingOrderModel()),
         "Reward, OrderTarget, CanDouble, RequiresAd, Rejected, Look"},
        {"statistics", Keys(d.Statistics),
         "AdRevenue, IAPRevenue, AdWatchCounter, IAPCounter, SessionID, Progress, InstallSource (derived), "
         "InstallMode (derived), AdvertiserID (derived), DeliveriesCount, CarrierPicksCountE, CarrierPicksCountDS, "
         "FreeBoxCounter, OrderCounter, MaxWorldStartReport, MaxWorldEndReport, UsedFreeDouble, ScreenTimeH, "
         "ReportedPlayMinute, ReviewCode"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.keys, c.expected) << c.record;
}

// A generic walk through the whole tree, as the save writer will make it:
// records by their member walk, containers by their elements.
template <class T>
struct IsMap : std::false_type {};
// Matches maps with any comparator and allocator, but not a const-qualified map type, so the trait
// must be asked with const removed.
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class C, class A>
struct IsSequence<std::set<T, C, A>> : std::true_type {};

// Holds the totals of a whole walk: nested records are visited with this same object, so both
// members add up over all levels.
struct TreeWalker {
    int coins = 0;
    std::set<std::string> derived;

    template <class T>
    void operator()(std::string_view key, T&& member, SaveMemberKind kind) {
        if (kind == SaveMemberKind::Coin) {
            // T arrives as a reference type, which remove_cvref_t strips. The extra parentheses
            // keep the macro from splitting its argument at the comma.
            EXPECT_TRUE((std::is_same_v<std::remove_cvref_t<T>, double>)) << key;
            ++coins;
        }
        // Being a set, this holds LevelScale once though several records have it.
        if (kind == SaveMemberKind::Derived) derived.emplace(key);
        Into(member);
    }

    // Chooses the way down by type at compile time; a plain value matches no branch, which ends
    // the recursion. T is deduced without const, so the map and sequence traits match, and const
    // is added back for the record test.
    template <class T>
    void Into(const T& value) {
        if constexpr (SavedRecord<const T>) {
            VisitSaved(value, *this);
        } else if constexpr (IsMap<T>::value) {
            for (const auto& [k, v] : value) Into(v);
        } else if constexpr (IsSequence<T>::value) {
            for (const auto& v : value) Into(v);
        }
    }
};

TEST_F(SaveRecord, TheWholeTreeIsWalkable) {
    // One entry goes into each of these collections so that a boost, a champion, a free box and an
    // incoming order are walked too. None of the four has a coin member, so the count below does
    // not change.
    data().Inventory.Boosts.emplace_back("DoubleAd", 1, 5.0f);
    data().Inventory.Champions.emplace(3, ChampionModel(3, 2, 1, 0));
    data().StorePersist.FreeBoxes.emplace_back(Start(), "SmallBox");
    data().ExportOrder.IncomingOrders.emplace(1, ExportOrderModel::IncomingOrderModel());
    TreeWalker walker;
    VisitSaved(std::as_const(data()), walker);
    // Root 1; per world 2 + one per dock and slot + 5 per carrier + 3 per
    // factory + 4 for the export station: 36, 51 and 51.
    EXPECT_EQ(walker.coins, 1 + 36 + 51 + 51);
    EXPECT_EQ(walker.derived,
              (std::set<std::string>{"LevelScale", "ServeOrder", "InstallSource", "InstallMode", "AdvertiserID"}));
}

} // namespace
} // namespace vellora
