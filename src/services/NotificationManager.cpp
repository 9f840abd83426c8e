/*
 * Keeps a table of delays in seconds per notification id and turns it into local notifications on
 * the device layer. InitNotifications creates the table and starts InitSteps, which prepares the
 * layer, raises notificationsInitialized and then starts RunScheduling. ScheduleNotification reads
 * delay and badge from the table, cancels the pending entry and leaves the sending to SendLater.
 * The table must therefore be refreshed before anything is scheduled, and nothing is sent until
 * the flag is up.
 */
#include "services/NotificationManager.h"

#include <algorithm>

#include "core/CoroutineHelper.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "core/time/ServerTimeManager.h"
#include "engine/time/WallClock.h"
#include "production/locks/ProgressLockCatalog.h"
#include "progression/monuments/MonumentCatalog.h"
#include "services/ReportingEventsManager.h"
#include "services/notifications/ILocalNotifications.h"
#include "shop/PurchaseManager.h"

namespace vellora {

namespace {
// The device layer; none means a platform that schedules nothing.
ILocalNotifications* Layer() { return GameServices::Current().localNotifications.get(); }

// Stays true once set, so repeated calls of InitNotifications do not start a second PollDue loop,
// which never ends by itself.
engine::Static<bool> pollStarted = false;

constexpr int ScheduledIDs[] = {1001, 1031, 2001, 3001, 9901, 9902, 4000011, 4000021, 4000022, 4000031, 4000032};

// "None" covers both a missing layer and a launch without an intent, so the report gets a text
// either way.
std::string IntentText() {
    ILocalNotifications* layer = Layer();
    const std::optional<int> intent = layer ? layer->LastIntent() : std::nullopt;
    return intent ? std::to_string(*intent) : std::string("None");
}

// Shows the due ones while the process lives, also when minimised.
engine::Routine PollDue() {
    while (true) {
        // The layer is looked up on each pass, so none is held across the one-second wait.
        if (ILocalNotifications* layer = Layer()) layer->Update(engine::WallClock::Current().LocalNow());
        co_await engine::WaitSeconds{1.0f};
    }
}

// The order matters: the channel is registered before anything is sent on it, and the intent is
// read before shown notifications are removed. Without a layer the flag stays down, so the
// scheduling started at the end sends nothing.
engine::Routine InitSteps() {
    if (ILocalNotifications* layer = Layer()) {
        layer->RegisterChannel({NotificationManager::mainChannelID, "Vellora Updates", "Everything important"});
        co_await engine::WaitSeconds{0.1f};
        const std::string intent = IntentText();
        co_await engine::WaitSeconds{0.1f};
        ReportingEventsManager::ReportNotificationResponse(intent);
        co_await engine::NextFrame{};
        co_await engine::WaitSeconds{0.5f};
        if (ILocalNotifications* current = Layer()) current->RemoveShown();
        // Raised before RunScheduling starts, since ScheduleNotification returns early while
        // CanSendNotifications is false.
        NotificationManager::notificationsInitialized = true;
    }
    LogHelper::Log("Notifications Initialized");
    co_await engine::WaitSeconds{1.0f};
    // Passes false because the intent was already reported above; true would report it a second
    // time.
    CoroutineHelper::StartCoroutine(NotificationManager::RunScheduling(false));
}

// The texts are taken by value because the routine goes on after its caller has returned, when
// references to the caller's strings would dangle.
engine::Routine SendLater(int id, std::string title, std::string body, float delay, int badge) {
    co_await engine::WaitSeconds{1.0f};
    ILocalNotifications* layer = Layer();
    // Delays of 30 s or less are dropped, which also covers the 0 that stands for nothing to wait
    // for. As the old entry was cancelled before, such an id ends up with nothing pending.
    if (!layer || delay <= 30.0f) co_return;
    // Counted from after the one-second wait, so a delay of 10800 fires about 10801 s after the
    // scheduling call.
    const engine::DateTime fireTime = engine::WallClock::Current().LocalNow().AddSeconds(delay);
    layer->Send({id, title, body, fireTime, badge, NotificationManager::mainChannelID});
}

// Removes only what is already shown; pending notifications are not cancelled.
engine::Routine ClearTray() {
    co_await engine::WaitSeconds{0.2f};
    co_await engine::NextFrame{};
    if (!Layer()) co_return;
    co_await engine::WaitSeconds{0.5f};
    if (ILocalNotifications* layer = Layer()) layer->RemoveShown();
}

float Seconds(engine::TimeSpan span) { return static_cast<float>(span.TotalSeconds()); }

// An unknown world or monument gives 0, which SendLater drops. The remaining time is not clamped,
// but a negative one is dropped in the same way and does not count towards badges.
float MonumentDelay(int worldID, int ord) {
    const auto& worlds = GameData::Data().Worlds;
    const auto world = worlds.find(worldID);
    if (world == worlds.end()) return 0.0f;
    const auto monument = world->second.Monuments.find(ord);
    return monument == world->second.Monuments.end() ? 0.0f : Seconds(monument->second.BuildCompleteIn());
}

std::string MonumentBody(int worldID, int ord) {
    const auto& worlds = GameData::Data().Worlds;
    const auto world = worlds.find(worldID);
    int stage = 0;
    if (world != worlds.end()) {
        const auto monument = world->second.Monuments.find(ord);
        if (monument != world->second.Monuments.end()) stage = monument->second.CurrentStage;
    }
    // The text is made when the notification is scheduled, before the stage changes, so it names
    // the next one: a CurrentStage of 2 reads "stage 3".
    return "Your monument " + MonumentCatalog::GetMonumentName(worldID, ord) +
           " finished building and is now at stage " + std::to_string(stage + 1) + " 🏛👷";
}
} // namespace

bool NotificationManager::CanInitNotifications() {
    return ProgressLockCatalog::CanEnabledNotifications() && SaveGameManager::PlayerPrefs::IntroducedNotifications();
}

bool NotificationManager::CanSendNotifications() { return CanInitNotifications() && notificationsInitialized; }

void NotificationManager::InitNotifications() {
    if (!CanInitNotifications()) return;
    // Creates the table; before this the optional is empty and RefreshNotificationTimes returns
    // without doing anything.
    notificationTimes = std::map<int, float>{};
    RefreshNotificationTimes();
    if (Layer() && !pollStarted) {
        pollStarted = true;
        CoroutineHelper::StartCoroutine(PollDue());
    }
    CoroutineHelper::StartCoroutine(InitSteps());
}

int NotificationManager::MonumentNotificationID(int worldID, int monumentOrd) {
    if (worldID == 1 && monumentOrd == 1) return ID::Monument_01_1;
    if (worldID == 2 && monumentOrd == 1) return ID::Monument_02_1;
    if (worldID == 2 && monumentOrd == 2) return ID::Monument_02_2;
    if (worldID == 3 && monumentOrd == 1) return ID::Monument_03_1;
    if (worldID == 3 && monumentOrd == 2) return ID::Monument_03_2;
    // Zero means the monument has no notification, and ScheduleMonumentNotifications skips it.
    return 0;
}

void NotificationManager::RefreshNotificationTimes() {
    std::optional<std::map<int, float>>& table = notificationTimes;
    if (!table) return;
    std::map<int, float>& times = *table;
    const auto& boxes = GameData::Data().StorePersist.FreeBoxes;
    // Picks the box that is ready first. With no boxes the delay is 0, and a box already ready has
    // its negative time raised to 0, so neither leads to a notification.
    const auto next = std::min_element(boxes.begin(), boxes.end(),
                                       [](const auto& a, const auto& b) { return a.ReadyAt < b.ReadyAt; });
    times[ID::FreeBoxNormal] = next == boxes.end() ? 0.0f : std::max(0.0f, Seconds(next->ReadyIn()));
    times[ID::ShopCardRefreshNormal] = std::max(0.0f, Seconds(PurchaseManager::NewCardOffersIn()));
    times[ID::SleepNormal] = 10800.0f;
    // Takes the longest remaining "DoubleAd" boost of worlds up to 10 and subtracts 90 s: boosts
    // of 100 s and 400 s give 310, a single one of 60 s gives 0.
    std::optional<float> boost;
    for (const auto& b : GameData::Boosts())
        if (b.ID == "DoubleAd" && b.WorldID <= 10) boost = std::max(boost.value_or(b.TimeRemainingS), b.TimeRemainingS);
    times[ID::AdBoostNormal] = boost ? std::max(0.0f, *boost - 90.0f) : 0.0f;
    times[ID::Notify1D] = 86400.0f;
    times[ID::Notify2D] = 172800.0f;
    // These pairs must match the ones MonumentNotificationID knows; an unknown pair would be
    // stored under id 0.
    for (const auto& [world, ord] : {std::pair{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}})
        times[MonumentNotificationID(world, ord)] = MonumentDelay(world, ord);
}

// The badge is the notification's place in firing order. If the only positive delays are 600,
// 10800 and 86400, they get 1, 2 and 3. Equal delays share a number, and entries count even when
// they are not sent.
int NotificationManager::GetBadgeAmount(int id) {
    const std::optional<std::map<int, float>>& table = notificationTimes;
    if (!table) return 0;
    const float own = GetNotificationTimeInS(id);
    const auto before = std::count_if(table->begin(), table->end(),
                                      [own](const auto& e) { return e.second > 0.001f && e.second < own; });
    return 1 + static_cast<int>(before);
}

// A missing table and an unknown id both give 0, which SendLater treats as too soon to send.
float NotificationManager::GetNotificationTimeInS(int id) {
    const std::optional<std::map<int, float>>& table = notificationTimes;
    if (!table) return 0.0f;
    const auto it = table->find(id);
    return it == table->end() ? 0.0f : it->second;
}

// The unnamed float is ignored; the delay comes from the table. Texts, delay and badge are fixed
// here, so a refresh during SendLater's wait does not change them.
void NotificationManager::ScheduleNotification(int id, float, const std::string& externalBody,
                                               const std::string& externalTitle) {
    const std::string title = externalTitle.empty() ? GetNotificationTitle(id) : externalTitle;
    const std::string body = externalBody.empty() ? GetNotificationBody(id) : externalBody;
    const float delay = GetNotificationTimeInS(id);
    const int badge = GetBadgeAmount(id);
    ILocalNotifications* layer = Layer();
    if (!layer || !CanSendNotifications()) return;
    // Cancelled before the new one is prepared, so rescheduling an id replaces its pending entry.
    layer->Cancel(id);
    CoroutineHelper::StartCoroutine(SendLater(id, title, body, delay, badge));
}

engine::Routine NotificationManager::RunScheduling(bool getLastIntent) {
    if (getLastIntent) {
        const std::string intent = IntentText();
        co_await engine::WaitSeconds{0.1f};
        ReportingEventsManager::ReportNotificationResponse(intent);
    }
    // Brings the delays up to the present moment; the calls below, including the monument call
    // with false, rely on this refresh.
    RefreshNotificationTimes();
    if (ILocalNotifications* layer = Layer()) layer->RemoveShown();
    co_await engine::WaitSeconds{0.1f};
    if (ServerTimeManager::IsOnline()) {
        if (ProgressLockCatalog::CanShowShop()) ScheduleNotification(ID::FreeBoxNormal);
        if (ProgressLockCatalog::ShopCanShowCardOffers()) ScheduleNotification(ID::ShopCardRefreshNormal);
        ScheduleMonumentNotifications(false);
    }
    // These three have fixed delays of 3 hours, 1 day and 2 days and are scheduled offline too.
    ScheduleNotification(ID::SleepNormal);
    ScheduleNotification(ID::Notify1D);
    ScheduleNotification(ID::Notify2D);
}

void NotificationManager::ScheduleMonumentNotifications(bool callingExternal) {
    if (callingExternal) RefreshNotificationTimes();
    if (!ServerTimeManager::IsOnline()) return;
    const GameDataModel& data = GameData::Data();
    for (const auto& [worldID, world] : data.Worlds)
        for (const auto& [ord, monument] : world.Monuments) {
            // In other worlds only monuments under construction pass. In the current world idle
            // ones pass as well, so their earlier pending entry is cancelled too.
            if (!monument.InProgress && worldID != data.CurrentWorldID) continue;
            if (const int id = MonumentNotificationID(worldID, ord)) ScheduleNotification(id);
        }
}

void NotificationManager::ScheduleBoxNotificationExternal() {
    // Refreshed even when offline, so the table used for badges stays current.
    RefreshNotificationTimes();
    if (ServerTimeManager::IsOnline()) ScheduleNotification(ID::FreeBoxNormal);
}

// The reminder keeps its fire time for the badges; no step sends it.
void NotificationManager::ScheduleAdBoostNotificationExternal() { RefreshNotificationTimes(); }

void NotificationManager::ClearNotificationsExternal() { CoroutineHelper::StartCoroutine(ClearTray()); }

std::string NotificationManager::GetNotificationTitle(int id) {
    switch (id) {
    case ID::FreeBoxNormal: return "Free Box ready!";
    case ID::ShopCardRefreshNormal: return "New Cards in the Shop";
    case ID::SleepNormal: return "Everybody is asleep";
    case ID::AdBoostNormal: return "Double Boosts running out";
    case ID::Notify1D: return "Keep growing!";
    case ID::Notify2D: return "We miss you!";
    case ID::MonumentDone:
    case ID::Monument_01_1:
    case ID::Monument_02_1:
    case ID::Monument_02_2:
    case ID::Monument_03_1:
    case ID::Monument_03_2: return "Monument built";
    default: return {};
    }
}

// The extra arguments matter only for MonumentDone: optID selects a monument name in the current
// world, otherwise data1 names the world. The stage in data2 is inserted as given, while the fixed
// monument ids add 1 to the stored stage.
std::string NotificationManager::GetNotificationBody(int id, const std::string& data1, const std::string& data2,
                                                     std::optional<int> optID) {
    switch (id) {
    case ID::FreeBoxNormal: return "There is a free box waiting for you 🎁📦";
    case ID::ShopCardRefreshNormal: return "Card offers just refreshed. Check them out before they're gone 🛒🃏";
    case ID::SleepNormal:
        return "Enter now and avoid losing profits. They thought you don't see it and they can go to sleep 😴💤";
    case ID::AdBoostNormal: return "Come back and reactivate your ad boost to keep high earnings 🚀💰";
    case ID::Notify1D: return "You got a lot of cash left to invest 🤑🏝";
    case ID::Notify2D: return "It's been a while. Come back and grow your island 💰🏖";
    case ID::Monument_01_1: return MonumentBody(1, 1);
    case ID::Monument_02_1: return MonumentBody(2, 1);
    case ID::Monument_02_2: return MonumentBody(2, 2);
    case ID::Monument_03_1: return MonumentBody(3, 1);
    case ID::Monument_03_2: return MonumentBody(3, 2);
    case ID::MonumentDone:
        if (GameData::CurrentPlayMode() == PlayMode::Event) return "Monument ready";
        if (optID)
            return "Your monument " + MonumentCatalog::GetMonumentName(GameData::CurrentWorldID(), *optID) +
                   " finished building and is now at stage " + data2 + "🏛👷";
        return "Your monument in world " + data1 + " finished building and is now at stage " + data2 + "🏛👷";
    default: return {};
    }
}

void NotificationManager::TestNotifications(int badge) {
    LogHelper::Log(std::string("Notifications allowed: ") + (CanSendNotifications() ? "True" : "False"));
    ILocalNotifications* layer = Layer();
    if (!layer || !CanSendNotifications()) return;
    // Sends directly after 60 s, past the table and SendLater, with the caller's badge; the cancel
    // keeps repeated tests to one pending entry.
    layer->Cancel(1234);
    layer->Send({1234, "Test Title", "Hi and Hello", engine::WallClock::Current().LocalNow().AddSeconds(60.0), badge,
                 mainChannelID});
}

} // namespace vellora
