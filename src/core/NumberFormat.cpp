/*
 * Turns amounts, durations and dates into display text. An amount is first written as decimal text
 * with a precision of 15; the digit count of that text then decides between a plain rounded number
 * and a mantissa cut from the digits plus a suffix. Default and NoDecimals only join the parts
 * that GetNumberDetails returns. Dates are moved to the local time of the current WallClock before
 * they are compared with today.
 */
#include "core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/save/SaveNumberText.h"
#include "engine/time/WallClock.h"

namespace vellora {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Rounds a plain non-negative decimal text half away from zero to the given
// number of decimals, dropping trailing fraction zeros.
std::string RoundText(std::string_view text, size_t decimals) {
    const size_t dot = text.find('.');
    const std::string_view intPart = text.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);

    std::string digits(intPart);
    // Works on the digits without the point, padded with zeros to the wanted decimals: 12 with one
    // decimal becomes 120 and is split again below.
    for (size_t i = 0; i < decimals; ++i) digits += i < frac.size() ? frac[i] : '0';
    // Only the first dropped digit decides. 99.96 with one decimal has the digits 999; the carry
    // turns them into 000, a 1 goes in front, and 1000 splits into 100 and a fraction 0 that is
    // dropped.
    if (decimals < frac.size() && frac[decimals] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    std::string out = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) out.append(".").append(fraction);
    return out;
}

// The suffix for an exponent that is a multiple of 3; empty past the table.
std::string ScaleSuffix(int exponent) {
    static constexpr std::string_view doubled = "abcdefghijklmnpqrstuvwxyz"; // "oo" would read as zeros
    switch (exponent) {
    case 3: return "k";
    case 6: return "m";
    case 9: return "b";
    case 12: return "t";
    default: break;
    }
    // One letter per step of three: 15 gives aa, 18 gives bb and 87 gives zz, index 24 of the 25
    // letters. Changing the table's length means changing these bounds too.
    if (exponent >= 15 && exponent <= 87) return std::string(2, doubled[static_cast<size_t>((exponent - 15) / 3)]);
    // Runs from AAA at 90 to ZZZ at 165, where (165 - 90) / 3 = 25.
    if (exponent >= 90 && exponent <= 165) return std::string(3, static_cast<char>('A' + (exponent - 90) / 3));
    return {};
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Fixed en-US short patterns: "h:mm tt" and "M/d/yyyy".
std::string ShortTime(const engine::CivilTime& t) {
    // Hours 0 and 12 both show as 12: 0:05 becomes 12:05 AM and 12:05 becomes 12:05 PM.
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return std::to_string(hour12) + ":" + TwoDigits(t.minute) + (t.hour < 12 ? " AM" : " PM");
}

std::string ShortDate(const engine::CivilTime& t) {
    std::string year = std::to_string(t.year);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + year;
}

} // namespace

int NumberFormat::DigitCount(std::string_view sNum) {
    const size_t plus = sNum.find('+');
    if (plus != std::string_view::npos && plus > 0) {
        int exponent = 0;
        for (size_t i = plus + 1; i < sNum.size() && sNum[i] >= '0' && sNum[i] <= '9'; ++i) {
            exponent = exponent * 10 + (sNum[i] - '0');
            if (exponent > 100000) break; // far past any double; keeps the sum from overflowing
        }
        return exponent + 1;
    }
    const size_t dot = sNum.find('.');
    return static_cast<int>(dot == std::string_view::npos ? sNum.size() : dot);
}

NumberFormat::NumberDetail NumberFormat::GetNumberDetails(double number, bool allowSmallNumberDecimals) {
    // Amounts are never meant to be negative or non-finite; show them sanely
    // rather than index past the text.
    if (std::isnan(number)) return {number, "0", ""};
    if (std::isinf(number)) return {number, number > 0 ? "\u221E" : "-\u221E", ""};
    if (number < 0) {
        // Recurses once at most, since the negated number is positive.
        NumberDetail positive = GetNumberDetails(-number, allowSmallNumberDecimals);
        return {number, "-" + positive.FormattedNumber, positive.Scale};
    }

    std::string text = SaveNumberText::General(number, 15);
    // A tiny amount's exponent text (1E-05) would otherwise count as five digits.
    if (text.find("E-") != std::string::npos) text = "0";

    // The power of ten of the leading digit: 12345.6 has five integer digits, so a = 4.
    const int a = DigitCount(text) - 1;
    if (a < lowestScale) {
        // The one decimal is for amounts below 1000 only: 12.34 gives 12.3 if allowed, while
        // 1234.5 is rounded to 1235.
        const size_t decimals = a <= 2 && allowSmallNumberDecimals ? 1 : 0;
        return {number, RoundText(text, decimals), ""};
    }

    // a / 3 picks the suffix and a % 3 the number of digits before the point. 1234567 has a = 6,
    // so the suffix is m, lead is 1 and the mantissa 1.23.
    std::string scale = ScaleSuffix(3 * (a / 3));
    // Reached from 1E+168 on, where the suffixes end; the exponent is shown in their place.
    if (scale.empty()) scale = "Bad: " + std::to_string(a);
    const size_t lead = static_cast<size_t>(a % 3) + 1;

    std::string mantissa;
    const size_t e = text.find('E');
    if (e == std::string::npos) {
        // Cut, not rounded: 999,999 stays 999.99 k.
        mantissa = text.substr(0, lead);
        // At least five integer digits are present here and lead is at most 3, so these two
        // characters are digits and never the point.
        const std::string next = text.substr(lead, 2);
        // A single leading digit keeps its zeros: 1000000 gives 1.00 m, but 100000 gives 100 k.
        if (lead == 1 || next != "00") mantissa.append(".").append(next);
    } else {
        std::string digits = text.substr(0, e);
        // Makes room for lead digits, a point and two more. 1.5E+17 has lead 3: 1.5 is padded to
        // 1.5000, loses its point and becomes 150.00, then 150 with the suffix aa.
        if (digits.size() < lead + 3) digits.append(lead + 3 - digits.size(), '0');
        if (const size_t dot = digits.find('.'); dot != std::string::npos) digits.erase(dot, 1);
        mantissa = digits.substr(0, lead) + "." + digits.substr(lead, 2);
        if (mantissa.ends_with(".00")) mantissa.resize(mantissa.size() - 3);
    }
    return {number, std::move(mantissa), std::move(scale)};
}

std::string NumberFormat::Default(double unformatted, bool allowSmallNumberDecimals) {
    NumberDetail d = GetNumberDetails(unformatted, allowSmallNumberDecimals);
    return d.FormattedNumber + " " + d.Scale;
}

std::string NumberFormat::NoDecimals(double unformatted) {
    NumberDetail d = GetNumberDetails(unformatted, false);
    const size_t dot = d.FormattedNumber.find('.');
    // Cuts without rounding, so 1999999 shows as 1 m.
    if (dot != std::string::npos) d.FormattedNumber.resize(dot);
    return d.FormattedNumber + " " + d.Scale;
}

std::string NumberFormat::TimeStringFromTimeSpanAbb(TimeSpan timeDif) {
    const int64_t t = timeDif.ticks;
    const int64_t days = t / TimeSpan::TicksPerDay;
    // Division and remainder group from the left: total hours first, then what is left of a day.
    // 29 hours give 1 day and 5 hours.
    const int64_t hours = t / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = t / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = t / TimeSpan::TicksPerSecond % 60;
    if (days >= 1) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours >= 1) return std::to_string(hours) + "h " + std::to_string(minutes) + "min";
    return std::to_string(minutes) + "min " + std::to_string(seconds) + "s";
}

std::string NumberFormat::TimeStringFromSecondsAbb(float seconds) {
    return TimeStringFromTimeSpanAbb(TimeSpan::FromSeconds(seconds));
}

std::string NumberFormat::UtcTimeToSpecialLocalFormatting(DateTime date) {
    const engine::WallClock& clock = engine::WallClock::Current();
    // The kind is set to UTC before the conversion, whatever kind the caller's date carried.
    const DateTime local = clock.ToLocal(date.WithKind(DateTimeKind::Utc));
    // Calendar days are compared, not elapsed time: at 0:01 a moment two minutes earlier already
    // counts as yesterday.
    const DateTime today = clock.LocalNow().Date();
    const engine::CivilTime civil = local.Civil();
    if (local.Date() == today) return "Today " + ShortTime(civil);
    if (local.Date() == today.AddDays(-1)) return "Yesterday " + ShortTime(civil);
    return ShortDate(civil) + "  " + ShortTime(civil);
}

} // namespace vellora
