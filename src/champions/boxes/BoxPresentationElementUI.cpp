/*
 * Fills one loot element's view in the box window and then moves it from the state before the
 * grant to the state after it. The window calls Init while the holding is still the old one,
 * grants the element and then calls UpdateAfterGrant. The latter updates a new champion's card at
 * once and leaves other types to a delayed Refresh. For badges and currencies Refresh runs Init
 * again, which reads the new holding and lets the number animate.
 */
#include "champions/boxes/BoxPresentationElementUI.h"

#include <string>

#include "champions/items/ItemCardUI.h"
#include "champions/items/ItemCatalog.h"
#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using LootType = BoxCatalog::LootType;

// Shared by the badges that reach the default case of TextsFor; the common badge has its own
// wording there.
constexpr const char* kBadgeText =
    "Badges are used to evolve champions. This gives them greater abilities and allows for higher levels.";

struct Shown {
    std::string title;
    std::string subtitle;
    // The item whose holding counts; empty for champions.
    std::string key;
};

const char* BadgeKey(LootType type) {
    switch (type) {
    case LootType::CommonBadge: return ItemCatalog::Items::RarityBadgeCommon;
    case LootType::GreatBadge: return ItemCatalog::Items::RarityBadgeGreat;
    case LootType::RareBadge: return ItemCatalog::Items::RarityBadgeRare;
    case LootType::EpicBadge: return ItemCatalog::Items::RarityBadgeEpic;
    case LootType::LegendaryBadge: return ItemCatalog::Items::RarityBadgeLegendary;
    default: return nullptr;
    }
}

// The key decides more than the icon: Init shows the holding panel only when it is not empty.
Shown TextsFor(LootType type) {
    switch (type) {
    case LootType::NewChampion:
        return {"NEW Champion",
                "Congrats, you found a new champion! They automate and boost your business. They are also heroic "
                "fighters in battle!",
                ""};
    case LootType::ChampionPoints:
        return {"Champion Points",
                "Collect points to evolve your champions. This gives them greater abilities and unlocks higher levels.",
                ""};
    case LootType::CommonBadge:
        return {ItemCatalog::GetItemName(ItemCatalog::Items::RarityBadgeCommon),
                "Badges are used to evolve champions. This gives them greater abilities and unlocks higher levels.",
                ItemCatalog::Items::RarityBadgeCommon};
    case LootType::Coins:
        return {ItemCatalog::GetItemName(ItemCatalog::Items::Coins),
                "Coins are used to upgrade your ships and carriers.", ItemCatalog::Items::Coins};
    case LootType::Gems:
        return {ItemCatalog::GetItemName(ItemCatalog::Items::Gems),
                "With gems you can purchase great things at the store.", ItemCatalog::Items::Gems};
    case LootType::Tokens:
        return {ItemCatalog::GetItemName(ItemCatalog::Items::Tokens),
                "Tokens are mainly used to upgrade champions. They can also unlock great stuff at the store.",
                ItemCatalog::Items::Tokens};
    default:
        if (const char* key = BadgeKey(type)) return {ItemCatalog::GetItemName(key), kBadgeText, key};
        // An unknown type gives empty texts and an empty key, so Init blanks both lines and hides
        // the holding panel.
        return {};
    }
}

// Meant for types that have an item key. Init returns before calling it for champions, whose types
// have no matching rarity.
double Holding(LootType type) {
    switch (type) {
    case LootType::Coins: return GameData::Coins();
    case LootType::Gems: return GameData::Gems();
    case LootType::Tokens: return GameData::Tokens();
    default: break;
    }
    const auto& badges = GameData::RarityBadges();
    // Maps a badge to its rarity by distance: the type two places after CommonBadge becomes the
    // rarity two places after Common. The badge entries of LootType must therefore stay
    // consecutive and in the same order as Rarity; inserting a value in one enum alone would show
    // the wrong holding.
    const auto rarity = static_cast<Rarity>(static_cast<int>(type) - static_cast<int>(LootType::CommonBadge) +
                                            static_cast<int>(Rarity::Common));
    const auto it = badges.find(rarity);
    // A rarity without an entry in the map counts as none held.
    return it == badges.end() ? 0.0 : it->second;
}

bool IsChampion(LootType type) { return type == LootType::NewChampion || type == LootType::ChampionPoints; }

} // namespace

void BoxPresentationElementUI::Init(const BoxCatalog::LootReturnElement& loot, bool currencyAnimated) {
    // Kept for the later Refresh. When Refresh calls Init, loot refers to loot_ itself and this is
    // a self-assignment, so loot_ must not be cleared before loot has been read.
    loot_ = loot;
    const Shown shown = TextsFor(loot.LootType);
    if (titleText) titleText->text = shown.title;
    if (subTitleText) subTitleText->text = shown.subtitle;
    if (itemCardUI) itemCardUI->InitForLootbox(loot);
    const bool currency = !IsChampion(loot.LootType) && !shown.key.empty();
    if (currencyPanel) currencyPanel->SetActive(currency);
    if (!currency) return;
    const bool decimals =
        loot.LootType == LootType::Coins || loot.LootType == LootType::Gems || loot.LootType == LootType::Tokens;
    // The holding is read at the moment of the call. It is the old amount when Init runs before
    // the grant and the new one when Refresh runs it again.
    if (currencyAmountText)
        currencyAmountText->SetAmount(Holding(loot.LootType), currencyAnimated, true, false, "", "", decimals, false);
    if (currencyIcon) currencyIcon->sprite = ItemCatalog::GetSpriteForItem(shown.key, true);
}

void BoxPresentationElementUI::UpdateAfterGrant() {
    if (loot_.LootType == LootType::NewChampion) {
        if (itemCardUI) itemCardUI->UpdateChampionCard();
        return;
    }
    // The wait of 0.18 seconds leaves the old number on screen for a moment before it starts to
    // count.
    Invoke(&BoxPresentationElementUI::Refresh, kCountDelayS);
}

void BoxPresentationElementUI::Refresh() {
    // Champion points have no holding panel, so only the card needs new numbers and the texts stay
    // as they are.
    if (loot_.LootType == LootType::ChampionPoints) {
        if (itemCardUI) itemCardUI->UpdateChampionCard();
        return;
    }
    Init(loot_, true);
}

} // namespace vellora
