#pragma once
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace vellora {

// The device's local-notification service as the game sees it: one channel,
// notifications scheduled by id, the tray of shown ones, and the notification
// whose tap opened the app. Never fails towards the caller.
class ILocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3; // none 0, low 2, default 3, high 4
        bool showBadge = true;
        bool bypassDoNotDisturb = false;
        bool lights = false;
        bool vibration = false;
        bool lockScreenPrivate = true;
    };
    struct Notification {
        int id = 0;
        std::string title;
        std::string text;
        engine::DateTime fireTime; // the device's local clock
        int number = 0;            // the badge
        std::string channel;
    };

    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    // Replaces a scheduled notification with the same id.
    virtual void Send(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Removes the shown notifications from the tray; scheduled ones stay.
    virtual void RemoveShown() = 0;
    // The id of the notification whose tap opened the app, if any.
    virtual std::optional<int> LastIntent() = 0;
    // Shows what is due at the local time; a layer whose device shows them itself ignores it.
    virtual void Update(engine::DateTime /*localNow*/) {}
};

} // namespace vellora
