/*
 * Splits marked-up label text into runs of one style each. Parse hands the text to a Parser that
 * lives for one call and reads from left to right: plain characters collect in pending_, and a tag
 * that Apply accepts first flushes them, then changes the stacks or depths from which Current
 * builds the next style. A tag that Apply refuses falls back into the text. PlainText goes through
 * the same parse, so it drops exactly the tags that Parse does.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vellora::engine {
namespace {

struct NamedColor {
    std::string_view name;
    Rgba8 color;
};

// The names label texts use, plus the usual neighbours.
constexpr std::array<NamedColor, 24> kNamedColors{{
    {"black", {0, 0, 0, 255}},           {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
    {"green", {0, 255, 0, 255}},         {"lime", {0, 255, 0, 255}},      {"darkgreen", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 139, 255}},  {"lightblue", {173, 216, 230, 255}},
    {"navy", {0, 0, 128, 255}},          {"yellow", {255, 255, 0, 255}},  {"orange", {255, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},      {"gray", {128, 128, 128, 255}},  {"lightgrey", {211, 211, 211, 255}},
    {"lightgray", {211, 211, 211, 255}}, {"darkgrey", {64, 64, 64, 255}}, {"darkgray", {64, 64, 64, 255}},
    {"cyan", {0, 255, 255, 255}},        {"magenta", {255, 0, 255, 255}}, {"purple", {160, 32, 240, 255}},
    {"brown", {165, 42, 42, 255}},       {"pink", {255, 192, 203, 255}},  {"clear", {0, 0, 0, 0}},
}};

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8, pass
// through.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The value 0 to 15 of a hex digit in either case, or -1, which ParseColor takes as a malformed
// colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote; the length test keeps a lone quote from counting as
    // both.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// <size=...>: absolute pixels, a percentage of the base size or a signed
// offset from it. Nothing for a value that is not a sane size.
std::optional<float> ParseSize(std::string_view v, float baseSize) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    bool percent = false;
    if (v.back() == '%') {
        percent = true;
        v.remove_suffix(1);
    } else if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "px")) {
        v.remove_suffix(2);
    }
    int sign = 0;
    // A percentage takes no sign: from_chars refuses a leading plus, and the test below refuses a
    // negative number.
    if (!percent && !v.empty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front() == '+' ? 1 : -1;
        v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    float number = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The whole value must be used up, so 12abc is refused. A second sign, as in +-4, fails here
    // as a negative number.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(number) || number < 0.0f) return std::nullopt;
    // With a base of 32, 150% gives 48, +8 gives 40, -8 gives 24 and a bare 8 gives 8.
    float size = percent ? baseSize * number / 100.0f : sign != 0 ? baseSize + sign * number : number;
    // The negated comparison refuses a NaN as well.
    if (!(size >= 1.0f) || size > 1024.0f) return std::nullopt;
    return size;
}

class Parser {
public:
    explicit Parser(const RichText::Style& base) : base_(base) {}

    std::vector<RichText::Run> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '<') {
                // A tag counts only if its '>' comes before another '<', so a stray less-than sign
                // in front of a real tag stays text and the real tag still works. When Apply
                // refuses, just this '<' is appended and the scan goes on behind it.
                const size_t close = text.find('>', i + 1);
                const size_t nextOpen = text.find('<', i + 1);
                if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                    Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Carriage returns are dropped, so that CRLF text leaves just the '\n' line breaks.
            if (c != '\r') Append(c);
            ++i;
        }
        Flush();
        return std::move(runs_);
    }

private:
    RichText::Style Current() const {
        // Starts from the base; the innermost open tag of each kind overrides it. Bold and italic
        // can only be added, so no tag turns off what the base sets.
        RichText::Style s = base_;
        if (!colors_.empty()) s.color = colors_.back();
        if (!sizes_.empty()) s.size = sizes_.back();
        if (!links_.empty()) s.link = links_.back();
        s.bold = base_.bold || bold_ > 0;
        s.italic = base_.italic || italic_ > 0;
        return s;
    }

    void Append(char c) {
        // The style is taken once, at the first character. It holds for the rest because Apply
        // flushes before it changes any style state.
        if (pending_.empty()) pendingStyle_ = Current();
        pending_.push_back(c);
    }

    // Ends the text of the current style before a tag changes it.
    void Flush() {
        if (pending_.empty()) return;
        // Joins onto the last run when the style is back to what it was, as after a tag pair with
        // nothing inside; this keeps neighbouring runs different in style.
        if (!runs_.empty() && runs_.back().style == pendingStyle_) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({std::move(pending_), pendingStyle_});
        }
        pending_.clear();
    }

    // Applies one tag's content (between < and >); false when it is not a
    // tag we know, so the caller keeps it as text.
    bool Apply(std::string_view tag) {
        if (tag.empty()) return false;
        if (tag.front() == '/') {
            const std::string_view name = tag.substr(1);
            if (EqualsNoCase(name, "color")) return Pop(colors_);
            if (EqualsNoCase(name, "size")) return Pop(sizes_);
            if (EqualsNoCase(name, "link")) return Pop(links_);
            if (EqualsNoCase(name, "b")) return Decrement(bold_);
            if (EqualsNoCase(name, "i")) return Decrement(italic_);
            return false;
        }
        const size_t eq = tag.find('=');
        const std::string_view name = tag.substr(0, eq);
        const bool hasValue = eq != std::string_view::npos;
        const std::string_view value = hasValue ? tag.substr(eq + 1) : std::string_view{};
        if (EqualsNoCase(name, "b") && !hasValue) {
            Flush();
            ++bold_;
            return true;
        }
        if (EqualsNoCase(name, "i") && !hasValue) {
            Flush();
            ++italic_;
            return true;
        }
        if (EqualsNoCase(name, "color") && hasValue) {
            // The value is checked before the flush, so a refused tag changes nothing and stays in
            // one piece with the text around it.
            const auto color = RichText::ParseColor(Unquote(value));
            if (!color) return false;
            Flush();
            colors_.push_back(*color);
            return true;
        }
        if (EqualsNoCase(name, "size") && hasValue) {
            // Percentages and offsets count from the base size, not the enclosing tag: 50% inside
            // 50% is still half the base.
            const auto size = ParseSize(value, base_.size);
            if (!size) return false;
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        if (EqualsNoCase(name, "link") && hasValue) {
            const std::string_view id = Unquote(value);
            if (id.empty()) return false;
            Flush();
            links_.emplace_back(id);
            return true;
        }
        return false;
    }

    // A closing tag with nothing open is dropped: it is a known tag, not text.
    template <typename T>
    bool Pop(std::vector<T>& stack) {
        Flush();
        if (!stack.empty()) stack.pop_back();
        return true;
    }
    bool Decrement(int& depth) {
        Flush();
        if (depth > 0) --depth;
        return true;
    }

    RichText::Style base_;
    std::vector<Rgba8> colors_;
    std::vector<float> sizes_;
    std::vector<std::string> links_;
    // Depths, not flags: after two nested opening tags the first closing one leaves the text bold.
    int bold_ = 0;
    int italic_ = 0;
    std::string pending_;
    RichText::Style pendingStyle_;
    std::vector<RichText::Run> runs_;
};

} // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Style& base) { return Parser(base).Run(text); }

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    for (const Run& run : Parse(text, Style{})) out += run.text;
    return out;
}

std::optional<Rgba8> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::array<int, 8> d{};
        // Reads eight digits at most, all that d holds; longer values end in the default case
        // below.
        for (size_t i = 0; i < hex.size() && i < d.size(); ++i) {
            d[i] = HexDigit(hex[i]);
            if (d[i] < 0) return std::nullopt;
        }
        auto pair = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
        // Times 17 repeats the digit: F gives 255, and 8 gives 136, the same as the pair 88.
        auto single = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
        switch (hex.size()) {
        case 3: return Rgba8{single(0), single(1), single(2), 255};
        case 4: return Rgba8{single(0), single(1), single(2), single(3)};
        case 6: return Rgba8{pair(0), pair(2), pair(4), 255};
        case 8: return Rgba8{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
        }
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsNoCase(named.name, value)) return named.color;
    return std::nullopt;
}

} // namespace vellora::engine
