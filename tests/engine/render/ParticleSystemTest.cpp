#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

class ParticleSystemTest : public vellora::test::EngineTest {
protected:
    ParticleSystem* Burst(int count, float lifetime = 1.0f) {
        auto* ps = Create("ps")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->bursts = {{0.0f, count}};
        ps->startLifetimeMin = ps->startLifetimeMax = lifetime;
        return ps;
    }
};

} // namespace

TEST_F(ParticleSystemTest, BurstsRunOutHeadlessAndPlayAgainBurstsAgain) {
    ParticleSystem* ps = Burst(25, 0.5f);
    Step();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 25); // time-0 bursts come out at once
    EXPECT_TRUE(ps->isPlaying());
    RunFor(0.25);
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Clear();
    ps->Play(); // a second play right after: a fresh burst
    EXPECT_EQ(ps->particleCount(), 25);
    RunFor(0.5);
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(1.0);
    EXPECT_FALSE(ps->isPlaying()); // the duration is over and nothing is left

    // Never more than the limit, however large the burst.
    ParticleSystem* big = Burst(5000);
    big->Play();
    EXPECT_EQ(big->particleCount(), ParticleSystem::kMaxParticles);
    big->maxParticles = 10;
    big->Clear();
    big->Emit(50);
    EXPECT_EQ(big->particleCount(), 10);
}

TEST_F(ParticleSystemTest, LiveParticlesAreReadMovedRemovedAndWrittenBack) {
    ParticleSystem* ps = Burst(10);
    ps->startSpeedMin = ps->startSpeedMax = 0.0f;
    ps->Play();
    ParticleSystem::Particle buffer[ParticleSystem::kMaxParticles];
    const int n = ps->GetParticles(buffer, ParticleSystem::kMaxParticles);
    ASSERT_EQ(n, 10);
    for (int i = 0; i < n; ++i) {
        buffer[i].position = {static_cast<float>(i), 2.0f, 0.0f};
        if (i % 2) buffer[i].remainingLifetime = -1.0f; // removed
    }
    ps->SetParticles(buffer, n);
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles()[1].position, (Vec3{2, 2, 0}));
    Step();
    EXPECT_EQ(ps->particles()[1].position, (Vec3{2, 2, 0})); // no speed, no gravity: stays
    // Written back from its own list too.
    ps->SetParticles(ps->particles().data(), 2);
    EXPECT_EQ(ps->particleCount(), 2);
    // More than fit: the first live ones.
    ps->maxParticles = 3;
    buffer[0].remainingLifetime = -1.0f;
    ps->SetParticles(buffer, 10);
    ASSERT_EQ(ps->particleCount(), 3);
    EXPECT_EQ(ps->particles()[0].position, (Vec3{2, 2, 0}));
}

TEST_F(ParticleSystemTest, PlacementsMoveAndRemoveParticlesKeepingTheRest) {
    ParticleSystem* ps = Burst(6);
    ps->startSpeedMin = 1.0f;
    ps->startSpeedMax = 2.0f;
    ps->Play();
    const std::vector<ParticleSystem::Particle> before = ps->particles();
    ParticleSystem::Placement places[ParticleSystem::kMaxParticles];
    EXPECT_EQ(ps->GetPlacements(places, 4), 4); // at most as many as asked
    ASSERT_EQ(ps->GetPlacements(places, ParticleSystem::kMaxParticles), 6);
    EXPECT_EQ(places[3].position, before[3].position);
    EXPECT_EQ(places[3].remainingLifetime, before[3].remainingLifetime);

    // All kept: moved in place.
    for (int i = 0; i < 6; ++i) places[i].position = {static_cast<float>(i), 0, 0};
    ps->SetPlacements(places, 6);
    ASSERT_EQ(ps->particleCount(), 6);
    EXPECT_EQ(ps->particles()[5].position, (Vec3{5, 0, 0}));
    EXPECT_EQ(ps->particles()[5].velocity, before[5].velocity);
    // Some removed, and fewer placements than particles: the others keep theirs behind.
    places[1].remainingLifetime = -1.0f;
    places[2].remainingLifetime = 0.0f;
    places[0].remainingLifetime = 0.25f;
    ps->SetPlacements(places, 4);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[0].remainingLifetime, 0.25f);
    EXPECT_EQ(ps->particles()[1].position, (Vec3{3, 0, 0}));
    EXPECT_EQ(ps->particles()[1].randomSeed, before[3].randomSeed);
    EXPECT_EQ(ps->particles()[2].position, (Vec3{4, 0, 0})); // not among the placements: as it was
    EXPECT_EQ(ps->particles()[3].randomSeed, before[5].randomSeed);
    // More placements than particles: only the live ones take theirs.
    ps->SetPlacements(places, ParticleSystem::kMaxParticles);
    EXPECT_EQ(ps->particleCount(), 2); // places[1] and [2] remove the second and third
}

TEST_F(ParticleSystemTest, EffectsDrawFromTheirOwnRandomStream) {
    const uint32_t expected = [] {
        Random r = Random::Shared();
        return r.NextUInt();
    }();
    ParticleSystem* ps = Burst(100);
    ps->startSpeedMin = 1.0f;
    ps->startSpeedMax = 3.0f;
    ps->shapeRadius = 0.5f;
    ps->Play();
    Step(10);
    EXPECT_EQ(Random::Shared().NextUInt(), expected);
    // Speeds spread over their range.
    float lo = 10, hi = 0;
    for (const auto& p : ps->particles()) {
        lo = std::min(lo, p.velocity.magnitude());
        hi = std::max(hi, p.velocity.magnitude());
    }
    EXPECT_GE(lo, 1.0f - 1e-4f);
    EXPECT_LE(hi, 3.0f + 1e-4f);
    EXPECT_GT(hi - lo, 1.0f);
}

TEST_F(ParticleSystemTest, LoopingEmitsAtItsRateAndStopLetsParticlesRunOut) {
    auto* ps = Create("rain")->AddComponent<ParticleSystem>();
    ps->loop = true;
    ps->duration = 0.5f;
    ps->rateOverTime = 64.0f; // one a frame
    ps->startLifetimeMin = ps->startLifetimeMax = 10.0f;
    Step(); // plays on its own when it starts
    Step(64);
    EXPECT_NEAR(ps->particleCount(), 64, 1);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Step(10);
    EXPECT_NEAR(ps->particleCount(), 64, 1); // no more come, the old ones live on
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TrailsKeepTheirRecentPath) {
    GameObject* ship = Create("ship");
    auto* trail = ship->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 32; ++i) {
        ship->transform()->SetPosition({0.2f * i, 0, 0});
        Step();
    }
    // A point a frame, each living 16 frames.
    EXPECT_EQ(trail->positionCount(), 16);
    EXPECT_FLOAT_EQ(trail->GetPosition(trail->positionCount() - 1).x, 0.2f * 31);
    trail->emitting = false;
    Step(20);
    EXPECT_EQ(trail->positionCount(), 0);
}

namespace {
// Plays the two systems in its Update, once.
class Player : public Component {
public:
    ParticleSystem* before = nullptr;
    ParticleSystem* after = nullptr;
    bool go = false;

protected:
    void Update() override {
        if (!go) return;
        go = false;
        before->Play();
        after->Play();
    }
};
} // namespace

// An idle system leaves the update list; played again, it is stepped as if it
// had stayed: in the same update pass when its turn is still to come.
TEST_F(ParticleSystemTest, IdleSystemsSleepAndWakeInTheirTurn) {
    ParticleSystem* before = Burst(3);
    before->loop = true;
    auto* player = Create("player")->AddComponent<Player>();
    ParticleSystem* after = Burst(3);
    after->loop = true;
    player->before = before;
    player->after = after;
    Step();
    Step();
    const size_t awake = engine().updateListSize();
    ASSERT_FALSE(before->isPlaying());
    ASSERT_FALSE(after->isPlaying());

    player->go = true;
    Step();
    EXPECT_EQ(engine().updateListSize(), awake + 2);
    EXPECT_EQ(before->time(), 0.0f);        // its turn had passed this frame
    EXPECT_EQ(after->time(), 1.0f / 64.0f); // stepped after the player, this frame
    Step();
    EXPECT_EQ(before->time(), 1.0f / 64.0f);

    before->Stop(true);
    after->Stop(true);
    Step();
    EXPECT_EQ(engine().updateListSize(), awake);
    EXPECT_EQ(after->time(), 1.0f / 64.0f * 2); // asleep: not advanced
}
