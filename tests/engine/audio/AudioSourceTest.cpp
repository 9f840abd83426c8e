/*
 * Follows an AudioSource from Play to its end and compares its state with the voices and the play
 * log of the test audio device. Time passes only through Step and RunFor, so each check holds for
 * a known moment.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

class AudioSourceTest : public vellora::test::EngineTest {
protected:
    AudioSource* Source(const char* clip, SoundSynth::Kind kind = SoundSynth::Kind::Blip) {
        auto* s = Create(clip)->AddComponent<AudioSource>();
        s->clip = AudioClip::Get(clip, kind);
        return s;
    }
};

} // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthAndLogsEveryStart) {
    AudioSource* click = Source("Click");
    click->SetVolume(0.75f);
    click->pitch = 2.0f;
    const float length = click->clip->length();
    ASSERT_GT(length, 0.0f);
    EXPECT_FLOAT_EQ(length, SoundSynth::Describe("Click", SoundSynth::Kind::Blip).lengthSeconds);

    Step();
    const size_t asleep = engine().updateListSize(); // a silent source takes no update
    click->Play();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(engine().updateListSize(), asleep + 1);
    // At pitch 2 the clip lasts length / 2. The first run stops at 90 percent of that, the second
    // reaches 110 percent.
    RunFor(length / 2 * 0.9); // twice as fast: half the time
    EXPECT_TRUE(click->isPlaying());
    RunFor(length / 2 * 0.2);
    EXPECT_FALSE(click->isPlaying());

    click->Play();
    click->Play(); // from the start again
    // One start above and two here. The log keeps all three, even the one replaced at once.
    ASSERT_EQ(audio().playLog().size(), 3u);
    const auto& last = audio().playLog().back();
    EXPECT_EQ(last.clip, "Click");
    EXPECT_FLOAT_EQ(last.volume, 0.75f);
    EXPECT_FLOAT_EQ(last.pitch, 2.0f);
    EXPECT_FALSE(last.loop);
    EXPECT_EQ(audio().voices().size(), 2u); // the replaced start was stopped

    // Volumes are clamped to 0..1, as the device takes them.
    click->SetVolume(1.2f);
    EXPECT_FLOAT_EQ(click->volume(), 1.0f);
}

TEST_F(AudioSourceTest, MutedMusicKeepsRunningAndStopEndsIt) {
    AudioSource* day = Source("Day1", SoundSynth::Kind::Music);
    day->loop = true;
    day->SetVolume(0.6f);
    day->Play();
    // The id is kept instead of a pointer, so the voice can still be looked up after Stop, when
    // the result must be null.
    const int voice = audio().voices().back().id;
    RunFor(day->clip->length() * 1.5);
    EXPECT_TRUE(day->isPlaying());
    // After one and a half lengths a loop stands half a length in; the tolerance leaves room for
    // whole frames.
    EXPECT_NEAR(day->time(), day->clip->length() * 0.5f, 0.05f);

    // Muting sets the voice's volume to 0 but keeps the voice, so unmuting can bring back 0.6
    // without a new start.
    day->SetMute(true);
    EXPECT_FLOAT_EQ(audio().FindVoice(voice)->volume, 0.0f);
    RunFor(1.0);
    EXPECT_TRUE(day->isPlaying());
    day->SetMute(false);
    EXPECT_FLOAT_EQ(audio().FindVoice(voice)->volume, 0.6f);

    day->Stop();
    EXPECT_FALSE(day->isPlaying());
    EXPECT_EQ(audio().FindVoice(voice), nullptr);

    // A disabled source stops too.
    day->Play();
    day->SetEnabled(false);
    EXPECT_FALSE(day->isPlaying());
    EXPECT_TRUE(audio().voices().empty());
}
