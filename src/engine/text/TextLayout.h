#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace vellora::engine {

// Places rich-text runs into lines inside a box: word wrap, explicit line
// breaks, horizontal and vertical alignment, and the rectangles of links for
// hit tests. Knows nothing of fonts: a measurer gives the size of a text.
class TextLayout {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    struct Size {
        float width = 0.0f;
        float height = 0.0f;
    };
    // Width of `text` in `style` and the line height of that style; must
    // answer the empty text with width 0 and the line height.
    using Measurer = std::function<Size(std::string_view text, const RichText::Style& style)>;

    struct Options {
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        bool wrap = true;         // at spaces, and inside words wider than the box
        float lineSpacing = 1.0f; // factor on each line's height

        friend bool operator==(const Options&, const Options&) = default;
    };

    // One piece of a line in one style. Coordinates are relative to the box's
    // top-left corner, y downwards; (x, y) is the top-left of the piece, and
    // pieces of a line share its bottom edge.
    struct Segment {
        std::string text;
        RichText::Style style;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;

        friend bool operator==(const Segment&, const Segment&) = default;
    };

    struct LinkRect {
        std::string id;
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;

        friend bool operator==(const LinkRect&, const LinkRect&) = default;
    };

    struct Result {
        std::vector<Segment> segments;
        std::vector<LinkRect> links; // one per link per line
        float width = 0.0f;          // widest line
        float height = 0.0f;         // all lines
        int lineCount = 0;

        friend bool operator==(const Result&, const Result&) = default;

        // The id of the link under a point in box coordinates; null outside
        // every link.
        const std::string* LinkAt(float x, float y) const;
    };

    static Result Layout(const std::vector<RichText::Run>& runs, float boxWidth, float boxHeight,
                         const Options& options, const Measurer& measure);
};

} // namespace vellora::engine
