/*
 * Pairs the sprite names of the character atlas with the style each is drawn in. Clothes names are
 * composed from a sheet and a rig part, while hair, face gear, eyes, brows and mouths are listed
 * by hand and grouped by look. The entries go one call after another into the manifest the caller
 * passes in, and the code keeps no state of its own. A name gets its style from the list it stands
 * in, not from its spelling.
 */
#include "content/characters/CharacterSpriteManifest.h"

#include <string>

#include "content/manifests/SpriteManifests.h"
#include "engine/render/SpriteManifest.h"
#include "presentation/characters/CharacterRig.h"

namespace vellora {

void CharacterSpriteManifest::Add(engine::SpriteManifest& m) {
    using Style = engine::SpriteArt::Style;
    const std::string_view atlas = SpriteManifests::Character;

    // Joins sheet, underscore and part, so "suit_2" yields one name for each entry of
    // CharacterRig::PartNames. Taking the parts from the rig keeps the two in step: a part renamed
    // or added there changes the names of all nineteen sheets here, and a new outfit needs just
    // its sheet name in this list. The views are converted to std::string so that + can join them.
    for (std::string_view sheet : {"default_1", "ship_person_1", "carrier_person_1", "tazzo_1", "fulvex_1", "suit_1",
                                   "suit_2", "suit_3", "zemrod_1", "loxtar_1", "plimzo_1", "ustrel_1", "tivvet_1",
                                   "kimzel_1", "saffrix_1", "palduk_1", "nubrek_1", "belquin_1", "nimrath_1"})
        for (std::string_view part : CharacterRig::PartNames)
            m.Add(atlas, std::string(sheet) + "_" + std::string(part), Style::CharacterPart);

    // Hair anyone wears is drawn light for its tint; a champion's own hair in its colours.
    m.Add(atlas,
          {"PushedBack",  "Leaky",        "Slicked",     "Mohawk",      "ZombieShabby", "tazzo_hair",  "fulvex_hair",
           "rombul_hair", "zemrod_hair",  "loxtar_hair", "plimzo_hair", "dravik_hair",  "ustrel_hair", "tivvet_hair",
           "kimzel_hair", "saffrix_hair", "zeppik_hair", "palduk_hair", "nubrek_hair",  "belquin_hair"},
          Style::CharacterPart);
    // Mask and glasses slots, the carriers' bag and the portraits' noses.
    m.Add(atlas,
          {"tazzo_beard",
           "fulvex_beard",
           "rombul_beard",
           "zemrod_beard",
           "plimzo_beard",
           "dravik_beard",
           "kimzel_beard",
           "palduk_beard",
           "nimrath_moustache",
           "ustrel_mask",
           "tivvet_mask",
           "saffrix_mask",
           "zeppik_mask",
           "nubrek_mask",
           "rombul_mask",
           "dravik_mask",
           "zemrod_glasses",
           "fulvex_scars",
           "CollectorBag_default_1",
           "portrait_nose_1",
           "portrait_nose_2",
           "portrait_nose_3"},
          Style::CharacterPart);

    // Eyes; "_l" looks at the player.
    m.Add(atlas,
          {"f2_eyes_1_m_r",
           "f2_eyes_1_m_l",
           "f2_eyes_2_m_r",
           "f2_eyes_2_m_l",
           "f2_eyes_3_m_r",
           "f2_eyes_3_m_l",
           "f2_eyes_4_m_r",
           "f2_eyes_4_m_l",
           "f2_eyes_50_f_l",
           "f2_eyes_51_m_r",
           "f2_eyes_51_m_l",
           "tazzo_eyes_r",
           "tazzo_eyes_l",
           "zemrod_eyes_r",
           "zemrod_eyes_l",
           "portrait_f2_eyes_1_m_r",
           "portrait_f2_eyes_2_m_r",
           "portrait_f2_eyes_2_m_l",
           "portrait_f2_eyes_3_m_r",
           "portrait_f2_eyes_4_m_r",
           "portrait_f2_eyes_50_f_l",
           "portrait_f2_eyes_51_m_r",
           "portrait_tazzo_eyes_r",
           "portrait_zemrod_eyes_r"},
          Style::EyesOpen);
    // A call gives one style to its whole list, so the eyes that are not drawn open need calls of
    // their own. Moved into the list above, f2_eyes_100 would be registered as open eyes.
    m.Add(atlas, "f2_eyes_100", Style::EyesClosed);
    m.Add(atlas, "Dead_eyes", Style::EyesCrossed);
    m.Add(atlas, "Annoyed_eyes", Style::EyesLidded);

    // Nine brow keys, then their nine portrait twins. Sharing one call gives both forms the same
    // style, so a face keeps its look between body and portrait; add a new brow in both forms.
    m.Add(atlas,
          {"f2_eyebrows_1", "f2_eyebrows_6", "tazzo_eyebrows", "dravik_eyebrows", "tivvet_eyebrows", "kimzel_eyebrows",
           "saffrix_eyebrows", "zeppik_eyebrows", "belquin_eyebrows", "portrait_f2_eyebrows_1",
           "portrait_f2_eyebrows_6", "portrait_tazzo_eyebrows", "portrait_dravik_eyebrows", "portrait_tivvet_eyebrows",
           "portrait_kimzel_eyebrows", "portrait_saffrix_eyebrows", "portrait_zeppik_eyebrows",
           "portrait_belquin_eyebrows"},
          Style::Brows);
    m.Add(atlas, {"f2_eyebrows_4", "portrait_f2_eyebrows_4"}, Style::BrowsRaised);

    m.Add(atlas,
          {"f2_mouth_1",
           "f2_mouth_9",
           "f2_mouth_21",
           "f2_mouth_22",
           "f2_mouth_23",
           "f2_mouth_24",
           "fulvex_mouth",
           "rombul_mouth",
           "zemrod_mouth",
           "ustrel_mouth",
           "tivvet_mouth",
           "kimzel_mouth",
           "nubrek_mouth",
           "belquin_mouth",
           "portrait_f2_mouth_1",
           "portrait_fulvex_mouth",
           "portrait_rombul_mouth",
           "portrait_zemrod_mouth",
           "portrait_ustrel_mouth",
           "portrait_tivvet_mouth",
           "portrait_kimzel_mouth",
           "portrait_nubrek_mouth",
           "portrait_belquin_mouth"},
          Style::MouthSmile);
    m.Add(atlas,
          {"f2_mouth_2", "f2_mouth_9", "f2_mouth_10", "f2_mouth_12", "f2_mouth_15", "f2_mouth_17", "plimzo_mouth",
           "zeppik_mouth", "palduk_mouth", "portrait_f2_mouth_2", "portrait_plimzo_mouth", "portrait_zeppik_mouth",
           "portrait_palduk_mouth"},
          Style::MouthGrin);
    // The "_angry" ending does not settle the style: the angry mouths of rombul and belquin frown,
    // while those of fulvex, zemrod and nubrek are drawn with teeth further down.
    m.Add(atlas, {"f2_mouth_5", "f2_mouth_26", "rombul_mouth_angry", "belquin_mouth_angry"}, Style::MouthFrown);
    m.Add(atlas, {"f2_mouth_4", "f2_mouth_25", "Dead_mouth"}, Style::MouthRound);
    // Portrait twins are listed for mouths 7 and 13; the frowning, round and teeth lists hold
    // none.
    m.Add(atlas, {"f2_mouth_3", "f2_mouth_7", "f2_mouth_13", "portrait_f2_mouth_7", "portrait_f2_mouth_13"},
          Style::MouthFlat);
    m.Add(atlas, {"f2_mouth_6", "f2_mouth_11", "fulvex_mouth_angry", "zemrod_mouth_angry", "nubrek_mouth_angry"},
          Style::MouthTeeth);
}

} // namespace vellora
