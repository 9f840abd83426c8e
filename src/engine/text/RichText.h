#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rgba8.h"

namespace vellora::engine {

// The markup of label texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// <link="id">, <b>, <i>, <size=N>, <size=N%>, <size=+N>, each closed by its
// </tag>; line breaks are '\n'. Tags nest; an unclosed tag lasts to the end of
// the text, and an unknown or malformed tag is shown as written.
class RichText {
public:
    struct Style {
        Rgba8 color{};
        float size = 32.0f; // font size in pixels
        bool bold = false;
        bool italic = false;
        std::string link; // id of the enclosing link; empty outside links

        friend bool operator==(const Style&, const Style&) = default;
    };

    // A stretch of text in one style; may hold line breaks.
    struct Run {
        std::string text;
        Style style;

        friend bool operator==(const Run&, const Run&) = default;
    };

    // The runs of a text, starting from `base`. Adjacent runs always differ in
    // style; runs are never empty.
    static std::vector<Run> Parse(std::string_view text, const Style& base);

    // The text a reader sees: the runs joined, tags removed.
    static std::string PlainText(std::string_view text);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (any case) or a colour name
    // ("red", "lightblue", ...); nothing for anything else.
    static std::optional<Rgba8> ParseColor(std::string_view value);
};

} // namespace vellora::engine
