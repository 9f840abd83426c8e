/*
 * Checks which local notifications are planned, with what delay, badge and text, and when they are
 * sent. InitNotifications works out the delays at once, while sending follows some seconds later
 * in a coroutine, so the tests run 4 s before they look at the recording layer. The fixture builds
 * a state in which every condition for sending is met; single tests then take one condition away
 * or add a boost or a monument. Nearly all times are offsets from the fixed server time T0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CoroutineHelper.h"
#include "core/boot/GameServices.h"
#include "core/device/PlayerPrefs.h"
#include "core/time/ServerTimeManager.h"
#include "production/boosts/BoostModel.h"
#include "progression/monuments/MonumentCatalog.h"
#include "progression/monuments/MonumentModel.h"
#include "services/NotificationManager.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/notifications/RecordingLocalNotifications.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using engine::DateTime;
using ID = NotificationManager::ID;

// A player far enough for notifications, the tutorial's introduction done,
// online, with a free box ready in 2 h, card offers renewing in 5 h and no
// boost.
class NotificationManagerTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Makes the player online and gives the box, card and monument times below a common
        // starting point.
        ServerTimeManager::SetServerTime(T0());
        GameServices::Current().localNotifications = layer;
        GameServices::Current().analytics = analytics;
        Create("CoroutineHelper")->AddComponent<CoroutineHelper>();
        // The star count and the quest ID together open the way to notifications;
        // NotAllowedSchedulesNothing lowers both again.
        data().Worlds.at(1).ProgressStars = 4;
        GameData::SetMaxQuestID(1024);
        SaveGameManager::PlayerPrefs::ReportIntroducedNotifications();
        data().StorePersist.FreeBoxes.clear();
        data().StorePersist.FreeBoxes.emplace_back(T0().AddHours(2), "SmallBox");
        data().StorePersist.ShopCardOffers.clear();
        data().StorePersist.ShopCardOffers.emplace_back();
        // Created 7 h ago and renewing in 5 h, which makes a lifetime of 12 h for the offers.
        data().StorePersist.ShopCardOffers.back().CreatedAt = T0().AddHours(-7);
        data().Inventory.Boosts.clear();
        // Leaves no monument under construction, so a build reminder can come only from a test
        // that calls Running.
        for (auto& [id, world] : data().Worlds) world.Monuments.clear();
    }
    static DateTime T0() { return DateTime::FromCivil(2025, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc); }
    // Puts a monument under construction, ending the given number of seconds after T0. try_emplace
    // keeps a model that already exists, so a second call for the same place changes that one. The
    // reference points into the world's map.
    MonumentModel& Running(int world, int ord, int stage, double seconds) {
        MonumentModel& m = data().Worlds.at(world).Monuments.try_emplace(ord, world, ord).first->second;
        m.CurrentStage = stage;
        m.InProgress = true;
        m.BuildCompleteAt = T0().AddSeconds(seconds);
        return m;
    }
    // In sending order, which is not the order of the delays.
    std::vector<int> SentIDs() const {
        std::vector<int> ids;
        for (const auto& n : layer->sent) ids.push_back(n.id);
        return ids;
    }
    // Gives the first match, or null if that ID was not sent. The pointer leads into the
    // recorder's list, so use it before more is sent.
    const ILocalNotifications::Notification* Sent(int id) const {
        for (const auto& n : layer->sent)
            if (n.id == id) return &n;
        return nullptr;
    }
    std::vector<std::string> Designs() const {
        std::vector<std::string> ids;
        for (const auto& e : analytics->OfKind("design")) ids.push_back(e["eventId"].get<std::string>());
        return ids;
    }

    std::shared_ptr<RecordingLocalNotifications> layer = std::make_shared<RecordingLocalNotifications>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(NotificationManagerTest, TheWorkedExampleGivesTheDelaysBadgesAndSchedule) {
    NotificationManager::InitNotifications();
    // The badge is the reminder's place in time among those planned: the box after 2 h gets 1,
    // sleep after 3 h gets 2, the cards after 5 h get 3. The boost reminder has no time, so none
    // is earlier and it gets 1.
    const std::vector<std::tuple<int, float, int>> expected = {
        {ID::FreeBoxNormal, 7200.0f, 1}, {ID::SleepNormal, 10800.0f, 2}, {ID::ShopCardRefreshNormal, 18000.0f, 3},
        {ID::Notify1D, 86400.0f, 4},     {ID::Notify2D, 172800.0f, 5},   {ID::AdBoostNormal, 0.0f, 1},
    };
    for (const auto& [id, delay, badge] : expected) {
        EXPECT_FLOAT_EQ(NotificationManager::GetNotificationTimeInS(id), delay) << id;
        EXPECT_EQ(NotificationManager::GetBadgeAmount(id), badge) << id;
    }
    // A delay of zero or less means there is nothing to remind of, here because no monument is
    // being built.
    EXPECT_LE(NotificationManager::GetNotificationTimeInS(ID::Monument_01_1), 0.0f);
    // The delays are ready straight after the call, but sending is not open until the coroutine
    // has run for a while.
    EXPECT_FALSE(NotificationManager::CanSendNotifications());

    RunFor(4.0);
    EXPECT_TRUE(NotificationManager::CanSendNotifications());
    ASSERT_EQ(layer->channels.size(), 1u);
    EXPECT_EQ(layer->channels[0].id, "velloramain");
    EXPECT_EQ(layer->channels[0].name, "Vellora Updates");
    EXPECT_EQ(Designs(), std::vector<std::string>{"NotificationResponse:None"});
    EXPECT_EQ(SentIDs(), (std::vector<int>{ID::FreeBoxNormal, ID::ShopCardRefreshNormal, ID::SleepNormal, ID::Notify1D,
                                           ID::Notify2D}));
    const auto* box = Sent(ID::FreeBoxNormal);
    EXPECT_EQ(box->title, "Free Box ready!");
    EXPECT_EQ(box->text, "There is a free box waiting for you 🎁📦");
    EXPECT_EQ(box->number, 1);
    EXPECT_EQ(box->channel, "velloramain");
    // The fire time is local time, so it is compared with the local clock. The tolerance of 5 s
    // covers the 4 s that were run above.
    EXPECT_NEAR((box->fireTime - clock().LocalNow()).TotalSeconds(), 7200.0, 5.0);
    EXPECT_EQ(Sent(ID::Notify2D)->number, 5);
}

TEST_F(NotificationManagerTest, AStaleServerTimeSendsOnlyTheSleepAndDayReminders) {
    // One second past the limit makes the server time stale. This has to come before
    // InitNotifications, which plans with the online state it finds; the box and card reminders
    // then drop out.
    ServerTimeManager::ProcessSoftIdle(ServerTimeManager::MaxFreshSeconds + 1.0f);
    ASSERT_FALSE(ServerTimeManager::IsOnline());
    NotificationManager::InitNotifications();
    RunFor(4.0);
    EXPECT_EQ(SentIDs(), (std::vector<int>{ID::SleepNormal, ID::Notify1D, ID::Notify2D}));
}

TEST_F(NotificationManagerTest, TheBoostReminderCountsInTheBadgesButIsNeverSent) {
    NotificationManager::InitNotifications();
    data().Inventory.Boosts.emplace_back("DoubleAd", 1, 600.0f);
    NotificationManager::ScheduleAdBoostNotificationExternal();
    // The reminder comes 90 s before the boost ends: 600 - 90 = 510. That is earlier than all
    // others, so their badges move up by one, the box from 1 to 2 and the two-day reminder from 5
    // to 6.
    EXPECT_FLOAT_EQ(NotificationManager::GetNotificationTimeInS(ID::AdBoostNormal), 510.0f);
    EXPECT_EQ(NotificationManager::GetBadgeAmount(ID::AdBoostNormal), 1);
    EXPECT_EQ(NotificationManager::GetBadgeAmount(ID::FreeBoxNormal), 2);
    EXPECT_EQ(NotificationManager::GetBadgeAmount(ID::Notify2D), 6);
    RunFor(4.0);
    EXPECT_EQ(Sent(ID::AdBoostNormal), nullptr);
    // The badge that was really sent still counts the boost reminder, though that one was not sent
    // itself.
    EXPECT_EQ(Sent(ID::FreeBoxNormal)->number, 2);
}

TEST_F(NotificationManagerTest, MonumentsOfOtherWorldsInProgressAndShortStagesCancelled) {
    // Stage 2 is under construction here, and the text below names stage 3, the one reached when
    // the building ends.
    Running(3, 1, 2, 40 * 60.0);
    Running(1, 1, 0, 20.0);
    NotificationManager::InitNotifications();
    RunFor(4.0);
    const auto* monument = Sent(ID::Monument_03_1);
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->title, "Monument built");
    EXPECT_EQ(monument->text, "Your monument " + MonumentCatalog::GetMonumentName(3, 1) +
                                  " finished building and is now at stage 3 🏛👷");
    // A stage ending in 20 s is cancelled and not sent.
    EXPECT_EQ(Sent(ID::Monument_01_1), nullptr);
    EXPECT_NE(std::find(layer->cancelled.begin(), layer->cancelled.end(), ID::Monument_01_1), layer->cancelled.end());
    // The second monument of that world was never started, so world 3 being busy is not enough to
    // get a reminder.
    EXPECT_EQ(Sent(ID::Monument_03_2), nullptr);
}

TEST_F(NotificationManagerTest, TheOpeningNotificationIsReportedAtStartAndResume) {
    layer->intent = ID::Notify1D;
    NotificationManager::InitNotifications();
    RunFor(4.0);
    // Stands for the resume. The layer still returns the same opening notification, so it is
    // reported a second time.
    CoroutineHelper::StartCoroutine(NotificationManager::RunScheduling(true));
    RunFor(1.0);
    EXPECT_EQ(Designs(), (std::vector<std::string>{"NotificationResponse:9901", "NotificationResponse:9901"}));
}

TEST_F(NotificationManagerTest, NotAllowedSchedulesNothing) {
    data().Worlds.at(1).ProgressStars = 0;
    GameData::SetMaxQuestID(1001);
    NotificationManager::InitNotifications();
    RunFor(4.0);
    // The resume and the box path are tried as well, since each could schedule without going
    // through InitNotifications.
    CoroutineHelper::StartCoroutine(NotificationManager::RunScheduling(false));
    NotificationManager::ScheduleBoxNotificationExternal();
    RunFor(2.0);
    // The planned times are an optional that stays unset here, and asking for a badge has to work
    // without them and give 0.
    EXPECT_FALSE(NotificationManager::notificationTimes.has_value());
    EXPECT_EQ(NotificationManager::GetBadgeAmount(ID::SleepNormal), 0);
    EXPECT_TRUE(layer->channels.empty());
    EXPECT_TRUE(layer->sent.empty());
    EXPECT_TRUE(layer->cancelled.empty());
}

TEST_F(NotificationManagerTest, EventIdsHaveNoTextAndTheMonumentFallbackNamesTheWorld) {
    // Event IDs are treated just like 1234, which belongs to no notification.
    for (int id : {ID::FreeBoxEvent, ID::ShopCardRefreshEvent, ID::SleepEvent, ID::AdBoostEvent, 1234}) {
        EXPECT_EQ(NotificationManager::GetNotificationTitle(id), "");
        EXPECT_EQ(NotificationManager::GetNotificationBody(id), "");
    }
    // World and stage are put in as given, with no one added to the stage. The symbols follow the
    // number directly here, while the text of a named monument has a space before them.
    EXPECT_EQ(NotificationManager::GetNotificationBody(ID::MonumentDone, "2", "4"),
              "Your monument in world 2 finished building and is now at stage 4🏛👷");
}

} // namespace
} // namespace vellora
