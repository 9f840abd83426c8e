/*
 * Turns a character's expression into the sprite keys its portrait is drawn from. Each getter
 * looks the expression up in a static table through RowOrHappy, gets a copy of the row, and
 * replaces the copy's arm key when armShowing is set. The tables are built on the first request
 * and do not change afterwards.
 */
#include "progression/tutorial/TutorialCharacterCatalog.h"

#include <map>

namespace vellora {
namespace {

using Cool = TutorialCoolGuyExpressions;
using Rich = TutorialRichGuyExpressions;

const std::map<Cool, TutorialCharacterCatalog::CoolGuySprites>& CoolGuyTable() {
    static const std::map<Cool, TutorialCharacterCatalog::CoolGuySprites> table = {
        {Cool::happy, {"dude_smile", "dude_base", "dude_hand1"}},
        {Cool::veryHappy, {"dude_veryhappy", "dude_base", "dude_hand1"}},
        {Cool::unhappy, {"dude_sad", "dude_base", "dude_hand4"}},
        {Cool::smirk, {"dude_smirk", "dude_base", "dude_hand3"}},
        {Cool::blink, {"dude_blink", "dude_base", "dude_hand4"}},
    };
    return table;
}

const std::map<Rich, TutorialCharacterCatalog::RichGuySprites>& RichGuyTable() {
    static const std::map<Rich, TutorialCharacterCatalog::RichGuySprites> table = {
        {Rich::complain, {"grumbek_hat", "grumbek_complain", "grumbek_base", "grumbek_hand3"}},
        {Rich::happy, {"grumbek_hat", "grumbek_happy", "grumbek_base", "grumbek_hand2"}},
        {Rich::unhappy, {"grumbek_hat", "grumbek_unhappy", "grumbek_base", "grumbek_hand1"}},
        {Rich::serious, {"grumbek_hat", "grumbek_seriously", "grumbek_base", "grumbek_hand3"}},
        {Rich::angry, {"grumbek_hat", "grumbek_angry", "grumbek_base", "grumbek_hand3"}},
        {Rich::unsure, {"grumbek_hat", "grumbek_unsure", "grumbek_base", "grumbek_hand4"}},
        {Rich::talking, {"grumbek_hat", "grumbek_talking", "grumbek_base", "grumbek_hand1"}},
    };
    return table;
}

// Neither table has a row for none, so it takes the happy one. The auto return type yields a copy,
// which lets the getters change the arm without touching the shared table.
template <class Table, class Key>
auto RowOrHappy(const Table& table, Key expression, Key happy) {
    const auto row = table.find(expression);
    // Both tables must keep their happy row: at throws std::out_of_range without it.
    return row != table.end() ? row->second : table.at(happy);
}

} // namespace

TutorialCharacterCatalog::CoolGuySprites
TutorialCharacterCatalog::GetCoolGuySprites(TutorialCoolGuyExpressions expression, bool armShowing) {
    CoolGuySprites sprites = RowOrHappy(CoolGuyTable(), expression, Cool::happy);
    // For example, none with armShowing gives dude_smile, dude_base and dude_hand2.
    if (armShowing) sprites.arm = CoolGuyArmShowing;
    return sprites;
}

TutorialCharacterCatalog::RichGuySprites
TutorialCharacterCatalog::GetRichGuySprites(TutorialRichGuyExpressions expression, bool armShowing) {
    RichGuySprites sprites = RowOrHappy(RichGuyTable(), expression, Rich::happy);
    if (armShowing) sprites.arm = RichGuyArmShowing;
    return sprites;
}

} // namespace vellora
