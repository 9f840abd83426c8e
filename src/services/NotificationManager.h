#pragma once
#include <optional>

#include "engine/Static.h"
#include "engine/time/DateTime.h"
#include "engine/time/Routine.h"

namespace vellora {

// Local notifications. Stand-ins until the notification service is attached:
// nothing is scheduled or cancelled yet.
class NotificationManager {
public:
    NotificationManager() = delete;

    // Starts cancelling every scheduled and displayed notification.
    static void ClearNotificationsExternal();
    // Prepares the fire times and the first scheduling once notifications are
    // unlocked and introduced.
    static void InitNotifications();
    // A step the caller starts on its own object: reschedules the
    // notifications, first handling the one that opened the app when asked.
    static engine::Routine RunScheduling(bool getLastIntent);
    // Reschedulings run so far.
    static inline engine::Static<int> SchedulingRuns = 0;
    // Recomputes the fire times, the double-income reminder among them.
    static void ScheduleAdBoostNotificationExternal();
    // The free-box-ready notification's id.
    static constexpr int FreeBoxNotificationID = 1001;
    // Recomputes the fire times and, while the server time is fresh,
    // schedules the free-box-ready notification for the next queued box.
    static void ScheduleBoxNotificationExternal();
    // When the free-box notification would fire; none while not scheduled.
    static inline engine::Static<std::optional<engine::DateTime>> FreeBoxNotificationAt;
    // Recomputes the fire times and, while the server time is fresh, the
    // monument-finished notification for the current world's first stage to
    // complete; none while no stage runs. The flag asks for the fire times.
    static void ScheduleMonumentNotifications(bool calculateFireTimes);
    // When the monument notification would fire; none while not scheduled.
    static inline engine::Static<std::optional<engine::DateTime>> MonumentNotificationAt;
};

} // namespace vellora
