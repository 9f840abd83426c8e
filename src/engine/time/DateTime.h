#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora::engine {

// A span of time in 100 ns ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan{t}; }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan{-ticks}; }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan{ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan{ticks - o.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0; // ticks within the second, 0..9'999'999
};

// A calendar instant with 100 ns ticks counted from 0001-01-01 00:00:00 and a
// kind mark that the save preserves. Covers years 1..9999; results outside the
// range are clamped rather than wrapped.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified, int64_t fractionTicks = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    CivilTime Civil() const;
    int Year() const { return Civil().year; }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TimeSpan::TicksPerDay}; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    DateTime Add(TimeSpan span) const { return DateTime(Saturating(ticks_, span.ticks), kind_); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    // Like the platform's date-time, subtraction ignores the kinds.
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks_ - other.ticks_}; }

    // Equality and order compare the ticks only, as the platform does.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    // Ticks and kind both equal.
    bool Identical(const DateTime& o) const { return ticks_ == o.ticks_ && kind_ == o.kind_; }

    // Round-trip text: yyyy-MM-ddTHH:mm:ss[.fffffff without trailing zeros] then
    // "Z" (UTC), "+hh:mm"/"-hh:mm" (local, with the given offset), or nothing.
    std::string ToRoundTripString(int localOffsetMinutes = 0) const;
    // Reads the form above (and a space instead of T). A local or offset text
    // is returned as local time with the offset applied to localOffsetMinutes.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text, int localOffsetMinutes = 0);

private:
    static constexpr int64_t Clamp(int64_t t) { return t < MinTicks ? MinTicks : (t > MaxTicks ? MaxTicks : t); }
    static int64_t Saturating(int64_t a, int64_t b);

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace vellora::engine
