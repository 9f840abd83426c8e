/*
 * Simulates an emitter's particles in one dense list. Play and Stop set the state; Update scales
 * the frame time and hands it to Simulate, which ages and moves the living before it emits new
 * ones by rate and by burst. Emit is the one place where particles are born, and it enforces the
 * capacity. Game code can also copy the particles out, change them and write them back, and those
 * write-backs drop the dead ones.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Static.h"
#include "engine/time/Time.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {
namespace {

// Emitters are seeded in creation order: the same game shows the same effects.
Static<uint64_t> nextSeed = 1;

// Accepts the bounds in either order. Equal bounds draw no random number, so changing a setting
// from fixed to a range shifts the values that follow.
float Between(Random& r, float a, float b) { return a == b ? a : r.Range(std::min(a, b), std::max(a, b)); }

} // namespace

ParticleSystem::ParticleSystem() : Renderer(Kind::Particles), random_(0x5eedULL + 7919ULL * nextSeed++) {}

int ParticleSystem::Capacity() const { return std::clamp(maxParticles, 0, kMaxParticles); }

void ParticleSystem::SetSprite(const Sprite* sprite) {
    sprites.clear();
    if (sprite) sprites.push_back(sprite);
}

void ParticleSystem::Start() {
    // Not when the game already played or stopped it.
    if (playOnAwake && !controlled_) Play();
}

// Starts the cycle again from zero but leaves living particles alone. Bursts at time 0 are fired
// here because Simulate leaves out the start of its interval.
void ParticleSystem::Play() {
    WakeUpdates();
    controlled_ = true;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    EmitBursts(0.0f, 0.0f, true);
}

// Without `clear`, the living particles go on until their time runs out; only the birth of new
// ones ends.
void ParticleSystem::Stop(bool clear) {
    controlled_ = true;
    emitting_ = false;
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // With 98 of 100 alive, a request for 5 adds 2. Lowering maxParticles below the live count
    // makes the room negative, and nothing is added.
    const int room = Capacity() - particleCount();
    count = std::min(count, room);
    if (count <= 0) return;
    WakeUpdates();
    if (particles_.capacity() == 0) particles_.reserve(static_cast<size_t>(std::min(Capacity(), 64)));
    const Vec3 origin = simulationSpace == SimulationSpace::World ? transform()->position() : Vec3::zero();
    const float arc = Mathf::Clamp(std::isfinite(shapeArcDegrees) ? shapeArcDegrees : 360.0f, 0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = (arc > 0.0f ? random_.Range(0.0f, arc) : 0.0f) * Mathf::Deg2Rad;
        // Angle 0 points up and 90 degrees to the right. The particle starts along this direction
        // and also flies along it.
        const Vec3 dir{std::sin(angle), std::cos(angle), 0.0f};
        // The square root spreads the starts evenly over the disc: a quarter of them fall within
        // half the radius, which is a quarter of the area.
        p.position = origin + dir * (shapeRadius > 0.0f ? shapeRadius * std::sqrt(random_.Value()) : 0.0f);
        p.velocity = dir * Between(random_, startSpeedMin, startSpeedMax);
        p.startLifetime = std::max(0.001f, Between(random_, startLifetimeMin, startLifetimeMax));
        p.remainingLifetime = p.startLifetime;
        p.startSize = std::max(0.0f, Between(random_, startSizeMin, startSizeMax));
        p.startColor = startColor;
        p.randomSeed = random_.NextUInt();
        particles_.push_back(p);
    }
}

// The start is normally left out and the end included, so a burst on the border of two steps fires
// once.
void ParticleSystem::EmitBursts(float from, float to, bool includeFrom) {
    for (const Burst& b : bursts)
        if ((includeFrom ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime() * (std::isfinite(simulationSpeed) ? simulationSpeed : 1.0f));
    // Nothing to move or emit: further updates would do nothing until played.
    if (!playing_ && !emitting_ && particles_.empty()) SleepUpdates();
}

void ParticleSystem::Simulate(float dt) {
    // Zero, negative and NaN steps all leave the state untouched.
    if (!(dt > 0.0f)) return;
    // Age and move what lives.
    const float fall = 9.81f * gravityModifier * dt;
    // Survivors are moved down within the same list, which keeps their order and needs no second
    // buffer.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!emitting_) {
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
    const float d = duration > 0.0f ? duration : 0.001f;
    float from = time_;
    float to = time_ + dt;
    // A loop may wrap within one step, repeatedly for a very short duration.
    for (int wraps = 0; wraps < 64; ++wraps) {
        const float end = std::min(to, d);
        EmitBursts(from, end, false);
        // Fractions carry over: at 10 per second, a step of 0.25 s owes 2.5 and emits 2, and the
        // next owes 3.0 and emits 3.
        emitDebt_ += rateOverTime * (end - from);
        const int n = static_cast<int>(emitDebt_);
        if (n > 0) {
            Emit(n);
            // The whole number is paid off even when Emit had no room, so a full emitter does not
            // save up a backlog.
            emitDebt_ -= static_cast<float>(n);
        }
        if (to < d) break;
        if (!loop) {
            emitting_ = false;
            break;
        }
        // With a duration of 1, a step from 0.9 to 1.2 first covers 0.9 to 1, then goes round
        // again for 0 to 0.2.
        to -= d;
        from = 0.0f;
        EmitBursts(0.0f, 0.0f, true);
    }
    time_ = emitting_ ? std::min(to, d) : d;
    if (!emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(Particle* out, int size) const {
    if (!out || size <= 0) return 0;
    const int n = std::min(size, particleCount());
    std::copy_n(particles_.begin(), n, out);
    return n;
}

void ParticleSystem::SetParticles(const Particle* in, int count) {
    if (!in || count <= 0) {
        particles_.clear();
        return;
    }
    WakeUpdates();
    const size_t cap = static_cast<size_t>(Capacity());
    // The general path would resize the list it is reading from, so the live list is compacted in
    // place.
    if (in == particles_.data()) { // written back from the live list itself
        size_t kept = 0;
        for (size_t i = 0; i < std::min(particles_.size(), static_cast<size_t>(count)) && kept < cap; ++i)
            if (particles_[i].remainingLifetime > 0.0f) particles_[kept++] = particles_[i];
        particles_.resize(kept);
        return;
    }
    if (static_cast<size_t>(count) > cap) { // more than fit: the first live ones
        particles_.clear();
        for (int i = 0; i < count && particles_.size() < cap; ++i)
            if (in[i].remainingLifetime > 0.0f) particles_.push_back(in[i]);
        return;
    }
    // Mostly all of them live on (every frame of a pull): one block copy into
    // the list at its length, then the gone ones closed up while in the cache.
    const size_t n = static_cast<size_t>(count);
    if (particles_.size() != n) particles_.resize(n);
    std::copy_n(in, n, particles_.begin());
    size_t kept = 0;
    while (kept < n && particles_[kept].remainingLifetime > 0.0f) ++kept;
    for (size_t i = kept; i < n; ++i)
        if (particles_[i].remainingLifetime > 0.0f) particles_[kept++] = particles_[i];
    particles_.resize(kept);
}

int ParticleSystem::GetPlacements(Placement* out, int size) const {
    if (!out || size <= 0) return 0;
    const int n = std::min(size, particleCount());
    for (int i = 0; i < n; ++i) out[i] = {particles_[i].position, particles_[i].remainingLifetime};
    return n;
}

// Matches by index, so the list must not have changed order since GetPlacements. Unlike
// SetParticles, an empty input changes nothing.
void ParticleSystem::SetPlacements(const Placement* in, int count) {
    if (!in || count <= 0) return;
    const size_t n = std::min(static_cast<size_t>(count), particles_.size());
    size_t kept = 0;
    // Mostly none goes: written in place up to the first that does.
    for (; kept < n && in[kept].remainingLifetime > 0.0f; ++kept) {
        particles_[kept].position = in[kept].position;
        particles_[kept].remainingLifetime = in[kept].remainingLifetime;
    }
    if (kept == n) return;
    for (size_t i = kept; i < n; ++i) {
        // A placement without time left removes its particle, and later ones move down with their
        // other values intact.
        if (!(in[i].remainingLifetime > 0.0f)) continue;
        Particle& p = particles_[kept];
        if (kept != i) p = particles_[i];
        p.position = in[i].position;
        p.remainingLifetime = in[i].remainingLifetime;
        ++kept;
    }
    if (kept == n) return;
    // Those beyond the placements close up behind.
    for (size_t i = n; i < particles_.size(); ++i) particles_[kept++] = particles_[i];
    particles_.resize(kept);
}

} // namespace vellora::engine
