#pragma once
#include <string>

#include "champions/Rarity.h"
#include "engine/render/Color.h"

namespace vellora {
namespace engine {
class Sprite;
}

// Names, colours and card sprites of the five rarities. Any value outside
// Common to Legendary gets the empty name, the not-assigned colour and no
// badge.
class RarityCatalog {
public:
    RarityCatalog() = delete;

    static constexpr engine::Color notAssignedColor = engine::Color::FromBytes(87, 77, 103, 255);
    static constexpr const char* cardLowerNotAssigned = "CollectibleCardLower_NotAssigned";

    static std::string GetName(Rarity rarity);
    static engine::Color GetBaseColorForRarity(Rarity rarity);
    static engine::Color GetBaseColorForNotAssigned() { return notAssignedColor; }
    // The lower part of a card of that rarity; without one, the error
    // "Could not load CardLowersprite" and the not-assigned part.
    static const engine::Sprite* GetCardLowerSpriteForRarity(Rarity rarity);
    // Falls back to the missing-sprite picture, never null while that exists.
    static const engine::Sprite* GetCardLowerSpriteNotAssigned();
    // The large badge icon; null outside the five rarities or without the picture.
    static const engine::Sprite* GetCardRarityBadge(Rarity rarity);

    // "CollectibleCardLower_MajorLevel_<n>" and "IconMajorLevel_<n>_large",
    // n = 1 for Common to 5 for Legendary; empty outside the five.
    static std::string CardLowerSpriteName(Rarity rarity);
    static std::string CardEvolveBadgeName(Rarity rarity);
};

} // namespace vellora
