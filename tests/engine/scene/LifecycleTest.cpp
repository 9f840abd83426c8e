/*
 * Drives the scene engine frame by frame and checks the exact order of the lifecycle callbacks.
 * Probe components write lines such as "a.Awake" to a shared journal; a test acts on objects,
 * advances frames with Step() and compares what TakeJournal() hands back. Since whole lists are
 * compared, a surplus or misplaced callback fails just as a lacking one does. Other tests count
 * updates, or follow weak handles and single instances through destruction and scene loads.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/BuildScope.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstance.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

using namespace vellora::engine;
using vellora::test::Journal;
using vellora::test::Probe;
using vellora::test::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public vellora::test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is reached through a free function and not held by the fixture, so lines
        // left by an earlier test or scenario would otherwise show up in the next comparison.
        Journal().clear();
    }
    // Parent "p" with child "c", both probed, started and one frame old.
    void MakeParentChild() {
        p = Create("p");
        p->AddComponent<Probe>();
        c = Create("c", p->transform());
        c->AddComponent<Probe>();
        // This frame uses up Start and the first updates, and the clear below drops their lines,
        // so no scenario has to expect them.
        Step();
        Journal().clear();
    }
    // Public because the scenarios reach both through a LifecycleTest&, which protected access
    // would forbid from the class TEST_F derives. Null until MakeParentChild() runs, and stale
    // once the engine is torn down.
    GameObject* p = nullptr;
    GameObject* c = nullptr;
};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Overrides nothing, so it has no Update worth calling.
class Quiet : public Component {};

class Single : public Component, public SingleInstance<Single> {
public:
    bool won = false;

protected:
    // Keeps the result of the claim, so a test can still ask the loser after its object is
    // destroyed.
    void Awake() override { won = ClaimInstance(true); }
};

} // namespace

TEST_F(LifecycleTest, ActiveObjectWakesAtOnceAndStartsNextFrame) {
    GameObject* go = Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* go = Create("a");
    // Must come before AddComponent: on an active object Awake and OnEnable run inside that call,
    // as the test above shows.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Step(3);
    EXPECT_TRUE(TakeJournal().empty());
    go->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Lines{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ScenarioTable) {
    struct Scenario {
        const char* name;
        std::function<void(LifecycleTest&)> act;
        Lines expected;
    };
    const std::vector<Scenario> scenarios = {
        {"deactivation disables top-down and stops the updates",
         [](LifecycleTest& t) {
             t.p->SetActive(false);
             t.Step();
         },
         {"p.OnDisable", "c.OnDisable"}},
        {"reactivation enables top-down, no second Awake or Start",
         [](LifecycleTest& t) {
             // Both switches happen within one frame and both leave their lines, so the callbacks
             // run inside SetActive and are not merged at the end of the frame.
             t.p->SetActive(false);
             t.p->SetActive(true);
             t.Step();
         },
         {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate",
          "c.LateUpdate"}},
        {"a child of an inactive parent stays inactive when activated itself",
         [](LifecycleTest& t) {
             t.p->SetActive(false);
             t.c->SetActive(false);
             t.c->SetActive(true);
             // Written into the same journal, so the state is checked in order with the callbacks:
             // no c.OnEnable may come before it.
             Journal().push_back(t.c->activeInHierarchy() ? "c active" : "c inactive");
         },
         {"p.OnDisable", "c.OnDisable", "c inactive"}},
        {"a disabled component gets no update, the others go on",
         [](LifecycleTest& t) {
             t.c->GetComponent<Probe>()->SetEnabled(false);
             t.Step();
         },
         {"c.OnDisable", "p.Update", "p.LateUpdate"}},
        {"destroy is deferred to the end of the frame, callbacks top-down",
         [](LifecycleTest& t) {
             // The line pushed next lands ahead of p.OnDisable, which proves that Destroy itself
             // calls nothing back. Neither object gets an Update in its last frame, and the second
             // Step() shows that nothing follows later.
             Object::Destroy(t.p);
             Journal().push_back(t.p->transform()->childCount() == 1 ? "child still listed" : "child gone");
             t.Step();
             t.Step();
         },
         {"child still listed", "p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}},
        {"destroying a child tells the parent at the end of the frame",
         [](LifecycleTest& t) {
             // The parent still updates in this frame while the doomed child does not;
             // p.ChildrenChanged comes after the child's OnDestroy.
             Object::Destroy(t.c);
             t.Step();
         },
         {"p.Update", "p.LateUpdate", "c.OnDisable", "c.OnDestroy", "p.ChildrenChanged"}},
        {"pause and focus reach the active components only",
         [](LifecycleTest& t) {
             t.c->SetActive(false);
             // Losing focus comes before the pause, and resuming runs in reverse: unpaused first,
             // then focused.
             t.Pause();
             t.Resume();
         },
         {"c.OnDisable", "p.Focus(false)", "p.Pause(true)", "p.Pause(false)", "p.Focus(true)"}},
        {"shutdown: quit callbacks, then every object destroyed",
         [](LifecycleTest& t) { t.ShutdownEngine(); },
         {"p.Quit", "c.Quit", "p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        MakeParentChild();
        s.act(*this);
        EXPECT_EQ(TakeJournal(), s.expected);
        // Rebuilds the engine by hand between rows. The calls stay paired, as gtest's own SetUp()
        // serves the first row and its TearDown() ends the last fresh engine.
        TearDown();
        SetUp();
    }
}

TEST_F(LifecycleTest, BuildScopeWakesAfterTheBuilderTopDown) {
    {
        // The inner block matters: leaving it destroys the scope, and that is when the held back
        // Awake and OnEnable calls run.
        BuildScope scope;
        GameObject* root = Create("root");
        root->AddComponent<Probe>();
        Create("kid", root->transform())->AddComponent<Probe>();
        EXPECT_TRUE(Journal().empty());
        EXPECT_FALSE(root->activeInHierarchy());
    }
    EXPECT_EQ(TakeJournal(), (Lines{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
}

TEST_F(LifecycleTest, WeakHandlesTurnNullOnDestroyWhileMemoryLastsTheFrame) {
    GameObject* go = Create("a");
    auto* counter = go->AddComponent<Counter>();
    Ref<GameObject> object = go;
    Ref<Counter> component = counter;
    Step(2);
    // Two frames give two updates, so the frame that starts a component updates it as well.
    EXPECT_EQ(counter->updates, 2);
    Object::Destroy(go);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(go->name(), "a"); // still in memory until the end of the frame
    Step();
    EXPECT_EQ(engine().liveComponentCount(), 0u);
}

// Anchors freed by gone objects are reused: a handle kept past its object
// stays null however many objects come after, and theirs stay live.
TEST_F(LifecycleTest, HandlesOutliveTheirObjectsAcrossReusedAnchors) {
    Ref<GameObject> kept = Create("kept");
    std::vector<Ref<GameObject>> gone;
    for (int i = 0; i < 5000; ++i) gone.emplace_back(Create("gone"));
    Object::Destroy(kept.get());
    for (const Ref<GameObject>& r : gone) Object::Destroy(r.get());
    // Drops the handles of the 5000 before the frame ends, while "kept" goes on pointing at a
    // destroyed object.
    gone.clear();
    Step();
    std::vector<Ref<GameObject>> fresh;
    // 6000 new handles outnumber the 5001 destroyed objects, so freed anchors alone cannot serve
    // them all.
    for (int i = 0; i < 6000; ++i) fresh.emplace_back(Create("fresh"));
    EXPECT_FALSE(kept);
    for (const Ref<GameObject>& r : fresh) ASSERT_TRUE(r);
    // The neighbours at 9 and 11 show that a handle's anchor is its own and not shared.
    Object::Destroy(fresh[10].get());
    EXPECT_FALSE(fresh[10]);
    EXPECT_TRUE(fresh[9]);
    EXPECT_TRUE(fresh[11]);
}

TEST_F(LifecycleTest, ComponentsWithoutUpdateLeaveTheUpdateList) {
    for (int i = 0; i < 10; ++i) Create("q")->AddComponent<Quiet>();
    auto* counter = Create("c")->AddComponent<Counter>();
    Step(3);
    // Eleven components exist, but the ten Quiet ones are gone from the list after three frames.
    EXPECT_EQ(engine().updateListSize(), 1u);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(LifecycleTest, FirstSingleInstanceWinsAndSurvivesSceneLoads) {
    SceneManager::RegisterScene(70, "Other", nullptr);
    auto* first = Create("first")->AddComponent<Single>();
    auto* second = Create("second")->AddComponent<Single>();
    EXPECT_TRUE(first->won);
    EXPECT_FALSE(second->won);
    EXPECT_FALSE(second->IsAlive()); // the copy destroyed its own object
    EXPECT_EQ(Single::instance.get(), first);
    Step();
    SceneManager::LoadScene(70);
    Step();
    EXPECT_EQ(Single::instance.get(), first);
    EXPECT_TRUE(first->IsAlive());
    Object::Destroy(first->gameObject());
    // Null at once, without a Step(), like other weak handles.
    EXPECT_FALSE(Single::instance);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartInTheNext) {
    struct Spawner : Component {
        int frames = 0;
        void Update() override {
            // The post-increment makes this true in the first Update alone; otherwise the second
            // Step() would add another late.Awake to the journal.
            if (frames++ == 0) GameObject::Create("late")->AddComponent<Probe>();
        }
    };
    Create("s")->AddComponent<Spawner>();
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}
