/*
 * Operates the settings window as a player would, by tapping controls and reading back stored
 * settings, labels and what reaches the platform or backend. The window takes most of its state
 * from static services when it opens, and refreshes the cloud section on the local time event, so
 * the tests change those services first and then open it or raise the event. Server time is set by
 * hand, which makes waits and countdowns exact. The cases cover the switches, cloud upload,
 * support id and mail, event subscriptions and the developer panels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/hud/ScreenPrefabs.h"
#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/NumberFormat.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "core/time/TimeReduceHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "progression/news/MessagesWindow.h"
#include "services/AttributionManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "support/HudTest.h"
#include "support/ScriptedBackendClient.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/SettingsWindow.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using Prefs = SaveGameManager::PlayerPrefs;
using engine::DateTime;

// Percent escapes back to bytes.
std::string Unescape(const std::string& s) {
    // Turns "%20" into the byte 0x20, a space, and skips the two digits it has read. A percent
    // sign with fewer than two characters after it is copied as it stands, so substr does not run
    // short; digits that aren't hexadecimal would make stoi throw.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

class SettingsWindowTest : public test::HudTest {
protected:
    static SettingsWindow& window() { return *SettingsWindow::instance; }
    // A null component counts as not shown, and so does one hidden by a parent, since the whole
    // hierarchy is asked.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string InfoText() { return PopUpInfoBarManager::instance->messageText->text; }
    static std::string Status() { return window().nextCloudSaveText->text; }
    void TapOn(engine::Component* c) {
        // Taps the centre of the control on screen instead of calling its handler, then runs a
        // frame so that the effects are visible to the caller.
        Tap(CentreOf(c->gameObject()));
        Step();
    }
    // A backend time from now on; the settings read it afresh.
    DateTime Online() {
        // The same value is set as server time and returned, so offsets computed by a test start
        // from exactly the moment the window sees.
        const DateTime now = clock().UtcNow();
        ServerTimeManager::SetServerTime(now);
        return now;
    }
    std::string Version() const { return engine::Platform::Current().appVersion(); }
};

TEST_F(SettingsWindowTest, EachSwitchShowsItsSettingAndAClickWritesItAtOnce) {
    AudioManager::Init();
    auto musicVolume = [this] {
        for (const auto& v : audio().voices())
            if (v.clip == "Day1") return v.volume;
        // No such voice gives -1, which can't be mistaken for music that plays at volume 0.
        return -1.0f;
    };
    // Set before opening, because the ads switch is among the rows that must be visible and the
    // developer panels are decided at open.
    PlayFabUserData::DevMode = true;
    window().Open();
    // The stored settings differ in sense: switches that start on write a "disabled" flag and
    // those that start off write an enabling one. Written is phrased so that it is false before
    // the click and true after it for every row.
    struct Row {
        const char* name;
        CustomToggleUI* toggle;
        bool shownOn;
        std::function<bool()> written; // the setting after the click
    };
    const std::vector<Row> rows = {
        {"sound", window().soundActiveToggle, true, [] { return Prefs::SoundDisabled(); }},
        {"music", window().musicActiveToggle, true, [] { return Prefs::MusicDisabled(); }},
        {"vibration", window().vibrationActiveToggle, false, [] { return Prefs::VibrationEnabled(); }},
        {"graphics", window().betterGraphicsToggle, true,
         [] { return Prefs::BetterGraphicsDisabled() && !PlatformHelper::Performance::BetterGraphicsEnabled(); }},
        {"zoom", window().maxZoomToggle, true,
         [] { return Prefs::MaxZoomDisabled() && !PlatformHelper::Performance::MaxZoomEnabled(); }},
        {"cloud", window().cloudActiveToggle, true, [] { return Prefs::CloudSaveDisabled(); }},
        {"ads", window().adsToggle, false, [] { return Prefs::DEVNoAds(); }},
    };
    EXPECT_FLOAT_EQ(musicVolume(), 0.6f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Shown(row.toggle));
        EXPECT_EQ(row.toggle->IsOn(), row.shownOn);
        // Checks the picture as well as the logical state, since a toggle could report one and
        // show the other.
        EXPECT_EQ(row.toggle->OnSwitch->activeSelf(), row.shownOn);
        EXPECT_FALSE(row.written());
        TapOn(row.toggle);
        EXPECT_EQ(row.toggle->IsOn(), !row.shownOn);
        // Read right after the tap, with the window still open, so saving does not wait for Close.
        EXPECT_TRUE(row.written());
    }
    // What follows: the music falls silent, the cloud status says so.
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
    // The status text is refreshed by this event, so it is raised by hand instead of waiting for
    // the clock.
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(Status(), "<color=red>DISABLED</color>");

    // Shown again from the settings at the next open.
    window().Close();
    window().Open();
    // Reopening reads the stored settings again. A switch that had changed its look alone would
    // show its old position here.
    for (const Row& row : rows) EXPECT_EQ(row.toggle->IsOn(), !row.shownOn) << row.name;
}

class OldDeviceSettingsTest : public SettingsWindowTest {
public:
    // Chosen in the constructor because the test framework runs it before SetUp.
    OldDeviceSettingsTest() { platformKind = engine::PlatformKind::Android; }
};

TEST_F(OldDeviceSettingsTest, TheZoomCannotBeChangedAndTheGamesServiceOffersItsSignIn) {
    platform().SetOperatingSystem("Android OS 7.1.2 / API-25 (N2G47H)");
    platform().SetSystemMemoryMB(3000);
    window().Open();
    EXPECT_FALSE(Shown(window().maxZoomToggle));
    ASSERT_TRUE(Shown(window().maxZoomDisabled));
    // Remembered so that the tap can be shown to explain the limit without changing the setting.
    const bool zoom = Prefs::MaxZoomDisabled();
    TapOn(window().maxZoomDisabled);
    EXPECT_EQ(InfoText(), "This device is not supported");
    EXPECT_EQ(Prefs::MaxZoomDisabled(), zoom);

    EXPECT_EQ(window().gamePlatformText->text, "Use Google Play Games to keep your progress secure");
    EXPECT_TRUE(Shown(window().gamePlatformButton));
    EXPECT_EQ(window().gamePlatformButtonText->text, "Sign In");
    EXPECT_TRUE(Shown(window().GPlayInactiveIcon));
    EXPECT_FALSE(Shown(window().deactivateCloudPanel));
    // Offline the sign-in only shows the busy overlay for its 6 s.
    ScreenPrefabs::BuildBusyOverlay(*Create("FullScreenLoading"));
    TapOn(window().gamePlatformButton);
    EXPECT_TRUE(FullScreenLoadingAnimation::instance->shown());
    // The button disappears while the sign-in is pending, so a second tap can't start another.
    EXPECT_FALSE(Shown(window().gamePlatformButton));
    EXPECT_FALSE(window().forcePlatformUIRefresh);
    // Just past the 6 s after which the overlay gives up.
    RunFor(6.1);
    EXPECT_FALSE(FullScreenLoadingAnimation::instance->shown());

    PlayFabLogin::GooglePlayGamesLinkedToPlayFab = true;
    // Called directly, as setting the flag raises no event that would refresh the section.
    window().UpdateGamePlatformUI();
    EXPECT_EQ(window().gamePlatformText->text, "Your progress is secured with Google Play Games");
    EXPECT_FALSE(Shown(window().gamePlatformButton));
    EXPECT_TRUE(Shown(window().deactivateCloudPanel));
}

TEST_F(SettingsWindowTest, TheCloudSectionTellsOfflineDisabledRunningAndTheWaitBetweenUploads) {
    window().Open();
    // No server time has been set yet, so the section reports being offline and shows neither sync
    // button.
    EXPECT_EQ(Status(), "OFFLINE");
    EXPECT_FALSE(Shown(window().backendSyncIndicator));
    EXPECT_FALSE(Shown(window().syncNowButton));
    EXPECT_FALSE(Shown(window().syncWaitButton));
    EXPECT_EQ(window().gamePlatformText->text, "This platform is not supported");
    EXPECT_TRUE(Shown(window().deactivateCloudPanel));

    const DateTime now = Online();
    // Built with the window's own formatter, so the expectation holds in whatever time zone the
    // test runs.
    const std::string today = NumberFormat::UtcTimeToSpecialLocalFormatting(now.AddMinutes(-5));
    // One state of the cloud section: sinceRequest is the seconds since the last upload was asked
    // for, sync whether the upload button shows. The wait text is compared just for the cases
    // where the wait button takes its place.
    struct Case {
        const char* name;
        DateTime lastSave;
        bool running;
        double sinceRequest;
        std::string status;
        bool sync;
        std::string wait;
        float speed;
    };
    // A last save this old is displayed as "Never", the same as a default date.
    const DateTime y2019 = DateTime::FromCivil(2019, 12, 31, 23, 0, 0, engine::DateTimeKind::Utc);
    // The next upload is placed 240 s ahead in each case, hence 4 min 0 s.
    const std::string nextIn = "\n\n\nNext in <color=green>4min 0s</color>";
    // The wait lasts 60 s from the last request: 30 s in, 30 s remain, and at 61 s the upload
    // button is back. A running upload goes before the wait, so at 10 s the button says "Running!"
    // and not 50 s, and the indicator spins at 12 instead of 0.5.
    const std::vector<Case> cases = {
        {"running", y2019, true, 10, "Last Cloud Save:\n\nNever\n\n\n<color=green>Update in Progress</color>", false,
         "Running!", 12.0f},
        {"within the wait", now.AddMinutes(-5), false, 30, "Last Cloud Save:\n\n" + today + nextIn, false,
         "Wait\n0min 30s", 0.5f},
        {"after the wait", now.AddMinutes(-5), false, 61, "Last Cloud Save:\n\n" + today + nextIn, true, "", 0.5f},
        {"never synced", DateTime(), false, 61, "Last Cloud Save:\n\nNever" + nextIn, true, "", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayFabUserData::SetLastUserDataUpdatedDate(c.lastSave);
        PlayFabUserData::UpdateUserDataInProgress = c.running;
        PlayFabUserData::LastUserDataTriggeredDate = now.AddSeconds(-c.sinceRequest);
        PlayFabUserData::NextUserDataUpdate = now.AddSeconds(240);
        TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
        EXPECT_EQ(Status(), c.status);
        EXPECT_TRUE(Shown(window().backendSyncIndicator));
        EXPECT_FLOAT_EQ(window().backendSyncIndicator->speed, c.speed);
        EXPECT_EQ(Shown(window().syncNowButton), c.sync);
        // One of the two buttons is visible in each online case, never both.
        EXPECT_EQ(Shown(window().syncWaitButton), !c.sync);
        if (!c.sync) {
            EXPECT_EQ(window().syncWaitButtonText->text, c.wait);
        }
    }
    // Past the wait the remaining time is zero, not negative; a due upload shows no time below zero.
    EXPECT_EQ(SettingsWindow::SyncWaitTime(), engine::TimeSpan{});
    // Three seconds overdue would be -3 s; the countdown stops at zero instead.
    PlayFabUserData::NextUserDataUpdate = now.AddSeconds(-3);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    EXPECT_EQ(Status(), "Last Cloud Save:\n\nNever\n\n\nNext in <color=green>0min 0s</color>");

    // Tapping the wait explains it; the running upload's button does nothing.
    PlayFabUserData::LastUserDataTriggeredDate = now.AddSeconds(-45);
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    TapOn(window().syncWaitButton);
    // 60 - 45 = 15 s left, given in the info bar.
    EXPECT_EQ(InfoText(), "Wait 0min 15s to sync again");
    PlayFabUserData::UpdateUserDataInProgress = true;
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    // The listener is taken off during an upload, so a tap has nothing to call.
    EXPECT_EQ(window().syncWaitButton->onClick.listenerCount(), 0);
}

TEST_F(SettingsWindowTest, ASyncTapUploadsAtMostOncePerMinute) {
    const DateTime now = Online();
    // Stands in for the backend and counts calls by name, so each upload that goes out can be
    // counted.
    auto backend = std::make_shared<test::ScriptedBackendClient>();
    GameServices::Current().backend = backend;
    // Logged in before opening, so that the upload button is offered and the request can go out.
    PlayFabLogin::LoggedIn = true;
    window().Open();
    ASSERT_TRUE(Shown(window().syncNowButton));
    TapOn(window().syncNowButton);
    // The button is gone straight after the tap, which keeps a second tap from asking again.
    EXPECT_FALSE(Shown(window().syncNowButton));
    Step();
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 1);
    // The time of the last save is taken from server time, not from the device's clock.
    EXPECT_EQ(PlayFabUserData::LastUserDataUpdatedDate(), ServerTimeManager::ServerTime());
    const DateTime requested = PlayFabUserData::LastUserDataTriggeredDate;

    // 59 s later: a second request does not go out.
    ServerTimeManager::SetServerTime(now.AddSeconds(59));
    // Called directly because the button is hidden by now; this tests that the method itself keeps
    // the minute and does not rely on the button.
    window().SyncPlayFabCloudNow();
    // The refused request must not move this date, or repeated attempts would keep pushing the
    // wait further out.
    EXPECT_EQ(PlayFabUserData::LastUserDataTriggeredDate, requested);
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 1);

    // Past the minute the button is back and uploads again.
    clock().AdvanceSeconds(61);
    // The local clock and the server time move on together by 61 s, so both agree that the minute
    // is over.
    ServerTimeManager::SetServerTime(now.AddSeconds(61));
    TimeReduceHelper::OnLocalTimeUpdatedEvent.Raise();
    ASSERT_TRUE(Shown(window().syncNowButton));
    TapOn(window().syncNowButton);
    Step();
    EXPECT_EQ(backend->Count("ExecuteCloudScript updateUserData"), 2);
    // Frames have run since the server time was set, so the save may be stamped slightly later
    // than 61 s.
    EXPECT_GE(PlayFabUserData::LastUserDataUpdatedDate(), now.AddSeconds(61));
}

TEST_F(SettingsWindowTest, TheSupportIdNamesVersionWorldIdsAndTheStatisticsBands) {
    // The layout is version, world, player id, an "X", four band digits and the attribution id.
    // Missing ids are filled with six zeros.
    EXPECT_EQ(SettingsWindow::BackendIDString(), Version() + ".00-000000X0000-000000");

    StatisticsModel& s = data().Statistics;
    // The code has one digit per figure, in the order of the fields above it.
    struct Band {
        int adWatches;
        float adRevenue;
        int purchases;
        float purchaseRevenue;
        const char* code;
    };
    // The rows sit on the edges of the bands. 5000 ad watches give 9 but 4999 give 8, so that
    // limit is inclusive; revenue of 0.01 still gives 0 and 0.011 gives 1, so that one is
    // exclusive. Purchases of 1 and 2 share digit 1, while 3 moves on to 2.
    for (const Band& b : {Band{5000, 0.01f, 3, 1000, "9029"}, Band{4999, 0.011f, 1, 0.011f, "8111"},
                          Band{1, 100, 2, 0.01f, "1910"}, Band{0, 0.5f, 100, 5, "0292"}}) {
        s.AdWatchCounter = b.adWatches;
        s.AdRevenue = b.adRevenue;
        s.IAPCounter = b.purchases;
        s.IAPRevenue = b.purchaseRevenue;
        EXPECT_EQ(SettingsWindow::BackendIDString(), Version() + ".00-000000X" + b.code + "-000000") << b.code;
    }
    // Clears the statistics through the reference, so the band digits below are 0000 again.
    s = StatisticsModel{};

    // The ids stored on the device stand in for the live ones.
    store().SetString(Prefs::Keys::PlayFabID, "STOREDID");
    store().SetString(Prefs::Keys::AppsFlyerID, "ATTRIB");
    EXPECT_EQ(SettingsWindow::BackendIDString(), Version() + ".00-STOREDIDX0000-ATTRIB");
    PlayFabLogin::PlayFabID = "LIVE";
    EXPECT_EQ(SettingsWindow::BackendIDString(), Version() + ".00-STOREDIDX0000-ATTRIB"); // not logged in
    // From here the live player id replaces the stored one; before the login it was ignored
    // although already set.
    PlayFabLogin::LoggedIn = true;
    AttributionManager::AppsFlyerID = "AF";
    // Level 2 of this export in world 1 is what turns ".00" into ".01".
    GameData::World(1)->Export.Level = 2;
    EXPECT_EQ(SettingsWindow::BackendIDString(), Version() + ".01-LIVEX0000-AF");

    // The copy button puts it on the clipboard and says so.
    window().Open();
    EXPECT_EQ(window().backendIDText->text, SettingsWindow::BackendIDString());
    TapOn(window().backendIDCopyButton);
    // Compared with a freshly built id, so label, clipboard and generator must agree.
    EXPECT_EQ(platform().GetClipboard(), SettingsWindow::BackendIDString());
    EXPECT_EQ(InfoText(), "Copied");
}

TEST_F(SettingsWindowTest, TheSupportMailIsEscapedSoNoDeviceTextChangesItsFields) {
    // These characters have a meaning of their own in a URL: left as they are, "&" would begin a
    // new field, "#" would cut off the rest and "%" would be read as an escape.
    platform().mutableInfo().deviceModel = "A&B#C?%";
    platform().mutableInfo().operatingSystem = "OS 1+1 = 2\nline";
    window().Open();
    TapOn(window().sendMailButton);
    // Sending the mail also closes the window.
    EXPECT_FALSE(window().IsOpen());
    ASSERT_EQ(platform().openedUrls.size(), 1u);
    const std::string url = platform().openedUrls[0];

    const std::string head = std::string("mailto:") + SettingsWindow::SupportMailAddress() + "?subject=";
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test.
    ASSERT_EQ(url.rfind(head, 0), 0u);
    // Covers the plus sign in the system name as well as spaces: mail programs may show a "+"
    // literally, so spaces have to become "%20".
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_NE(url.find("%20"), std::string::npos);
    // One "?" and one "&": the fields are the two the game wrote.
    EXPECT_EQ(url.find('?'), url.rfind('?'));
    const size_t body = url.find("&body=");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(url.find('&'), body);
    EXPECT_EQ(url.find('#'), std::string::npos);
    EXPECT_EQ(Unescape(url.substr(head.size(), body - head.size())), "CONTACT/FEEDBACK/SUGGESTIONS");
    // Skips the six characters of "&body=" to reach the text itself.
    const std::string text = Unescape(url.substr(body + 6));
    // After unescaping, the device texts come back unchanged, line break included, so nothing was
    // dropped to make the URL valid.
    EXPECT_NE(text.find("\n\nDeviceModel: A&B#C?%\n\nOS: OS 1+1 = 2\nline\n\n\n"), std::string::npos);
    EXPECT_NE(text.find("Backend-ID: " + SettingsWindow::BackendIDString() + "\n"), std::string::npos);
    EXPECT_EQ(text.rfind("Please Enter your message here\n \n", 0), 0u);
}

TEST_F(SettingsWindowTest, ListensWhileOpenOnlyAndComesBackAfterTheNews) {
    // Other parts of the HUD may listen to these events too, so the tests compare against the
    // counts found before opening.
    const int ticks = TimeReduceHelper::OnLocalTimeUpdatedEvent.Count();
    const int logins = PlayFabLogin::OnPlayFabLoginEvent.Count();
    // Repeated because a subscription left behind would add up from round to round.
    for (int i = 0; i < 3; ++i) {
        window().Open();
        window().Open(); // open already: refreshed, not subscribed twice
        EXPECT_EQ(TimeReduceHelper::OnLocalTimeUpdatedEvent.Count(), ticks + 1);
        EXPECT_EQ(PlayFabLogin::OnPlayFabLoginEvent.Count(), logins + 1);
        window().Close();
        EXPECT_EQ(TimeReduceHelper::OnLocalTimeUpdatedEvent.Count(), ticks);
        EXPECT_EQ(PlayFabLogin::OnPlayFabLoginEvent.Count(), logins);
    }

    window().Open();
    TapOn(window().newsMessagesButton);
    MessagesWindow& news = *MessagesWindow::instance;
    EXPECT_TRUE(news.IsOpen());
    // Opening the news closes the settings, and the return below depends on the news window
    // remembering where it was opened from.
    EXPECT_FALSE(window().IsOpen());
    TapOn(news.closeButton);
    EXPECT_FALSE(news.IsOpen());
    EXPECT_TRUE(window().IsOpen());
    // Closed once more, the inbox brings nothing back.
    window().Close();
    // Opened directly this time, so no return is due. A leftover from the earlier visit would
    // reopen the settings on Close.
    news.Open();
    news.Close();
    EXPECT_FALSE(window().IsOpen());
}

TEST_F(SettingsWindowTest, TheBackendSwitchesOnTheDeveloperPanels) {
    window().Open();
    for (engine::GameObject* p : {window().devAdsPanel.get(), window().devPanel.get(), window().devStatsPanel.get(),
                                  window().publisherPanel.get()})
        EXPECT_FALSE(p->activeSelf()) << p->name();
    // The modes are changed while the window is closed, as the panels are chosen on opening.
    window().Close();
    PlayFabUserData::AdTesterMode = true;
    PlayFabUserData::PublisherMode = true;
    window().Open();
    EXPECT_TRUE(window().devAdsPanel->activeSelf());
    // Ad tester mode shows the ads panel but not the developer panel; that takes DevMode.
    EXPECT_FALSE(window().devPanel->activeSelf());
    EXPECT_TRUE(window().publisherPanel->activeSelf());
    window().Close();
    PlayFabUserData::DevMode = true;
    window().Open();
    EXPECT_TRUE(window().devPanel->activeSelf() && window().devStatsPanel->activeSelf());

    // The read-out as its labels stand; no graphics memory figure here.
    const std::string& stats = window().devStatsTextLeft->text;
    EXPECT_EQ(stats.rfind("nGPU memory: 0 mb\nSys memory: " + std::to_string(platform().systemMemoryMB()) +
                              " mb\n- - - - - - - - - - - \nTotalAllocMem: 0 mb\nTotalResMem: 0 mb\n",
                          0),
              0u);
    // The last 25 characters are the length of this closing line with both its line breaks.
    EXPECT_EQ(stats.substr(stats.size() - 25), "\nTotalUnusedResMem: 0 mb\n");

    // The memory clean-up counts down 15 s on the right, then reads out.
    window().DevCleanMemory();
    // The countdown shows its first figure within the call, centred while it runs.
    EXPECT_EQ(window().devStatsTextRight->text, "15");
    EXPECT_EQ(window().devStatsTextRight->alignment, engine::TextAnchor::MiddleCenter);
    RunFor(5.0);
    EXPECT_EQ(window().devStatsTextRight->text, "10");
    // 5 + 11 = 16 s, one past the end of the countdown.
    RunFor(11.0);
    // The left text is held by reference, so the comparison is with what that label says now and
    // not with an earlier copy.
    EXPECT_EQ(window().devStatsTextRight->text, stats);
    EXPECT_EQ(window().devStatsTextRight->alignment, engine::TextAnchor::UpperLeft);

    // Forgetting the login costs a fifth of the total coins.
    data().TotalCoins = 1000.0;
    // Logged in first, so that the forgetting has a login to end.
    PlayFabLogin::LoggedIn = true;
    window().DEVPlayFabForget();
    EXPECT_FALSE(PlayFabLogin::LoggedIn);
    // A fifth of 1000 is 200, which leaves 800.
    EXPECT_DOUBLE_EQ(data().TotalCoins, 800.0);
}

} // namespace
} // namespace vellora
