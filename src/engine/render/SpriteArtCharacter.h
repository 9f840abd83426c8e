#pragma once
#include <string_view>

#include "engine/render/RgbaImage.h"
#include "engine/render/SpriteArt.h"

namespace vellora::engine::art {

// The character rig's pictures: body and clothes parts, hair, beards,
// masks, glasses and bags (CharacterPart), and the face glyphs. Face
// pictures, hair and what is worn on the head share one 64 x 64 frame, the
// head's, so they line up when drawn on top of each other.
bool IsCharacterStyle(SpriteArt::Style style);
SpriteArt::Size CharacterPictureSize(std::string_view name, SpriteArt::Style style);
RgbaImage MakeCharacterArt(std::string_view name, SpriteArt::Style style);

} // namespace vellora::engine::art
