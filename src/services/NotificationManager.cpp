#include "services/NotificationManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"

namespace vellora {

void NotificationManager::ClearNotificationsExternal() {}
void NotificationManager::InitNotifications() {}
void NotificationManager::ScheduleAdBoostNotificationExternal() {}

void NotificationManager::ScheduleBoxNotificationExternal() {
    if (!ServerTimeManager::IsOnline()) return;
    const auto& boxes = GameData::FreeBoxes();
    const auto next = std::min_element(boxes.begin(), boxes.end(),
                                       [](const auto& a, const auto& b) { return a.ReadyAt < b.ReadyAt; });
    if (next != boxes.end()) FreeBoxNotificationAt = next->ReadyAt;
}

void NotificationManager::ScheduleMonumentNotifications(bool) {
    if (!ServerTimeManager::IsOnline()) return;
    std::optional<engine::DateTime> first;
    for (const auto& [ord, monument] : GameData::Monuments())
        if (monument.InProgress && (!first || monument.BuildCompleteAt < *first)) first = monument.BuildCompleteAt;
    MonumentNotificationAt = first;
}

engine::Routine NotificationManager::RunScheduling(bool) {
    ++SchedulingRuns;
    co_return;
}

} // namespace vellora
