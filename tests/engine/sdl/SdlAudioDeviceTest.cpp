/*
 * Runs the audio device against SDL's headless drivers, so no sound hardware is needed. Clips are
 * synthesised, then played as effects on channels or as music in two slots; the second test makes
 * the same calls on a device that was never opened.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundSynth.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlContext.h"

using namespace vellora::engine;
using namespace vellora::engine::sdl;

TEST(SdlAudioDevice, PlaysEffectsAndTwoMusicSlotsOnTheDummyDevice) {
    // Comes before the context, because SDL picks its drivers when it is initialised.
    SdlContext::PreferHeadlessDrivers();
    SdlContext context(false);
    SdlAudioDevice audio;
    if (!audio.Open(8)) GTEST_SKIP() << "no audio driver at all";
    audio.AddClip("Click", SoundSynth::Generate("Click", SoundSynth::Kind::Blip));
    audio.AddClip("Day1", SoundSynth::Generate("Day1", SoundSynth::Kind::Music));
    audio.AddClip("Night1", SoundSynth::Generate("Night1", SoundSynth::Kind::Music));
    EXPECT_FLOAT_EQ(audio.ClipLength("Day1"), SoundSynth::Describe("Day1", SoundSynth::Kind::Music).lengthSeconds);

    const int a = audio.Play("Click", 0.75f, 1.0f, true);
    const int b = audio.Play("Click", 0.5f, 0.95f, true);
    EXPECT_GE(a, SdlAudioDevice::kMusicSlots); // effects never take a music slot
    EXPECT_GE(b, SdlAudioDevice::kMusicSlots);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.IsPlaying(a));
    audio.Play("Click", 0.5f, 0.95f); // the same pitch again: no new resampling
    // One chunk for each pitch played, 1.0 and 0.95; the third call differs in neither clip nor
    // pitch.
    EXPECT_EQ(audio.CachedChunks(), 2u);
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    // -1 stands for "nothing started", be it an unknown clip or, below, a closed device.
    EXPECT_EQ(audio.Play("Nope", 1.0f), -1);

    ASSERT_TRUE(audio.PlayMusic(0, "Day1", 0.6f));
    ASSERT_TRUE(audio.PlayMusic(1, "Night1", 0.0f)); // silent, but running
    audio.SetMusicVolume(0, 0.0f);
    audio.SetMusicVolume(1, 0.6f);
    EXPECT_TRUE(audio.IsMusicPlaying(0));
    EXPECT_TRUE(audio.IsMusicPlaying(1));
    // The slots are 0 and 1, so 2 is out of range and refused.
    EXPECT_FALSE(audio.PlayMusic(2, "Day1", 1.0f));
    // Replacing a clip stops what plays it.
    audio.AddClip("Day1", SoundSynth::Generate("Day1", SoundSynth::Kind::Music));
    EXPECT_FALSE(audio.IsMusicPlaying(0));
    audio.StopMusic(1);
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    audio.Close();
    EXPECT_EQ(audio.Play("Click", 1.0f), -1);
}

TEST(SdlAudioDevice, WithoutADeviceEverythingIsHarmless) {
    SdlAudioDevice audio; // never opened
    audio.AddClip("Pop", SoundSynth::Generate("Pop", SoundSynth::Kind::Blip));
    EXPECT_TRUE(audio.HasClip("Pop"));
    // Clips and their lengths are kept without a device; just playing them fails.
    EXPECT_GT(audio.ClipLength("Pop"), 0.0f);
    EXPECT_EQ(audio.Play("Pop", 1.0f), -1);
    EXPECT_FALSE(audio.PlayMusic(0, "Pop", 1.0f));
    // Channel 3 was never handed out, so these calls must pass without effect.
    audio.SetVolume(3, 1.0f);
    audio.Stop(3);
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(3));
    EXPECT_FALSE(audio.IsMusicPlaying(0));
}
