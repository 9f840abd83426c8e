#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

// A base-10 number: a 96-bit integer mantissa, a sign and a scale of 0..28
// decimal places. The digits are exact, and the scale is kept, so 1.50 stays
// 1.50 in text. Results that would not fit are rounded to the nearest
// representable value (ties to even); magnitudes beyond the range saturate.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    static Decimal FromInt(int64_t value);
    // As the platform converts: doubles to 15 significant digits, floats to 7,
    // trailing zeros dropped. NaN gives 0; infinities saturate.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);
    // Reads "-12.3400", "5", "1E-05", "2.5e+3". Digits beyond what fits are
    // rounded; text that is no number, or a magnitude beyond the range, gives
    // nothing.
    static std::optional<Decimal> Parse(std::string_view text);
    static Decimal MaxValue();

    // All digits of the scale, trailing zeros included ("0.50"), no exponent.
    std::string ToString() const;
    double ToDouble() const;
    int Scale() const { return scale_; }
    bool IsZero() const { return mantissa_ == 0; }
    bool IsNegative() const { return negative_ && mantissa_ != 0; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const { return *this + (-o); }
    // Up to 28 decimal places; trailing zeros are dropped down to the scale
    // of an exact quotient. Division by zero saturates (0 / 0 gives 0).
    Decimal operator/(const Decimal& o) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }

    // Compare by value: 1.5 equals 1.50.
    bool operator==(const Decimal& o) const { return Compare(o) == 0; }
    std::strong_ordering operator<=>(const Decimal& o) const { return Compare(o) <=> 0; }

private:
    using U128 = unsigned __int128;
    static constexpr U128 MaxMantissa = (U128(1) << 96) - 1;

    Decimal(U128 mantissa, int scale, bool negative) : mantissa_(mantissa), scale_(scale), negative_(negative) {}
    static Decimal FromScientific(const char* text);
    int Compare(const Decimal& o) const;

    U128 mantissa_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};

} // namespace vellora
