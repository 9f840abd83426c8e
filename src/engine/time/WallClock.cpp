/*
 * Supplies calendar time as 100 ns ticks, turning the system's Unix time into ticks by adding a
 * fixed offset. Current picks the installed clock, or a static system clock when none is set, and
 * ToLocal adds the offset that this clock reports for the given instant.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace vellora::engine {
namespace {
// A static inside a function is built on first use, so a clock can be installed even during static
// initialization.
std::shared_ptr<WallClock>& Installed() {
    static std::shared_ptr<WallClock> clock;
    return clock;
}
// The 719162 days from 0001-01-01 to 1970-01-01, at 864000000000 ticks each.
constexpr int64_t UnixEpochTicks = 621355968000000000LL;
} // namespace

DateTime WallClock::ToLocal(DateTime utc) const {
    return DateTime(utc.Ticks() + LocalOffsetMinutes(utc) * TimeSpan::TicksPerMinute, DateTimeKind::Local);
}

WallClock& WallClock::Current() {
    static SystemWallClock system;
    auto& installed = Installed();
    return installed ? *installed : static_cast<WallClock&>(system);
}

void WallClock::Install(std::shared_ptr<WallClock> clock) { Installed() = std::move(clock); }

DateTime SystemWallClock::UtcNow() const {
    using namespace std::chrono;
    // Microseconds since 1970 fit in 64 bits for any plausible clock; 100 ns ticks follow.
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(UnixEpochTicks + us * 10, DateTimeKind::Utc);
}

int SystemWallClock::LocalOffsetMinutes(DateTime utc) const {
    const int64_t secs = (utc.Ticks() - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(secs);
    std::tm local{};
    // If the conversion fails, local time equals UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

} // namespace vellora::engine
