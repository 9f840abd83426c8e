/*
 * Turns a name into sound: a hash of the name picks the parameters, and a generator for the kind
 * renders them to stereo PCM. Describe and Generate take their parameters from the same Blip,
 * Noise and Music functions, so a length known in advance matches the samples made later. Resample
 * then changes speed and pitch together by reading the samples at a different step. Nothing is
 * kept between calls.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/Fnv1a.h"

namespace vellora::engine {
namespace {

constexpr float kRate = static_cast<float>(PcmClip::kSampleRate);

// sin(2 pi t) for any t, by an odd polynomial: the same bits on every IEEE
// platform, unlike the C library's sine.
float Sine(float t) {
    t -= std::floor(t);                // 0..1
    float x = t < 0.5f ? t : t - 1.0f; // -0.5..0.5
    // The sine is symmetric about its peaks, so t 0.4 folds to 0.1 and t 0.7, first -0.3, folds to
    // -0.2. The polynomial is accurate only in this narrow range.
    if (x > 0.25f) x = 0.5f - x;       // fold to -0.25..0.25
    else if (x < -0.25f) x = -0.5f - x;
    const float a = x * 6.28318531f; // -pi/2..pi/2
    const float a2 = a * a;
    return a * (1.0f + a2 * (-1.0f / 6 + a2 * (1.0f / 120 + a2 * (-1.0f / 5040 + a2 * (1.0f / 362880)))));
}

// Finds word anywhere in the name, so "Midnight" contains "night". Only A to Z are lowered,
// whatever the locale, and word must already be in lower case.
bool HasWord(std::string_view name, std::string_view word) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find(word) != std::string::npos;
}

int16_t ToSample(float v) {
    // Clamping first keeps the product within -32767..32767, so the cast cannot overflow.
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(v * 32767.0f));
}

struct BlipParams {
    size_t frames;
    float f0, f1, harmonic, pan;
};
// Draws 0.06 to 0.20 seconds, a start of 440 to 1239 Hz, an end at 0.6 to 1.6 times the start, an
// overtone of up to 0.39 and a pan of up to 0.1 to either side. Mix with a different number gives
// each parameter its own draw; changing a number or a modulus changes the sound of existing names.
BlipParams Blip(std::string_view name) {
    const uint32_t h = Fnv1a::Hash32(name);
    const float seconds = 0.06f + static_cast<float>(h % 15u) / 100.0f;
    const float f0 = 440.0f + static_cast<float>(Fnv1a::Mix(h, 1) % 800u);
    const float sweep = 0.6f + static_cast<float>(Fnv1a::Mix(h, 2) % 101u) / 100.0f;
    return {static_cast<size_t>(std::lround(seconds * kRate)), f0, f0 * sweep,
            static_cast<float>(Fnv1a::Mix(h, 3) % 40u) / 100.0f,
            (static_cast<float>(Fnv1a::Mix(h, 4) % 21u) - 10.0f) / 100.0f};
}

struct NoiseParams {
    size_t frames;
    uint32_t seed;
    float cutoffStart, cutoffEnd;
};
// Draws 0.15 to 0.44 seconds and two filter factors of 0.05 to 0.44; these are smoothing weights
// per sample, not frequencies.
NoiseParams Noise(std::string_view name) {
    const uint32_t h = Fnv1a::Hash32(name);
    const float seconds = 0.15f + static_cast<float>(h % 30u) / 100.0f;
    const float a = 0.05f + static_cast<float>(Fnv1a::Mix(h, 1) % 40u) / 100.0f;
    const float b = 0.05f + static_cast<float>(Fnv1a::Mix(h, 2) % 40u) / 100.0f;
    // The lowest bit is forced on because the xorshift in MakeNoise would stay at zero forever
    // from a zero seed.
    return {static_cast<size_t>(std::lround(seconds * kRate)), Fnv1a::Mix(h, 3) | 1u, a, b};
}

struct MusicParams {
    size_t framesPerChord;
    int chords;
    bool minor;
    bool pulse;
    std::array<int, 4> roots; // semitones above the key
    float key;                // Hz of the key's root
};
// The words in the name set the style: "battle" gives one-second chords with a pulsing bass,
// "night" a minor key. The hash chooses the progression and the key, 0 to 4 semitones above 196
// Hz. Four chords make 4 seconds of battle music or 8 of any other.
MusicParams Music(std::string_view name) {
    const uint32_t h = Fnv1a::Hash32(name);
    const bool battle = HasWord(name, "battle");
    const bool minor = HasWord(name, "night");
    static constexpr std::array<std::array<int, 4>, 4> kMajor{{{0, 7, 9, 5}, {0, 5, 7, 5}, {0, 9, 5, 7}, {0, 4, 5, 7}}};
    static constexpr std::array<std::array<int, 4>, 4> kMinor{
        {{0, 8, 3, 10}, {0, 5, 8, 7}, {0, 10, 8, 7}, {0, 3, 8, 5}}};
    const size_t pick = Fnv1a::Mix(h, 1) % 4u;
    const float key = 196.0f * std::pow(2.0f, static_cast<float>(Fnv1a::Mix(h, 2) % 5u) / 12.0f);
    return {static_cast<size_t>(PcmClip::kSampleRate) * (battle ? 1u : 2u),
            4,
            minor,
            battle,
            minor ? kMinor[pick] : kMajor[pick],
            key};
}

PcmClip MakeBlip(std::string_view name) {
    const BlipParams p = Blip(name);
    PcmClip clip;
    clip.samples.resize(p.frames * 2);
    float phase = 0.0f;
    for (size_t i = 0; i < p.frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(p.frames);
        const float f = p.f0 + (p.f1 - p.f0) * t;
        // Adding up the phase step by step keeps the wave continuous while the frequency slides;
        // computing it from f times the time would bend the sweep.
        phase += f / kRate;
        // Dropping whole cycles keeps the float small and precise, and changes neither the tone
        // nor its overtone at twice the phase.
        phase -= std::floor(phase);
        const float attack = std::min(1.0f, static_cast<float>(i) / (0.004f * kRate));
        // A rise over 4 ms avoids a click at the start, and the squared fall brings the end close
        // to silence.
        const float env = attack * (1.0f - t) * (1.0f - t);
        const float v = 0.5f * env * (Sine(phase) + p.harmonic * Sine(2.0f * phase));
        // Pan shifts level between the sides: at 0.1 the left plays at 0.9 and the right at 1.1 of
        // v.
        clip.samples[i * 2] = ToSample(v * (1.0f - p.pan));
        clip.samples[i * 2 + 1] = ToSample(v * (1.0f + p.pan));
    }
    return clip;
}

PcmClip MakeNoise(std::string_view name) {
    const NoiseParams p = Noise(name);
    PcmClip clip;
    clip.samples.resize(p.frames * 2);
    uint32_t state = p.seed;
    float low = 0.0f;
    for (size_t i = 0; i < p.frames; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to about -1..1.
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        const float t = static_cast<float>(i) / static_cast<float>(p.frames);
        const float k = p.cutoffStart + (p.cutoffEnd - p.cutoffStart) * t;
        // One-pole low-pass: low moves a fraction k of the way to each new value, so a smaller k
        // sounds duller. As k slides from cutoffStart to cutoffEnd, the noise brightens or
        // darkens.
        low += k * (white - low);
        const float env = Sine(t * 0.5f); // rises and falls back to silence
        const float v = 0.6f * env * low;
        clip.samples[i * 2] = ToSample(v);
        clip.samples[i * 2 + 1] = ToSample(v);
    }
    return clip;
}

// Each chord fades in and out within its own span, so the loop joins in
// silence and never clicks.
PcmClip MakeMusic(std::string_view name) {
    const MusicParams p = Music(name);
    const size_t frames = p.framesPerChord * static_cast<size_t>(p.chords);
    PcmClip clip;
    clip.loop = true;
    clip.samples.resize(frames * 2);
    const float fade = 0.08f * kRate;
    for (int c = 0; c < p.chords; ++c) {
        const int root = p.roots[static_cast<size_t>(c)];
        // Root, third and fifth in semitones; the third is 3 in minor and 4 in major.
        const std::array<int, 3> intervals{0, p.minor ? 3 : 4, 7};
        std::array<float, 4> freq{};
        for (size_t n = 0; n < 3; ++n)
            freq[n] = p.key * std::pow(2.0f, static_cast<float>(root + intervals[n]) / 12.0f);
        freq[3] = freq[0] * 0.5f; // bass
        for (size_t i = 0; i < p.framesPerChord; ++i) {
            const float fi = static_cast<float>(i);
            // Counts down from framesPerChord to 1, so the fade-out mirrors the fade-in.
            const float tail = static_cast<float>(p.framesPerChord - i);
            const float env = std::min({1.0f, fi / fade, tail / fade});
            const float seconds = fi / kRate;
            float left = 0.0f, right = 0.0f;
            for (size_t n = 0; n < 3; ++n) {
                const float v = Sine(freq[n] * seconds) + 0.2f * Sine(2.0f * freq[n] * seconds);
                // The third is quieter on the left and the fifth on the right, which gives the
                // chord some width while both sides stay equally loud.
                left += v * (n == 1 ? 0.8f : 1.0f);
                right += v * (n == 2 ? 0.8f : 1.0f);
            }
            float bass = 0.9f * Sine(freq[3] * seconds);
            // Four pulses a second between 0 and full level. The quarter-cycle offset starts each
            // chord at the top of a pulse.
            if (p.pulse) bass *= 0.5f + 0.5f * Sine(4.0f * seconds + 0.25f);
            const size_t at = (static_cast<size_t>(c) * p.framesPerChord + i) * 2;
            // The factor 0.16 leaves headroom: voices and bass add up to at most about 4.26, which
            // gives 0.68, so ToSample has nothing to clip.
            clip.samples[at] = ToSample(0.16f * env * (left + bass));
            clip.samples[at + 1] = ToSample(0.16f * env * (right + bass));
        }
    }
    return clip;
}

} // namespace

// Works out the length without rendering. The music length must follow the same product of chord
// length and count as MakeMusic.
SoundSynth::Info SoundSynth::Describe(std::string_view name, Kind kind) {
    Info info;
    switch (kind) {
    case Kind::Blip: info.frames = Blip(name).frames; break;
    case Kind::Noise: info.frames = Noise(name).frames; break;
    case Kind::Music: {
        const MusicParams p = Music(name);
        info.frames = p.framesPerChord * static_cast<size_t>(p.chords);
        info.loop = true;
        break;
    }
    }
    info.lengthSeconds = static_cast<float>(info.frames) / kRate;
    return info;
}

PcmClip SoundSynth::Generate(std::string_view name, Kind kind) {
    switch (kind) {
    case Kind::Blip: return MakeBlip(name);
    case Kind::Noise: return MakeNoise(name);
    case Kind::Music: return MakeMusic(name);
    }
    return {};
}

float SoundSynth::ClampPitch(float pitch) {
    // Written as a negated test so that NaN is caught along with zero and negatives; these and
    // infinity play at normal speed. Other values are limited, so 20 becomes 8.
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, 0.125f, 8.0f);
}

// Reads the input at steps of pitch with linear interpolation between frames: 100 frames become 50
// at pitch 2 and 200 at pitch 0.5. The samples are interleaved, and frames counts them per
// channel. Null, empty or channel-less input gives an empty result.
std::vector<int16_t> SoundSynth::Resample(const int16_t* samples, size_t frames, int channels, float pitch, bool loop) {
    if (!samples || frames == 0 || channels <= 0) return {};
    const auto ch = static_cast<size_t>(channels);
    pitch = ClampPitch(pitch);
    // An exact copy, with no rounding.
    if (pitch == 1.0f) return {samples, samples + frames * ch};
    const auto outFrames = static_cast<size_t>(std::ceil(static_cast<double>(frames) / pitch));
    std::vector<int16_t> out(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * pitch;
        // The cap keeps the read inside the input should rounding carry pos to the end.
        const auto a = std::min(static_cast<size_t>(pos), frames - 1);
        // A loop reads across its end into its start; a one-shot holds its
        // last frame.
        const size_t b = a + 1 < frames ? a + 1 : (loop ? 0 : a);
        // At pitch 0.5 over 100 frames, output 199 has pos 99.5: a is 99 and t is 0.5, halfway to
        // frame 0 in a loop, or frame 99 unchanged in a one-shot.
        const auto t = static_cast<float>(pos - static_cast<double>(a));
        for (size_t c = 0; c < ch; ++c) {
            const float v = samples[a * ch + c] + (samples[b * ch + c] - samples[a * ch + c]) * t;
            out[i * ch + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
        }
    }
    return out;
}

// Keeps the loop flag, which also decides how the last frame is blended.
PcmClip SoundSynth::Resample(const PcmClip& clip, float pitch) {
    PcmClip out;
    out.loop = clip.loop;
    out.samples = Resample(clip.samples.data(), clip.Frames(), PcmClip::kChannels, pitch, clip.loop);
    return out;
}

} // namespace vellora::engine
