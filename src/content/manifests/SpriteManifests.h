#pragma once
#include <string_view>

#include "engine/render/SpriteManifest.h"

namespace vellora {

// The game's sprite names per atlas and sheet, the ones the sprite loader
// searches. Names not listed here miss, so the loader's fallbacks stay real.
class SpriteManifests {
public:
    static constexpr std::string_view UIbasic = "UIbasic";
    static constexpr std::string_view Character = "Character";
    static constexpr std::string_view TutorialCharacters = "TutorialCharacters";
    static constexpr std::string_view EnemiesSheet = "enemies_1";
    static constexpr std::string_view BattleMap1Sheet = "BattleMap1";
    static constexpr std::string_view BattleMap2Sheet = "BattleMap2";
    static constexpr std::string_view ShipsAddonsSheet = "ShipsAddons";
    // Pictures loaded alone by name, outside any atlas or sheet.
    static constexpr std::string_view SinglePictures = "SinglePictures";

    // "World_" + id.
    static std::string WorldAtlas(int worldID);

    // Adds every built-in name to `manifest`.
    static void AddBuiltIn(engine::SpriteManifest& manifest);

    // The manifest the game uses: the built-in names, and whatever code adds
    // to it later.
    static engine::SpriteManifest& Shared();
};

} // namespace vellora
