/*
 * Does base-10 arithmetic on a 96-bit mantissa held in 128-bit integers, and converts to and from
 * text and floating point. Doubles and floats are printed to a fixed number of digits, read back
 * by Parse and stripped of trailing zeros, so they follow the same rounding rules as text. A
 * result that grows too large gives up decimal places first; only when none are left does it
 * saturate or, in Parse, give nothing. A zero result carries no minus sign.
 */
#include "core/Decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vellora {
namespace {

using U128 = unsigned __int128;

// n must be at most 38: 10^38 still fits in 128 bits, 10^39 does not.
U128 Pow10(int n) {
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// m / 10^k rounded to nearest, ties to even.
U128 DivRound(U128 m, int k) {
    if (k <= 0) return m;
    // Even the largest 128-bit m, about 3.4 * 10^38, is less than half of 10^39, so the rounded
    // result is 0 and Pow10 stays in range.
    if (k > 38) return 0;
    const U128 p = Pow10(k);
    U128 q = m / p;
    const U128 r = m % p;
    // Comparing r with what it lacks to p avoids doubling it. For m = 25 and k = 1, q is 2 and r
    // and half are both 5: a tie, so the even 2 stays. 35 gives 4.
    const U128 half = p - r;
    if (r > half || (r == half && (q & 1))) ++q;
    return q;
}

// Whether dropping digits[from..] (and everything after it) rounds the kept
// part up, ties to even on the last kept digit.
bool RoundsUp(const std::string& digits, size_t from, bool lastKeptOdd) {
    if (from >= digits.size()) return false;
    const char first = digits[from];
    if (first > '5') return true;
    if (first < '5') return false;
    // A 5 is a tie only when nothing but zeros follows it.
    for (size_t i = from + 1; i < digits.size(); ++i)
        if (digits[i] != '0') return true;
    return lastKeptOdd;
}

} // namespace

Decimal Decimal::FromInt(int64_t value) {
    const bool negative = value < 0;
    // Negating after the cast to unsigned keeps INT64_MIN defined: its magnitude, 2^63, does not
    // fit in int64_t.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return Decimal(magnitude, 0, negative);
}

Decimal Decimal::MaxValue() { return Decimal(MaxMantissa, 0, false); }

Decimal Decimal::FromScientific(const char* text) {
    auto parsed = Parse(text);
    if (!parsed) return {};
    Decimal d = *parsed;
    // 1.5 arrives as 1.50000000000000e+00, mantissa 150000000000000 at scale 14, and leaves as 15
    // at scale 1. Stopping at scale 0 keeps the zeros of whole numbers such as 100.
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    if (d.mantissa_ == 0) d = Decimal();
    return d;
}

Decimal Decimal::FromDouble(double value) {
    if (std::isnan(value)) return {};
    // As a double the bound is 2^96, one above MaxMantissa. The doubles just below it print as
    // 7.92281625142643e+28, which Parse still accepts.
    if (std::isinf(value) || std::fabs(value) >= 7.9228162514264337593543950335e28) {
        Decimal max = MaxValue();
        return value < 0 ? -max : max;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    return FromScientific(buf);
}

Decimal Decimal::FromFloat(float value) {
    if (std::isnan(value)) return {};
    if (std::isinf(value) || std::fabs(value) >= 7.9228162514264337593543950335e28f) {
        Decimal max = MaxValue();
        return value < 0 ? -max : max;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(value));
    return FromScientific(buf);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';

    std::string digits;
    int64_t exponent = 0;
    bool anyDigit = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        anyDigit = true;
        // Leading zeros are not stored, but those after the point still lower the exponent: 0.05
        // gives digits 5 and exponent -2.
        if (!digits.empty() || text[pos] != '0') digits += text[pos];
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
            anyDigit = true;
            if (!digits.empty() || text[pos] != '0') digits += text[pos];
            --exponent;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool expNegative = false;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) expNegative = text[pos++] == '-';
        if (pos >= text.size()) return std::nullopt;
        // Past the cap further digits are read but not added, so a very long exponent cannot
        // overflow e.
        int64_t e = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
            if (e < 100000) e = e * 10 + (text[pos] - '0');
        exponent += expNegative ? -e : e;
    }
    if (pos != text.size()) return std::nullopt;

    // A positive exponent becomes zeros in the digits: 2.5e+3 has digits 25 and exponent 2, giving
    // 2500 at scale 0. MaxMantissa has 29 digits, so a longer number is refused before the string
    // grows.
    if (exponent > 0) {
        if (digits.empty()) exponent = 0;
        else if (static_cast<int64_t>(digits.size()) + exponent > 29) return std::nullopt;
        else digits.append(static_cast<size_t>(exponent), '0');
        if (exponent > 0) exponent = 0;
    }
    int scale = static_cast<int>(std::min<int64_t>(-exponent, 100000));
    int drop = scale > MaxScale ? scale - MaxScale : 0;
    U128 mantissa = 0;
    // Each pass rounds the full digit string afresh with one more place dropped, so no rounding
    // builds on an earlier one. kept can fall below zero: 1e-30 has scale 30, drop 2 and kept -1,
    // which yields 0, while 6e-29 has kept 0 and rounds up to mantissa 1 at scale 28.
    for (;;) {
        const int64_t kept = static_cast<int64_t>(digits.size()) - drop;
        if (kept <= 29) {
            mantissa = 0;
            for (int64_t i = 0; i < kept; ++i) mantissa = mantissa * 10 + static_cast<unsigned>(digits[i] - '0');
            if (kept >= 0 && RoundsUp(digits, static_cast<size_t>(kept), mantissa & 1)) ++mantissa;
            if (mantissa <= MaxMantissa) break;
        }
        if (scale - drop == 0) return std::nullopt;
        ++drop;
    }
    return Decimal(mantissa, scale - drop, negative && mantissa != 0);
}

std::string Decimal::ToString() const {
    std::string digits;
    U128 m = mantissa_;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    if (scale_ > 0) {
        // Pads so that a digit stands before the point: mantissa 5 at scale 2 becomes 005, then
        // 0.05.
        if (static_cast<int>(digits.size()) <= scale_)
            digits.insert(0, static_cast<size_t>(scale_ + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(scale_), 1, '.');
    }
    if (IsNegative()) digits.insert(digits.begin(), '-');
    return digits;
}

double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

Decimal Decimal::operator-() const { return Decimal(mantissa_, scale_, mantissa_ != 0 && !negative_); }

Decimal Decimal::operator+(const Decimal& o) const {
    // Work at the finer scale; step down a place whenever an operand or the
    // sum would not fit.
    for (int s = std::max(scale_, o.scale_);; --s) {
        // Restates an operand at scale s, from its original mantissa on each pass; false means it
        // does not fit. The limit is tested by division because the product itself could overflow
        // 128 bits.
        auto at = [s](const Decimal& d, U128& out) {
            if (d.scale_ > s) {
                out = DivRound(d.mantissa_, d.scale_ - s);
                return out <= MaxMantissa;
            }
            const U128 p = Pow10(s - d.scale_);
            if (d.mantissa_ != 0 && d.mantissa_ > MaxMantissa / p) return false;
            out = d.mantissa_ * p;
            return true;
        };
        U128 a = 0, b = 0;
        // For MaxValue() + 0.5, ten times the mantissa does not fit at s = 1, so the sum is redone
        // at s = 0, where 0.5 rounds to 0.
        if (s > 0 && (!at(*this, a) || !at(o, b))) continue;
        if (s == 0 && (!at(*this, a) || !at(o, b))) break;
        U128 m;
        bool negative;
        if (negative_ == o.negative_) {
            m = a + b;
            negative = negative_;
        } else if (a >= b) {
            m = a - b;
            negative = negative_;
        } else {
            m = b - a;
            negative = o.negative_;
        }
        if (m <= MaxMantissa) return Decimal(m, s, negative && m != 0);
        if (s == 0) return Decimal(MaxMantissa, 0, negative);
    }
    return Decimal(MaxMantissa, 0, negative_);
}

Decimal Decimal::operator/(const Decimal& o) const {
    const bool negative = negative_ != o.negative_;
    if (o.mantissa_ == 0) return mantissa_ == 0 ? Decimal() : Decimal(MaxMantissa, 0, negative);
    const U128 divisor = o.mantissa_;
    U128 q = mantissa_ / divisor;
    U128 r = mantissa_ % divisor;
    int scale = scale_ - o.scale_;
    const int preferred = std::max(scale, 0);
    // One step of long division: r stays below the divisor, so r * 10 fits easily. 1 / 8 starts at
    // q = 0, r = 1 and yields 1, 2, 5, that is 125 at scale 3.
    auto nextDigit = [&] {
        r *= 10;
        q = q * 10 + r / divisor;
        r %= divisor;
        ++scale;
    };
    while (scale < 0) {
        // (MaxMantissa - 9) / 10 is the largest q that can take one more digit, whatever that
        // digit is.
        if (q > (MaxMantissa - 9) / 10) return Decimal(MaxMantissa, 0, negative);
        nextDigit();
    }
    while (r != 0 && scale < MaxScale && q <= (MaxMantissa - 9) / 10) nextDigit();
    if (r != 0) {
        const U128 rest = divisor - r;
        if (r > rest || (r == rest && (q & 1))) ++q;
        if (q > MaxMantissa) {
            q = DivRound(q, 1);
            --scale;
        }
    }
    while (scale > preferred && q % 10 == 0) {
        q /= 10;
        --scale;
    }
    return Decimal(q, scale, negative && q != 0);
}

int Decimal::Compare(const Decimal& o) const {
    const bool aNeg = IsNegative(), bNeg = o.IsNegative();
    if (aNeg != bNeg) return aNeg ? -1 : 1;
    // Whole parts and fractions are compared apart, since a full mantissa brought to 28 places
    // could overflow 128 bits. For 1.5 and 1.50 the whole parts match and both fractions become 5
    // * 10^27.
    const U128 pa = Pow10(scale_), pb = Pow10(o.scale_);
    const U128 ia = mantissa_ / pa, ib = o.mantissa_ / pb;
    int magnitude = 0;
    if (ia != ib) {
        magnitude = ia < ib ? -1 : 1;
    } else {
        const U128 fa = (mantissa_ % pa) * Pow10(MaxScale - scale_);
        const U128 fb = (o.mantissa_ % pb) * Pow10(MaxScale - o.scale_);
        magnitude = fa == fb ? 0 : (fa < fb ? -1 : 1);
    }
    return aNeg ? -magnitude : magnitude;
}

} // namespace vellora
