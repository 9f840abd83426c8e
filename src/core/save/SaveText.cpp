/*
 * Turns bytes of uncertain encoding into valid UTF-8. FromFileBytes picks a decoder from the byte
 * order mark: UTF-16 and UTF-32 are read unit by unit and encoded again by AppendCodePoint, while
 * UTF-8 goes through AppendSanitised. SequenceLength is the one judge of UTF-8 validity, and the
 * sign of its result tells callers whether to keep or replace the bytes. Nothing is stored between
 * calls.
 */
#include "core/save/SaveText.h"

#include <cstdint>

namespace vellora {
namespace {

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// Code units of a UTF-16 or UTF-32 text, with its byte order.
uint32_t Unit(std::string_view b, size_t pos, size_t size, bool bigEndian) {
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i) {
        // Takes the most significant byte first in either order: 41 00 gives 0x0041 as
        // little-endian and 0x4100 as big-endian. The caller ensures that size bytes remain at
        // pos.
        const auto byte = static_cast<unsigned char>(b[pos + (bigEndian ? i : size - 1 - i)]);
        v = (v << 8) | byte;
    }
    return v;
}

std::string FromUtf16(std::string_view b, bool bigEndian) {
    std::string out;
    out.reserve(b.size());
    size_t i = 0;
    while (i + 2 <= b.size()) {
        const uint32_t u = Unit(b, i, 2, bigEndian);
        i += 2;
        // If the next unit is not a low surrogate, i stays on it so that it is decoded by itself;
        // the lone high surrogate falls through and AppendCodePoint replaces it.
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 <= b.size()) {
            const uint32_t low = Unit(b, i, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                SaveText::AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        SaveText::AppendCodePoint(out, u);
    }
    if (i < b.size()) out += SaveText::Replacement; // odd trailing byte
    return out;
}

std::string FromUtf32(std::string_view b, bool bigEndian) {
    std::string out;
    out.reserve(b.size() / 2);
    size_t i = 0;
    for (; i + 4 <= b.size(); i += 4) SaveText::AppendCodePoint(out, Unit(b, i, 4, bigEndian));
    if (i < b.size()) out += SaveText::Replacement;
    return out;
}

} // namespace

// Requires pos < s.size(). E2 82 AC gives 3; E2 82 at the end of the text gives -2.
int SaveText::SequenceLength(std::string_view s, size_t pos) {
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) return 1;
    int need;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (InRange(c, 0xC2, 0xDF)) {
        need = 1;
    } else if (InRange(c, 0xE0, 0xEF)) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;      // no overlong forms
        else if (c == 0xED) hi = 0x9F; // no surrogates
    } else if (InRange(c, 0xF0, 0xF4)) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        else if (c == 0xF4) hi = 0x8F; // nothing above U+10FFFF
    } else {
        // Covers stray continuation bytes, C0 and C1, which could only start overlong forms, and
        // F5 to FF.
        return -1;
    }
    for (int k = 1; k <= need; ++k) {
        if (pos + k >= s.size()) return -k;
        const auto b = static_cast<unsigned char>(s[pos + k]);
        // The failing byte is not counted, because it may start a sequence of its own: F0 9F 41
        // gives -2 and the 41 survives as "A".
        if (k == 1 ? !InRange(b, lo, hi) : !InRange(b, 0x80, 0xBF)) return -k;
    }
    return need + 1;
}

bool SaveText::IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const int n = SequenceLength(s, i);
        if (n < 0) return false;
        i += static_cast<size_t>(n);
    }
    return true;
}

// Copies valid runs whole and puts a replacement between them. s must not view out, since growing
// out could move the bytes still to be read.
void SaveText::AppendSanitised(std::string& out, std::string_view s) {
    size_t runStart = 0, i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const int n = SequenceLength(s, i);
        if (n > 0) {
            i += static_cast<size_t>(n);
            continue;
        }
        out.append(s.substr(runStart, i - runStart));
        out += Replacement;
        i += static_cast<size_t>(-n);
        runStart = i;
    }
    out.append(s.substr(runStart));
}

std::string SaveText::Sanitised(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    AppendSanitised(out, s);
    return out;
}

void SaveText::AppendCodePoint(std::string& out, char32_t cp) {
    // Surrogates must be caught first, or the three-byte branch below would encode them into
    // invalid UTF-8.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        out += Replacement;
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string SaveText::FromFileBytes(std::string_view b) {
    // substr shortens its count at the end of b, so a file shorter than the mark simply compares
    // unequal.
    auto starts = [&](std::string_view mark) { return b.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return Sanitised(b.substr(3));
    // Must come before the UTF-16 test, because FF FE is also the start of this mark. The sv
    // suffix keeps the zero bytes; as a plain C string the next mark would be empty and match
    // every file.
    if (starts("\xFF\xFE\0\0"sv)) return FromUtf32(b.substr(4), false);
    if (starts("\0\0\xFE\xFF"sv)) return FromUtf32(b.substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(b.substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(b.substr(2), true);
    return Sanitised(b);
}

} // namespace vellora
