#pragma once
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace vellora::engine::art {

// What a generated portrait shows, chosen from its name so that different
// names give different people: hair cut and colour, skin, shirt, eyes,
// mouth and beard. A name with the word "generic" is a grey silhouette.
struct PortraitLook {
    bool silhouette = false;
    int hairStyle = 0; // 0 short, 1 long, 2 spiky, 3 bun, 4 bald, 5 crest
    int hairColor = 0;
    int skinTone = 0;
    int shirtHue = 0; // degrees
    int eyes = 0;     // 0 round, 1 narrow, 2 glasses
    int mouth = 0;    // 0 smile, 1 flat, 2 grin
    bool beard = false;
    int backgroundHue = 0;

    friend bool operator==(const PortraitLook&, const PortraitLook&) = default;
};

PortraitLook PortraitLookFor(std::string_view name);
RgbaImage MakePortrait(std::string_view name, int size);

// One layer of a portrait stacked from pictures of one frame, named
// "<person>_<layer>": "base" is the person with a plain face, "hat" a top
// hat, "hand<N>" a hand (2 and 5 raised beside the face), and any other word
// a face over the base's: smile, veryhappy, sad, unhappy, smirk, blink,
// complain, angry, seriously, unsure, talking, happy. Transparent elsewhere.
RgbaImage MakePortraitLayer(std::string_view name, int size);

} // namespace vellora::engine::art
