#include "services/NotificationManager.h"

namespace vellora {

void NotificationManager::ClearNotificationsExternal() {}
void NotificationManager::InitNotifications() {}
void NotificationManager::ScheduleAdBoostNotificationExternal() {}

engine::Routine NotificationManager::RunScheduling(bool) {
    ++SchedulingRuns;
    co_return;
}

} // namespace vellora
