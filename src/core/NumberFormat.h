#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/time/DateTime.h"

namespace vellora {

// Player-facing texts for big amounts (12.34 k, 1.00 m, 5 aa) and for durations
// and dates. Always "." as the decimal point, whatever the device language.
class NumberFormat {
public:
    struct NumberDetail {
        double Number = 0.0;
        std::string FormattedNumber; // the mantissa
        std::string Scale;           // the suffix, empty below 10000

        NumberDetail() = default;
        NumberDetail(double number, std::string formattedNumber, std::string scale)
            : Number(number), FormattedNumber(std::move(formattedNumber)), Scale(std::move(scale)) {}
    };

    // Digit count (of the integer part) from which suffixes are used.
    static constexpr int lowestScale = 4;

    static NumberDetail GetNumberDetails(double number, bool allowSmallNumberDecimals);
    // Mantissa + " " + suffix; below 10000 the text ends in the blank ("123 ").
    static std::string Default(double unformatted, bool allowSmallNumberDecimals = false);
    // As Default without small decimals, the mantissa cut at its ".".
    static std::string NoDecimals(double unformatted);
    // Integer digits of a number's text; exponent texts (1.5E+17) give exponent + 1.
    static int DigitCount(std::string_view sNum);

    // Two largest units: "2d 5h", "3h 0min", "0min 45s".
    static std::string TimeStringFromTimeSpanAbb(engine::TimeSpan timeDif);
    static std::string TimeStringFromSecondsAbb(float seconds);
    // The date taken as UTC, shown in local time: "Today 3:05 PM", "Yesterday 11:59 PM"
    // or "1/5/2024  3:05 PM".
    static std::string UtcTimeToSpecialLocalFormatting(engine::DateTime date);
};

} // namespace vellora
