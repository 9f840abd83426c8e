#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// A particle emitter, simulated in its Update (headless too) with a random
// stream of its own, so effects never change the game's random draws. The
// live particles can be read, moved, removed and written back every frame:
//
//   ParticleSystem::Particle buffer[ParticleSystem::kMaxParticles];
//   const int n = ps->GetParticles(buffer, ParticleSystem::kMaxParticles);
//   for (int i = 0; i < n; ++i) buffer[i].remainingLifetime = -1;   // removes it
//   ps->SetParticles(buffer, n);
//
// Play starts the emission from the beginning of its duration (bursts at
// time 0 come out at once), keeping live particles; Stop ends the emission
// and lets the particles run out (or clears them); Clear removes them.
// Particles start in a circle of `shapeRadius` around the emitter and move
// outwards within `shapeArcDegrees` (0 = up, clockwise).
class ParticleSystem : public Renderer {
public:
    static constexpr int kMaxParticles = 1000;

    struct Particle {
        Vec3 position;                  // emitter-local (Local space) or world
        float remainingLifetime = 1.0f; // written back at or below 0: removed
        Vec3 velocity;                  // units per second, same space
        float startLifetime = 1.0f;
        float startSize = 0.2f; // world units
        float rotation = 0.0f;  // degrees
        Color startColor = Color::white();
        uint32_t randomSeed = 0; // picks the sprite of the sheet
    };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    enum class SimulationSpace { Local, World };

    ParticleSystem();

    // Main.
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
    float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f; // times 9.81 units/s^2 downwards
    float simulationSpeed = 1.0f;
    int maxParticles = kMaxParticles; // at most kMaxParticles
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Emission.
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts;
    // Shape.
    float shapeRadius = 0.0f;
    float shapeArcDegrees = 360.0f;
    // Over the lifetime: the colour is multiplied towards this at the end,
    // and the size by this factor.
    Color endColorMultiply = Color::white();
    float endSizeFactor = 1.0f;
    // Renderer: the sprite sheet (a particle takes one by its seed; a soft
    // glow without any), additive blending, and the smallest size on screen
    // as a fraction of the screen height.
    std::vector<const Sprite*> sprites;
    bool additive = false;
    float minParticleSize = 0.0f;

    // Replaces the whole sprite sheet by one sprite.
    void SetSprite(const Sprite* sprite);
    // Seeds the emitter's own random stream.
    void SetRandomSeed(uint64_t seed) { random_.Seed(seed); }

    void Play();
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` (Update does it by the frame time x
    // simulationSpeed).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies up to `size` live particles; how many were copied.
    int GetParticles(Particle* out, int size) const;
    // The live particles become the given ones (those at or below zero
    // remaining lifetime dropped, at most maxParticles).
    void SetParticles(const Particle* in, int count);

    // Only where the live particles are and how long they have left, for
    // moving many of them every frame (a fifth of a whole particle to copy):
    //   const int n = ps->GetPlacements(buffer, ParticleSystem::kMaxParticles);
    //   ... move buffer[i].position, or set buffer[i].remainingLifetime = -1 ...
    //   ps->SetPlacements(buffer, n);
    struct Placement {
        Vec3 position;
        float remainingLifetime = 0.0f;
    };
    int GetPlacements(Placement* out, int size) const;
    // The first `count` live particles take these, in order; those at or
    // below zero remaining lifetime are removed, the others keep the rest.
    void SetPlacements(const Placement* in, int count);
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Start() override;
    void Update() override;

private:
    int Capacity() const;
    void EmitBursts(float from, float to, bool includeFrom);

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool controlled_ = false; // played or stopped by the game
};

} // namespace vellora::engine
