/*
 * Resolves sprite names through a manifest that is either the shared one or one handed in. Lookups
 * load the general atlas list, the sheet index and the fallback picture on demand, while the world
 * atlas is chosen separately by LoadCurrentWorldSprites. All of this sits in one shared state,
 * which UseManifest resets as a whole.
 */
#include "core/media/SpriteLoader.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/manifests/SpriteManifests.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteManifest.h"
#include "engine/Static.h"

namespace vellora {
namespace {

// characterLoaded records whether the manifest has the character group, whereas sprites being set
// records that a load has run at all.
struct State {
    const engine::SpriteManifest* manifest = nullptr; // null: the shared one
    const engine::Sprite* missing = nullptr;
    bool characterLoaded = false;
    // Those of the three general atlases that loaded, in search order.
    std::vector<std::string> atlasesGeneral;
    // Every sheet sprite by its own name; absent until the first load.
    std::optional<std::unordered_map<std::string, const engine::Sprite*>> sprites;
    std::optional<std::string> atlasCurrentWorld;
};

State& S() {
    static engine::Static<State> state;
    return state;
}

const engine::SpriteManifest& Manifest() { return S().manifest ? *S().manifest : SpriteManifests::Shared(); }

// Null means the group lacks the name, which lets callers try the next group.
const engine::Sprite* FromGroup(std::string_view group, std::string_view name) {
    const auto style = Manifest().Find(group, name);
    return style ? engine::Sprite::Get(name, *style) : nullptr;
}

void LoadSprites() {
    State& s = S();
    const engine::SpriteManifest& m = Manifest();
    // Creates an empty index, dropping any earlier one, so the load counts as done even if no
    // sheet is present.
    s.sprites.emplace();
    s.missing = FromGroup(SpriteManifests::SinglePictures, SpriteLoader::fallbackSprite);
    if (!s.missing && PlatformHelper::IsDesktop()) LogHelper::LogError("Fallback sprite could not be loaded!");

    s.atlasesGeneral.clear();
    for (std::string_view atlas :
         {SpriteManifests::UIbasic, SpriteManifests::Character, SpriteManifests::TutorialCharacters})
        if (m.HasGroup(atlas)) s.atlasesGeneral.emplace_back(atlas);
    s.characterLoaded = m.HasGroup(SpriteManifests::Character);

    for (std::string_view sheet : SpriteLoader::maps) {
        if (!m.HasGroup(sheet)) continue;
        // try_emplace keeps the first entry, so for a name found in two sheets the earlier sheet
        // in maps wins.
        for (const auto& entry : m.Entries(sheet)) s.sprites->try_emplace(entry.name, FromGroup(sheet, entry.name));
    }
}

} // namespace

const engine::Sprite* SpriteLoader::GetSpriteByName(std::string_view name, bool nullPossible) {
    State& s = S();
    if (!s.characterLoaded) LoadSprites();

    // Checked first and read from the state at each call, so a change of world takes effect on the
    // next lookup.
    if (s.atlasCurrentWorld)
        if (const engine::Sprite* sprite = FromGroup(*s.atlasCurrentWorld, name)) return sprite;
    for (const std::string& atlas : s.atlasesGeneral)
        if (const engine::Sprite* sprite = FromGroup(atlas, name)) return sprite;
    if (!name.empty())
        if (auto it = s.sprites->find(std::string(name)); it != s.sprites->end()) return it->second;
    if (const engine::Sprite* sprite = FromGroup(SpriteManifests::SinglePictures, name)) return sprite;

    if (nullPossible) return nullptr;
    if (PlatformHelper::IsDesktop())
        LogHelper::LogWarning("Sprite not found: " + std::string(name) + ". returning fallback sprite");
    // This can itself be null when the fallback picture is not in the manifest, so callers cannot
    // rely on a sprite even with nullPossible false.
    return s.missing;
}

// Skips the world atlas and the fallback, so a missing outfit part is reported as null rather than
// drawn as a placeholder.
const engine::Sprite* SpriteLoader::GetOutfitSprite(std::string_view name) {
    if (!S().sprites) LoadSprites();
    if (!S().characterLoaded) return nullptr;
    return FromGroup(SpriteManifests::Character, name);
}

void SpriteLoader::LoadCurrentWorldSprites() {
    const int worldID = GameData::CurrentWorldID();
    const std::string atlas = SpriteManifests::WorldAtlas(worldID);
    if (Manifest().HasGroup(atlas)) {
        // Stores the name, not sprites; pictures are fetched from the atlas when they are asked
        // for.
        S().atlasCurrentWorld = atlas;
        return;
    }
    LogHelper::LogError("[SpriteLoader] Could not load Sprite Atlas for world " + std::to_string(worldID));
}

const engine::Sprite* SpriteLoader::missingSprite() {
    // Read before any lookup it would otherwise still be empty.
    if (!S().sprites) LoadSprites();
    return S().missing;
}

void SpriteLoader::UseManifest(const engine::SpriteManifest* manifest) {
    // Clears the world atlas too, so LoadCurrentWorldSprites must run again before world pictures
    // are found. The manifest is set after the reset, which would otherwise wipe it. Just the
    // pointer is kept, so the manifest has to outlive its use here.
    S() = State{};
    S().manifest = manifest;
}

} // namespace vellora
