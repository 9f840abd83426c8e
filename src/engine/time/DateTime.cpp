/*
 * Converts between ticks, calendar fields and round-trip text. Both directions go through a day
 * number counted from 0001-01-01, with the time of day as the remainder in ticks. Writing and
 * parsing build on Civil and FromCivil, and each DateTime made here passes through the constructor
 * that clamps the ticks to the supported range.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vellora::engine {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // Rounds down for negative years as well, which keeps yoe within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: for 1 May, (153 * 2 + 2) / 5 gives 61, the days of March and April.
    // 0001-01-01 becomes year 0 with doy 306, and the return line then yields 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 days lie between 0001-01-01 and 1970-01-01; the formula counts from 1970-01-01 minus 719468.
    return era * 146097 + doe - 719468 + 719162;
}

// The inverse of DaysFromCivil, using the same 400-year eras and March-based years.
void CivilFromDays(int64_t days, int64_t& y, int& m, int& d) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and so year 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year.
    y = yoe + era * 400 + (m <= 2);
}

// Reads exactly `count` digits, with no sign or blank allowed. On failure `pos` and `out` stay as
// they were.
bool ReadDigits(std::string_view s, size_t& pos, int count, int& out) {
    if (pos + count > s.size()) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

// The month must be 1..12, as it indexes the table. 2000 is a leap year, 1900 is not.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (std::isnan(seconds)) return TimeSpan{0};
    const double t = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Converting a double outside the int64_t range is undefined, so values near the limits,
    // infinities included, are caught before the cast.
    if (t >= 9.2e18) return TimeSpan{std::numeric_limits<int64_t>::max()};
    if (t <= -9.2e18) return TimeSpan{std::numeric_limits<int64_t>::min()};
    return TimeSpan{static_cast<int64_t>(t)};
}

int64_t DateTime::Saturating(int64_t a, int64_t b) {
    int64_t r;
    // A sum can overflow only if both parts have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? MaxTicks : MinTicks;
    return r;
}

// Fields are summed without a range check, so second 90 runs on into the next minute. Callers that
// must refuse such values check first, as ParseRoundTrip does.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                             int64_t fractionTicks) {
    const int64_t days = DaysFromCivil(year, month, day);
    const int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                          minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fractionTicks;
    return DateTime(ticks, kind);
}

CivilTime DateTime::Civil() const {
    CivilTime c;
    // Ticks are never negative, so plain division and remainder give the day and the time within
    // it.
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    int64_t rest = ticks_ % TimeSpan::TicksPerDay;
    int64_t y;
    CivilFromDays(days, y, c.month, c.day);
    c.year = static_cast<int>(y);
    c.hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
    rest %= TimeSpan::TicksPerHour;
    c.minute = static_cast<int>(rest / TimeSpan::TicksPerMinute);
    rest %= TimeSpan::TicksPerMinute;
    c.second = static_cast<int>(rest / TimeSpan::TicksPerSecond);
    c.fraction = rest % TimeSpan::TicksPerSecond;
    return c;
}

std::string DateTime::ToRoundTripString(int localOffsetMinutes) const {
    const CivilTime c = Civil();
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                          c.second);
    std::string out(buf, static_cast<size_t>(n));
    if (c.fraction != 0) {
        char frac[16];
        // Seven digits keep the leading zeros that carry the value: 50 ticks become "0000050" and,
        // once trimmed, ".000005".
        std::snprintf(frac, sizeof frac, "%07lld", static_cast<long long>(c.fraction));
        std::string f(frac);
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += '.';
        out += f;
    }
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const int off = localOffsetMinutes;
        const int a = off < 0 ? -off : off;
        // The sign is written apart because division would make both parts negative: -90 gives
        // "-01:30". The offset only labels the text; the ticks are not shifted.
        n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view s, int localOffsetMinutes) {
    size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!ReadDigits(s, pos, 4, y) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, mo) || !Expect(s, pos, '-') ||
        !ReadDigits(s, pos, 2, d))
        return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    int64_t fraction = 0;
    // The time is optional, and so are its seconds; what is left out counts as zero.
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        if (!ReadDigits(s, pos, 2, h) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, mi)) return std::nullopt;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            if (!ReadDigits(s, pos, 2, sec)) return std::nullopt;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                int digits = 0;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    // Digits after the seventh are read but dropped, not rounded.
                    if (digits < 7) fraction = fraction * 10 + (s[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                // Scales a short fraction up to ticks: ".5" becomes 5'000'000.
                for (int i = digits; i < 7; ++i) fraction *= 10;
            }
        }
    }
    if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    DateTime base = FromCivil(y, mo, d, h, mi, sec, DateTimeKind::Unspecified, fraction);
    if (pos == s.size()) return base;
    if (s[pos] == 'Z' && pos + 1 == s.size()) return base.WithKind(DateTimeKind::Utc);
    if (s[pos] == '+' || s[pos] == '-') {
        const int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om;
        if (!ReadDigits(s, pos, 2, oh) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, om) || pos != s.size() ||
            oh > 14 || om > 59)
            return std::nullopt;
        const int offset = sign * (oh * 60 + om);
        // Convert the stated offset to the local one, as the platform does.
        const int64_t utc = base.Ticks() - offset * TimeSpan::TicksPerMinute;
        // "12:00+02:00" is 10:00 UTC and, with a local offset of 60, becomes 11:00 local. Only
        // this final value is clamped, so the step through UTC may leave the range.
        return DateTime(utc + localOffsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Local);
    }
    return std::nullopt;
}

} // namespace vellora::engine
