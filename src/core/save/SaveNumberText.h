#pragma once
#include <string>

namespace vellora {

// Number texts of the save file, in the invariant culture.
//
// General form with p significant digits: the value rounded to p digits,
// written in fixed point when its decimal exponent e satisfies -5 < e < p
// (trailing fraction zeros dropped), else as d[.ddd]E+XX / E-XX with at least
// two exponent digits. Zero, also negative zero, is "0".
//
// Round-trip form (every float of the save that is not a coin string): the
// general form with 15 digits (7 for 32-bit values) when that text reads back
// to exactly the same value, else with 17 (9); ".0" is added when the text has
// neither a point nor an exponent, so 480 is written 480.0.
//
// Values that are not finite have no JSON number; they are written as the
// texts "NaN", "Infinity" and "-Infinity", which the writer puts in quotes.
class SaveNumberText {
public:
    static void AppendGeneral(std::string& out, double value, int precision);
    static void AppendDouble(std::string& out, double value);
    static void AppendFloat(std::string& out, float value);

    static std::string General(double value, int precision);
    static std::string Double(double value);
    static std::string Float(float value);
};

} // namespace vellora
