/*
 * Turns a record into JSON by choosing a branch from each value's C++ type at compile time. ToJson
 * creates the writer and calls Write, which hands the root to WriteValue; that calls itself for
 * record members, map items, list elements and the halves of a pair. The output order is the order
 * of Visit or of the container, and all text goes to the one SaveJsonWriter passed down.
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "champions/Rarity.h"
#include "core/Decimal.h"
#include "core/save/GameDataModel.h"
#include "core/save/SaveEnumText.h"
#include "core/save/SaveJsonWriter.h"
#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"

namespace vellora {

// Writes saved records as the save file's JSON, walking each record's members
// in file order: one rule per member type (see SaveMemberKind).
class SaveRecordWriter {
public:
    // The whole save text of the root record. Derived members are read while
    // writing; those that ask GameData (a carrier's ServeOrder) are answered
    // from this record, so writing needs no live game.
    static std::string ToJson(const GameDataModel& data);
    // Appends to whatever the writer already holds. It keeps a GameData::RecordScope open for the
    // whole walk, which a direct call of WriteValue does not do.
    static void Write(SaveJsonWriter& writer, const GameDataModel& data);

    // kind matters only for double. Container elements and pair halves are written with the
    // default, so a double inside a vector never takes the coin form, even if the vector's own
    // member is marked Coin.
    template <class T>
    static void WriteValue(SaveJsonWriter& w, const T& value, SaveMemberKind kind = SaveMemberKind::Property);

private:
    template <class T>
    struct IsMap : std::false_type {};
    template <class K, class V, class C, class A>
    struct IsMap<std::map<K, V, C, A>> : std::true_type {};
    template <class T>
    struct IsList : std::false_type {};
    template <class V, class A>
    struct IsList<std::vector<V, A>> : std::true_type {};
    template <class V, class C, class A>
    struct IsList<std::set<V, C, A>> : std::true_type {};
    template <class T>
    struct IsPair : std::false_type {};
    template <class A, class B>
    struct IsPair<std::pair<A, B>> : std::true_type {};
    // Depends on T so that the static_assert fires only when its branch is really instantiated; a
    // plain false could be rejected for types that never reach it.
    template <class T>
    static constexpr bool Unsupported = false;

    template <class K>
    static void WriteKey(SaveJsonWriter& w, const K& key) {
        if constexpr (std::is_same_v<K, Rarity>) w.Key(SaveEnumText::Name(key));
        else if constexpr (std::is_integral_v<K>) w.Key(static_cast<int64_t>(key));
        else if constexpr (std::is_same_v<K, std::string>) w.Key(key);
        else static_assert(Unsupported<K>, "no save form for this map key");
    }
};

template <class T>
void SaveRecordWriter::WriteValue(SaveJsonWriter& w, const T& value, SaveMemberKind kind) {
    // The number tests compare exact types, so a short or an unsigned member is not widened
    // silently but stops the build at the last branch.
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>) {
        w.Int(value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (kind == SaveMemberKind::Coin) w.CoinString(value);
        else w.Double(value);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(value);
    } else if constexpr (std::is_enum_v<T>) {
        // An enum value goes out as its number, unlike a Rarity map key, which WriteKey writes by
        // name.
        w.Int(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_same_v<T, Decimal>) {
        w.Decimal(value.ToString());
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        w.DateTime(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // Absent and empty stay distinct: no value gives null, an empty string gives "".
        if (value) w.String(*value);
        else w.Null();
    } else if constexpr (SavedRecord<const T>) {
        w.BeginObject();
        T::Visit(value, [&w](std::string_view key, const auto& member, SaveMemberKind memberKind) {
            w.Key(key);
            WriteValue(w, member, memberKind);
        });
        w.EndObject();
    } else if constexpr (IsMap<T>::value) {
        w.BeginObject();
        // Keys follow the map's comparator, so with the default one integer keys are in numeric
        // order, 2 before 10, although they are written as text.
        for (const auto& [key, item] : value) {
            WriteKey(w, key);
            WriteValue(w, item);
        }
        w.EndObject();
    } else if constexpr (IsList<T>::value) {
        w.BeginArray();
        for (const auto& item : value) WriteValue(w, item);
        w.EndArray();
    } else if constexpr (IsPair<T>::value) {
        // A pair of 3 and "x" becomes {"Item1":3,"Item2":"x"}.
        w.BeginObject();
        w.Key("Item1");
        WriteValue(w, value.first);
        w.Key("Item2");
        WriteValue(w, value.second);
        w.EndObject();
    } else {
        static_assert(Unsupported<T>, "no save form for this member type");
    }
}

} // namespace vellora
