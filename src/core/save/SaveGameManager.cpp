/*
 * Merges a JSON save into a game record that already holds its starting values, so that, as a
 * rule, a value the text lacks or spells wrongly leaves the held one in place. UpdateFromLoaded
 * parses the text and UpdateFromParsed walks the record's rows through MergeRows, where the type
 * of a member picks its ReadMember. A nested record goes on through MergeInto to its own Update*,
 * which walks that record's rows in turn and handles by hand what depends on several values. Order
 * matters at the top: worlds are merged before the current world and the statistics, which both
 * depend on them. The walk shares one counter of skipped values, and its growth during a load goes
 * into the result.
 */
#include "core/save/SaveGameManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveEnumText.h"
#include "engine/Random.h"
#include "production/world/WorldCatalog.h"
#include "progression/quests/QuestCatalog.h"

namespace vellora {
namespace {

using Json = SaveJsonReader::Json;
using Reader = SaveJsonReader;

// Counts the skipped values of one load for its report; main thread only.
int skippedValues = 0;

// Records one value left out of the merge; the load itself goes on. The key may also be a plain
// label such as "quest", used where a whole entry is of the wrong kind and has no member name of
// its own.
void Skip(std::string_view key, std::string_view why) {
    ++skippedValues;
    std::string message = "Saved value \"";
    message += key;
    message += "\" skipped: ";
    message += why;
    message += ". The value already held is kept.";
    LogHelper::LogWarning(message);
}

// A present key whose value converts sets target; a present key whose value
// does not is skipped. True when target was set.
template <class T, class Convert>
bool Read(const Json& object, std::string_view key, T& target, Convert convert, std::string_view what) {
    // False covers two cases: an absent key, which is silent, and a value that does not convert,
    // which is counted. A caller that must tell them apart looks the key up with Find first, as
    // UpdateBoosts does for its time.
    const Json* value = Reader::Find(object, key);
    if (value == nullptr) return false;
    if (auto converted = convert(*value)) {
        // Assigned only after the conversion succeeded, so a bad value cannot leave the target
        // half changed.
        target = std::move(*converted);
        return true;
    }
    Skip(key, what);
    return false;
}

bool ReadInt(const Json& o, std::string_view key, int& target) {
    return Read(o, key, target, Reader::ToInt, "not a whole number within the range of its field");
}
bool ReadBool(const Json& o, std::string_view key, bool& target) {
    return Read(o, key, target, Reader::ToBool, "not true or false");
}
bool ReadDouble(const Json& o, std::string_view key, double& target) {
    return Read(o, key, target, Reader::ToDouble, "not a number");
}
bool ReadFloat(const Json& o, std::string_view key, float& target) {
    return Read(o, key, target, Reader::ToFloat, "not a 32-bit number");
}
bool ReadDecimal(const Json& o, std::string_view key, Decimal& target) {
    return Read(o, key, target, Reader::ToDecimal, "not a decimal number");
}
bool ReadDate(const Json& o, std::string_view key, engine::DateTime& target) {
    return Read(
        o, key, target, [](const Json& v) { return Reader::ToDateTime(v); }, "not a date-time");
}
bool ReadString(const Json& o, std::string_view key, std::string& target) {
    return Read(o, key, target, Reader::ToText, "not a text");
}
// null is an absent text.
bool ReadText(const Json& o, std::string_view key, std::optional<std::string>& target) {
    return Read(
        o, key, target,
        [](const Json& v) -> std::optional<std::optional<std::string>> {
            // The outer optional tells Read whether the conversion worked, the inner one is the
            // text itself. A null therefore counts as read and clears the target, while a value of
            // another kind returns an empty outer optional and is skipped.
            if (v.is_null()) return std::optional<std::string>{};
            if (auto text = Reader::ToText(v)) return std::optional<std::string>(std::move(*text));
            return std::nullopt;
        },
        "not a text");
}

// A balance below 0 cannot be spent back up; it starts again from 0.
template <class T>
void NotNegative(std::string_view key, T& value) {
    if (!(value < T{0})) return;
    std::string text;
    if constexpr (std::is_floating_point_v<T>) text = DoubleStringConverter::ToText(value);
    else text = std::to_string(value);
    // Logged directly and not through Skip: the value was read and then corrected, so it does not
    // add to the skipped count.
    LogHelper::LogWarning("Saved value \"" + std::string(key) + "\" is negative (" + text + "). It is set to 0.");
    value = T{0};
}

bool IsObject(const Json& value, std::string_view what) {
    if (value.is_object()) return true;
    Skip(what, "not an object");
    return false;
}
bool IsArray(const Json& value, std::string_view what) {
    if (value.is_array()) return true;
    Skip(what, "not a list");
    return false;
}

// The present member if it is an object; a member of another kind is skipped.
const Json* ObjectAt(const Json& o, std::string_view key) {
    const Json* value = Reader::Find(o, key);
    // An absent member and one of the wrong kind both come back as null, so callers need one test.
    // Only the second has been counted, by IsObject.
    return value != nullptr && IsObject(*value, key) ? value : nullptr;
}
const Json* ArrayAt(const Json& o, std::string_view key) {
    const Json* value = Reader::Find(o, key);
    return value != nullptr && IsArray(*value, key) ? value : nullptr;
}

// For each entry of a loaded map whose integer key names a record, merge(entry,
// record); keys the records do not have are ignored.
template <class Map, class Merge>
void MergeKeyed(const Json& loaded, std::string_view what, Map& records, Merge merge) {
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        // JSON keys are text, while the records are keyed by int. An entry whose key does not
        // parse is counted under the name of the whole map, and the entries after it are still
        // merged.
        const auto key = Reader::ParseInt(it.key());
        if (!key) {
            Skip(what, "a key is not a whole number");
            continue;
        }
        // The entry is merged into the record already there, so whatever the entry does not
        // mention stays as it was built. An id without a record is passed over without a warning
        // and creates nothing.
        if (auto record = records.find(*key); record != records.end()) merge(it.value(), record->second);
    }
}

// A loaded map of int keys to values (battle assignments, order amounts).
template <class V, class Convert>
std::map<int, V> ReadIntMap(const Json& loaded, std::string_view what, Convert convert) {
    // Collected in a map of its own that the caller assigns whole: good entries survive a bad
    // neighbour, and keys held before but absent from the file disappear. If two keys parse to the
    // same number, the later one in the walk wins.
    std::map<int, V> out;
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        const auto key = Reader::ParseInt(it.key());
        auto value = convert(it.value());
        if (!key || !value) {
            Skip(what, "an entry is not a whole-number key with a number");
            continue;
        }
        out.insert_or_assign(*key, std::move(*value));
    }
    return out;
}

// "Level" is at least 1. A "LevelScale" that differs from the station's current
// factor f rescales the level to f x level / scale: a later balancing of the
// station keeps its strength. The result is at least 1 as well.
void MergeLevel(const Json& data, int& level, double factor) {
    // A loaded 0 or -4 becomes 1. When no usable Level is present, the level already held goes on
    // to the scaling below.
    int loaded = 0;
    if (ReadInt(data, "Level", loaded)) level = std::max(loaded, 1);
    double scale = 0;
    // Written as negated comparisons so that a NaN scale also returns here. Zero and negative
    // scales are refused before the division, and a difference of up to 0.0001 counts as the same
    // factor.
    if (!ReadDouble(data, "LevelScale", scale) || !(scale > 0) || !(std::fabs(scale - factor) > 0.0001)) return;
    // With factor 2, level 50 and a saved scale of 4 this gives 2 x 50 / 4 = 25. Fractions are cut
    // off: factor 3, level 10 and scale 4 give 7.5, so level 7.
    const double rescaled = std::trunc(factor * static_cast<double>(level) / scale);
    // The limit is 2 to the power of 31, one above the largest 32-bit int. It has to be tested
    // before the cast below, since converting a double outside the range of int is undefined. NaN
    // and infinity fail the test too; the level then stays unscaled.
    if (!(rescaled < 2147483648.0)) {
        Skip("LevelScale", "the rescaled level is out of range");
        return;
    }
    // Factor 1, level 3 and scale 10 give 0.3, cut to 0 and raised to level 1.
    level = rescaled < 1 ? 1 : static_cast<int>(rescaled);
}

// Meaningful only once the worlds are merged, because it adds up the stars they hold at the moment
// of the call.
long long TotalStars(const GameDataModel& data) {
    long long stars = 0;
    for (const auto& [id, world] : data.Worlds) stars += world.ProgressStars;
    return stars;
}

// Stars 3 to 6 give code 1, 7 to 9 give 2 and 10 to 13 give 3; fewer than 3 and 14 or more both
// give 0. UpdateStatistics combines the result with the saved code, so reaching 14 stars does not
// take a higher saved code away.
int ReviewCodeForStars(long long stars) {
    if (stars < 3) return 0;
    if (stars < 7) return 1;
    if (stars < 10) return 2;
    if (stars < 14) return 3;
    return 0;
}

// The drawn number is cast straight to the enumeration, so the bounds of the draw and the numeric
// values of the looks have to be changed together.
ExportOrderCatalog::LookType RandomLook() {
    return static_cast<ExportOrderCatalog::LookType>(engine::Random::Shared().Range(1, 5));
}

// --- the member walk ----------------------------------------------------------
//
// A record's Read, Balance and Level rows are merged by walking its rows (SaveMerge);
// its Special rows are left to its Update*. Each member type that a Read row
// may have has a ReadMember below: scalars convert, records and collections
// go to the merge of their type.

template <class R>
void MergeRows(const Json& data, R& record);

// Records merged in place through their Update*.
void MergeInto(const Json& j, WorldModel& r) { SaveGameManager::UpdateWorld(j, r); }
void MergeInto(const Json& j, DockModel& r) { SaveGameManager::UpdateDock(j, r); }
void MergeInto(const Json& j, DeliveryModel& r) { SaveGameManager::UpdateDelivery(j, r); }
void MergeInto(const Json& j, CarrierModel& r) { SaveGameManager::UpdateCarrier(j, r); }
void MergeInto(const Json& j, FactoryModel& r) { SaveGameManager::UpdateFactory(j, r); }
void MergeInto(const Json& j, ExportModel& r) { SaveGameManager::UpdateExport(j, r); }
void MergeInto(const Json& j, BattleModel& r) { SaveGameManager::UpdateBattle(j, r); }
void MergeInto(const Json& j, InventoryModel& r) { SaveGameManager::UpdateInventory(j, r); }
void MergeInto(const Json& j, StorePersistModel& r) { SaveGameManager::UpdateStorePersist(j, r); }
void MergeInto(const Json& j, StorePersistModel::AdOfferModel& r) { SaveGameManager::UpdateAdOffer(j, r); }
void MergeInto(const Json& j, ExportOrderModel& r) { SaveGameManager::UpdateExportOrder(j, r); }

// Having a MergeInto overload is what selects the in-place ReadMember templates below, for a
// single record and for a map of records by int key. A new overload must be declared above this
// point: argument-dependent lookup does not search an unnamed namespace, so one declared later
// would not be found.
template <class R>
concept MergedInPlace = requires(const Json& j, R& r) {
    MergeInto(j, r);
};

// Scalars: true when the member was set.
bool ReadMember(const Json& o, std::string_view key, int& m) { return ReadInt(o, key, m); }
// The scalar overloads pass on whether the member was set, which the Balance branch of MergeRows
// needs. The overloads for collections and records return nothing and so cannot serve a Balance
// row.
bool ReadMember(const Json& o, std::string_view key, bool& m) { return ReadBool(o, key, m); }
bool ReadMember(const Json& o, std::string_view key, double& m) { return ReadDouble(o, key, m); }
bool ReadMember(const Json& o, std::string_view key, float& m) { return ReadFloat(o, key, m); }
bool ReadMember(const Json& o, std::string_view key, Decimal& m) { return ReadDecimal(o, key, m); }
bool ReadMember(const Json& o, std::string_view key, engine::DateTime& m) { return ReadDate(o, key, m); }
bool ReadMember(const Json& o, std::string_view key, std::optional<std::string>& m) { return ReadText(o, key, m); }

void ReadMember(const Json& o, std::string_view key, PlayMode& m) {
    const Json* value = Reader::Find(o, key);
    if (value == nullptr) return;
    const auto text = Reader::ToText(*value);
    const auto parsed = text ? SaveEnumText::ParsePlayMode(*text) : std::nullopt;
    // A value that is not a text and a text that names no mode end the same way: the mode held is
    // kept and one skip is counted.
    if (parsed) m = *parsed;
    else Skip(key, "not a play mode");
}

// A look the file does not name is drawn anew.
void ReadMember(const Json& o, std::string_view key, ExportOrderLookType& m) {
    const Json* value = Reader::Find(o, key);
    if (value == nullptr) return;
    const auto text = Reader::ToText(*value);
    const auto parsed = text ? SaveEnumText::ParseLookType(*text) : std::nullopt;
    // Unlike the play mode above, an unreadable look replaces the held one and is not counted as
    // skipped. An absent key has already returned, so it leaves the look unchanged.
    m = parsed ? *parsed : RandomLook();
}

template <MergedInPlace R>
void ReadMember(const Json& o, std::string_view key, R& m) {
    // The kind is not checked here because the Update* behind MergeInto tests for an object itself
    // and reports a mismatch under its own label.
    if (const Json* value = Reader::Find(o, key)) MergeInto(*value, m);
}

// Records the catalogs built: only those the file names are merged.
template <MergedInPlace R>
void ReadMember(const Json& o, std::string_view key, std::map<int, R>& m) {
    if (const Json* value = ObjectAt(o, key))
        MergeKeyed(*value, key, m, [](const Json& j, R& record) { MergeInto(j, record); });
}

// Maps of numbers (battle assignments, order amounts) are replaced.
template <class V>
requires std::is_same_v<V, int> || std::is_same_v<V, double>
void ReadMember(const Json& o, std::string_view key, std::map<int, V>& m) {
    const Json* value = ObjectAt(o, key);
    if (value == nullptr) return;
    if constexpr (std::is_same_v<V, int>) m = ReadIntMap<int>(*value, key, Reader::ToInt);
    else m = ReadIntMap<double>(*value, key, Reader::ToDouble);
}

void ReadMember(const Json& o, std::string_view key, std::set<std::string>& m) {
    const Json* value = ArrayAt(o, key);
    if (value == nullptr) return;
    // Filled separately and moved in at the end, so the saved list replaces the held set. Repeated
    // texts collapse into one, and an entry that is not a text is counted without losing the
    // others.
    std::set<std::string> loaded;
    for (const Json& entry : *value) {
        if (auto text = Reader::ToText(entry)) loaded.insert(std::move(*text));
        else Skip(key, "an entry is not a text");
    }
    m = std::move(loaded);
}

// Taken only when both parts that are present convert.
void ReadMember(const Json& o, std::string_view key, ExportOrderModel::RewardPair& m) {
    const Json* reward = ObjectAt(o, key);
    if (reward == nullptr) return;
    // These are the values of a part the file leaves out: a reward with only an Item2 of 5 becomes
    // no text and 5.0. Find is asked before each read because ReadText and ReadDouble also return
    // false for an absent key. If a present part is malformed, the old pair stays whole.
    ExportOrderModel::RewardPair loaded{std::nullopt, 0.0};
    if ((!Reader::Find(*reward, "Item1") || ReadText(*reward, "Item1", loaded.first)) &&
        (!Reader::Find(*reward, "Item2") || ReadDouble(*reward, "Item2", loaded.second)))
        m = std::move(loaded);
}

// A present collection is replaced by what fill makes of it.
template <class Collection, class Fill>
void Replace(const Json* value, Collection& target, Fill fill) {
    // Null means keep the target. Callers use this to choose what a wrong kind does: those passing
    // ArrayAt get null for it and keep their list, while those passing Find let it through to a
    // fill that returns at once, which leaves the new collection empty.
    if (value == nullptr) return;
    Collection loaded;
    fill(*value, loaded);
    target = std::move(loaded);
}

// Of the wrong kind, these maps are left empty.
void ReadMember(const Json& o, std::string_view key, InventoryModel::ItemMap& m) {
    Replace(Reader::Find(o, key), m, SaveGameManager::UpdateItems);
}
void ReadMember(const Json& o, std::string_view key, InventoryModel::ChampionMap& m) {
    Replace(Reader::Find(o, key), m, SaveGameManager::UpdateChampions);
}
void ReadMember(const Json& o, std::string_view key, InventoryModel::CompanionMap& m) {
    Replace(Reader::Find(o, key), m, SaveGameManager::UpdateCompanions);
}
// The badge rows are fixed: updated in place.
void ReadMember(const Json& o, std::string_view key, InventoryModel::RarityBadgeMap& m) {
    // No Replace here: starting from an empty map would remove the rows that UpdateRarityBadges
    // looks for, and no count could be stored.
    if (const Json* value = Reader::Find(o, key)) SaveGameManager::UpdateRarityBadges(*value, m);
}
void ReadMember(const Json& o, std::string_view key, InventoryModel::BoostList& m) {
    // Saved boosts are merged into the held list, not swapped for it, because UpdateBoosts matches
    // entries against the boosts already present.
    if (const Json* value = ArrayAt(o, key)) SaveGameManager::UpdateBoosts(*value, m);
}

// Of the wrong kind, these lists stay as they are.
void ReadMember(const Json& o, std::string_view key, StorePersistModel::FreeBoxList& m) {
    Replace(ArrayAt(o, key), m, SaveGameManager::UpdateFreeBox);
}
void ReadMember(const Json& o, std::string_view key, StorePersistModel::ShopCardOfferList& m) {
    Replace(ArrayAt(o, key), m, SaveGameManager::UpdateShopCardOffer);
}
void ReadMember(const Json& o, std::string_view key, StorePersistModel::RemoteGiftList& m) {
    // Each gift starts from a default-constructed record, so members its entry lacks get the
    // defaults. This needs MergeRows before its definition, hence the forward declaration further
    // up.
    Replace(ArrayAt(o, key), m, [key](const Json& gifts, StorePersistModel::RemoteGiftList& list) {
        for (const Json& data : gifts) {
            if (!IsObject(data, key)) continue;
            StorePersistModel::RemoteGiftModel gift;
            MergeRows(data, gift);
            list.push_back(std::move(gift));
        }
    });
}

// Named by the row's type, so that only a Level row asks its record for the
// scale (a record without levels has none).
template <class Row, class R>
double LevelScaleOf(const R& record) {
    return record.LevelScale();
}

// Visit calls the lambda once per row with the JSON key, the member and a rule object whose type
// picks the branch at compile time. A Read row goes to the ReadMember for its type, a Balance row
// is read and then held at 0 or above, a Level row is rescaled. The remaining rules do nothing
// here. The ReadMember overloads must stay above this template so that its calls can find them.
template <class R>
void MergeRows(const Json& data, R& record) {
    R::Visit(record, [&](std::string_view key, auto&& member, SaveMemberKind, auto rule) {
        using Rule = decltype(rule);
        using Member = std::remove_cvref_t<decltype(member)>;
        // Catches a row whose rule does not fit what it passes: a getter under a Read rule, or a
        // plain member under the derived rule, stops the build.
        static_assert(std::is_member_function_pointer_v<Member> == std::is_same_v<Rule, SaveMerge::DerivedRule>,
                      "a derived member is passed as its getter, and only a derived member is");
        if constexpr (std::is_same_v<Rule, SaveMerge::ReadRule>) {
            ReadMember(data, key, member);
        } else if constexpr (std::is_same_v<Rule, SaveMerge::BalanceRule>) {
            static_assert(std::is_arithmetic_v<Member>, "a balance is a number");
            // The sign is checked only when the file supplied the value, so a held balance is not
            // touched by a load that lacks the key. A saved -5 is first stored, then set to 0 with
            // a warning.
            if (ReadMember(data, key, member)) NotNegative(key, member);
        } else if constexpr (std::is_same_v<Rule, SaveMerge::LevelRule>) {
            static_assert(std::is_same_v<Member, int>, "a level is a whole number");
            MergeLevel(data, member, LevelScaleOf<Member>(record));
        } else {
            // The rules that need no work are listed by name, so adding a new rule type fails to
            // compile until this walk handles it or names it here.
            static_assert(std::is_same_v<Rule, SaveMerge::KeptRule> || std::is_same_v<Rule, SaveMerge::SpecialRule> ||
                              std::is_same_v<Rule, SaveMerge::DerivedRule>,
                          "not a merge rule");
        }
    });
}

} // namespace

GameDataModel SaveGameManager::CreateDefaultGameData() { return GameDataModel(); }

// Merges into the live game data; the overload below takes the record to fill and is the one to
// use for a separate record.
SaveGameManager::MergeResult SaveGameManager::UpdateFromLoaded(std::string_view loadedDataString) {
    return UpdateFromLoaded(loadedDataString, GameData::Data());
}

SaveGameManager::MergeResult SaveGameManager::UpdateFromLoaded(std::string_view loadedDataString,
                                                               GameDataModel& target) {
    const auto parsed = Reader::Parse(loadedDataString);
    // Returned before the target is touched, so text that does not parse changes nothing.
    if (!parsed.Ok()) return {false, "not valid JSON: " + parsed.error, 0};
    return UpdateFromParsed(*parsed.value, target);
}

// Fails only when the root is not an object, and then leaves the record as it was. Malformed
// members further down do not fail the merge; they show up in the skipped count of the result.
SaveGameManager::MergeResult SaveGameManager::UpdateFromParsed(const Json& loaded, GameDataModel& root) {
    if (!loaded.is_object()) return {false, "the text is not one JSON object", 0};
    // The counter is shared by all merges and is not reset here, so a load reports the difference:
    // 5 before and 8 after means 3 skipped values.
    const int skippedBefore = skippedValues;
    MergeRows(loaded, root);
    // Only a world the record holds can be current.
    if (int id = 0; ReadInt(loaded, "CurrentWorldID", id)) root.SetCurrentWorldID(id);
    // After the worlds: the review code follows the loaded stars.
    if (const Json* statistics = Reader::Find(loaded, "Statistics"))
        UpdateStatistics(*statistics, root.Statistics, TotalStars(root));
    return {true, {}, skippedValues - skippedBefore};
}

// The rows go first because UpdateQuest looks quests up by the world's star count. An entry that
// is not an object leaves the world as it was built.
void SaveGameManager::UpdateWorld(const Json& worldData, WorldModel& world) {
    if (!IsObject(worldData, "world")) return;
    MergeRows(worldData, world);
    // Present quests replace the world's, also the defaults; the stars merged
    // above decide which ones the catalog still defines.
    if (const Json* quests = ObjectAt(worldData, "Quests")) {
        // Cleared only when the file has a Quests object: an empty one leaves the world without
        // quests, while a missing or malformed one keeps the defaults.
        world.Quests = {};
        for (const Json& quest : *quests) UpdateQuest(quest, world);
    }
    // Monuments are not cleared first. Each saved one replaces the held one with the same number,
    // and those the file does not mention stay.
    if (const Json* monuments = ObjectAt(worldData, "Monuments"))
        for (const Json& monument : *monuments) UpdateMonument(monument, world);
    // Evaluated last, on the merged world. The test can only unlock: a world that is already
    // unlocked stays so whatever WorldIsNew says.
    world.Unlocked = world.Unlocked || WorldCatalog::WorldIsNew(world);
}

// Docks, deliveries, carriers and factories follow one pattern: an entry that is not an object is
// counted and changes nothing, otherwise the row walk does all the work.
void SaveGameManager::UpdateDock(const Json& dockData, DockModel& dock) {
    if (!IsObject(dockData, "dock")) return;
    MergeRows(dockData, dock);
}

void SaveGameManager::UpdateDelivery(const Json& deliveryData, DeliveryModel& delivery) {
    if (!IsObject(deliveryData, "delivery")) return;
    MergeRows(deliveryData, delivery);
}

void SaveGameManager::UpdateCarrier(const Json& carrierData, CarrierModel& carrier) {
    if (!IsObject(carrierData, "carrier")) return;
    MergeRows(carrierData, carrier);
}

void SaveGameManager::UpdateFactory(const Json& factoryData, FactoryModel& factory) {
    if (!IsObject(factoryData, "factory")) return;
    MergeRows(factoryData, factory);
}

void SaveGameManager::UpdateExport(const Json& exportData, ExportModel& exportModel) {
    if (!IsObject(exportData, "Export")) return;
    MergeRows(exportData, exportModel);
}

void SaveGameManager::UpdateQuest(const Json& questData, WorldModel& target) {
    if (!IsObject(questData, "quest")) return;
    int id = 0;
    // The ID inside the entry identifies the quest, not the key it is stored under. Without a
    // usable one the entry is dropped.
    if (!ReadInt(questData, "ID", id)) return;
    QuestModel quest(id);
    MergeRows(questData, quest);
    // Progress made towards another kind of quest does not count.
    if (const Json* type = Reader::Find(questData, "Type")) {
        const auto text = Reader::ToText(*type);
        const auto parsed = text ? SaveEnumText::ParseQuestType(*text) : std::nullopt;
        // Must follow the row walk, which could otherwise set the value again. An unreadable Type
        // also resets the progress, but an entry with no Type at all keeps it.
        if (!parsed || *parsed != quest.Type) quest.ReachedValue = 0;
    }
    // The catalog key includes the world's current stars. Quest 7 of world 2 at 5 stars is kept
    // only if {2, 5, 7} is listed; otherwise it is dropped without a warning.
    if (QuestCatalog::catalog().contains({target.ID, target.ProgressStars, id}))
        target.Quests.insert_or_assign(id, std::move(quest));
}

void SaveGameManager::UpdateMonument(const Json& monumentData, WorldModel& target) {
    if (!IsObject(monumentData, "monument")) return;
    int ord = 0;
    if (!ReadInt(monumentData, "MonumentOrd", ord)) return;
    // A monument number that the configuration of this world does not list is ignored, before any
    // record is made for it.
    if (!WorldCatalog::GetWorldConfig(target.ID).StagesPerMonuments.contains(ord)) return;
    MonumentModel monument(target.ID, ord);
    if (int stage = 0; ReadInt(monumentData, "CurrentStage", stage)) {
        if (stage < 0) {
            Skip("CurrentStage", "below the first stage; the monument starts at stage 0");
            stage = 0;
        }
        // The upper limit comes from the newly built monument, so the stage is limited here: with
        // a MaxStage of 4, a saved 9 becomes 4. Too high a stage is lowered silently, whereas a
        // negative one was counted above.
        monument.CurrentStage = std::min(stage, monument.MaxStage);
    }
    MergeRows(monumentData, monument);
    target.Monuments.insert_or_assign(ord, std::move(monument));
}

void SaveGameManager::UpdateBattle(const Json& battleData, BattleModel& battleModel) {
    if (!IsObject(battleData, "battle")) return;
    MergeRows(battleData, battleModel);
}

void SaveGameManager::UpdateInventory(const Json& inventoryData) {
    UpdateInventory(inventoryData, GameData::Data().Inventory);
}

void SaveGameManager::UpdateInventory(const Json& inventoryData, InventoryModel& target) {
    if (!IsObject(inventoryData, "Inventory")) return;
    MergeRows(inventoryData, target);
}

// The overloads without a target, here and for the inventory, statistics and export order, work on
// the live game data.
void SaveGameManager::UpdateBoosts(const Json& boostsArray) { UpdateBoosts(boostsArray, GameData::Boosts()); }

void SaveGameManager::UpdateBoosts(const Json& boostsArray, InventoryModel::BoostList& target) {
    if (!IsArray(boostsArray, "Boosts")) return;
    for (const Json& boost : boostsArray) {
        if (!IsObject(boost, "Boosts")) continue;
        // An entry missing either part of its identity is passed over silently; one where a part
        // is present but malformed is counted by the reads below.
        if (!Reader::Find(boost, "ID") || !Reader::Find(boost, "WorldID")) continue;
        std::string id;
        int worldID = 0;
        if (!ReadString(boost, "ID", id) || !ReadInt(boost, "WorldID", worldID)) continue;
        float remaining = 0.0f;
        const bool hasTime = Reader::Find(boost, "TimeRemainingS") != nullptr;
        // A time that is present but unreadable drops the whole boost, so it does not enter the
        // list with 0 seconds left.
        if (hasTime && !ReadFloat(boost, "TimeRemainingS", remaining)) continue;
        // ID and world together identify a boost, so the same ID in two worlds is two boosts. The
        // search also sees entries added earlier in this loop: two timed entries for one pair end
        // as one boost with the later time.
        const auto held = std::find_if(target.begin(), target.end(),
                                       [&](const BoostModel& b) { return b.WorldID == worldID && b.ID == id; });
        if (held != target.end() && hasTime) held->TimeRemainingS = remaining;
        else target.emplace_back(std::move(id), worldID, remaining);
    }
}

void SaveGameManager::UpdateItems(const Json& itemsData, InventoryModel::ItemMap& target) {
    if (!IsObject(itemsData, "Items")) return;
    for (auto it = itemsData.begin(); it != itemsData.end(); ++it) {
        // Item names are taken as they come, without a look at a catalog. A bad count drops only
        // its own item, named in the warning by its key.
        if (auto count = Reader::ToInt(it.value())) target.insert_or_assign(it.key(), *count);
        else Skip(it.key(), "not a whole-number item count");
    }
}

void SaveGameManager::UpdateChampions(const Json& championsData, InventoryModel::ChampionMap& target) {
    if (!IsObject(championsData, "Champions")) return;
    for (const Json& data : championsData) {
        if (!IsObject(data, "champion")) continue;
        int id = 0;
        if (!ReadInt(data, "ID", id)) continue;
        // Values for an entry that lacks these members or has them malformed: it still loads, as
        // level 1 with nothing collected. They are read before the record exists because its
        // constructor takes them.
        int level = 1, amount = 0, evolveStage = 0;
        ReadInt(data, "Level", level);
        ReadInt(data, "Amount", amount);
        ReadInt(data, "EvolveStage", evolveStage);
        ChampionModel champion(id, level, amount, evolveStage);
        MergeRows(data, champion);
        // The map is keyed by the ID read from the entry. If two entries share an ID, the later
        // one replaces the earlier.
        target.insert_or_assign(id, std::move(champion));
    }
}

void SaveGameManager::UpdateCompanions(const Json& companionsData, InventoryModel::CompanionMap& target) {
    if (!IsObject(companionsData, "Companions")) return;
    for (const Json& data : companionsData) {
        if (!IsObject(data, "companion")) continue;
        int id = 0;
        if (!ReadInt(data, "ID", id)) continue;
        int level = 1, amount = 0;
        ReadInt(data, "Level", level);
        ReadInt(data, "Amount", amount);
        // Built like a champion but without an evolve stage: the constructor gets the values read
        // by hand, then the row walk merges what the rows ask for.
        CompanionModel companion(id, level, amount);
        MergeRows(data, companion);
        target.insert_or_assign(id, std::move(companion));
    }
}

void SaveGameManager::UpdateRarityBadges(const Json& rarityBadgesData, InventoryModel::RarityBadgeMap& target) {
    if (!IsObject(rarityBadgesData, "RarityBadges")) return;
    // The rows are fixed: only existing ones take a count.
    for (auto it = rarityBadgesData.begin(); it != rarityBadgesData.end(); ++it) {
        const auto rarity = SaveEnumText::ParseRarity(it.key());
        if (!rarity) {
            Skip(it.key(), "not a rarity");
            continue;
        }
        const auto row = target.find(*rarity);
        // A valid rarity without a row is ignored and not counted, in contrast to a key that names
        // no rarity at all.
        if (row == target.end()) continue;
        if (auto count = Reader::ToInt(it.value())) row->second = *count;
        else Skip(it.key(), "not a whole-number badge count");
    }
}

void SaveGameManager::UpdateStorePersist(const Json& storePersistData, StorePersistModel& target) {
    if (!IsObject(storePersistData, "StorePersist")) return;
    MergeRows(storePersistData, target);
}

void SaveGameManager::UpdateFreeBox(const Json& freeBoxData, StorePersistModel::FreeBoxList& target) {
    if (!IsArray(freeBoxData, "FreeBoxes")) return;
    for (const Json& data : freeBoxData) {
        if (!IsObject(data, "FreeBoxes")) continue;
        if (!Reader::Find(data, "ReadyAt") || !Reader::Find(data, "BoxType")) continue;
        engine::DateTime readyAt;
        std::string boxType;
        // A box needs both parts. The second is not read once the first fails, so a broken entry
        // adds one skip at most.
        if (ReadDate(data, "ReadyAt", readyAt) && ReadString(data, "BoxType", boxType))
            target.emplace_back(readyAt, std::move(boxType));
    }
}

void SaveGameManager::UpdateShopCardOffer(const Json& cardOfferData, StorePersistModel::ShopCardOfferList& target) {
    if (!IsArray(cardOfferData, "ShopCardOffers")) return;
    static constexpr std::string_view keys[] = {"CreatedAt", "ItemKey",  "OptID", "Amount",
                                                "Purchased", "Currency", "Price"};
    for (const Json& data : cardOfferData) {
        if (!IsObject(data, "ShopCardOffers")) continue;
        // An offer lacking one of these keys is dropped without a warning. A new required member
        // has to be added both to this list and to the chain of reads below.
        if (!std::all_of(std::begin(keys), std::end(keys), [&](std::string_view k) { return Reader::Find(data, k); }))
            continue;
        StorePersistModel::ShopCardOfferModel offer;
        // The offer is stored only when the whole chain succeeds, so a partly read one never
        // reaches the shop. ItemKey and Currency may be null, which ReadText accepts as an absent
        // text.
        if (ReadDate(data, "CreatedAt", offer.CreatedAt) && ReadText(data, "ItemKey", offer.ItemKey) &&
            ReadInt(data, "OptID", offer.OptID) && ReadInt(data, "Amount", offer.Amount) &&
            ReadBool(data, "Purchased", offer.Purchased) && ReadText(data, "Currency", offer.Currency) &&
            ReadInt(data, "Price", offer.Price))
            target.push_back(std::move(offer));
    }
}

void SaveGameManager::UpdateAdOffer(const Json& adOfferData, StorePersistModel::AdOfferModel& target) {
    if (!IsObject(adOfferData, "AdOffer")) return;
    MergeRows(adOfferData, target);
}

void SaveGameManager::UpdateStatistics(const Json& statisticsData) {
    UpdateStatistics(statisticsData, GameData::Data().Statistics, TotalStars(GameData::Data()));
}

void SaveGameManager::UpdateStatistics(const Json& statisticsData, StatisticsModel& target, long long totalStars) {
    if (!IsObject(statisticsData, "Statistics")) return;
    MergeRows(statisticsData, target);
    // Read by hand to apply a floor: a negative revenue becomes 0 without a warning, and an absent
    // one leaves the held value.
    if (float revenue = 0; ReadFloat(statisticsData, "AdRevenue", revenue)) target.AdRevenue = std::max(revenue, 0.0f);
    // Set from the stars even when the file has no ReviewCode, then raised to the saved code if
    // that is higher. With 8 stars and a saved 1 the result is 2; with 20 stars the computed code
    // is 0, so a saved 3 stays 3.
    target.ReviewCode = ReviewCodeForStars(totalStars);
    if (int saved = 0; ReadInt(statisticsData, "ReviewCode", saved))
        target.ReviewCode = std::max(saved, target.ReviewCode);
}

void SaveGameManager::UpdateExportOrder(const Json& exportOrderData) {
    UpdateExportOrder(exportOrderData, GameData::ExportOrder());
}

void SaveGameManager::UpdateExportOrder(const Json& exportOrderData, ExportOrderModel& target) {
    if (!IsObject(exportOrderData, "ExportOrder")) return;
    MergeRows(exportOrderData, target);
}

} // namespace vellora
