/*
 * Feeds marked-up text to RichText::Parse and compares the resulting runs, in order, with runs
 * built by hand. Base supplies the style that parsing starts from, and R builds on the same style,
 * so an expected run names only what a tag changed. The table also pins what happens to bad input:
 * tags that are not understood stay in the text, and stray closing tags vanish. PrintTo lives in
 * the namespace of Run so that gtest finds it by argument lookup and prints a failed run readably.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/text/RichText.h"

namespace vellora::engine {
// Readable failures for the run tables.
void PrintTo(const RichText::Run& r, std::ostream* os) {
    *os << '"' << r.text << "\" #" << int(r.style.color.r) << ',' << int(r.style.color.g) << ',' << int(r.style.color.b)
        << ',' << int(r.style.color.a) << " size " << r.style.size << (r.style.bold ? " b" : "")
        << (r.style.italic ? " i" : "") << (r.style.link.empty() ? "" : " link " + r.style.link);
}
} // namespace vellora::engine

using vellora::engine::Rgba8;
using vellora::engine::RichText;

namespace {

// Differs from the colours the tags use, so a run that lost its colour or failed to return to the
// base shows up.
constexpr Rgba8 kBase{10, 20, 30, 255};

// The size of 40 is what relative sizes are worked out from: 50% gives 20 and +8 gives 48.
RichText::Style Base() {
    RichText::Style s;
    s.color = kBase;
    s.size = 40.0f;
    return s;
}

// The defaults must agree with Base, or every expected run without tags would differ from the
// parsed one.
RichText::Run R(std::string text, Rgba8 color = kBase, std::string link = {}, bool bold = false, bool italic = false,
                float size = 40.0f) {
    RichText::Style s = Base();
    s.color = color;
    s.link = std::move(link);
    s.bold = bold;
    s.italic = italic;
    s.size = size;
    return {std::move(text), s};
}

struct Case {
    const char* name;
    const char* text;
    // Neighbouring text of equal style is expected as one run: the stray close in "a</color>b"
    // leaves a single "ab", and 20 and 50% of 40 join as one run of size 20.
    std::vector<RichText::Run> runs;
};

} // namespace

TEST(RichText, ParsesTagsColoursLinksAndKeepsUnknownTags) {
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    // Orange is 255, 128, 0 here and green above is full 255, unlike the CSS colours of the same
    // names, which are 255, 165, 0 and 0, 128, 0.
    const Rgba8 blue{0, 0, 255, 255}, orange{255, 128, 0, 255}, lightblue{173, 216, 230, 255};
    const std::vector<Case> cases = {
        {"plain", "Hello world", {R("Hello world")}},
        {"empty", "", {}},
        {"hex6", "a<color=#FF0000>b</color>c", {R("a"), R("b", red), R("c")}},
        {"hex8 lower case", "<color=#00ff0080>x</color>", {R("x", {0, 255, 0, 128})}},
        {"hex3", "<color=#F00>x", {R("x", red)}},
        {"transparent dot", "1-\n9 <color=#00000000>.</color>", {R("1-\n9 "), R(".", {0, 0, 0, 0})}},
        {"names",
         "<color=green>g</color><color=orange>o</color><color=white>w</color>",
         {R("g", green), R("o", orange), R("w", white)}},
        {"name any case, quoted", "<COLOR=\"LightBlue\">x</Color>", {R("x", lightblue)}},
        {"nesting restores outer",
         "<color=red>a<color=blue>b</color>c</color>d",
         {R("a", red), R("b", blue), R("c", red), R("d")}},
        {"unclosed runs to the end", "Next in <color=green>5m 3s", {R("Next in "), R("5m 3s", green)}},
        {"stray close is dropped", "a</color>b", {R("ab")}},
        {"unknown tag kept", "<sprite name>x", {R("<sprite name>x")}},
        {"malformed colour kept", "<color=#12>x</color>", {R("<color=#12>x")}},
        {"unknown colour name kept", "<color=chartreuse>x", {R("<color=chartreuse>x")}},
        {"empty tag and lone brackets", "a <> b < c > d", {R("a <> b < c > d")}},
        {"unterminated tag", "a <color=red", {R("a <color=red")}},
        {"bracket inside tag", "a <<b>x</b>", {R("a <"), R("x", kBase, {}, true)}},
        {"link quoted and bare",
         "<link=\"url\">go</link> or <link=x>y</link>",
         {R("go", kBase, "url"), R(" or "), R("y", kBase, "x")}},
        {"link with empty id kept", "<link=\"\">x", {R("<link=\"\">x")}},
        {"bold italic nest",
         "<b>a<i>b</b>c</i>",
         {R("a", kBase, {}, true), R("b", kBase, {}, true, true), R("c", kBase, {}, false, true)}},
        {"b with value kept", "<b=1>x", {R("<b=1>x")}},
        {"sizes",
         "<size=20>a</size><size=50%>b</size><size=+8>c</size><size=abc>d",
         {R("ab", kBase, {}, false, false, 20), R("c", kBase, {}, false, false, 48), R("<size=abc>d")}},
        {"carriage returns dropped", "a\r\nb", {R("a\nb")}},
        {"colour in a link", "<link=a><color=red>x</color>y</link>", {R("x", red, "a"), R("y", kBase, "a")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Number and order of runs count too, so text split or merged differently fails even when
        // it reads the same.
        EXPECT_EQ(RichText::Parse(c.text, Base()), c.runs);
    }
}

TEST(RichText, PlainTextAndColourValues) {
    // Only the tag goes; both spaces after the colon stay.
    EXPECT_EQ(RichText::PlainText("Sort:  <color=white>Level</color>"), "Sort:  Level");
    EXPECT_EQ(RichText::PlainText("<color=red>DISABLED</color>"), "DISABLED");
    // Six digits leave alpha at 255, whereas the eight in the table above set it, 80 giving 128.
    EXPECT_EQ(RichText::ParseColor("#ffffff"), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(RichText::ParseColor("grey"), RichText::ParseColor("gray"));
    EXPECT_FALSE(RichText::ParseColor("#GG0000"));
    // Seven digits fit none of the accepted lengths of three, six and eight, and the value is
    // refused rather than cut short.
    EXPECT_FALSE(RichText::ParseColor("#FF00000"));
    EXPECT_FALSE(RichText::ParseColor(""));
    EXPECT_FALSE(RichText::ParseColor("#"));
}
