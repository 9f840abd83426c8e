/*
 * Checks that generated sounds are the same on every call and agree with their description, which
 * gives length and loop flag without the samples, and that resampling scales the length by the
 * pitch.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SoundSynth.h"

using vellora::engine::PcmClip;
using vellora::engine::SoundSynth;
using Kind = SoundSynth::Kind;

TEST(SoundSynth, ClipsAreRepeatableAndMatchTheirDescription) {
    const std::pair<const char*, Kind> clips[] = {{"Click", Kind::Blip},   {"Pop", Kind::Blip},
                                                  {"Swoosh", Kind::Noise}, {"BoxDrop", Kind::Noise},
                                                  {"Day1", Kind::Music},   {"Battle1", Kind::Music}};
    for (const auto& [name, kind] : clips) {
        SCOPED_TRACE(name);
        const PcmClip a = SoundSynth::Generate(name, kind);
        const SoundSynth::Info info = SoundSynth::Describe(name, kind);
        EXPECT_EQ(a, SoundSynth::Generate(name, kind));
        EXPECT_EQ(a.Frames(), info.frames);
        // Samples are interleaved in stereo, two for each frame.
        EXPECT_EQ(a.samples.size(), info.frames * 2);
        EXPECT_FLOAT_EQ(a.LengthSeconds(), info.lengthSeconds);
        EXPECT_EQ(a.loop, kind == Kind::Music);
        EXPECT_EQ(info.loop, kind == Kind::Music);
        if (kind == Kind::Music) {
            EXPECT_GE(info.lengthSeconds, 4.0f);
            // Loops start and end in silence, so they join without a click.
            EXPECT_EQ(a.samples.front(), 0);
            EXPECT_LE(std::abs(a.samples.back()), 64);
        } else {
            EXPECT_GT(info.lengthSeconds, 0.05f);
            EXPECT_LT(info.lengthSeconds, 0.5f);
        }
        int peak = 0;
        // Widened to int first, because the absolute value of -32768 does not fit 16 bits.
        for (int16_t s : a.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000); // audible
    }
    EXPECT_NE(SoundSynth::Generate("Click", Kind::Blip), SoundSynth::Generate("Tab", Kind::Blip));
    EXPECT_EQ(SoundSynth::Describe("Battle1", Kind::Music).lengthSeconds * 2,
              SoundSynth::Describe("Day1", Kind::Music).lengthSeconds);
}

TEST(SoundSynth, ResamplingChangesLengthByThePitch) {
    // Left rises by 100 a frame and right mirrors it below zero, so swapped channels or a wrong
    // source frame show up in the values.
    PcmClip ramp;
    for (int i = 0; i < 100; ++i) {
        ramp.samples.push_back(static_cast<int16_t>(i * 100));
        ramp.samples.push_back(static_cast<int16_t>(-i * 100));
    }
    const PcmClip up = SoundSynth::Resample(ramp, 2.0f);
    ASSERT_EQ(up.Frames(), 50u);
    EXPECT_EQ(up.samples[2], 200); // frame 1 reads source frame 2
    EXPECT_EQ(up.samples[3], -200);
    const PcmClip down = SoundSynth::Resample(ramp, 0.5f);
    ASSERT_EQ(down.Frames(), 200u);
    EXPECT_EQ(down.samples[2], 50);        // halfway between frames 0 and 1
    // The last of 200 frames reads source position 99.5, past the final frame 99, so it takes that
    // frame's -9900 and does not blend towards the start.
    EXPECT_EQ(down.samples.back(), -9900); // a one-shot holds its last frame
    // 100 / 0.95 is 105.3; a partial frame counts as a whole one, so the tail is not cut.
    EXPECT_EQ(SoundSynth::Resample(ramp, 0.95f).Frames(), 106u);
    // Nonsense pitches play at normal speed; extremes are bounded.
    EXPECT_EQ(SoundSynth::Resample(ramp, 0.0f), ramp);
    EXPECT_EQ(SoundSynth::Resample(ramp, -1.0f), ramp);
    // 13 frames fit a pitch held to 8: 100 / 8 = 12.5, rounded up.
    EXPECT_EQ(SoundSynth::Resample(ramp, 1e9f).Frames(), 13u);
    // An empty clip stays empty, with no last frame to hold.
    EXPECT_TRUE(SoundSynth::Resample(PcmClip{}, 2.0f).samples.empty());
}
