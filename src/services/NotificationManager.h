#pragma once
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
    static inline int SchedulingRuns = 0;
    // Recomputes the fire times, the double-income reminder among them.
    static void ScheduleAdBoostNotificationExternal();
};

} // namespace vellora
