/*
 * Follows a playing clip on the frame clock while the backend makes the sound. Play starts a voice
 * and resets the clock, Update advances it and decides when a one-shot has ended, and Stop or the
 * destructor releases the voice. The backend never reports back, so playing_ and time_ depend on
 * Update alone.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Mathf.h"
#include "engine/audio/SoundSynth.h"
#include "engine/time/Time.h"

namespace vellora::engine {

AudioSource::~AudioSource() {
    if (voice_ != 0)
        if (Engine* e = Engine::TryCurrent()) e->audio().Stop(voice_);
}

void AudioSource::SetVolume(float volume) {
    // NaN and infinity become silence.
    volume_ = std::isfinite(volume) ? Mathf::Clamp01(volume) : 0.0f;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // With no voice the new volume or mute stays in the fields, and the next Play passes it on.
    if (voice_ == 0) return;
    if (Engine* e = Engine::TryCurrent()) e->audio().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
    // Set before the checks, so even a Play without a clip keeps Start from playing later.
    started_ = true;
    Engine* e = Engine::TryCurrent();
    if (!clip || !e) return;
    if (voice_ != 0) e->audio().Stop(voice_);
    // Pitch and loop are fixed for this run; changing the public fields takes effect at the next
    // Play.
    playPitch_ = SoundSynth::ClampPitch(pitch);
    playLoop_ = loop;
    time_ = 0.0f;
    playing_ = true;
    WakeUpdates();
    // A result of 0 leaves playing_ true: the clock runs on without a sound.
    voice_ = e->audio().Play(*clip, mute_ ? 0.0f : volume_, playPitch_, playLoop_);
}

void AudioSource::Stop() {
    started_ = true;
    playing_ = false;
    time_ = 0.0f;
    if (voice_ == 0) return;
    if (Engine* e = Engine::TryCurrent()) e->audio().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Start() {
    if (playOnAwake && !started_) Play();
}

void AudioSource::Update() {
    if (!playing_) {
        SleepUpdates(); // nothing to follow until played
        return;
    }
    if (!clip) return;
    if (Engine* e = Engine::TryCurrent(); e && e->isPaused()) return;
    // Clip time runs at the pitch: half a second of frames at pitch 2 adds 1 second.
    time_ += Time::deltaTime() * playPitch_;
    const float length = clip->length();
    if (playLoop_) {
        // The remainder carries over, so a 2 second loop at 2.1 goes on from 0.1. A zero length
        // never reaches fmod.
        if (length > 0.0f && time_ >= length) time_ = std::fmod(time_, length);
        return;
    }
    if (time_ >= length) {
        // The device lets the sound end by itself.
        playing_ = false;
        time_ = 0.0f;
        // Forgotten without a Stop, so later volume changes skip the ended voice.
        voice_ = 0;
    }
}

} // namespace vellora::engine
