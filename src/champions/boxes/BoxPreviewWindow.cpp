/*
 * Shows what a box can hold without rolling it. Open reads the same loot distribution that
 * BoxManager::CreateBoxContent rolls from, empties both panels, adds a row for each possible kind
 * of loot and only then opens the window. Neither CurrentBoxContent nor any holding is touched.
 */
#include "champions/boxes/BoxPreviewWindow.h"

#include <algorithm>
#include <cctype>

#include "champions/boxes/BoxCatalog.h"
#include "champions/boxes/BoxPreviewElementUI.h"
#include "champions/items/ItemCatalog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace vellora {
namespace {

// Chances at or below this count as zero and get no row.
constexpr float kShownChance = 0.000001f;

void Clear(engine::GameObject* panel) {
    if (!panel) return;
    // Out of the grid at once; destroyed at the end of the frame.
    for (engine::Transform* child : panel->transform()->children()) child->gameObject()->SetActive(false);
    panel->DestroyChildren();
}

} // namespace

void BoxPreviewWindow::Open(const std::string& boxType, bool openForQuest) {
    const BoxCatalog::LootDistribution d = BoxCatalog::LootDistributionForBox(boxType);
    Clear(currencyContentPanel);
    Clear(badgeContentPanel);

    if (boxIcon) boxIcon->sprite = ItemCatalog::GetSpriteForItem(boxType, true);
    std::string name = ItemCatalog::GetItemName(boxType);
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII. The conversion works byte by byte.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (windowTitle) windowTitle->text = (openForQuest ? "- REWARD -\n" : "") + name;
    if (boxDescriptionText) boxDescriptionText->text = BoxCatalog::GetBoxDescriptionText(boxType);

    // Can return null, when nothing was instantiated or the template lacks the component, so each
    // caller tests the row before filling it.
    auto row = [this](engine::GameObject* panel) -> BoxPreviewElementUI* {
        engine::GameObject* go = engine::Resources::Instantiate(rowTemplate, {}, panel ? panel->transform() : nullptr);
        return go ? go->GetComponent<BoxPreviewElementUI>() : nullptr;
    };
    const engine::Sprite* cards = engine::Sprite::Get("Icon_Collectibles_large");
    if (BoxCatalog::BoxShouldGrantNewChampion(boxType))
        if (auto* r = row(currencyContentPanel)) r->InitNewCard();
    if (d.TotalChampionCards > 1)
        if (auto* r = row(currencyContentPanel)) r->Init(cards, d.TotalChampionCards);
    auto range = [&](float chance, double lo, double hi, const char* key) {
        if (chance <= kShownChance) return;
        // Loot that is not certain may also fail to come, so its range starts at 0. An amount of
        // 20 to 50 shows as 0 to 50 at a chance of 0.4, and as 20 to 50 at a chance of 1.
        if (auto* r = row(currencyContentPanel))
            r->Init(ItemCatalog::GetSpriteForItem(key, true), chance < 1.0f ? 0.0 : lo, hi);
    };
    const auto coins = d.CoinsRangeAmount();
    range(d.CoinsChance, coins.first, coins.second, ItemCatalog::Items::Coins);
    range(d.TokensChance, d.TokensRangeAmount.first, d.TokensRangeAmount.second, ItemCatalog::Items::Tokens);
    range(d.GemsChance, d.GemsRangeAmount.first, d.GemsRangeAmount.second, ItemCatalog::Items::Gems);

    // Common first, the reverse of the order in which the badges are rolled.
    const std::pair<Rarity, float> badges[] = {{Rarity::Common, d.BadgeCommonChance},
                                               {Rarity::Great, d.BadgeGreatChance},
                                               {Rarity::Rare, d.BadgeRareChance},
                                               {Rarity::Epic, d.BadgeEpicChance},
                                               {Rarity::Legendary, d.BadgeLegendaryChance}};
    // The percentage is cut, not rounded: 0.125 shows as 12, and a chance of 0.005 still gets a
    // row but reads 0.
    for (const auto& [rarity, chance] : badges)
        if (chance > kShownChance)
            if (auto* r = row(badgeContentPanel)) r->Init(rarity, static_cast<int>(chance * 100.0f));
    WindowBase::Open();
}

} // namespace vellora
