/*
 * Checks how a device's kind, system description and memory decide its class, and how the graphics
 * and zoom settings follow from that class and reach scene objects. The fake platform is set
 * through Device, which also clears cached classes, and the answers are then read from
 * PlatformHelper. The later tests go through the preference switches: a switch stores its value
 * and, once InitGame reports the main scene as loaded, raises an event that
 * PerformanceObjectActivationHelper acts on.
 */
#include <gtest/gtest.h>

#include "core/boot/InitGame.h"
#include "core/device/PerformanceObjectActivationHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "engine/StaticReset.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using engine::PlatformKind;
using Prefs = SaveGameManager::PlayerPrefs;

class PlatformHelperTest : public test::EngineTest {
protected:
    // The caches are dropped along with the change of device. Otherwise the old phone of one row
    // would still be reported as old in the next.
    void Device(PlatformKind kind, const std::string& os, int memoryMB) {
        StaticResetCaches();
        platform().SetKind(kind);
        platform().SetOperatingSystem(os);
        platform().SetSystemMemoryMB(memoryMB);
    }
    // The device classes are computed once per process; each case is a new one.
    static void StaticResetCaches() { engine::StaticReset::ResetAll(); }

    // The API number alone varies; "Android OS 9" stays the same for all levels, so Android(33)
    // still says 9 and the class must come from the number after "API-".
    static std::string Android(int api) { return "Android OS 9 / API-" + std::to_string(api) + " (PPR1.180610.011)"; }
};

// The rows sit on both sides of each limit. API 25 is old at 5999 MB but not at 6000, and API 26
// is not old at 5999. At 2799 MB even API 33 is old. Top needs both API 29 and 3900 MB: 3899 MB
// fails, and so does API 28 with 8000.
TEST_F(PlatformHelperTest, DeviceClassesByApiLevelAndMemory) {
    struct Case {
        PlatformKind kind;
        std::string os;
        int memoryMB;
        bool old, top;
    };
    const Case cases[] = {
        {PlatformKind::Android, Android(25), 5999, true, false},
        {PlatformKind::Android, Android(26), 5999, false, false},
        {PlatformKind::Android, Android(25), 6000, false, false},
        {PlatformKind::Android, Android(33), 2799, true, false},
        {PlatformKind::Android, Android(29), 3900, false, true},
        {PlatformKind::Android, Android(28), 8000, false, false},
        {PlatformKind::Android, Android(29), 3899, false, false},
        {PlatformKind::Android, Android(24), 2000, true, false},
        // Unreadable descriptions: neither old nor top, whatever the memory.
        {PlatformKind::Android, "Android OS 9", 1000, false, false},
        {PlatformKind::Android, "Android OS 9 / API-x9", 1000, false, false},
        {PlatformKind::Android, "Android OS 9 / API-3", 1000, false, false},
        // Not Android.
        {PlatformKind::IPhone, "iOS 17-1", 1000, false, false},
        {PlatformKind::Desktop, Android(24), 1000, false, false},
    };
    for (const Case& c : cases) {
        Device(c.kind, c.os, c.memoryMB);
        EXPECT_EQ(PlatformHelper::IsOldDevive(), c.old) << c.os << " " << c.memoryMB;
        EXPECT_EQ(PlatformHelper::IsTopDevice(), c.top) << c.os << " " << c.memoryMB;
        EXPECT_EQ(PlatformHelper::IsDesktop(), c.kind == PlatformKind::Desktop);
    }
}

TEST_F(PlatformHelperTest, AnAnswerIsCachedAFailureIsAskedAgain) {
    // API 24 with 8000 MB would not be old if computed afresh, so the second true can only come
    // from the cache.
    Device(PlatformKind::Android, Android(24), 2000);
    EXPECT_TRUE(PlatformHelper::IsOldDevive());
    platform().SetSystemMemoryMB(8000);
    EXPECT_TRUE(PlatformHelper::IsOldDevive());

    // An unreadable description gives false without fixing the answer. Once the text can be read,
    // API 30 with 8000 MB counts as top with no reset in between.
    Device(PlatformKind::Android, "unknown", 8000);
    EXPECT_FALSE(PlatformHelper::IsTopDevice());
    platform().SetOperatingSystem(Android(30));
    EXPECT_TRUE(PlatformHelper::IsTopDevice());
}

TEST_F(PlatformHelperTest, NewPlayerGraphicsDefaults) {
    struct Case {
        PlatformKind kind;
        std::string os;
        int memoryMB;
        bool betterGraphics, maxZoom;
    };
    // Better graphics are withheld from old devices, while full zoom is granted to desktops and
    // top devices. A phone that is neither, such as API 27 with 7000 MB, gets the first without
    // the second. A desktop gets both even with 1000 MB.
    const Case cases[] = {
        {PlatformKind::Desktop, "Linux 6.1", 1000, true, true},
        {PlatformKind::Android, Android(31), 8000, true, true},   // top, not old
        {PlatformKind::Android, Android(24), 2000, false, false}, // old
        {PlatformKind::Android, Android(27), 7000, true, false},  // neither
        {PlatformKind::IPhone, "iOS 17", 4000, true, false},
    };
    for (const Case& c : cases) {
        Device(c.kind, c.os, c.memoryMB);
        // Values left from before must not survive.
        Prefs::SwitchBetterGraphicsDisabled(c.betterGraphics);
        // The switches take "disabled", so passing the expected "enabled" value stores its
        // opposite, and NewPlayerInit has to overwrite both settings for the row to pass.
        Prefs::SwitchMaxZoomDisabled(c.maxZoom);
        EXPECT_EQ(PlatformHelper::Performance::BetterGraphicsEnabled(), !c.betterGraphics);
        PlatformHelper::Performance::NewPlayerInit();
        EXPECT_EQ(PlatformHelper::Performance::BetterGraphicsEnabled(), c.betterGraphics) << c.os;
        EXPECT_EQ(PlatformHelper::Performance::MaxZoomEnabled(), c.maxZoom) << c.os;
        // Both keys were already written by the switches above, so this shows that the defaults
        // are stored values and not the result of deleting the keys.
        EXPECT_TRUE(store().HasKey(Prefs::Keys::BetterGraphicsDisabled));
        EXPECT_TRUE(store().HasKey(Prefs::Keys::MaxZoomDisabled));
    }
}

TEST_F(PlatformHelperTest, SwitchesReachTheListenersOnlyAfterLoading) {
    int graphics = 0;
    int zoom = 0;
    auto* owner = Create("Listener");
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(owner, [&graphics] { ++graphics; });
    PlatformHelper::Performance::OnZoomSettingsChangedEvent.Add(owner, [&zoom] { ++zoom; });
    auto* init = Create("InitGame")->AddComponent<InitGame>();

    // Before the main scene is loaded a switch is stored and can be read back at once, but no
    // listener is called.
    Prefs::SwitchBetterGraphicsDisabled(true);
    Prefs::SwitchMaxZoomDisabled(true);
    EXPECT_EQ(graphics + zoom, 0);
    EXPECT_FALSE(PlatformHelper::Performance::BetterGraphicsEnabled());

    init->MainSceneLoaded = true;
    // Each setting has its own event: the graphics switch leaves the zoom count at 0.
    Prefs::SwitchBetterGraphicsDisabled(false);
    EXPECT_EQ(graphics, 1);
    EXPECT_EQ(zoom, 0);
    EXPECT_TRUE(PlatformHelper::Performance::BetterGraphicsEnabled());
    Prefs::SwitchMaxZoomDisabled(false);
    EXPECT_EQ(zoom, 1);
    EXPECT_TRUE(PlatformHelper::Performance::MaxZoomEnabled());
}

TEST_F(PlatformHelperTest, PerformanceSwitchTurnsObjectsByTheSetting) {
    auto* init = Create("InitGame")->AddComponent<InitGame>();
    // Without this flag the switches below would raise no event and the helpers would not react.
    init->MainSceneLoaded = true;

    auto* lamp = Create("Lamp");
    auto* panel = Create("Panel");
    auto* a = Create("A", panel->transform());
    auto* b = Create("B", panel->transform());
    // One child starts off and the other on, to show that the panel's children take the state of
    // the setting and not their own earlier one.
    b->SetActive(false);
    auto* onWithBetter = Create("Decoration")->AddComponent<PerformanceObjectActivationHelper>();
    onWithBetter->controlThisObject = true;
    onWithBetter->objects = {lamp};
    onWithBetter->panels = {panel};
    auto* plain = Create("Plain");
    auto* onWithout = Create("Simple")->AddComponent<PerformanceObjectActivationHelper>();
    // This type works the other way round: its objects are on while better graphics are off. The
    // object starts inactive so that the first switch has something to change.
    onWithout->currentType = PerformanceObjectActivationHelper::Type::deactivate_performer;
    onWithout->objects = {plain};
    plain->SetActive(false);

    Prefs::SwitchBetterGraphicsDisabled(true);
    EXPECT_FALSE(onWithBetter->gameObject()->activeSelf());
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    // For an entry in panels the children are switched and the panel itself stays active, unlike
    // an entry in objects, which is switched itself.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(plain->activeSelf());

    // Its own object is off, yet it still hears the next change.
    Prefs::SwitchBetterGraphicsDisabled(false);
    EXPECT_TRUE(onWithBetter->gameObject()->activeSelf());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    // B was off before the first switch and is on now, so a helper does not bring back a state set
    // by hand.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
}

} // namespace
} // namespace vellora
