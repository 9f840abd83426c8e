#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/text/RichText.h"
#include "engine/text/TextAnchor.h"
#include "engine/text/TextLayout.h"

namespace vellora::engine {

// What a label shows and how, shared by the canvas Text and the world
// TextMesh: the text (rich text unless switched off), size, style,
// alignment, wrapping. The layout is made on demand with TextMetrics and
// kept until something it depends on changes, so drawing and hit tests use
// the very same lines.
class TextContent {
public:
    std::string text;
    float fontSize = 36.0f;
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    // One line that never wraps: too wide for the box, it is laid out
    // smaller until it fits (a figure and its unit stay together).
    bool shrinkToFit = false;
    bool richText = true;
    float lineSpacing = 1.0f;

    // The id of the <link> under a point given relative to the box's top
    // left corner (y down, layout units); null outside every link.
    const std::string* LinkAtBoxPoint(float x, float y);

protected:
    TextContent() = default;
    ~TextContent() = default;

    // The layout in a box of the given size. Runs without a colour tag take
    // `baseColor`'s red, green and blue; alpha is applied when drawing.
    // `unitScale` multiplies the font size and the box (world labels lay
    // out at 100 per world unit).
    const std::shared_ptr<const TextLayout::Result>& LayoutIn(float boxWidth, float boxHeight, Color baseColor,
                                                              float unitScale = 1.0f);
    // Unbounded width: the size the text needs.
    TextLayout::Size PreferredSize(float unitScale = 1.0f);

private:
    struct Key {
        std::string text;
        float fontSize = 0, lineSpacing = 0, width = 0, height = 0, unitScale = 0;
        uint32_t rgb = 0, generation = 0;
        uint8_t flags = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool operator==(const Key&) const = default;
    };
    Key KeyFor(float w, float h, Color c, float unitScale) const;
    uint8_t Flags() const;
    std::vector<RichText::Run> Runs(Rgba8 color, float unitScale) const;

    Key key_;
    std::shared_ptr<const TextLayout::Result> layout_;
    float lastWidth_ = 0, lastHeight_ = 0, lastScale_ = 1;
    Color lastColor_ = Color::white();
};

} // namespace vellora::engine
