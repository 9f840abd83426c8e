#pragma once
#include <functional>
#include <map>
#include <string>

#include "services/notifications/ILocalNotifications.h"

namespace vellora {

// The desktop's local notifications, sent as a phone would: the schedule is
// kept in memory and in <data dir>/notifications.json, and a due one is shown
// through the desktop service while the process lives. Without a service a
// due one is only marked shown. No notification ever opens the app here.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    // Shows one notification; false when no service answers.
    using ShowFn = std::function<bool(int id, const std::string& title, const std::string& text)>;
    using CloseFn = std::function<void(int id)>;

    // Without functions the desktop notification service is used.
    explicit DesktopLocalNotifications(std::string dataDirectory, ShowFn show = {}, CloseFn close = {});

    struct Entry {
        Notification notification;
        bool shown = false;
    };
    const std::map<int, Entry>& Schedule() const { return schedule_; }
    std::string FilePath() const;

    void RegisterChannel(const Channel&) override {}
    void Send(const Notification& notification) override;
    void Cancel(int id) override;
    void RemoveShown() override;
    std::optional<int> LastIntent() override { return std::nullopt; }
    void Update(engine::DateTime localNow) override;

private:
    void Load();
    void Save() const;

    std::string dataDirectory_;
    ShowFn show_;
    CloseFn close_;
    std::map<int, Entry> schedule_;
};

} // namespace vellora
