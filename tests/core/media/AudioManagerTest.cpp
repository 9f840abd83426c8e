/*
 * Checks AudioManager through a null backend that records started clips in a log and keeps running
 * tracks as voices with a volume. The tests call Init first, which loads the clips and starts the
 * day track, then change the state the manager reads: sound and music switches, the ad flag,
 * daylight and view mode. Effects are judged by the log, and music by the voice volumes during the
 * two-second cross-fade. Because Init leaves the day track in the log, tests call Started() or
 * ClearLog() before they expect an exact list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "champions/boxes/BoxWindow.h"
#include "content/manifests/SoundManifests.h"
#include "core/media/AudioManager.h"
#include "core/device/PlayerPrefs.h"
#include "engine/scene/Component.h"
#include "presentation/daylight/DaylightManager.h"
#include "presentation/camera/ViewManager.h"
#include "shop/AppLovinManager.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using Type = AudioManager::Type;
using Prefs = SaveGameManager::PlayerPrefs;
using ViewMode = ViewManager::ViewMode;
using Daylight = DaylightManager::DaylightMode;

// Windows are told apart by their class; these stand for the real ones.
class BattleWindow : public engine::Component {};
class GrantAnimationWindow : public engine::Component {};
class CollectiblesWindow : public engine::Component {};
class ShopWindow : public engine::Component {};
class WorldSwitchWindow : public engine::Component {};
class WelcomeBackWindow : public engine::Component {};
class SettingsWindow : public engine::Component {};

class Audio : public test::EngineTest {
protected:
    // The clips started since the last call, by name.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        for (const auto& play : audio().playLog()) names.push_back(play.clip);
        audio().ClearLog();
        return names;
    }
    // The running voice of a clip, or null.
    const engine::NullAudioBackend::Voice* Voice(const std::string& clip) {
        for (const auto& v : audio().voices())
            if (v.clip == clip) return &v;
        return nullptr;
    }
    float Volume(const std::string& clip) {
        const auto* v = Voice(clip);
        // A missing voice gives -1, which no running voice has, so a check for volume 0 fails when
        // the track has stopped.
        return v ? v->volume : -1.0f;
    }
    ViewManager* View() {
        // Created on first use, so tests that never call this run without a ViewManager.
        if (!ViewManager::instance) Create("ViewManager")->AddComponent<ViewManager>();
        return ViewManager::instance.get();
    }
    // Setting the mode is a plain assignment, so the theme has to be told afterwards. SetViewMode
    // needs no such call: the tests below see the track change right after it.
    void SetDaylight(Daylight mode) {
        DaylightManager::CurrentDaylight = mode;
        AudioManager::HandleMainTheme();
    }
};

TEST_F(Audio, InitStartsTheDayTrackLoopedAndEffectsPlayWithTheirTable) {
    AudioManager::Init();
    ASSERT_EQ(audio().playLog().size(), 1u);
    // A reference into the log, so it must not be used after the ClearLog below.
    const auto& day = audio().playLog()[0];
    EXPECT_EQ(day.clip, "Day1");
    EXPECT_FLOAT_EQ(day.volume, 0.6f);
    EXPECT_TRUE(day.loop);
    EXPECT_EQ(AudioManager::CurrentPlacement(), AudioManager::PlacementType::Day);
    audio().ClearLog();

    AudioManager::Play(Type::CoinsAdded);
    AudioManager::Play(Type::Drone);
    AudioManager::Play(Type::FactoryExpand);
    ASSERT_EQ(audio().playLog().size(), 3u);
    const auto& coins = audio().playLog()[0];
    EXPECT_EQ(coins.clip, "CoinsAdded");
    EXPECT_FLOAT_EQ(coins.volume, 0.74f);
    EXPECT_FLOAT_EQ(coins.pitch, 0.95f);
    EXPECT_FALSE(coins.loop);
    EXPECT_FLOAT_EQ(audio().playLog()[1].pitch, 0.7f);
    // The engine holds volumes to 1.
    EXPECT_FLOAT_EQ(audio().playLog()[2].volume, 1.0f);
    // The phrase is common to the audio and the music warning, so one count covers both kinds of
    // clip.
    EXPECT_EQ(logs().Count("Clip not found"), 0);
}

TEST_F(Audio, AMissingClipIsLoggedOnceAndStaysSilent) {
    // Erased before Init because Init is where the clips are looked up and missing ones reported.
    SoundManifests::Shared().erase("Audio/Tab");
    SoundManifests::Shared().erase("Music/Night1");
    AudioManager::Init();
    EXPECT_EQ(logs().Count("Audio Clip not found: Tab  \u2013 Tab\n\n", engine::LogLevel::Warning), 1);
    EXPECT_EQ(logs().Count("Music Clip not found: Night1Music  \u2013 Night1\n\n", engine::LogLevel::Warning), 1);
    Started();

    AudioManager::Play(Type::Tab);
    EXPECT_TRUE(Started().empty());
    // Night falls, but there is no night track to fade to: the day track plays on.
    SetDaylight(Daylight::Night);
    // Longer than the two-second cross-fade, so a fade begun by mistake would have silenced the
    // day track by now.
    RunFor(2.5);
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
    // Still the two warnings from Init: neither playing the missing effect nor asking for the
    // missing track logs again.
    EXPECT_EQ(logs().Count("Clip not found"), 2);
}

TEST_F(Audio, SoundAndMusicSwitches) {
    AudioManager::Init();
    Prefs::SwitchSoundDisabled(true);
    AudioManager::Play(Type::Click);
    // Also removes the day track that Init left in the log, so the next check sees the second
    // click alone.
    Started();
    AudioManager::Play(Type::Click);
    EXPECT_TRUE(Started().empty());
    // The sound switch concerns effects only; the music keeps its volume.
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);

    Prefs::SwitchSoundDisabled(false);
    AudioManager::Play(Type::Click);
    EXPECT_EQ(Started(), std::vector<std::string>{"Click"});

    // Music off: the track runs on muted and resumes where it is.
    Prefs::SwitchMusicDisabled(true);
    // Applies the changed switch to the track that is already running; the tests call it after
    // each change of the music switch.
    AudioManager::HandleMute();
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.0f);
    RunFor(1.0);
    Prefs::SwitchMusicDisabled(false);
    AudioManager::HandleMute();
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
    // Nothing in the log means that the track was unmuted, not started again from its beginning.
    EXPECT_TRUE(Started().empty());
    // Effects are never muted by the music switch.
    Prefs::SwitchMusicDisabled(true);
    AudioManager::HandleMute();
    AudioManager::Play(Type::Pop);
    EXPECT_EQ(Started(), std::vector<std::string>{"Pop"});
}

TEST_F(Audio, SilentWhileARewardedAdIsOnScreen) {
    AudioManager::Init();
    Started();
    // Without the ad service the flag alone means nothing.
    AppLovinManager::AdPlaying = true;
    EXPECT_FALSE(AudioManager::AdPlaying());
    Create("AppLovinManager")->AddComponent<AppLovinManager>();
    EXPECT_TRUE(AudioManager::AdPlaying());

    AudioManager::Play(Type::AdReward);
    // Due at 0.25 s, while the ad still shows. It is dropped and not held back: after the ad the
    // log holds AdReward alone.
    AudioManager::PlayIn(Type::Pop, 0.25f);
    AudioManager::HandleMute();
    RunFor(0.5);
    EXPECT_TRUE(Started().empty());
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.0f);

    AppLovinManager::AdPlaying = false;
    AudioManager::HandleMute();
    AudioManager::Play(Type::AdReward);
    EXPECT_EQ(Started(), std::vector<std::string>{"AdReward"});
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
}

TEST_F(Audio, PlayInWaitsAndChecksTheSwitchesWhenItPlays) {
    AudioManager::Init();
    Started();
    AudioManager::PlayIn(Type::QuestDone, 0.5f);
    AudioManager::PlayIn(Type::BoxItem, 0.5f);
    RunFor(0.25);
    EXPECT_TRUE(Started().empty());
    // Switched off after both sounds were scheduled but before they are due, so only a check at
    // playing time can silence them.
    Prefs::SwitchSoundDisabled(true);
    RunFor(0.25);
    Step();
    EXPECT_TRUE(Started().empty());

    Prefs::SwitchSoundDisabled(false);
    AudioManager::PlayIn(Type::QuestDone, 0.5f);
    RunFor(0.5);
    Step();
    // Just one clip: the two sounds silenced earlier do not come back when sound is switched on
    // again.
    EXPECT_EQ(Started(), std::vector<std::string>{"QuestDone"});
}

TEST_F(Audio, WindowSoundsFollowTheWindowClass) {
    AudioManager::Init();
    engine::GameObject* go = Create("Windows");
    // Expected clips for opening and closing, where an empty list means silence. All the windows
    // sit on one object, so nothing but the class of the component can make the difference.
    const struct {
        engine::Component* window;
        std::vector<std::string> open;
        std::vector<std::string> close;
    } cases[] = {
        {go->AddComponent<BattleWindow>(), {}, {}},
        {go->AddComponent<BoxWindow>(), {}, {"WindowClose"}},
        {go->AddComponent<GrantAnimationWindow>(), {}, {}},
        {go->AddComponent<CollectiblesWindow>(), {"WindowOpen"}, {}},
        {go->AddComponent<ShopWindow>(), {"WindowOpen"}, {}},
        {go->AddComponent<WorldSwitchWindow>(), {"WindowOpen"}, {}},
        {go->AddComponent<WelcomeBackWindow>(), {"WelcomeBack"}, {"WindowClose"}},
        {go->AddComponent<SettingsWindow>(), {"WindowOpen"}, {"WindowClose"}},
    };
    Started();
    for (const auto& c : cases) {
        AudioManager::PlayWindowOpen(c.window);
        // The argument is dereferenced, so typeid names the actual window class and not Component.
        EXPECT_EQ(Started(), c.open) << typeid(*c.window).name();
        AudioManager::PlayWindowClose(c.window);
        EXPECT_EQ(Started(), c.close) << typeid(*c.window).name();
    }
    // Without a window the ordinary open sound plays.
    AudioManager::PlayWindowOpen(nullptr);
    EXPECT_EQ(Started(), std::vector<std::string>{"WindowOpen"});
}

TEST_F(Audio, CrossFadeOverTwoSeconds) {
    AudioManager::Init();
    DaylightManager::CurrentDaylight = Daylight::Day;
    View()->SetViewMode(ViewMode::mainIsland, false);
    EXPECT_EQ(AudioManager::CurrentPlacement(), AudioManager::PlacementType::Day);

    SetDaylight(Daylight::Night);
    EXPECT_EQ(AudioManager::CurrentPlacement(), AudioManager::PlacementType::Night);
    EXPECT_FLOAT_EQ(Volume("Night1"), 0.0f);
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
    Step(8); // t = 1/8 s
    // With u = t / 2 the new track has volume 0.6 * u^0.2. Here u = 0.125 / 2 = 0.0625, which
    // gives about 0.345, so the new track rises steeply at first.
    EXPECT_NEAR(Volume("Night1"), 0.6f * std::pow(0.0625f, 0.2f), 1e-5f);
    Step(56); // t = 1 s: halfway
    EXPECT_NEAR(Volume("Night1"), 0.5223f, 1e-4f);
    // The old track gets the rest of the full volume: 0.6 - 0.5223 = 0.0777, so the two add up to
    // 0.6 halfway.
    EXPECT_NEAR(Volume("Day1"), 0.0777f, 1e-4f);
    Step(64); // t = 2 s
    EXPECT_FLOAT_EQ(Volume("Night1"), 0.6f);
    EXPECT_EQ(Voice("Day1"), nullptr); // stopped

    // Into a battle at night, out of it by day: the night track stays silent.
    View()->SetViewMode(ViewMode::battle, false);
    EXPECT_EQ(AudioManager::CurrentPlacement(), AudioManager::PlacementType::Battle);
    RunFor(2.0);
    EXPECT_EQ(Voice("Night1"), nullptr);
    EXPECT_FLOAT_EQ(Volume("Battle1"), 0.6f);
    // Changed without telling the theme: the view change on the next line must read the new
    // daylight and go straight from battle to day.
    DaylightManager::CurrentDaylight = Daylight::Day;
    View()->SetViewMode(ViewMode::mainIsland, false);
    RunFor(1.0);
    EXPECT_NEAR(Volume("Day1"), 0.5223f, 1e-4f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
    EXPECT_EQ(Voice("Battle1"), nullptr);
    EXPECT_EQ(Voice("Night1"), nullptr);

    // The same placement again changes nothing.
    audio().ClearLog();
    // A fade begun here would start a clip or lower the day track, and the two checks below
    // exclude both.
    AudioManager::HandleMainTheme();
    RunFor(0.5);
    EXPECT_TRUE(Started().empty());
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.6f);
}

TEST_F(Audio, ASecondChangeReplacesTheRunningFade) {
    AudioManager::Init();
    View()->SetViewMode(ViewMode::mainIsland, false);
    SetDaylight(Daylight::Night);
    // At this point the night track stands at 0.5223 and the day track at 0.0777, so both visibly
    // jump when the battle starts.
    RunFor(1.0);
    // Day to night is half done; a battle starts.
    View()->SetViewMode(ViewMode::battle, false);
    // Neither old nor new: silenced at once (it keeps running at 0).
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.0f);
    // The old track starts the new fade from its full volume.
    EXPECT_FLOAT_EQ(Volume("Night1"), 0.6f);
    EXPECT_FLOAT_EQ(Volume("Battle1"), 0.0f);
    RunFor(1.0);
    EXPECT_NEAR(Volume("Battle1"), 0.5223f, 1e-4f);
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.0f); // the first fade no longer runs
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Volume("Battle1"), 0.6f);
    EXPECT_EQ(Voice("Night1"), nullptr);
    // Exactly 0 and not -1: the day track still has a voice, because the fade that would have
    // stopped it was replaced.
    EXPECT_FLOAT_EQ(Volume("Day1"), 0.0f);
}

} // namespace
} // namespace vellora
