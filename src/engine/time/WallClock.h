#pragma once
#include <memory>

#include "engine/time/DateTime.h"

namespace vellora::engine {

// The device's calendar clock. The game uses the system clock; tests install a
// fake that they move by hand (it may jump while the app is paused).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    // Minutes east of UTC at the given UTC instant.
    virtual int LocalOffsetMinutes(DateTime utc) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;

    // The clock in use; the system clock unless one was installed.
    static WallClock& Current();
    // Installs a clock (nullptr restores the system clock).
    static void Install(std::shared_ptr<WallClock> clock);
};

class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    int LocalOffsetMinutes(DateTime utc) const override;
};

class FakeWallClock final : public WallClock {
public:
    explicit FakeWallClock(DateTime utcNow, int offsetMinutes = 0)
        : now_(utcNow.WithKind(DateTimeKind::Utc)), offset_(offsetMinutes) {}
    DateTime UtcNow() const override { return now_; }
    int LocalOffsetMinutes(DateTime) const override { return offset_; }

    void Set(DateTime utcNow) { now_ = utcNow.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { now_ = now_.Add(span); }
    void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }
    void SetOffsetMinutes(int minutes) { offset_ = minutes; }

private:
    DateTime now_;
    int offset_;
};

} // namespace vellora::engine
