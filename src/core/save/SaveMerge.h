#pragma once

namespace vellora {

// How a saved member comes back when a save is merged into a fresh record
// (SaveGameManager). Every row of a record's member walk names one, so the
// writer and the merge read the same list:
//
//   Read     the loaded value replaces the member: a scalar by conversion, a
//            record or a collection by the merge of its type.
//   Balance  a balance, read as is; below 0 it cannot be spent back up, so it
//            starts again from 0 with a warning.
//   Level    a station level: at least 1, then rescaled from the saved
//            "LevelScale" to the record's LevelScale(). That scale is taken
//            when the row is reached, so the rows it depends on come first.
//   Kept     never read: the fresh record's value stays.
//   Special  read by the record's own merge code (an id the record is rebuilt
//            from, a value checked against the game).
//   Derived  computed on access and passed as its getter: written, never read.
//
// The rules are distinct types, so the merge picks its code at compile time
// and a row without a rule does not compile.
class SaveMerge {
public:
    struct ReadRule {};
    struct BalanceRule {};
    struct LevelRule {};
    struct KeptRule {};
    struct SpecialRule {};
    struct DerivedRule {};

    static constexpr ReadRule Read{};
    static constexpr BalanceRule Balance{};
    static constexpr LevelRule Level{};
    static constexpr KeptRule Kept{};
    static constexpr SpecialRule Special{};
    static constexpr DerivedRule Derived{};
};

} // namespace vellora
