#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

// Plays one clip: from its start on Play, with its volume (0..1), pitch
// (taken when it starts), loop and mute. Whether it still plays follows the
// clip's length on the frame clock, so audio logic is the same with and
// without a sound device. A muted source keeps running silently; a disabled
// one stops.
//
//   auto* click = go->AddComponent<AudioSource>();
//   click->clip = AudioClip::Get("Click");
//   click->SetVolume(0.75f);
//   click->Play();
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip at pitch 1.
    float time() const { return time_; }

    ~AudioSource() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void ApplyVolume();

    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    bool started_ = false; // played or stopped before Start
    float time_ = 0.0f;
    float playPitch_ = 1.0f;
    bool playLoop_ = false;
    int voice_ = 0;
};

} // namespace vellora::engine
