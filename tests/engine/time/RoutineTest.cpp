/*
 * Starts coroutines on a component and checks in which frame and phase they go on and when their
 * coroutine frames are destroyed. Routines and the host's update methods write into one shared
 * journal, tagged with the frame number, while a guard inside some routines counts destructions.
 * Time moves when a test calls Step or RunFor, at 1/64 s a frame, so expected frame numbers can be
 * worked out by hand. Set-up uses up frame 1 and then empties the journal, so the first frame a
 * test steps itself is frame 2.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/DelayedCall.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHost.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

using namespace vellora::engine;
using vellora::test::Journal;
using vellora::test::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Counts how often a routine's frame was destroyed (must be exactly once).
struct FrameGuard {
    // Points outside the coroutine frame, so the count can still be read once the frame is gone.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// A line "next" written in frame 3 is stored as "next@3", so one comparison checks both order and
// timing.
void Note(const std::string& line) { Journal().push_back(line + "@" + std::to_string(Time::frameCount())); }

// Writes its updates, so routine steps can be placed against the phases.
class Host : public Component {
public:
    // Off by default, so that tests which count journal lines see those of their routines alone.
    bool noteUpdates = false;

protected:
    void Update() override {
        if (noteUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (noteUpdates) Note("LateUpdate");
    }
};

enum class Await { NextFrame, EndOfFrame, Seconds };

Routine Waits(Await kind, float seconds, int* destroyed) {
    // Constructed when the body starts and destroyed with the frame, whether the routine finishes
    // or is cancelled at a co_await. A routine whose body never starts leaves the count at 0.
    FrameGuard guard{destroyed};
    Note("begin");
    if (kind == Await::NextFrame) co_await NextFrame{};
    else if (kind == Await::EndOfFrame) co_await EndOfFrame{};
    else co_await WaitSeconds{seconds};
    Note("resumed");
}

Routine Phases() {
    Note("begin");
    co_await NextFrame{};
    Note("next");
    co_await EndOfFrame{};
    Note("eof");
    co_await EndOfFrame{};
    Note("eof2");
}

// The first four end the routine at its next co_await; disabling the component leaves it running.
enum class StopBy { StopCoroutine, StopAll, Deactivate, Destroy, DisableComponent };

Routine StopsItself(Component* owner, StopBy how, RoutineHandle* self, int* destroyed) {
    FrameGuard guard{destroyed};
    // The first step runs inside StartCoroutine, before the caller has stored the returned handle.
    // Waiting a frame first makes sure that *self is filled in when it is read below.
    co_await NextFrame{};
    Note("before stop");
    switch (how) {
    case StopBy::StopCoroutine: owner->StopCoroutine(*self); break;
    case StopBy::StopAll: owner->StopAllCoroutines(); break;
    case StopBy::Deactivate: owner->gameObject()->SetActive(false); break;
    case StopBy::Destroy: Object::Destroy(owner->gameObject()); break;
    case StopBy::DisableComponent: owner->SetEnabled(false); break;
    }
    Note("after stop"); // runs on to the next co_await
    co_await NextFrame{};
    Note("resumed after stop");
}

Routine Throws() {
    // Puts the throw into a later frame, so it happens while the engine resumes the routine and
    // not inside StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The tag is taken by value, so the coroutine frame keeps its own copy. A reference to the
// caller's temporary string would dangle after the first wait.
Routine Tagged(std::string tag, float seconds) {
    co_await WaitSeconds{seconds};
    Note(tag);
}

class RoutineTest : public vellora::test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        host = Create("host")->AddComponent<Host>();
        Step(); // the host has started
        // Drops what was written up to here, so the journal starts empty for the test body.
        Journal().clear();
    }
    Host* host = nullptr;
};

} // namespace

TEST_F(RoutineTest, FirstStepRunsInTheFrameOfTheCallAndEachAwaitInItsPhase) {
    host->noteUpdates = true;
    Step();
    // Called between frames, the routine still runs to its first co_await at once, hence "begin@2"
    // after "LateUpdate@2". NextFrame then resumes between Update and LateUpdate of frame 3. An
    // EndOfFrame awaited during the end of frame 3 is not served again in that frame but in frame
    // 4.
    host->StartCoroutine(Phases()); // frame 2, after its update
    Step(2);
    EXPECT_EQ(TakeJournal(), (Lines{"Update@2", "LateUpdate@2", "begin@2", "Update@3", "next@3", "LateUpdate@3",
                                    "eof@3", "Update@4", "LateUpdate@4", "eof2@4"}));
}

TEST_F(RoutineTest, EachAwaitableResumesAtItsFrame) {
    struct Case {
        Await kind;
        float seconds;
        int framesLater; // after the starting frame
    };
    const Case cases[] = {
        {Await::NextFrame, 0, 1},       {Await::EndOfFrame, 0, 1},  // started between frames: the next frame's end
        {Await::Seconds, 0.0f, 1},                                  // 0 still waits one frame
        {Await::Seconds, 0.001f, 1},                                // shorter than a frame
        {Await::Seconds, 1.0f / 64, 1},                             // exactly one frame
        {Await::Seconds, 0.02f, 2},                                 // a bit more than one frame
        {Await::Seconds, 0.5f, 32},     {Await::Seconds, -1.0f, 1}, // nonsense waits like 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.seconds);
        int destroyed = 0;
        // Cases share one host and the clock runs on, so the expected frame is relative to this
        // one. A wait of 0.02 s is 1.28 frames and rounds up to 2; 0.5 s is exactly 32.
        const int64_t start = Time::frameCount();
        host->StartCoroutine(Waits(c.kind, c.seconds, &destroyed));
        RunFor(1.0);
        const std::string expected = "resumed@" + std::to_string(start + c.framesLater);
        const auto lines = TakeJournal();
        // Stops the test if a line is missing, as lines[1] is read next.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], expected);
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(RoutineTest, EveryCancellationPathDestroysTheFrameOnce) {
    // Stopped from outside while waiting on each awaitable.
    for (Await kind : {Await::NextFrame, Await::EndOfFrame, Await::Seconds}) {
        for (int way = 0; way < 4; ++way) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " way " << way);
            int destroyed = 0;
            GameObject* go = Create("owner");
            auto* owner = go->AddComponent<Host>();
            Ref<GameObject> alive = go;
            // Ten seconds is far beyond the two frames stepped below, so a timed wait cannot end
            // by itself and pass for a cancellation.
            const RoutineHandle h = owner->StartCoroutine(Waits(kind, 10.0f, &destroyed));
            EXPECT_TRUE(owner->IsRunning(h));
            if (way == 0) owner->StopCoroutine(h);
            if (way == 1) owner->StopAllCoroutines();
            if (way == 2) go->SetActive(false);
            if (way == 3) Object::Destroy(go);
            // Checked before any Step: the frame is destroyed within the cancelling call, not at
            // some later point of the loop.
            EXPECT_EQ(destroyed, 1);
            // Asks the engine's routines and not the owner, which has been destroyed in way 3.
            EXPECT_FALSE(engine().routines().IsRunning(h));
            // NextFrame and EndOfFrame would both come due in these frames, so a routine that
            // survived would add a "resumed" line.
            Step(2);
            EXPECT_EQ(TakeJournal().size(), 1u); // "begin" only
            engine().routines().Stop(h);         // a stale handle is harmless
            Object::Destroy(alive);
            Step();
        }
    }
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnerEndsAtItsNextAwait) {
    struct Case {
        StopBy how;
        bool resumes;
    };
    for (const Case c :
         {Case{StopBy::StopCoroutine, false}, Case{StopBy::StopAll, false}, Case{StopBy::Deactivate, false},
          Case{StopBy::Destroy, false}, Case{StopBy::DisableComponent, true}}) {
        SCOPED_TRACE(static_cast<int>(c.how));
        int destroyed = 0;
        auto* owner = Create("owner")->AddComponent<Host>();
        Ref<Host> alive = owner;
        RoutineHandle self;
        self = owner->StartCoroutine(StopsItself(owner, c.how, &self, &destroyed));
        // The stop happens in the first of these three frames, which is the current count minus 2.
        // If the routine goes on, it resumes one frame later, at minus 1.
        Step(3);
        Lines expected = {"before stop@" + std::to_string(Time::frameCount() - 2),
                          "after stop@" + std::to_string(Time::frameCount() - 2)};
        if (c.resumes) expected.push_back("resumed after stop@" + std::to_string(Time::frameCount() - 1));
        EXPECT_EQ(TakeJournal(), expected);
        EXPECT_EQ(destroyed, 1);
        // In the Destroy case the owner is already gone and the Ref reads false.
        if (alive) Object::Destroy(alive->gameObject());
        Step();
    }
}

// "a" and "c" fall due in the same frame with "b" started between them, so their order shows that
// ties are settled by start order.
TEST_F(RoutineTest, DueWaitsResumeInStartOrder) {
    host->StartCoroutine(Tagged("a", 0.25f));
    host->StartCoroutine(Tagged("b", 0.1f));
    host->StartCoroutine(Tagged("c", 0.25f));
    RunFor(0.5);
    // Started at 1/64 s: due at 0.115625 s (frame 8) and 0.265625 s (frame 17).
    EXPECT_EQ(TakeJournal(), (Lines{"b@8", "a@17", "c@17"}));
}

TEST_F(RoutineTest, InactiveObjectsStartNoRoutine) {
    int destroyed = 0;
    host->gameObject()->SetActive(false);
    // The handle converts to false when nothing was started.
    EXPECT_FALSE(host->StartCoroutine(Waits(Await::NextFrame, 0, &destroyed)));
    EXPECT_EQ(destroyed, 0); // the body never ran
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(logs().Count("could not be started", LogLevel::Warning), 1);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    const RoutineHandle h = host->StartCoroutine(Throws());
    // The exception is raised in the first of these frames and must not escape from Step.
    Step(2);
    EXPECT_FALSE(host->IsRunning(h));
    EXPECT_EQ(logs().Count("boom", LogLevel::Error), 1);
}

TEST_F(RoutineTest, ThePersistentHostOutlivesSceneLoads) {
    SceneManager::RegisterScene(71, "Next", nullptr);
    int destroyed = 0;
    // The 0.5 s wait spans the scene load below, so the second journal line can be written only if
    // the routine survived it.
    const RoutineHandle h = RoutineHost::Start(Waits(Await::Seconds, 0.5f, &destroyed));
    SceneManager::LoadScene(71);
    RunFor(1.0);
    EXPECT_FALSE(RoutineHost::Instance().IsRunning(h));
    EXPECT_EQ(TakeJournal().size(), 2u);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, ADelayedCallRunsOnceUnlessItsRoutineEnds) {
    int calls = 0;
    host->StartCoroutine(CallAfterSeconds(0.5f, [&calls] { ++calls; }));
    // 31 frames are 0.484 s, just short of the delay; the 32nd reaches 0.5 s exactly.
    Step(31);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(64);
    EXPECT_EQ(calls, 1);
    // Stopped, or its object hidden: never.
    const RoutineHandle stopped = host->StartCoroutine(CallAfterSeconds(0.5f, [&calls] { ++calls; }));
    host->StopCoroutine(stopped);
    host->StartCoroutine(CallAfterSeconds(0.5f, [&calls] { ++calls; }));
    // Hiding the object ends the routine for good: showing it again does not bring the call back,
    // though 64 frames are twice the delay.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Step(64);
    EXPECT_EQ(calls, 1);
    // No time: the next frame.
    host->StartCoroutine(CallAfterSeconds(0.0f, [&calls] { ++calls; }));
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(calls, 2);
}
