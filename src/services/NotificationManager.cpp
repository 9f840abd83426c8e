#include "services/NotificationManager.h"

#include "engine/StaticReset.h"

namespace vellora {
namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] { NotificationManager::SchedulingRuns = 0; });
} // namespace

void NotificationManager::ClearNotificationsExternal() {}
void NotificationManager::InitNotifications() {}
void NotificationManager::ScheduleAdBoostNotificationExternal() {}

engine::Routine NotificationManager::RunScheduling(bool) {
    ++SchedulingRuns;
    co_return;
}

} // namespace vellora
