#pragma once

namespace vellora {
namespace engine {
class SpriteManifest;
}

// The character atlas: exactly the sprites the outfit tables and the face
// rules name, each with the look it is drawn in: the twelve parts of every
// clothes sheet, hair, beards, masks, glasses and the bag, and every face
// key as its glyph (open, closed, crossed or half-shut eyes; brows; smiling,
// laughing, frowning, round, flat or clenched mouths).
class CharacterSpriteManifest {
public:
    CharacterSpriteManifest() = delete;

    static void Add(engine::SpriteManifest& manifest);
};

} // namespace vellora
