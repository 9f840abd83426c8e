#pragma once
#include <string_view>
#include <type_traits>

namespace vellora {

// How a saved record's member goes into the save file. Every saved record has
//
//     template <class Self, class V> static void Visit(Self& self, V&& v);
//
// which calls v(key, member, kind) once per member, in the order the file
// holds them (public fields first, then properties). Self may be const: a
// writer walks a const record, a reader a mutable one. Derived members are
// passed as values, so a reader cannot (and must not) restore them.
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
    std::remove_const_t<R>::Visit(r, [](std::string_view, auto&&, SaveMemberKind) {});
};

// Walks a record's saved members: VisitSaved(record, visitor).
template <SavedRecord R, class V>
void VisitSaved(R& record, V&& visitor) {
    std::remove_const_t<R>::Visit(record, visitor);
}

} // namespace vellora
