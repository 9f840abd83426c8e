/*
 * Shows that steady frames make no heap allocation. The program's global operator new is replaced
 * by one that counts, and each test first runs some frames so that buffers can grow, then notes
 * the counter, steps 64 frames and expects no difference. One test loads the scene with updates,
 * coroutines and repeating calls, the other with a full particle system rewritten every frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "support/EngineTest.h"

// Counts every allocation of the test program, so that a frame step can be
// shown to allocate nothing.
namespace {
// Constant-initialized, so it is ready even when another file's static initializer allocates
// before main; atomic because any thread may allocate.
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free; GCC cannot see that through new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, but operator new must not, so an empty request takes one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array counts once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return ::operator new(size, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

using namespace vellora::engine;

namespace {
class Mover : public Component {
public:
    float x = 0;

protected:
    void Update() override { x += 1; }
};

// Moves every particle of its emitter a little each frame, through one buffer.
class Puller : public Component {
public:
    // Static storage keeps this large array off both the heap and the stack; all Pullers would
    // share it.
    static inline ParticleSystem::Placement buffer[ParticleSystem::kMaxParticles];

protected:
    void Update() override {
        auto* ps = GetComponent<ParticleSystem>();
        const int n = ps->GetPlacements(buffer, ParticleSystem::kMaxParticles);
        for (int i = 0; i < n; ++i) {
            buffer[i].position.x += 0.01f;
            // A negative lifetime ends the particle, so the measured frames include removals.
            if (i == n - 1 && n > 500) buffer[i].remainingLifetime = -1.0f; // one goes each frame
        }
        ps->SetPlacements(buffer, n);
    }
};

// Never ends. Its coroutine frame is made once at the call, and each later wait must do without
// new memory.
Routine Waiting() {
    for (;;) co_await WaitSeconds{0.25f};
}

class AllocationTest : public vellora::test::EngineTest {};
} // namespace

TEST_F(AllocationTest, SteadyFramesAllocateNothing) {
    Step(4); // the empty step
    long before = allocations;
    Step(64);
    EXPECT_EQ(allocations - before, 0);

    for (int i = 0; i < 20; ++i) {
        auto* m = Create("m")->AddComponent<Mover>();
        m->StartCoroutine(Waiting());
        m->InvokeRepeating([] {}, 0.5f, 0.5f);
    }
    // With frames of 1/64 s this is one second, enough for four coroutine wake-ups and two
    // repeating calls before measuring.
    Step(64); // the buffers reach their size
    before = allocations;
    Step(64);
    EXPECT_EQ(allocations - before, 0);
}

TEST_F(AllocationTest, ParticlesPulledEveryFrameAllocateNothing) {
    auto* ps = Create("emitter")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // Far longer than the test runs, so particles go only when Puller ends them and the final
    // count is exact.
    ps->startLifetimeMin = ps->startLifetimeMax = 100.0f;
    ps->Emit(ParticleSystem::kMaxParticles);
    ps->gameObject()->AddComponent<Puller>();
    Step(4);
    const long before = allocations;
    Step(64);
    EXPECT_EQ(allocations - before, 0);
    // One particle for each of the 4 + 64 frames. This holds only while more than 500 remain, so
    // kMaxParticles must be at least 568.
    EXPECT_EQ(ps->particleCount(), ParticleSystem::kMaxParticles - 68);
}
