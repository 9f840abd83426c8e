/*
 * Records calls in public fields that a test can read, and shows nothing. A repeated id appears
 * twice in sent but once in scheduled, with the latest content, and LastIntent returns whatever
 * the test stored in intent.
 */
#pragma once
#include <map>
#include <vector>

#include "services/notifications/ILocalNotifications.h"

namespace vellora {

// Local notifications for tests: every call kept, the schedule by id.
class RecordingLocalNotifications final : public ILocalNotifications {
public:
    std::vector<Channel> channels;
    std::vector<Notification> sent;
    std::vector<int> cancelled;
    std::map<int, Notification> scheduled;
    int removeShownCount = 0;
    std::optional<int> intent;

    void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
    void Send(const Notification& notification) override {
        sent.push_back(notification);
        scheduled[notification.id] = notification;
    }
    void Cancel(int id) override {
        // The id is recorded even when nothing is scheduled under it.
        cancelled.push_back(id);
        scheduled.erase(id);
    }
    void RemoveShown() override { ++removeShownCount; }
    std::optional<int> LastIntent() override { return intent; }
};

} // namespace vellora
