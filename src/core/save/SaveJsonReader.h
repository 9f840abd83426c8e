#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Decimal.h"
#include "engine/time/DateTime.h"

namespace vellora {

// Reading side of the save text. Nothing here throws: a value that does not
// convert gives nothing, so the caller can keep its default and warn.
//
// Numbers: JSON numbers and numeric strings (invariant culture: optional
// blanks around, an optional sign, digits with an optional point and
// exponent) both convert, so coin strings and plain numbers load alike.
// Values that are not finite or are out of the target's range convert to
// nothing; so do booleans, null, objects and arrays.
class SaveJsonReader {
public:
    using Json = nlohmann::ordered_json;

    struct Parsed {
        std::optional<Json> value;
        std::string error;
        bool Ok() const { return value.has_value(); }
    };

    // Numbers with a fraction or exponent are kept as numbers when the save
    // would write their value with the same text, and as strings of their
    // exact text otherwise, so no digit of a decimal is lost. A number too
    // large for a double is kept as a string too (a few dozen at most), so it
    // is one bad value rather than an unreadable text.
    static Parsed Parse(std::string_view text);

    // The member of an object, whatever its value (a key counts as present
    // even when it holds null); nullptr when absent or not an object.
    static const Json* Find(const Json& object, std::string_view key);

    // Integral values only (3, 3.0, "3", " -3 ", "3E2"); anything else, or
    // outside the type's range, is nothing.
    static std::optional<int32_t> ToInt(const Json& value);
    static std::optional<int64_t> ToInt64(const Json& value);
    static std::optional<double> ToDouble(const Json& value);
    static std::optional<float> ToFloat(const Json& value);
    // The exact digits of a number or numeric string (also beyond what a
    // double holds, and with the scale of its text: 1.50 stays 1.50).
    static std::optional<Decimal> ToDecimal(const Json& value);
    // JSON booleans only.
    static std::optional<bool> ToBool(const Json& value);
    // A string as it is; a number as its text (an enum stored by number read
    // as text); a boolean as "True" or "False". Null (an absent text),
    // objects and arrays give nothing: test is_null() where null is allowed.
    static std::optional<std::string> ToText(const Json& value);
    // The round-trip date-time text, keeping its kind: "Z" is UTC, an offset
    // is converted to local time (the wall clock's offset at that time, unless
    // given), no mark is unspecified.
    static std::optional<engine::DateTime> ToDateTime(const Json& value);
    static std::optional<engine::DateTime> ToDateTime(const Json& value, int localOffsetMinutes);

    // Number texts, as read from strings and from integer map keys.
    static std::optional<int64_t> ParseInt64(std::string_view text);
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
};

} // namespace vellora
