/*
 * Lays out parsed rich text in a box with a made-up font measure, so that each expected position
 * can be worked out by hand. Lay parses the text at size 20 and passes the runs with FakeMeasure
 * to TextLayout::Layout; Lines then turns the placed segments back into rows of text. The tests
 * cover wrapping, alignment, mixed sizes on a line and the rectangles by which links are found.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

using vellora::engine::RichText;
using vellora::engine::TextLayout;

namespace {

// Every character 10 px wide (bold 12), lines as high as the font size.
TextLayout::Size FakeMeasure(std::string_view text, const RichText::Style& style) {
    // Counts bytes, so the test texts must stay ASCII. Bold "here" is 4 * 12 = 48 wide.
    return {static_cast<float>(text.size()) * (style.bold ? 12.0f : 10.0f), style.size};
}

TextLayout::Result Lay(std::string_view text, float w, float h, TextLayout::Options o = {}) {
    RichText::Style base;
    base.size = 20.0f;
    return TextLayout::Layout(RichText::Parse(text, base), w, h, o, FakeMeasure);
}

std::vector<std::string> Lines(const TextLayout::Result& r) {
    std::vector<std::string> lines;
    // Holds the bottom edge of the current line, not its top: segments of different sizes on one
    // line share only the bottom. An empty line has no segment and so does not appear in the
    // result.
    float y = -1.0f;
    for (const auto& s : r.segments) {
        if (lines.empty() || s.y + s.height != y) {
            lines.emplace_back();
            y = s.y + s.height;
        }
        lines.back() += s.text;
    }
    return lines;
}

} // namespace

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndKeepsLineBreaks) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
        // Kept apart from lines because empty lines count here: "a\n\nb" gives two texts but three
        // lines.
        int lineCount;
    };
    const std::vector<Case> cases = {
        {"aaa bbb ccc", 75, true, {"aaa bbb", "ccc"}, 2},
        {"aaa bbb ccc", 70, true, {"aaa bbb", "ccc"}, 2}, // exactly fits
        {"aaa bbb ccc", 69, true, {"aaa", "bbb", "ccc"}, 3},
        {"aaa bbb ccc", 50, false, {"aaa bbb ccc"}, 1},
        {"aaa   bbb", 40, true, {"aaa", "bbb"}, 2}, // spaces at the break vanish
        {"abcdefghij", 40, true, {"abcd", "efgh", "ij"}, 3},
        {"x abcdefgh", 40, true, {"x", "abcd", "efgh"}, 3},
        {"a\n\nb", 100, true, {"a", "b"}, 3},
        {"a\n", 100, true, {"a"}, 2},
        {"  indented", 200, true, {"  indented"}, 1},
        {"<color=red>ab</color>cd ef", 45, true, {"abcd", "ef"}, 2}, // one word over two runs
        {"aaa bbb", 0, true, {"aaa bbb"}, 1},                        // no width, no wrap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout::Options o;
        o.wrap = c.wrap;
        const auto r = Lay(c.text, c.width, 200, o);
        EXPECT_EQ(Lines(r), c.lines);
        EXPECT_EQ(r.lineCount, c.lineCount);
        // Empty lines take height as well, so three lines are 60 high even when one holds nothing.
        EXPECT_FLOAT_EQ(r.height, 20.0f * c.lineCount);
    }
}

TEST(TextLayout, AlignsLinesInsideTheBox) {
    struct Case {
        TextLayout::HAlign h;
        TextLayout::VAlign v;
        // Left edges of the two lines and the top of the first. Centred in 50 they start at (50 -
        // 40) / 2 = 5 and (50 - 20) / 2 = 15, and the block at (100 - 40) / 2 = 30.
        float firstX, secondX, top;
    };
    // "aaaa bb" in 50 x 100: lines "aaaa" (40) and "bb" (20), 40 px high.
    const std::vector<Case> cases = {
        {TextLayout::HAlign::Left, TextLayout::VAlign::Top, 0, 0, 0},
        {TextLayout::HAlign::Center, TextLayout::VAlign::Middle, 5, 15, 30},
        {TextLayout::HAlign::Right, TextLayout::VAlign::Bottom, 10, 30, 60},
    };
    for (const Case& c : cases) {
        TextLayout::Options o;
        o.hAlign = c.h;
        o.vAlign = c.v;
        const auto r = Lay("aaaa bb", 50, 100, o);
        ASSERT_EQ(r.segments.size(), 2u);
        EXPECT_FLOAT_EQ(r.segments[0].x, c.firstX);
        EXPECT_FLOAT_EQ(r.segments[1].x, c.secondX);
        EXPECT_FLOAT_EQ(r.segments[0].y, c.top);
        EXPECT_FLOAT_EQ(r.segments[1].y, c.top + 20);
    }
    // Trailing spaces do not push a right-aligned line off the edge.
    TextLayout::Options right;
    right.hAlign = TextLayout::HAlign::Right;
    const auto r = Lay("ab  ", 100, 20, right);
    ASSERT_EQ(r.segments.size(), 1u);
    // 100 - 20 = 80; counting the two spaces would give 60.
    EXPECT_FLOAT_EQ(r.segments[0].x, 80);
}

TEST(TextLayout, MixedStylesShareTheLineBottomAndReportLinks) {
    const auto r = Lay("Tap <link=\"a\"><b>here</b> now</link> or <size=40>X</size>", 1000, 100);
    ASSERT_EQ(r.lineCount, 1);
    // The size 40 piece sets the height of the whole line, and the pieces of size 20 start at 20
    // to end at the same bottom.
    EXPECT_FLOAT_EQ(r.height, 40.0f);
    for (const auto& s : r.segments) EXPECT_FLOAT_EQ(s.y + s.height, 40.0f) << s.text;
    // "Tap " 40, "here" bold 48, " now" 40: one rectangle over both pieces.
    ASSERT_EQ(r.links.size(), 1u);
    EXPECT_EQ(r.links[0].id, "a");
    EXPECT_FLOAT_EQ(r.links[0].x, 40);
    EXPECT_FLOAT_EQ(r.links[0].width, 88);
    // The rectangle is as high as the line, although the linked text itself is only 20 high.
    EXPECT_FLOAT_EQ(r.links[0].height, 40);
    ASSERT_NE(r.LinkAt(50, 30), nullptr);
    EXPECT_EQ(*r.LinkAt(50, 30), "a");
    EXPECT_EQ(r.LinkAt(10, 30), nullptr);
    // The link runs from 40 to 128, so 10 lies before it and 130 just past it. LinkAt gives a null
    // pointer for both.
    EXPECT_EQ(r.LinkAt(130, 30), nullptr);

    // A link broken over two lines gives one rectangle per line.
    const auto w = Lay("<link=b>aa bb</link>", 30, 100);
    ASSERT_EQ(w.links.size(), 2u);
    EXPECT_FLOAT_EQ(w.links[1].y, 20);
    EXPECT_TRUE(Lay("", 100, 100).segments.empty());
}
