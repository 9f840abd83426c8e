/*
 * Maps a rarity to its name, colour and card sprites. The switches answer from fixed values, while
 * the sprite getters first build a name from the rarity's number and then ask SpriteLoader for it.
 * No state is kept, so the calls can come in any order.
 */
#include "champions/RarityCatalog.h"

#include "core/LogHelper.h"
#include "core/media/SpriteLoader.h"

namespace vellora {
namespace {

// Guards the sprite names, which contain the enum's number: a value such as 0 or 6, cast from
// stored data, would otherwise produce the name of a picture outside the five.
bool Known(Rarity rarity) {
    const int n = static_cast<int>(rarity);
    return n >= 1 && n <= 5;
}

} // namespace

std::string RarityCatalog::GetName(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return "Common";
    case Rarity::Great: return "Great";
    case Rarity::Rare: return "Rare";
    case Rarity::Epic: return "Epic";
    case Rarity::Legendary: return "Legendary";
    }
    // Reached by values outside the enumerators, since the switch has no default.
    return {};
}

engine::Color RarityCatalog::GetBaseColorForRarity(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common: return engine::Color::FromBytes(38, 180, 187, 255);
    case Rarity::Great: return engine::Color::FromBytes(155, 187, 39, 255);
    case Rarity::Rare: return engine::Color::FromBytes(102, 24, 175, 255);
    case Rarity::Epic: return engine::Color::FromBytes(217, 31, 2, 255);
    case Rarity::Legendary: return engine::Color::FromBytes(207, 135, 3, 255);
    }
    return notAssignedColor;
}

std::string RarityCatalog::CardLowerSpriteName(Rarity rarity) {
    if (!Known(rarity)) return {};
    return "CollectibleCardLower_MajorLevel_" + std::to_string(static_cast<int>(rarity));
}

std::string RarityCatalog::CardEvolveBadgeName(Rarity rarity) {
    if (!Known(rarity)) return {};
    return "IconMajorLevel_" + std::to_string(static_cast<int>(rarity)) + "_large";
}

const engine::Sprite* RarityCatalog::GetCardLowerSpriteForRarity(Rarity rarity) {
    const std::string name = CardLowerSpriteName(rarity);
    // An empty name skips the lookup and shares the error path with a sprite that was not found.
    if (const engine::Sprite* sprite = name.empty() ? nullptr : SpriteLoader::GetSpriteByName(name, true))
        return sprite;
    LogHelper::LogError("Could not load CardLowersprite");
    return GetCardLowerSpriteNotAssigned();
}

const engine::Sprite* RarityCatalog::GetCardLowerSpriteNotAssigned() {
    return SpriteLoader::GetSpriteByName(cardLowerNotAssigned, false);
}

const engine::Sprite* RarityCatalog::GetCardRarityBadge(Rarity rarity) {
    const std::string name = CardEvolveBadgeName(rarity);
    return name.empty() ? nullptr : SpriteLoader::GetSpriteByName(name, true);
}

} // namespace vellora
