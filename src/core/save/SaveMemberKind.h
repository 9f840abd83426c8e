#pragma once
#include <string_view>
#include <type_traits>

#include "core/save/SaveMerge.h"

namespace vellora {

// How a saved record's member goes into the save file. Every saved record has
//
//     template <class Self, class V> static void Visit(Self& self, V&& v);
//
// which calls v(key, member, kind, rule) once per member, in the order the
// file holds them (public fields first, then properties); rule says how the
// member comes back on load (SaveMerge). Self may be const: a writer walks a
// const record, the merge a mutable one. Derived members are passed as their
// getter (a pointer to a const member function), so only a writer calls them
// (SavedValue) and the merge can neither restore nor compute them.
//
// The C++ type of the member tells the rest: int, bool, float (a 32-bit
// number), double (a number), Decimal, engine::DateTime, enums (by number),
// std::string / std::optional<std::string> (an absent text is null), nested
// records (they have Visit), std::map (int keys as decimal text, Rarity keys by
// member name, text keys as they are), std::vector and std::set (arrays) and
// std::pair (an object with "Item1" and "Item2").
enum class SaveMemberKind {
    Field,    // a public data field
    Property, // a stored property
    Coin,     // a stored 64-bit amount written as its 15-digit text
    Derived,  // computed on access; written, never read back
};

// Whether R is a saved record with a member walk.
template <class R>
concept SavedRecord = requires(R& r) {
    std::remove_const_t<R>::Visit(r, [](std::string_view, auto&&, SaveMemberKind, auto) {});
};

// Walks a record's saved members: VisitSaved(record, visitor).
template <SavedRecord R, class V>
void VisitSaved(R& record, V&& visitor) {
    std::remove_const_t<R>::Visit(record, visitor);
}

// The value a walk passed as member: a derived member's getter is called on
// the record.
template <class R, class M>
decltype(auto) SavedValue(const R& record, const M& member) {
    if constexpr (std::is_member_function_pointer_v<M>) return (record.*member)();
    else return (member);
}

} // namespace vellora
