#pragma once
#include <array>
#include <string_view>

namespace vellora {
namespace engine {
class Sprite;
class SpriteManifest;
} // namespace engine

// Sprites by name. A name is looked up in the current world's atlas, the
// general atlases "UIbasic", "Character" and "TutorialCharacters", the sprite
// sheets and the single pictures, in that order; the first hit wins, so a
// world picture shadows a general one of the same name. A miss gives the
// fallback picture "MissingSprite" (warned about on desktop), or null when
// the caller allows it.
//
//   image->sprite = SpriteLoader::GetSpriteByName("bananas_symbol");
//   if (const auto* large = SpriteLoader::GetSpriteByName(name + "_large", true)) ...
class SpriteLoader {
public:
    SpriteLoader() = delete;

    // The sheets loaded whole, in search order.
    static constexpr std::array<std::string_view, 4> maps = {"enemies_1", "BattleMap1", "BattleMap2", "ShipsAddons"};
    static constexpr std::string_view fallbackSprite = "MissingSprite";

    static const engine::Sprite* GetSpriteByName(std::string_view name, bool nullPossible = false);
    // The character atlas only (outfit parts); null when it lacks the name.
    static const engine::Sprite* GetOutfitSprite(std::string_view name);
    // The atlas of the current world; a world without one keeps the previous
    // world's atlas in use.
    static void LoadCurrentWorldSprites();

    // The fallback picture; null when even that is missing.
    static const engine::Sprite* missingSprite();

    // The names the loader finds: the shared sprite manifest unless one is
    // handed here (null goes back to the shared one). Forgets what was loaded.
    static void UseManifest(const engine::SpriteManifest* manifest);
};

} // namespace vellora
