/*
 * Keeps a schedule of notifications by id in memory and mirrors it to a JSON file after each
 * change. The constructor loads the file, Send, Cancel and RemoveShown edit the map, and Update,
 * called with the local time, shows what has come due. An entry stays in the map after it was
 * shown, marked as such, so it is not shown twice, even after a restart, and RemoveShown still
 * knows what to close.
 */
#include "services/notifications/DesktopLocalNotifications.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/LogHelper.h"
#include "services/notifications/DesktopNotificationService.h"

namespace vellora {

DesktopLocalNotifications::DesktopLocalNotifications(std::string dataDirectory, ShowFn show, CloseFn close)
    : dataDirectory_(std::move(dataDirectory)), show_(std::move(show)), close_(std::move(close)) {
    // Calling an empty std::function throws, so both members are filled here before Send or Update
    // can reach them.
    if (!show_) show_ = &DesktopNotificationService::Show;
    if (!close_) close_ = &DesktopNotificationService::Close;
    Load();
}

std::string DesktopLocalNotifications::FilePath() const {
    return (std::filesystem::path(dataDirectory_) / "notifications.json").string();
}

void DesktopLocalNotifications::Send(const Notification& notification) {
    // The count test comes first because operator[] would insert an entry for an unknown id. A
    // visible notification is closed now, since the new entry below starts as not shown and the
    // record of the old one is lost.
    if (schedule_.count(notification.id) && schedule_[notification.id].shown) close_(notification.id);
    schedule_[notification.id] = Entry{notification, false};
    Save();
}

void DesktopLocalNotifications::Cancel(int id) {
    // An unknown id erases nothing, and then the file is not rewritten.
    if (schedule_.erase(id) > 0) Save();
}

void DesktopLocalNotifications::RemoveShown() {
    bool changed = false;
    // The loop header has no increment because erase already returns the next entry. The close
    // call must come before the erase, which ends the life of the id it reads.
    for (auto it = schedule_.begin(); it != schedule_.end();) {
        if (it->second.shown) {
            close_(it->first);
            it = schedule_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed) Save();
}

void DesktopLocalNotifications::Update(engine::DateTime localNow) {
    bool changed = false;
    for (auto& [id, entry] : schedule_) {
        // A fire time equal to the current time counts as due. Entries that came due while the
        // program was closed are shown by the first Update after loading.
        if (entry.shown || localNow < entry.notification.fireTime) continue;
        // Without a service the notification is only recorded as shown.
        show_(id, entry.notification.title, entry.notification.text);
        entry.shown = true;
        changed = true;
    }
    if (changed) Save();
}

void DesktopLocalNotifications::Load() {
    std::ifstream in(FilePath(), std::ios::binary);
    // A missing file, as on a first run, leaves the schedule empty without a warning.
    if (!in) return;
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which is not an array and so takes the warning branch below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_array()) {
        LogHelper::LogWarning("notifications.json is broken; the schedule starts empty");
        return;
    }
    for (const auto& item : json) {
        if (!item.is_object()) continue;
        Entry entry;
        entry.notification.id = item.value("id", 0);
        entry.notification.title = item.value("title", std::string());
        entry.notification.text = item.value("text", std::string());
        entry.notification.number = item.value("number", 0);
        entry.notification.channel = item.value("channel", std::string());
        entry.shown = item.value("shown", false);
        const auto fire = engine::DateTime::ParseRoundTrip(item.value("fireTime", std::string()));
        // Id 0 stands for a missing id, so such an entry is dropped, as is one whose time does not
        // parse.
        if (!fire || entry.notification.id == 0) continue;
        entry.notification.fireTime = *fire;
        // The move is only a cast until the assignment runs, so the id can still be read as the
        // key. If the file holds an id twice, the later entry wins.
        schedule_[entry.notification.id] = std::move(entry);
    }
}

void DesktopLocalNotifications::Save() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const auto& [id, entry] : schedule_) {
        const Notification& n = entry.notification;
        json.push_back({{"id", id},
                        {"title", n.title},
                        {"text", n.text},
                        {"fireTime", n.fireTime.ToRoundTripString()},
                        {"number", n.number},
                        {"channel", n.channel},
                        {"shown", entry.shown}});
    }
    // The error code keeps a failure from throwing. A folder that could not be made shows up as a
    // failed write below.
    std::error_code error;
    std::filesystem::create_directories(dataDirectory_, error);
    const std::string path = FilePath();
    // The text goes to a second file that then replaces the real one, so a failed write leaves the
    // previous schedule in place. The inner block closes the stream before the rename.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump(2) << '\n';
        if (!out) {
            LogHelper::LogWarning("notifications.json could not be written");
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) LogHelper::LogWarning("notifications.json could not be written");
}

} // namespace vellora
