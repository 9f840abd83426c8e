/*
 * Builds compact JSON by appending each token straight to out_, with no tree in between. Commas
 * come from one flag: Separate() runs before a key, a value or an opening bracket and writes a
 * comma when needComma_ is set, and each call then leaves the flag right for the next token.
 * depth_ only counts brackets for Balanced(), so keys, values and ends must be called in a valid
 * order. Text passes through AppendEscaped, while number texts come from to_chars and the save's
 * number helpers.
 */
#include "core/save/SaveJsonWriter.h"

#include <charconv>
#include <cmath>

#include "core/save/DoubleStringConverter.h"
#include "core/LogHelper.h"
#include "core/save/SaveNumberText.h"
#include "core/save/SaveText.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace {

constexpr bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Accepts the whole string or nothing: "-12.50" and "7" pass, while "", "-", ".5", "5.", "+1" and
// "1e3" fail.
bool IsDecimalText(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == intStart) return false;
    if (i == s.size()) return true;
    if (s[i] != '.') return false;
    const size_t fracStart = ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    // The first test rejects a point with no digits after it, the second rejects leftovers such as
    // the "e3" of "1.5e3".
    return i > fracStart && i == s.size();
}

} // namespace

SaveJsonWriter::SaveJsonWriter(size_t reserveBytes) { out_.reserve(reserveBytes); }

SaveJsonWriter& SaveJsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    ++depth_;
    needComma_ = false;
    return *this;
}

// Does not call Separate(), since no comma may stand before a closing bracket. The flag is set
// afterwards because the finished object is itself a value in its parent.
SaveJsonWriter& SaveJsonWriter::EndObject() {
    out_ += '}';
    --depth_;
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    ++depth_;
    needComma_ = false;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::EndArray() {
    out_ += ']';
    --depth_;
    needComma_ = true;
    return *this;
}

// Clears the flag so that the value follows the colon directly: Key("a"), Int(1), Key("b") gives
// "a":1,"b": with the comma written by the second Key.
SaveJsonWriter& SaveJsonWriter::Key(std::string_view name) {
    Separate();
    out_ += '"';
    AppendEscaped(name);
    out_ += "\":";
    needComma_ = false;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Key(int64_t key) {
    Separate();
    // The longest int64_t text, -9223372036854775808, has 20 characters, so the conversion always
    // fits and r.ec needs no check.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, key);
    out_ += '"';
    out_.append(buf, r.ptr);
    out_ += "\":";
    needComma_ = false;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Int(int64_t value) {
    Separate();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Null() {
    Separate();
    out_ += "null";
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::String(std::string_view value) {
    Separate();
    out_ += '"';
    AppendEscaped(value);
    out_ += '"';
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::CoinString(double value) {
    Separate();
    out_ += '"';
    DoubleStringConverter::AppendText(out_, value);
    out_ += '"';
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Double(double value) {
    Separate();
    // AppendDouble writes NaN and the infinities as bare words, so the quotes have to be added on
    // both sides here.
    const bool quoted = !std::isfinite(value);
    if (quoted) out_ += '"';
    SaveNumberText::AppendDouble(out_, value);
    if (quoted) out_ += '"';
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Float(float value) {
    Separate();
    const bool quoted = !std::isfinite(value);
    if (quoted) out_ += '"';
    SaveNumberText::AppendFloat(out_, value);
    if (quoted) out_ += '"';
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::Decimal(std::string_view text) {
    Separate();
    if (IsDecimalText(text)) {
        out_.append(text);
        // "480" becomes 480.0, while "12.50" keeps its digits as given, including the last zero.
        if (text.find('.') == std::string_view::npos) out_ += ".0";
    } else {
        LogHelper::LogWarning("Decimal value is not a number text; written as 0.0");
        out_ += "0.0";
    }
    needComma_ = true;
    return *this;
}

SaveJsonWriter& SaveJsonWriter::DateTime(const engine::DateTime& value) {
    int offset = 0;
    if (value.Kind() == engine::DateTimeKind::Local) {
        // The clock wants a UTC instant: guess it with the offset at the local
        // reading, then take the offset at the guess (right across a shift).
        const auto& clock = engine::WallClock::Current();
        const engine::DateTime asUtc = value.WithKind(engine::DateTimeKind::Utc);
        const int guess = clock.LocalOffsetMinutes(asUtc);
        // Example: the offset goes from 60 to 120 at 01:00 UTC. A local 01:30 read as UTC gives
        // the guess 120, which leads to 23:30 UTC the day before, where the offset is the correct
        // 60.
        offset = clock.LocalOffsetMinutes(asUtc - engine::TimeSpan{guess * engine::TimeSpan::TicksPerMinute});
    }
    return DateTime(value, offset);
}

SaveJsonWriter& SaveJsonWriter::DateTime(const engine::DateTime& value, int localOffsetMinutes) {
    Separate();
    out_ += '"';
    out_ += value.ToRoundTripString(localOffsetMinutes);
    out_ += '"';
    needComma_ = true;
    return *this;
}

// A moved-from string has an unspecified value, so Clear() is needed before the writer can start a
// new text. Balance is not checked here.
std::string SaveJsonWriter::Take() {
    std::string s = std::move(out_);
    Clear();
    return s;
}

void SaveJsonWriter::Clear() {
    out_.clear();
    depth_ = 0;
    needComma_ = false;
}

// Copies unchanged bytes in runs: run marks the first byte not yet copied, i the one being looked
// at. For a"b the quote at 1 flushes "a", the escape is added, run becomes 2 and the last append
// writes "b".
void SaveJsonWriter::AppendEscaped(std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    size_t run = 0, i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (!NeedsEscape(c)) {
                ++i;
                continue;
            }
            out_.append(s.data() + run, i - run);
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\t': out_ += "\\t"; break;
            case '\n': out_ += "\\n"; break;
            case '\f': out_ += "\\f"; break;
            case '\r': out_ += "\\r"; break;
            default:
                out_ += "\\u00";
                out_ += Hex[c >> 4];
                out_ += Hex[c & 0xF];
            }
            run = ++i;
            continue;
        }
        const int n = SaveText::SequenceLength(s, i);
        if (n > 0) {
            i += static_cast<size_t>(n);
            continue;
        }
        out_.append(s.data() + run, i - run);
        out_ += SaveText::Replacement;
        // A negative n is the length of the bad part, at least 1, so the loop always advances. A
        // text ending in E2 82 gives -2 and one replacement for both bytes.
        i += static_cast<size_t>(-n);
        run = i;
    }
    out_.append(s.data() + run, s.size() - run);
}

} // namespace vellora
