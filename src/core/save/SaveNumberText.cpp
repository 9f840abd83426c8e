#include "core/save/SaveNumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vellora {
namespace {

// Significant digits (no trailing zeros) and the decimal exponent of the first.
struct Digits {
    char d[24];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// Reads a to_chars scientific text: -d.ddde[+-]xx
Digits FromScientific(const char* p, const char* end) {
    Digits g;
    if (*p == '-') {
        g.negative = true;
        ++p;
    }
    while (p < end && *p != 'e') {
        if (*p != '.') g.d[g.count++] = *p;
        ++p;
    }
    ++p; // 'e'
    const bool negExp = *p == '-';
    ++p;
    int e = 0;
    for (; p < end; ++p) e = e * 10 + (*p - '0');
    g.exponent = negExp ? -e : e;
    while (g.count > 1 && g.d[g.count - 1] == '0') --g.count;
    return g;
}

template <class T>
Digits Rounded(T value, int precision) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    return FromScientific(buf, r.ptr);
}

template <class T>
Digits Shortest(T value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, r.ptr);
}

void AppendExponent(std::string& out, int e) {
    out += 'E';
    out += e < 0 ? '-' : '+';
    if (e < 0) e = -e;
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, e);
    if (r.ptr - buf < 2) out += '0';
    out.append(buf, r.ptr);
}

void Format(std::string& out, const Digits& g, int precision) {
    if (g.negative) out += '-';
    const int e = g.exponent;
    if (e > -5 && e < precision) {
        if (e < 0) {
            out += "0.";
            out.append(static_cast<size_t>(-e - 1), '0');
            out.append(g.d, static_cast<size_t>(g.count));
        } else {
            const int intDigits = e + 1;
            if (g.count <= intDigits) {
                out.append(g.d, static_cast<size_t>(g.count));
                out.append(static_cast<size_t>(intDigits - g.count), '0');
            } else {
                out.append(g.d, static_cast<size_t>(intDigits));
                out += '.';
                out.append(g.d + intDigits, static_cast<size_t>(g.count - intDigits));
            }
        }
        return;
    }
    out += g.d[0];
    if (g.count > 1) {
        out += '.';
        out.append(g.d + 1, static_cast<size_t>(g.count - 1));
    }
    AppendExponent(out, e);
}

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) out += "NaN";
    else if (std::isinf(value)) out += value < 0 ? "-Infinity" : "Infinity";
    else return false;
    return true;
}

bool AppendZero(std::string& out, double value) {
    if (value != 0) return false;
    out += '0';
    return true;
}

void EnsureDecimalPlace(std::string& out, size_t from) {
    for (size_t i = from; i < out.size(); ++i) {
        const char c = out[i];
        if (c == '.' || c == 'E') return;
    }
    out += ".0";
}

// Rounds a shortest text of 16 or 17 digits to 15 in place when that gives
// the rounding of the value itself. The value is less than 11.1 units of the
// 17th digit away from its shortest text, so only tails within 12 units of the
// midpoint 50 could round the other way; those are left to the exact path.
bool RoundShortestTo15(Digits& g) {
    const int tail = (g.d[15] - '0') * 10 + (g.count > 16 ? g.d[16] - '0' : 0);
    if (tail >= 38 && tail <= 62) return false;
    g.count = 15;
    if (tail > 62) {
        int i = 14;
        while (i >= 0 && g.d[i] == '9') g.d[i--] = '0';
        if (i < 0) {
            g.d[0] = '1';
            g.count = 1;
            ++g.exponent;
        } else {
            ++g.d[i];
        }
    }
    while (g.count > 1 && g.d[g.count - 1] == '0') --g.count;
    return true;
}

template <class T>
bool RoundTrips(const Digits& g, int precision, T value) {
    std::string text;
    Format(text, g, precision);
    T back{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    return r.ec == std::errc() && back == value;
}

} // namespace

void SaveNumberText::AppendGeneral(std::string& out, double value, int precision) {
    if (AppendNonFinite(out, value) || AppendZero(out, value)) return;
    // Above the subnormal range at most one decimal of 15 or fewer digits lies
    // within a value's round-trip interval, so a shortest text of at most p
    // digits is exactly the value rounded to p digits, and much cheaper.
    if (precision < 1) precision = 1;
    if (precision > 17) precision = 17;
    if (precision <= 15 && std::fabs(value) >= DBL_MIN) {
        Digits s = Shortest(value);
        if (s.count <= precision) {
            Format(out, s, precision);
            return;
        }
        if (precision == 15 && RoundShortestTo15(s)) {
            Format(out, s, precision);
            return;
        }
    }
    Format(out, Rounded(value, precision), precision);
}

void SaveNumberText::AppendDouble(std::string& out, double value) {
    const size_t start = out.size();
    if (AppendNonFinite(out, value)) return;
    if (!AppendZero(out, value)) {
        if (std::fabs(value) >= DBL_MIN) {
            // A 15-digit text reads back exactly only if the shortest one has
            // at most 15 digits, and then the two are the same. A shortest
            // text of 17 digits is the closest one, so it is the 17-digit
            // rounding itself.
            const Digits s = Shortest(value);
            if (s.count <= 15) Format(out, s, 15);
            else if (s.count == 17) Format(out, s, 17);
            else Format(out, Rounded(value, 17), 17);
        } else {
            const Digits g15 = Rounded(value, 15);
            if (RoundTrips(g15, 15, value)) Format(out, g15, 15);
            else Format(out, Rounded(value, 17), 17);
        }
    }
    EnsureDecimalPlace(out, start);
}

void SaveNumberText::AppendFloat(std::string& out, float value) {
    const size_t start = out.size();
    if (AppendNonFinite(out, value)) return;
    if (!AppendZero(out, value)) {
        const Digits g7 = Rounded(value, 7);
        if (RoundTrips(g7, 7, value)) Format(out, g7, 7);
        else Format(out, Rounded(value, 9), 9);
    }
    EnsureDecimalPlace(out, start);
}

std::string SaveNumberText::General(double value, int precision) {
    std::string s;
    AppendGeneral(s, value, precision);
    return s;
}

std::string SaveNumberText::Double(double value) {
    std::string s;
    AppendDouble(s, value);
    return s;
}

std::string SaveNumberText::Float(float value) {
    std::string s;
    AppendFloat(s, value);
    return s;
}

} // namespace vellora
