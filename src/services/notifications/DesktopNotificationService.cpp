/*
 * Shows desktop notifications through libnotify and remembers the handle of each by id so that it
 * can be closed later. The map owns one reference to each handle, which Close gives back.
 */
#include "services/notifications/DesktopNotificationService.h"

#include <cstdlib>
#include <map>

#include <libnotify/notify.h>

namespace vellora {

namespace {
std::map<int, NotifyNotification*>& Shown() {
    static std::map<int, NotifyNotification*> shown;
    return shown;
}

// Asked only with a session bus, so a machine without one never waits on it.
bool ServiceAnswers() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    // The library is initialised once, on the first call that finds a bus address, and later calls
    // skip it.
    if (!notify_is_initted() && !notify_init("Vellora")) return false;
    char* name = nullptr;
    const bool answers = notify_get_server_info(&name, nullptr, nullptr, nullptr);
    // The name is asked for only to get an answer from the server. g_free accepts null, so a
    // failed query needs no extra branch.
    g_free(name);
    return answers;
}
} // namespace

bool DesktopNotificationService::Show(int id, const std::string& title, const std::string& text) {
    if (!ServiceAnswers()) return false;
    // An earlier notification with this id must go first, because overwriting its map entry would
    // leak the handle.
    Close(id);
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    if (!notification) return false;
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        if (error) g_error_free(error);
        // The handle has not reached the map yet, so its reference is released here.
        g_object_unref(notification);
        return false;
    }
    Shown()[id] = notification;
    return true;
}

void DesktopNotificationService::Close(int id) {
    const auto it = Shown().find(id);
    if (it == Shown().end()) return;
    // An error from closing is ignored, and the reference and entry are dropped either way.
    notify_notification_close(it->second, nullptr);
    g_object_unref(it->second);
    Shown().erase(it);
}

} // namespace vellora
