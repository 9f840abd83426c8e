/*
 * Turns a label's fields into a finished layout and caches it. LayoutIn compares its inputs with
 * those of the last layout, kept in key_, and lays out again only when one differs, so the fields
 * can be set directly. It also remembers the box, colour and scale, with which LinkAtBoxPoint asks
 * for the same layout again. Boxes come in the caller's units and are multiplied by unitScale for
 * the layout.
 */
#include "engine/text/TextContent.h"

#include <utility>

#include "engine/text/RichText.h"
#include "engine/text/TextMetrics.h"

namespace vellora::engine {
namespace {

TextLayout::Options OptionsFor(TextAnchor a, bool wrap, float lineSpacing) {
    TextLayout::Options o;
    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so 5 %
    // 3 = 2 is the right column and 5 / 3 = 1 the middle row.
    const int i = static_cast<int>(a);
    o.hAlign = static_cast<TextLayout::HAlign>(i % 3);
    o.vAlign = static_cast<TextLayout::VAlign>(i / 3);
    o.wrap = wrap;
    o.lineSpacing = lineSpacing > 0.0f ? lineSpacing : 1.0f;
    return o;
}

} // namespace

std::vector<RichText::Run> TextContent::Runs(Rgba8 color, float unitScale) const {
    RichText::Style base;
    base.color = color;
    base.size = fontSize * unitScale;
    base.bold = bold;
    base.italic = italic;
    if (richText) return RichText::Parse(text, base);
    if (text.empty()) return {};
    return {{text, base}};
}

TextContent::Key TextContent::KeyFor(float w, float h, Color c, float unitScale) const {
    Key k;
    k.text = text;
    k.fontSize = fontSize;
    k.lineSpacing = lineSpacing;
    k.width = w;
    k.height = h;
    k.unitScale = unitScale;
    // Alpha is left out, so fading a label keeps its cached layout.
    const Rgba8 rgb = Rgba8::FromFloats(c.r, c.g, c.b);
    k.rgb = (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
    k.generation = TextMetrics::generation();
    k.flags = Flags();
    k.alignment = alignment;
    return k;
}

const std::shared_ptr<const TextLayout::Result>& TextContent::LayoutIn(float boxWidth, float boxHeight, Color baseColor,
                                                                       float unitScale) {
    lastWidth_ = boxWidth;
    lastHeight_ = boxHeight;
    lastColor_ = baseColor;
    lastScale_ = unitScale;
    // Comparing the inputs costs less than keeping every setter honest.
    const Rgba8 rgb = Rgba8::FromFloats(baseColor.r, baseColor.g, baseColor.b);
    const uint32_t packed = (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
    const uint8_t flags = Flags();
    // A new input to the layout must be added here, to Key and to KeyFor, or a stale layout is
    // returned.
    if (layout_ && key_.text == text && key_.fontSize == fontSize && key_.lineSpacing == lineSpacing &&
        key_.width == boxWidth && key_.height == boxHeight && key_.unitScale == unitScale && key_.rgb == packed &&
        key_.generation == TextMetrics::generation() && key_.flags == flags && key_.alignment == alignment)
        return layout_;
    key_ = KeyFor(boxWidth, boxHeight, baseColor, unitScale);
    const Rgba8 color = Rgba8::FromFloats(baseColor.r, baseColor.g, baseColor.b);
    float fontScale = unitScale;
    if (shrinkToFit && boxWidth > 0.0f) {
        const float wide = PreferredSize(unitScale).width;
        // A first guess by proportion: a box of 100 and a natural width of 125 give 0.8 of
        // unitScale.
        if (wide > boxWidth) fontScale = unitScale * boxWidth / wide;
    }
    const TextLayout::Options options = OptionsFor(alignment, wordWrap && !shrinkToFit, lineSpacing);
    auto layout = [&] {
        return TextLayout::Layout(Runs(color, fontScale), boxWidth * unitScale, boxHeight * unitScale, options,
                                  TextMetrics::Measurer());
    };
    TextLayout::Result result = layout();
    // Font sizes do not measure quite in proportion: a step or two more.
    for (int step = 0; shrinkToFit && boxWidth > 0.0f && step < 4 && result.width > boxWidth * unitScale; ++step) {
        // Aims 2% below the box so that few steps are needed; after four the result is taken even
        // if it is still too wide.
        fontScale *= 0.98f * boxWidth * unitScale / result.width;
        result = layout();
    }
    layout_ = std::make_shared<const TextLayout::Result>(std::move(result));
    // The reference is to the member, which the next new layout replaces; copy the pointer to keep
    // this result.
    return layout_;
}

uint8_t TextContent::Flags() const {
    return static_cast<uint8_t>((bold ? 1 : 0) | (italic ? 2 : 0) | (wordWrap ? 4 : 0) | (richText ? 8 : 0) |
                                (shrinkToFit ? 16 : 0));
}

TextLayout::Size TextContent::PreferredSize(float unitScale) {
    // With wrapping off this gives the natural size, which is then divided back into the caller's
    // units: 300 at scale 2 is 150.
    const auto r = TextLayout::Layout(Runs({}, unitScale), 0.0f, 0.0f,
                                      OptionsFor(TextAnchor::UpperLeft, false, lineSpacing), TextMetrics::Measurer());
    if (!(unitScale > 0.0f)) return {r.width, r.height};
    return {r.width / unitScale, r.height / unitScale};
}

const std::string* TextContent::LinkAtBoxPoint(float x, float y) {
    const auto& layout = LayoutIn(lastWidth_, lastHeight_, lastColor_, lastScale_);
    return layout->LinkAt(x * lastScale_, y * lastScale_);
}

} // namespace vellora::engine
