#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/Static.h"
#include "engine/time/Routine.h"

namespace vellora {

class ILocalNotifications;

// Local notifications that call the player back while the game is closed:
// one channel, a fire delay per id, the texts and badges, and the steps that
// reschedule them. Sends only through an installed notification layer.
class NotificationManager {
public:
    NotificationManager() = delete;

    static constexpr const char* mainChannelID = "velloramain";

    struct ID {
        static constexpr int FreeBoxNormal = 1001;
        static constexpr int FreeBoxEvent = 1002;
        static constexpr int ShopCardRefreshNormal = 1031;
        static constexpr int ShopCardRefreshEvent = 1032;
        static constexpr int SleepNormal = 2001;
        static constexpr int SleepEvent = 2002;
        static constexpr int AdBoostNormal = 3001;
        static constexpr int AdBoostEvent = 3002;
        static constexpr int MonumentDone = 4001;
        static constexpr int Notify1D = 9901;
        static constexpr int Notify2D = 9902;
        static constexpr int Monument_01_1 = 4000011;
        static constexpr int Monument_02_1 = 4000021;
        static constexpr int Monument_02_2 = 4000022;
        static constexpr int Monument_03_1 = 4000031;
        static constexpr int Monument_03_2 = 4000032;
    };

    // Delay in seconds until each id is due; absent until initialised.
    static inline engine::Static<std::optional<std::map<int, float>>> notificationTimes;
    static inline engine::Static<bool> notificationsInitialized = false;

    // Switches notifications on once unlocked and introduced.
    static void InitNotifications();
    static bool CanInitNotifications();
    static bool CanSendNotifications();
    // The rescheduling steps, first reporting the opening notification when asked.
    static engine::Routine RunScheduling(bool getLastIntent);
    // Every caller passes -1 and no texts; given texts replace the id's own.
    static void ScheduleNotification(int id, float externalTimeInS = -1.0f, const std::string& externalBody = {},
                                     const std::string& externalTitle = {});
    static void ScheduleMonumentNotifications(bool callingExternal);
    static void ScheduleBoxNotificationExternal();
    static void ScheduleAdBoostNotificationExternal();
    // Removes the shown notifications; scheduled ones stay.
    static void ClearNotificationsExternal();
    static void RefreshNotificationTimes();

    static std::string GetNotificationTitle(int id);
    static std::string GetNotificationBody(int id, const std::string& data1 = {}, const std::string& data2 = {},
                                           std::optional<int> optID = std::nullopt);
    static int GetBadgeAmount(int id);
    static float GetNotificationTimeInS(int id);
    // A developer check without callers.
    static void TestNotifications(int badge);

    // The monument notification id of a (world, monument) pair; 0 for none.
    static int MonumentNotificationID(int worldID, int monumentOrd);
};

} // namespace vellora
