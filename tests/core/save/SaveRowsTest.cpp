/*
 * Sends a full GameDataModel through ToJson and UpdateFromLoaded and compares the result member by
 * member. Fill, Move and Collect are recursive walks over the rows that each record's Visit
 * offers, and they branch at compile time on the member's type and merge rule. LeavesOf flattens a
 * model into a map from path to saved text, so two models can be compared without knowing their
 * types. The order in the test matters: the snapshot that kept members are held against is taken
 * after Fill, so that it has the added entries, and before Move changes them.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/save/SaveEnumText.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveRecordWriter.h"
#include "progression/quests/QuestCatalog.h"
#include "support/GameDataFixture.h"

// Every record's rows against the merge: each member a row reads, moved away
// from its default, comes back from the save; each kept member comes back as
// the fresh record has it.
namespace vellora {
namespace {

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Fill, Move and Collect all pass over derived rows, so these are neither changed nor compared.
template <class Rule>
constexpr bool IsDerived = std::is_same_v<Rule, SaveMerge::DerivedRule>;

// Members that name their record (its world, its dock, its catalog id) stay as
// built: the merge finds or rebuilds the record by them, and the level scale
// written beside a level follows them. The stars were set with their quests.
template <class Rule>
bool StaysAsBuilt(std::string_view key) {
    // The remaining kept members, such as TargetValue, do get moved: only with a changed value in
    // the JSON can the test notice a merge that reads them. Under any rule other than these two,
    // ProgressStars alone stays.
    if constexpr (std::is_same_v<Rule, SaveMerge::KeptRule>) return key == "WorldID" || key == "DockOrd";
    else if constexpr (std::is_same_v<Rule, SaveMerge::SpecialRule>)
        return key == "ID" || key == "WorldID" || key == "MonumentOrd" || key == "Type";
    else return key == "ProgressStars";
}

template <class T>
std::string Text(const T& value) {
    // Goes through the save's own writer, so two values count as equal when the save would write
    // the same text for them.
    SaveJsonWriter w;
    SaveRecordWriter::WriteValue(w, value);
    return w.Take();
}

// --- moving every member away from its default ---------------------------------

void AddEntry(InventoryModel::BoostList& list) { list.emplace_back("DoubleAd", 2, 5.0f); }
void AddEntry(InventoryModel::ItemMap& map) { map.emplace("SmallBox", 4); }
void AddEntry(InventoryModel::ChampionMap& map) { map.emplace(3, ChampionModel(3, 2, 1, 0)); }
void AddEntry(InventoryModel::CompanionMap& map) { map.emplace(2, CompanionModel(2, 1, 3)); }
void AddEntry(StorePersistModel::FreeBoxList& list) {
    list.emplace_back(engine::DateTime::FromCivil(2024, 5, 2, 9, 0, 0, engine::DateTimeKind::Utc), "SmallBox");
}
void AddEntry(StorePersistModel::RemoteGiftList& list) { list.emplace_back(); }
void AddEntry(StorePersistModel::ShopCardOfferList& list) { list.emplace_back(); }
void AddEntry(ExportOrderModel::IncomingOrderMap& map) { map.emplace(1, ExportOrderModel::IncomingOrderModel()); }
void AddEntry(BattleModel::AssignmentMap& map) { map.emplace(1, 7); }
void AddEntry(ExportOrderModel::DockAmountMap& map) { map.emplace(2, 40.5); }
// The plain overloads above win over this template for their exact types. It lets Fill and Move
// compile for every map and vector type, and it reports a failure when an empty one has no
// overload yet.
template <class C>
void AddEntry(C&) {
    ADD_FAILURE() << "no entry to add to an empty collection";
}

// Gives every empty collection that the merge reads one entry, so that its
// entries' rows are walked too. Kept collections stay as built.
template <class T>
void Fill(T& value) {
    if constexpr (SavedRecord<T>) {
        T::Visit(value, [](std::string_view, auto&& member, SaveMemberKind, auto rule) {
            using Rule = decltype(rule);
            // A kept collection is not entered either, so whatever it holds in the snapshot is
            // what its record was built with.
            if constexpr (!IsDerived<Rule> && !std::is_same_v<Rule, SaveMerge::KeptRule>) Fill(member);
        });
    } else if constexpr (IsMap<T>::value || IsVector<T>::value) {
        if (value.empty()) AddEntry(value);
        // Also visits an entry added just now, so empty collections nested inside it are filled as
        // well.
        for (auto& entry : value) {
            if constexpr (IsMap<T>::value) Fill(entry.second);
            else Fill(entry);
        }
    }
}

// MoveRows calls Move for plain types such as int, which argument-dependent lookup cannot find
// later, so the declaration has to come first.
template <class T>
void Move(T& value);

template <class R>
void MoveRows(R& record) {
    R::Visit(record, [](std::string_view key, auto&& member, SaveMemberKind, auto rule) {
        using Rule = decltype(rule);
        if constexpr (!IsDerived<Rule>) {
            if (StaysAsBuilt<Rule>(key)) return;
            // Guards the test itself: if a member's text stayed the same, a merge that ignored it
            // would still pass the comparison.
            const std::string before = Text(member);
            Move(member);
            EXPECT_NE(Text(member), before) << key << " did not move";
        }
    });
}

template <class T>
void Move(T& value) {
    if constexpr (SavedRecord<T>) {
        MoveRows(value);
    } else if constexpr (IsMap<T>::value || IsVector<T>::value) {
        // Fill has already given the collections it enters an entry, so this serves kept ones such
        // as IncomingOrders, whose text has to change too.
        if (value.empty()) AddEntry(value);
        for (auto& entry : value) {
            // Keys stay as they are, so an entry has the same path before and after the move.
            if constexpr (IsMap<T>::value) Move(entry.second);
            else Move(entry);
        }
    } else if constexpr (std::is_same_v<T, GameDataModel::MessageSet>) {
        value.insert("news-" + std::to_string(value.size() + 1));
    } else if constexpr (IsPair<T>::value) {
        Move(value.first);
        Move(value.second);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_same_v<T, int>) {
        value += 1;
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        // Changes a zero as well as other starting values: 0 becomes 1.25 and 1 becomes 3.25.
        value = value * T(2) + T(1.25);
    } else if constexpr (std::is_enum_v<T>) {
        // Steps to the next number, so a member that starts at the highest enumerator would land
        // on a value without a name.
        value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        value = *Decimal::Parse("12.50");
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        // 90061.5 seconds are one day, one hour, one minute and 1.5 seconds, so the date and every
        // part of the time take part, fraction included.
        value = value.AddSeconds(90061.5);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value += "-moved";
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        value = value.value_or("") + "-moved";
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated: a member
        // of a new type stops the build until Move handles it.
        static_assert(!sizeof(T), "no way to move this member");
    }
}

// --- the rows as leaves, by path -------------------------------------------------

enum class Rule { Read, Kept };

// One compared value: its saved text, and whether the merge should bring back the moved text
// (Read) or leave the built one (Kept).
struct Leaf {
    Rule rule;
    std::string text;
};
using Leaves = std::map<std::string, Leaf>;

// Turns a map key into a path segment; a rarity gives its saved name, as in
// /Inventory/RarityBadgesEvent/Epic.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, Rarity>) return SaveEnumText::Name(key);
    else if constexpr (std::is_same_v<K, std::string>) return key;
    else return std::to_string(key);
}

template <class T>
void Collect(const T& value, const std::string& path, Rule rule, Leaves& out);

template <class R>
void CollectRows(const R& record, const std::string& path, Leaves& out) {
    R::Visit(record, [&](std::string_view key, const auto& member, SaveMemberKind, auto rule) {
        using MergeRule = decltype(rule);
        const std::string at = path + "/" + std::string(key);
        // A kept member becomes a single leaf even if it is a collection. Were its entries walked,
        // those that Move added would be reported as not having come back.
        if constexpr (std::is_same_v<MergeRule, SaveMerge::KeptRule>) out[at] = {Rule::Kept, Text(member)};
        else if constexpr (!IsDerived<MergeRule>) Collect(member, at, Rule::Read, out);
    });
}

// Records and the collections of records are walked into; every other member
// is one leaf.
template <class T>
void Collect(const T& value, const std::string& path, Rule rule, Leaves& out) {
    if constexpr (SavedRecord<const T>) {
        // The rule is not passed on, because each row of a record brings its own.
        CollectRows(value, path, out);
    } else if constexpr (IsMap<T>::value) {
        for (const auto& [key, entry] : value) Collect(entry, path + "/" + KeyText(key), rule, out);
    } else if constexpr (IsVector<T>::value) {
        // Elements are named by index, so a list that comes back in another order counts as
        // different.
        for (size_t i = 0; i < value.size(); ++i) Collect(value[i], path + "/" + std::to_string(i), rule, out);
    } else {
        out[path] = {rule, Text(value)};
    }
}

Leaves LeavesOf(const GameDataModel& data) {
    Leaves out;
    CollectRows(data, "", out);
    return out;
}

class SaveRows : public testing::GameDataFixture {};

TEST_F(SaveRows, EveryReadMemberSurvivesSaveAndMergeAndEveryKeptOneIsNotRead) {
    GameDataModel saved = SaveGameManager::CreateDefaultGameData();
    // Quests the catalog defines for the stars of a late player, so the
    // stars can move away from 0 without dropping them.
    for (auto& [id, world] : saved.Worlds) {
        world.ProgressStars = 5;
        world.Quests.clear();
        // The key is read as world id, stars and quest id. The rows for 5 stars give, among
        // others, quest 1101 in world 1 and 2101 in world 2, which the path checks at the end rely
        // on.
        for (const auto& [key, row] : QuestCatalog::catalog())
            if (std::get<0>(key) == id && std::get<1>(key) == 5)
                world.Quests.insert_or_assign(std::get<2>(key), QuestModel(std::get<2>(key)));
        ASSERT_FALSE(world.Quests.empty()) << "world " << id;
    }
    Fill(saved);
    const Leaves built = LeavesOf(saved);
    Move(saved);

    // Begins without the entries that Fill and Move added, so those found after the merge came out
    // of the JSON.
    GameDataModel merged = SaveGameManager::CreateDefaultGameData();
    const auto result = SaveGameManager::UpdateFromLoaded(SaveRecordWriter::ToJson(saved), merged);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.skippedValues, 0);

    const Leaves expected = LeavesOf(saved);
    const Leaves loaded = LeavesOf(merged);
    for (const auto& [path, leaf] : expected) {
        const auto got = loaded.find(path);
        if (got == loaded.end()) {
            ADD_FAILURE() << path << " did not come back";
            continue;
        }
        if (leaf.rule == Rule::Read) {
            EXPECT_EQ(got->second.text, leaf.text) << path;
        } else if (const auto fresh = built.find(path); fresh != built.end()) {
            // Compared with the snapshot and not with the saved text, which Move has changed. A
            // kept path that the snapshot lacks is not compared.
            EXPECT_EQ(got->second.text, fresh->second.text) << path << " was read back";
        }
    }
    // The loop above finds paths that were lost; this one finds paths that only the merged model
    // has.
    for (const auto& [path, leaf] : loaded) EXPECT_TRUE(expected.contains(path)) << path << " came from nowhere";
    // The walk reached the deepest rows of each kind.
    for (const char* path : {"/Worlds/3/Docks/2/Deliveries/1/Level", "/Worlds/2/Carriers/1/ExportOrderCarrierAmount",
                             "/Worlds/1/Quests/1101/ReachedValue", "/Worlds/3/Monuments/1/CurrentStage",
                             "/Inventory/Boosts/0/TimeRemainingS", "/Inventory/Champions/3/New",
                             "/Inventory/RarityBadgesEvent/Epic", "/StorePersist/ShopCardOffersEvent/0/Price",
                             "/StorePersist/RemoteGifts/0/Origin", "/ExportOrder/NextReward", "/Statistics/ReviewCode"})
        EXPECT_EQ(expected.at(path).rule, Rule::Read) << path;
    // at() throws for an unknown path, so a walk that stopped short fails here instead of passing
    // with less compared.
    for (const char* path : {"/Worlds/1/Docks/1/Deliveries/1/StationCoinsBuffer", "/Worlds/2/Quests/2101/TargetValue",
                             "/Inventory/Champions/3/EconomyFactor", "/ExportOrder/IncomingOrders"})
        EXPECT_EQ(expected.at(path).rule, Rule::Kept) << path;
}

} // namespace
} // namespace vellora
