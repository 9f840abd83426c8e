/*
 * Turns styled runs into placed segments and link rectangles in two passes. Builder cuts the runs
 * into tokens, measures them and collects them into lines. Layout then finds the top of the first
 * line from the total height, merges and remeasures the items of each line, aligns them and emits
 * the result. Items carry the index of their run instead of a style, so both passes need the same
 * runs, unchanged.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace vellora::engine {
namespace {

// A placed piece before merging: text of one run, one word, one space run.
struct Item {
    std::string text;
    size_t run = 0;
    float width = 0.0f;
    float height = 0.0f;
};

struct Line {
    std::vector<Item> items;
    float height = 0.0f; // from the items, or the style at an empty line
};

enum class TokenKind { Word, Space, Break };

// The text is a view into a run's string, so a token must not outlive the runs.
struct Token {
    TokenKind kind;
    std::string_view text;
    size_t run;
};

// Tokens never cross a run, so a word in two styles becomes two adjacent Word tokens, which Build
// joins again. "a b\n" gives Word, Space, Word, Break.
std::vector<Token> Tokenize(const std::vector<RichText::Run>& runs) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back({TokenKind::Break, text.substr(i, 1), r});
                ++i;
                continue;
            }
            // Apart from line breaks, only blanks and tabs separate words; a carriage return
            // counts as part of a word.
            const bool space = text[i] == ' ' || text[i] == '\t';
            size_t j = i + 1;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ' || text[j] == '\t') == space) ++j;
            tokens.push_back({space ? TokenKind::Space : TokenKind::Word, text.substr(i, j - i), r});
            i = j;
        }
    }
    return tokens;
}

// Bytes of the character starting at `at`, read from its lead byte: 0xE2 gives 3. A byte that
// cannot lead counts as 1, and a sequence cut off by the end is shortened to what is left, so
// callers always advance and stay inside the text. `at` must be below the size.
size_t Utf8Length(std::string_view s, size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - at);
}

// Good for one Build, which moves the lines out. It refers to the caller's runs and measurer, so
// both must outlive it.
class Builder {
public:
    // A box without width, such as an unsized label, does not wrap.
    Builder(const std::vector<RichText::Run>& runs, float boxWidth, const TextLayout::Options& options,
            const TextLayout::Measurer& measure)
        : runs_(runs), boxWidth_(boxWidth), wrap_(options.wrap && boxWidth > 0.0f), measure_(measure) {}

    std::vector<Line> Build() {
        const std::vector<Token> tokens = Tokenize(runs_);
        size_t t = 0;
        while (t < tokens.size()) {
            const Token& token = tokens[t];
            if (token.kind == TokenKind::Break) {
                EndLine(token.run);
                ++t;
            } else if (token.kind == TokenKind::Space) {
                pendingSpaces_.push_back(MakeItem(token.text, token.run));
                ++t;
            } else {
                // A word may be spread over several runs ("<b>A</b>B").
                std::vector<Item> word;
                while (t < tokens.size() && tokens[t].kind == TokenKind::Word) {
                    word.push_back(MakeItem(tokens[t].text, tokens[t].run));
                    ++t;
                }
                PlaceWord(std::move(word));
            }
        }
        // Needs at least one run, which Layout ensures. Runs without any text still give one empty
        // line.
        EndLine(runs_.size() - 1); // a text ending in a line break ends in an empty line
        return std::move(lines_);
    }

private:
    Item MakeItem(std::string_view text, size_t run) {
        const TextLayout::Size size = measure_(text, runs_[run].style);
        return {std::string(text), run, size.width, size.height};
    }

    static float Width(const std::vector<Item>& items) {
        float w = 0.0f;
        for (const Item& i : items) w += i.width;
        return w;
    }

    // Spaces stay pending until the next word shows whether they end up inside a line or at a
    // break. In a box of 100 with 60 used, a space of 10 and a word of 40 make 110, so the word
    // starts a new line at 0.
    void PlaceWord(std::vector<Item> word) {
        const float width = Width(word);
        const float spaces = Width(pendingSpaces_);
        // Without hasWord_, a word too wide for the box would leave an empty line above it. The
        // 0.001 keeps rounding in the summed widths from wrapping a word that just fits.
        if (wrap_ && hasWord_ && x_ + spaces + width > boxWidth_ + 0.001f) {
            pendingSpaces_.clear(); // a wrap swallows the spaces at the break
            EndLine(word.front().run);
        }
        // Spaces before the first word of a paragraph get here too and stay as indentation.
        for (Item& s : pendingSpaces_) Push(std::move(s));
        pendingSpaces_.clear();
        if (wrap_ && x_ + width > boxWidth_ + 0.001f) {
            BreakLongWord(word);
            return;
        }
        for (Item& i : word) Push(std::move(i));
        hasWord_ = true;
    }

    // A word wider than the box: as many characters per line as fit, at
    // least one, so the text never runs out of the box sideways.
    void BreakLongWord(const std::vector<Item>& word) {
        for (const Item& piece : word) {
            const std::string_view text = piece.text;
            size_t start = 0;
            while (start < text.size()) {
                // The first character is taken before any width test, so the loop advances even in
                // a box narrower than one character.
                size_t end = start + Utf8Length(text, start);
                TextLayout::Size size = measure_(text.substr(start, end - start), runs_[piece.run].style);
                while (end < text.size()) {
                    const size_t next = end + Utf8Length(text, end);
                    // Measures the whole stretch again instead of adding up characters, as kerning
                    // can make the two differ. With characters 8 wide in a box of 30, "abcdef"
                    // stops at 24, since 32 is too wide, and gives "abc" and "def".
                    const TextLayout::Size s = measure_(text.substr(start, next - start), runs_[piece.run].style);
                    if (x_ + s.width > boxWidth_ + 0.001f) break;
                    end = next;
                    size = s;
                }
                if (hasWord_ && x_ + size.width > boxWidth_ + 0.001f) EndLine(piece.run);
                Push({std::string(text.substr(start, end - start)), piece.run, size.width, size.height});
                hasWord_ = true;
                start = end;
                // The last stretch leaves its line open, so the next piece or word can continue
                // behind it.
                if (start < text.size()) EndLine(piece.run);
            }
        }
    }

    // Items enter the current line only here, which keeps x_ equal to the sum of their widths.
    // Callers set hasWord_ themselves because spaces pass through as well.
    void Push(Item item) {
        x_ += item.width;
        current_.items.push_back(std::move(item));
    }

    void EndLine(size_t styleRun) {
        // Trailing spaces neither show nor count for alignment.
        pendingSpaces_.clear();
        float h = 0.0f;
        for (const Item& i : current_.items) h = std::max(h, i.height);
        // A line of nothing but spaces is empty by now too. It takes the line height of the given
        // run's style, so blank lines keep their place.
        if (current_.items.empty()) h = measure_({}, runs_[styleRun].style).height;
        current_.height = h;
        lines_.push_back(std::move(current_));
        current_ = Line{};
        x_ = 0.0f;
        hasWord_ = false;
    }

    const std::vector<RichText::Run>& runs_;
    float boxWidth_;
    bool wrap_;
    const TextLayout::Measurer& measure_;
    std::vector<Line> lines_;
    Line current_;
    std::vector<Item> pendingSpaces_;
    float x_ = 0.0f;
    bool hasWord_ = false;
};

} // namespace

// Right and bottom edges are exclusive, so a point on the border of two touching rectangles
// belongs to one. The pointer refers into this result and is valid only as long as its links are.
const std::string* TextLayout::Result::LinkAt(float x, float y) const {
    for (const LinkRect& r : links)
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return &r.id;
    return nullptr;
}

TextLayout::Result TextLayout::Layout(const std::vector<RichText::Run>& runs, float boxWidth, float boxHeight,
                                      const Options& options, const Measurer& measure) {
    Result result;
    if (runs.empty()) return result;
    std::vector<Line> lines = Builder(runs, boxWidth, options, measure).Build();

    // Zero, negative and NaN spacing all fall back to 1.
    const float spacing = options.lineSpacing > 0.0f ? options.lineSpacing : 1.0f;
    float total = 0.0f;
    for (const Line& l : lines) total += l.height * spacing;
    // Two lines of height 20 at spacing 1.5 total 60, so in a box of 100 Middle starts at 20. Text
    // taller than the box gets a negative start with Middle and Bottom.
    float y = options.vAlign == VAlign::Top      ? 0.0f
              : options.vAlign == VAlign::Middle ? (boxHeight - total) * 0.5f
                                                 : boxHeight - total;

    for (const Line& line : lines) {
        // Merge neighbours of one style so each piece is drawn in one go.
        std::vector<Segment> segments;
        for (const Item& item : line.items) {
            if (!segments.empty() && segments.back().style == runs[item.run].style) {
                segments.back().text += item.text;
            } else {
                Segment s;
                s.text = item.text;
                s.style = runs[item.run].style;
                segments.push_back(std::move(s));
            }
        }
        float lineWidth = 0.0f;
        for (Segment& s : segments) {
            // The merged text is measured anew, since its width may differ from the sum of its
            // items; alignment must use the width that is drawn.
            const Size size = measure(s.text, s.style);
            s.width = size.width;
            s.height = size.height;
            lineWidth += s.width;
        }
        // In a box of width 0, a centred line of 40 starts at -20 and so lies evenly around the
        // origin.
        float x = options.hAlign == HAlign::Left     ? 0.0f
                  : options.hAlign == HAlign::Center ? (boxWidth - lineWidth) * 0.5f
                                                     : boxWidth - lineWidth;
        for (Segment& s : segments) {
            s.x = x;
            s.y = y + line.height - s.height;
            x += s.width;
            if (!s.style.link.empty()) {
                // A link with a bold word inside spans several segments. They share a rectangle if
                // they touch on the same line; the test on y keeps a wrapped link's lines apart.
                if (!result.links.empty() && result.links.back().id == s.style.link && result.links.back().y == y &&
                    result.links.back().x + result.links.back().width == s.x) {
                    result.links.back().width += s.width;
                } else {
                    result.links.push_back({s.style.link, s.x, y, s.width, line.height});
                }
            }
            result.segments.push_back(std::move(s));
        }
        result.width = std::max(result.width, lineWidth);
        y += line.height * spacing;
        ++result.lineCount;
    }
    result.height = total;
    return result;
}

} // namespace vellora::engine
