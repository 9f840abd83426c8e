/*
 * Styles a shop tile for one rarity: badge, lower panel, colours, purchase helper and one sparkle.
 * The colours and the item key come from a table of five rows, which a local list of sparkles
 * matches by position.
 */
#include "shop/ShopRarityBadgeUI.h"

#include "champions/RarityCatalog.h"
#include "core/device/PlatformHelper.h"
#include "engine/ui/Image.h"
#include "shop/IGPurchaseHelper.h"

namespace vellora {

using engine::Color;

// The row order is tied to the sparkles array in Init: row 2, Rare, lights sparklePurple. Moving
// or adding a row means changing that array and both counts of 5 along with it.
const ShopRarityBadgeUI::Look ShopRarityBadgeUI::Looks[5] = {
    {Rarity::Common, Color::FromBytes(31, 161, 164), Color::FromBytes(110, 216, 218), "RarityBadgeCommon"},
    {Rarity::Great, Color::FromBytes(132, 153, 31), Color::FromBytes(190, 225, 52), "RarityBadgeGreat"},
    {Rarity::Rare, Color::FromBytes(102, 23, 175), Color::FromBytes(189, 73, 245), "RarityBadgeRare"},
    {Rarity::Epic, Color::FromBytes(191, 27, 2), Color::FromBytes(252, 65, 36), "RarityBadgeEpic"},
    {Rarity::Legendary, Color::FromBytes(233, 116, 2), Color::FromBytes(248, 159, 4), "RarityBadgeLegendary"},
};

void ShopRarityBadgeUI::Init(Rarity rarity) {
    if (badgeIcon) badgeIcon->sprite = RarityCatalog::GetCardRarityBadge(rarity);
    if (bottomPanel) bottomPanel->sprite = RarityCatalog::GetCardLowerSpriteForRarity(rarity);
    const engine::Ref<engine::GameObject>* sparkles[5] = {&sparkleBlue, &sparkleGreen, &sparklePurple, &sparkleRed,
                                                          &sparkleYellow};
    // Switched off first, so a tile that changes its rarity does not keep the former sparkle.
    for (auto* sparkle : sparkles)
        if (*sparkle) (*sparkle)->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        const Look& look = Looks[i];
        if (look.rarity != rarity) continue;
        if (backgroundColor) backgroundColor->color = look.background;
        if (amountBackgroundColor) amountBackgroundColor->color = look.amountBackground;
        if (auto* helper = GetComponent<IGPurchaseHelper>()) helper->Init(look.itemKey);
        // The matching sparkle stays off when better graphics are disabled; the colours and the
        // helper are set regardless.
        if (*sparkles[i]) (*sparkles[i])->SetActive(PlatformHelper::Performance::BetterGraphicsEnabled());
    }
}

} // namespace vellora
