#pragma once
#include <string>
#include <string_view>

#include "engine/render/RgbaImage.h"
#include "engine/Vec2.h"

namespace vellora::engine {

// Pictures drawn from a sprite's name, for a game that ships without image
// files. The same name and style always give the same pixels.
class SpriteArt {
public:
    enum class Style {
        Auto,          // chosen from the name (GuessStyle)
        Icon,          // a disc with the name's initial
        Gem,           // a cut stone with the initial
        GoodsBox,      // a tinted crate; isometric when the name says "iso"
        Button,        // a rounded bar, sliced
        Bar,           // a thin rounded bar for fills, sliced
        Panel,         // a pale rounded frame, sliced
        CharacterPart, // body and clothes parts, hair, beards, masks, glasses, bags: shaped pieces
                       // (SpriteArtCharacter.h)
        Glow,          // a soft white disc for lights and particles
        Generic,       // a rounded box in the name's colour with its initials
        Portrait,      // a person's head and shoulders, their looks picked from the name (SpriteArtPortrait.h)
        PortraitLayer, // one layer of a stacked portrait: "<person>_base", "_hat", "_hand<N>" or a face word
                       // (SpriteArtPortrait.h); all layers of one person share one frame
        Missing,       // the magenta checker of the fallback picture
        Island,        // land seen from above: a sand rim and grass (all sand when the name says "beach"); its
                       // outline from the name
        Shore,         // the shallows around the land of the name without its "_shore", drawn beneath it
        Cloud,         // a puffy white cloud whose middle (0.4 x 0.32 of the picture around it) is opaque
        Planks,        // a square of wooden boards, for walkways laid tile by tile
        Boat,          // a boat seen from the side, the cabin in the name's colour with its initials
        Building,      // a house with a roof, the walls in the name's colour with its initials
        Disc,          // a round plate with a rim, in the name's colour word (else slate blue), no letters
        Ring,          // a white ring, for progress arcs drawn as radial fills and tinted by the renderer
        Arrow,         // an upward arrow in the name's colour; two stacked when the name says "double"
        Padlock,       // a closed padlock
        Star,          // a five-pointed star in the name's colour word (else gold); a token (the
                       // name says so): a white star on a disc in the name's colour
        Coin,          // a gold coin with a raised rim
        Chest,         // a banded treasure chest in the name's colour; a name with "base", "lid" or
                       // "lid background" draws only that part, in the same frame as the whole chest
        Medal,         // a pale medal with a star, for the renderer to tint
        // Face glyphs of the character rig, in the head's frame; a name
        // starting "portrait_" draws the same glyph bolder. Open eyes look
        // left when the name ends in "l", right when it ends in "r".
        EyesOpen,
        EyesClosed,
        EyesCrossed,
        EyesHeart,
        EyesLidded, // half shut
        Brows,
        BrowsRaised,
        BrowsFrown,   // slanting down to the middle
        BrowsWorried, // slanting up to the middle
        MouthSmile,
        MouthGrin, // open, laughing
        MouthFrown,
        MouthRound,
        MouthFlat,
        MouthTeeth, // clenched
    };

    // Nine-slice margins in pixels; all zero for pictures that only scale.
    struct Border {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
        friend bool operator==(const Border&, const Border&) = default;
    };

    struct Picture {
        RgbaImage image;
        Border border;
    };

    static constexpr std::string_view kMissingSpriteName = "MissingSprite";

    // `mirrored`: the picture for a sprite drawn mirrored left to right; the
    // same but for its letters, put in mirrored so that on screen they read.
    static Picture Generate(std::string_view name, Style style = Style::Auto, bool mirrored = false);
    // Whether pictures of the style carry letters (the name's initials).
    static bool HasLetters(Style style);

    // The pixel size Generate gives, without drawing anything.
    struct Size {
        int width = 0;
        int height = 0;
    };
    static Size PictureSize(std::string_view name, Style style = Style::Auto);

    // The style a name suggests: "MissingSprite", "..._symbol" icons,
    // "gem"/"diamond", "box_..._front"/"_iso" crates, buttons, bars, panels,
    // glows; anything else is Generic.
    static Style GuessStyle(std::string_view name);

    // Size and slice margins of a generated picture of that style, so a
    // picture that replaces it can scale the margins.
    static Border SliceBorder(Style style);
    static int DefaultWidth(Style style);
    // Where a picture is held, as a fraction of it from its bottom left: the
    // centre, but a bar's filler ("LoadingBar_FillerGreen") by its left end,
    // so that it grows to the right.
    static Vec2 Pivot(std::string_view name, Style style);

    // Up to `count` capitals from the words of a name ("island_level_1" ->
    // "IL", "MissingSprite" -> "MS").
    static std::string Initials(std::string_view name, size_t count);
};

} // namespace vellora::engine
