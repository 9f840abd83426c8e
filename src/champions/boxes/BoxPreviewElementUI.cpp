/*
 * Writes one row of the box preview, an icon with a short text beside it. The Init overloads
 * differ in what the text holds: a percentage in the rarity's colour, a plain count or a range
 * built by RangeText.
 */
#include "champions/boxes/BoxPreviewElementUI.h"

#include <sstream>

#include "champions/RarityCatalog.h"
#include "core/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {

namespace {
// BoxPreviewWindow::Open spells out the same sprite name for its card count row, so a rename has
// to change both.
constexpr const char* kCardIcon = "Icon_Collectibles_large";

// A number's plain text, without grouping or the formats' trailing blank.
std::string PlainText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
} // namespace

void BoxPreviewElementUI::Init(Rarity rarity, int percentage) {
    if (amountText) {
        amountText->color = RarityCatalog::GetBaseColorForRarity(rarity);
        amountText->text = NumberFormat::NoDecimals(percentage) + "%";
    }
    if (icon) icon->sprite = RarityCatalog::GetCardRarityBadge(rarity);
}

void BoxPreviewElementUI::Init(const engine::Sprite* iconSprite, int amount) {
    if (amountText) amountText->text = NumberFormat::NoDecimals(amount);
    if (icon) icon->sprite = iconSprite;
}

// The shown text comes from NumberFormat, but the line break is chosen by the plain lengths. The
// numbers 0 and 50 make 3 characters and stay on one line; 10 and 50 make 4 and are split. A
// decimal point counts as a character too, so 2.5 has length 3.
std::string BoxPreviewElementUI::RangeText(double amountMin, double amountMax) {
    const std::string lo = NumberFormat::NoDecimals(amountMin);
    const std::string hi = NumberFormat::NoDecimals(amountMax);
    // The invisible dot keeps the two lines centred alike.
    if (PlainText(amountMin).size() + PlainText(amountMax).size() > 3)
        return lo + "-\n" + hi + " <color=#00000000>.</color>";
    return lo + "-" + hi;
}

void BoxPreviewElementUI::Init(const engine::Sprite* iconSprite, double amountMin, double amountMax) {
    if (amountText) amountText->text = RangeText(amountMin, amountMax);
    if (icon) icon->sprite = iconSprite;
}

void BoxPreviewElementUI::InitNewCard() {
    if (amountText) amountText->text = "NEW";
    if (icon) icon->sprite = engine::Sprite::Get(kCardIcon);
}

} // namespace vellora
