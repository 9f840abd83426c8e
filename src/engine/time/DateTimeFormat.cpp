/*
 * Builds the text by walking the pattern once from left to right. Each run of one repeated
 * character is a single field, and the length of the run picks its form, so "M/d/yyyy" gives
 * 3/5/2024 where "MM/dd" gives 03/05. Quotes and backslashes leave this scheme and move the index
 * themselves.
 */
#include "engine/time/DateTimeFormat.h"

#include <algorithm>
#include <cstdio>

namespace vellora::engine {
namespace {

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
// Sunday must stay first: Format indexes this with (days since 0001-01-01 + 1) % 7, so day 0 gives
// 1, Monday.
const char* const DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum: Padded(7, 2) gives "07", but Padded(2024, 3) keeps all four digits.
std::string Padded(long long v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, v);
    return buf;
}

} // namespace

std::string DateTimeFormat::Format(DateTime value, std::string_view p) {
    const CivilTime c = value.Civil();
    // 0001-01-01 was a Monday.
    const int weekday = static_cast<int>((value.Ticks() / TimeSpan::TicksPerDay + 1) % 7);
    std::string out;
    size_t i = 0;
    while (i < p.size()) {
        const char ch = p[i];
        size_t n = 1;
        while (i + n < p.size() && p[i + n] == ch) ++n;
        const int count = static_cast<int>(n);
        switch (ch) {
        // One or two letters keep only the year within its century: 2005 gives "5" for y and "05"
        // for yy.
        case 'y': out += count <= 2 ? Padded(c.year % 100, count) : Padded(c.year, count); break;
        case 'M':
            if (count >= 4) out += MonthNames[c.month - 1];
            else if (count == 3) out += std::string(MonthNames[c.month - 1]).substr(0, 3);
            else out += Padded(c.month, count);
            break;
        case 'd':
            if (count >= 4) out += DayNames[weekday];
            else if (count == 3) out += std::string(DayNames[weekday]).substr(0, 3);
            else out += Padded(c.day, count);
            break;
        case 'H': out += Padded(c.hour, std::min(count, 2)); break;
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': out += Padded(c.hour % 12 == 0 ? 12 : c.hour % 12, std::min(count, 2)); break;
        case 'm': out += Padded(c.minute, std::min(count, 2)); break;
        case 's': out += Padded(c.second, std::min(count, 2)); break;
        case 't': out += count >= 2 ? (c.hour < 12 ? "AM" : "PM") : (c.hour < 12 ? "A" : "P"); break;
        case 'f': {
            const int digits = std::min(count, 7);
            long long f = c.fraction;
            // The fraction counts as seven digits, and the surplus ones are cut off, not rounded:
            // 1234567 with fff is divided four times and gives 123.
            for (int k = digits; k < 7; ++k) f /= 10;
            out += Padded(f, digits);
            break;
        }
        case '\'':
        case '"': {
            // Without a closing quote the rest of the pattern is literal. The continue below skips
            // the usual step by n, since i is already past the quoted text.
            const size_t end = p.find(ch, i + 1);
            out += p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1);
            i = end == std::string_view::npos ? p.size() : end + 1;
            continue;
        }
        case '\\':
            // A backslash at the very end adds nothing; i then passes the end and the loop stops.
            if (i + 1 < p.size()) out += p[i + 1];
            i += 2;
            continue;
        default: out.append(n, ch); break;
        }
        i += n;
    }
    return out;
}

} // namespace vellora::engine
