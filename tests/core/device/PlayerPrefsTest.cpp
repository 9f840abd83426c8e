/*
 * Checks how the player preferences are written to and read from the key-value store. Flags are
 * judged by their integer value, markers by the mere presence of their key, and the no-ads setting
 * by a special number together with backend modes. Most tests write through Prefs and look at the
 * raw store, or put a raw value into the store and read it through Prefs. The flag table is shared
 * by the flag test and the test that deletes everything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "champions/ChampionManager.h"
#include "core/GameData.h"
#include "core/device/PlayerPrefs.h"
#include "services/AttributionManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabUserData.h"
#include "support/GameStateTest.h"

namespace vellora {
namespace {

using Prefs = SaveGameManager::PlayerPrefs;
using Keys = Prefs::Keys;

class PlayerPrefsTest : public test::GameStateTest {};

// Ties a store key to the functions that use it, so that one loop can test all the flags alike.
// The negation is the opposite reader, such as SoundEnabled for SoundDisabled.
struct FlagCase {
    const char* key;
    std::function<bool()> read;
    std::function<bool()> negation;
    std::function<void(bool)> write;
};

// An absent key reads as false, so the wording of a key sets the default: sound, music and cloud
// save start on because their keys say "Disabled", while vibration and the two management boosts
// start off because theirs say "Enabled". A new flag belongs in this list to be covered by both
// loops.
std::vector<FlagCase> Flags() {
    return {
        {Keys::CloudSaveDisabled, Prefs::CloudSaveDisabled, Prefs::CloudSaveEnabled, Prefs::SwitchCloudSaveDisabled},
        {Keys::SoundDisabled, Prefs::SoundDisabled, Prefs::SoundEnabled, Prefs::SwitchSoundDisabled},
        {Keys::MusicDisabled, Prefs::MusicDisabled, Prefs::MusicEnabled, Prefs::SwitchMusicDisabled},
        {Keys::VibrationEnabled, Prefs::VibrationEnabled, Prefs::VibrationDisabled, Prefs::SwitchVibrationEnabled},
        {Keys::BetterGraphicsDisabled, Prefs::BetterGraphicsDisabled, Prefs::BetterGraphicsEnabled,
         Prefs::SwitchBetterGraphicsDisabled},
        {Keys::MaxZoomDisabled, Prefs::MaxZoomDisabled, Prefs::MaxZoomEnabled, Prefs::SwitchMaxZoomDisabled},
        {Keys::ChampCardMultDisabled, Prefs::ChampCardMultDisabled, Prefs::ChampCardMultEnabled,
         Prefs::SwitchChampCardMultDisabled},
        {Keys::ManagementChampBoostEnabled, Prefs::ManagementChampBoostEnabled, Prefs::ManagementChampBoostDisabled,
         Prefs::SwitchManagementChampBoostEnabled},
        {Keys::ManagementAdBoostEnabled, Prefs::ManagementAdBoostEnabled, Prefs::ManagementAdBoostDisabled,
         Prefs::SwitchManagementAdBoostEnabled},
    };
}

TEST_F(PlayerPrefsTest, FlagsReadAsOnOnlyForANonZeroIntegerAndSwitchToOneOrZero) {
    for (const FlagCase& f : Flags()) {
        EXPECT_FALSE(f.read()) << f.key;
        EXPECT_TRUE(f.negation()) << f.key;
        f.write(true);
        // The fallback of -1 tells a missing key from a stored 0, which matters after switching
        // off: the key must then hold 0 and not be gone.
        EXPECT_EQ(store().GetInt(f.key, -1), 1) << f.key;
        EXPECT_TRUE(f.read()) << f.key;
        f.write(false);
        EXPECT_EQ(store().GetInt(f.key, -1), 0) << f.key;
        EXPECT_FALSE(f.read()) << f.key;
        store().SetInt(f.key, 2);
        EXPECT_TRUE(f.read()) << f.key;
        // A string under the key replaces the 2 that read as on, and the flag reads as off
        // although the text is "1": text is not converted to a number.
        store().SetString(f.key, "1");
        EXPECT_FALSE(f.read()) << f.key;
    }
    EXPECT_FALSE(Prefs::HasGDPRConsent());
    Prefs::SetGDPRConsent();
    EXPECT_EQ(store().GetInt(Keys::GDPR), 1);
    EXPECT_TRUE(Prefs::HasGDPRConsent());
}

TEST_F(PlayerPrefsTest, MarkersTestPresenceOnly) {
    struct Marker {
        const char* key;
        std::function<bool()> read;
        std::function<void()> report;
    };
    const Marker markers[] = {
        {Keys::VisitedDoubleAd, Prefs::VisitedDoubleAd, Prefs::ReportVisistedDoubleAd},
        {Keys::IntroducedNotifications, Prefs::IntroducedNotifications, Prefs::ReportIntroducedNotifications},
        {Keys::VisitedMonument, Prefs::VisitedMonument, Prefs::ReportVisitedMonument},
    };
    for (const Marker& m : markers) {
        EXPECT_FALSE(m.read()) << m.key;
        m.report();
        EXPECT_EQ(store().GetInt(m.key, -1), 1) << m.key;
        // Even a stored 0 keeps the marker set, so a marker cannot be taken back by writing 0 as a
        // flag can.
        store().SetInt(m.key, 0);
        EXPECT_TRUE(m.read()) << m.key;
    }
    // This reader has the reverse sense: it is true until the report is made and false from then
    // on.
    EXPECT_TRUE(Prefs::UsePlayFabForGameAnalytics());
    Prefs::ReportGameAnalyticsWithoutPlayfab();
    EXPECT_FALSE(Prefs::UsePlayFabForGameAnalytics());
}

// Three stars in world 1 are too few, and the report leaves no key behind. One more star in world
// 3 is enough, so stars earned outside world 1 count too.
TEST_F(PlayerPrefsTest, WorldSwitchVisitCountsOnlyWithTheStarsOfWorldTwo) {
    GameData::Data().Worlds.at(1).ProgressStars = 3;
    Prefs::ReportVisitedWorldSwitch();
    EXPECT_FALSE(store().HasKey(Keys::VisitedWorldSwitch));
    GameData::Data().Worlds.at(3).ProgressStars = 1;
    Prefs::ReportVisitedWorldSwitch();
    EXPECT_TRUE(Prefs::VisitedWorldSwitch());
}

TEST_F(PlayerPrefsTest, DeveloperNoAdsNeedsTheMarkerAndABackendMode) {
    struct Case {
        int stored; // -1: absent
        bool devMode, adTester, backendAdDisabled, on;
    };
    // The marker stands in the table because a plain 1 must not switch ads off, even with both
    // modes on.
    const int marker = Prefs::DevNoAdsMarker();
    // Two separate ways lead to true: the stored marker together with developer or ad tester mode,
    // or the backend's own switch, which works with 0 stored or nothing at all.
    const Case cases[] = {
        {-1, true, true, false, false},     {1, true, true, false, false},      {marker, false, false, false, false},
        {marker, true, false, false, true}, {marker, false, true, false, true}, {0, false, false, true, true},
        {-1, false, false, true, true},
    };
    for (const Case& c : cases) {
        // The key is removed first so that a row with -1 does not inherit the number stored by the
        // row before it.
        store().DeleteKey(Keys::DevNoAds);
        if (c.stored >= 0) store().SetInt(Keys::DevNoAds, c.stored);
        PlayFabUserData::DevMode = c.devMode;
        PlayFabUserData::AdTesterMode = c.adTester;
        PlayFabUserData::BackendAdDisabled = c.backendAdDisabled;
        EXPECT_EQ(Prefs::DEVNoAds(), c.on) << c.stored << c.devMode << c.adTester << c.backendAdDisabled;
    }
    // Five digits keep the marker apart from the 0 and 1 that an ordinary flag would store.
    EXPECT_GE(marker, 10000);
    EXPECT_LE(marker, 99999);
    Prefs::DEVSwitchNoAds(true);
    EXPECT_EQ(store().GetInt(Keys::DevNoAds), marker);
    Prefs::DEVSwitchNoAds(false);
    EXPECT_EQ(store().GetInt(Keys::DevNoAds, -1), 0);
}

TEST_F(PlayerPrefsTest, IdsAndDeleteAll) {
    EXPECT_EQ(Prefs::PlayFabIDFromPrefs(), "");
    // The write functions take no argument and store what these static fields hold at that moment,
    // so the ids must be set first.
    PlayFabLogin::PlayFabID = "P-1";
    AttributionManager::AppsFlyerID = "A-2";
    Prefs::WritePlayFabID();
    Prefs::WriteAppsFlyerID();
    EXPECT_EQ(Prefs::PlayFabIDFromPrefs(), "P-1");
    EXPECT_EQ(Prefs::AppsFlyerIDFromPrefs(), "A-2");

    // All flags are still off here, so this turns each of them on; otherwise reading false after
    // the deletion would prove nothing.
    for (const FlagCase& f : Flags()) f.write(!f.read());
    Prefs::ReportVisitedMonument();
    // A key that Prefs does not know must go too: DeleteAll empties the whole store and not just
    // the listed keys.
    store().SetInt("SomethingElse", 4);
    Prefs::DeleteAll();
    EXPECT_FALSE(store().HasKey("SomethingElse"));
    for (const FlagCase& f : Flags()) EXPECT_FALSE(f.read()) << f.key;
    EXPECT_FALSE(Prefs::VisitedMonument());
    EXPECT_EQ(Prefs::PlayFabIDFromPrefs(), "");
    EXPECT_EQ(Prefs::AppsFlyerIDFromPrefs(), "");
    // Nothing here writes to the device.
    EXPECT_EQ(store().flushCount, 0);
}

TEST_F(PlayerPrefsTest, ChampionCardSwitchTellsTheCards) {
    int changes = 0;
    ChampionManager::OnChampionValueDisplayChangedEvent.Add(Create("Card"), [&changes] { ++changes; });
    Prefs::SwitchChampCardMultDisabled(true);
    // The sound switch must not reach the card listener, so two switches end with a count of 1.
    Prefs::SwitchSoundDisabled(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace vellora
