/*
 * Checks the order, removal and lifetime rules of Event and of callbacks made with Bind. Tests
 * subscribe listeners to the static events of Announcer, raise them and compare the shared journal
 * in calls with the expected order. Some change the subscriptions or destroy an owner between
 * raises, or in the middle of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/StaticReset.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

struct Announcer {
    static inline Event<> OnChangedEvent;
    static inline Event<int> OnValueEvent;
};

// Global, so that the plain function StaticListener can write to it too; SetUp empties it because
// it outlives each test.
std::vector<std::string> calls;

class Listener : public Component {
public:
    std::string tag;
    void OnChanged() { calls.push_back(tag); }
    void OnValue(int v) { calls.push_back(tag + std::to_string(v)); }
};

void StaticListener() { calls.push_back("static"); }

class EventTest : public vellora::test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // Create reads the tag before it is moved into the listener; the other way round the object
    // would get a moved-from name.
    Listener* Make(std::string tag) {
        auto* l = Create(tag)->AddComponent<Listener>();
        l->tag = std::move(tag);
        return l;
    }
};

} // namespace

TEST_F(EventTest, RaisesInSubscriptionOrderAndRemovesByOwnerAndMethod) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Announcer::OnChangedEvent.Add(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Add(&StaticListener);
    Announcer::OnChangedEvent.Add(b, &Listener::OnChanged);
    Announcer::OnValueEvent.Add(b, &Listener::OnValue);
    // Reaches a, static and b in the order they were added. The int event has its own list and
    // adds b7.
    Announcer::OnChangedEvent.Raise();
    Announcer::OnValueEvent.Raise(7);
    Announcer::OnChangedEvent.Remove(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Remove(&StaticListener);
    Announcer::OnChangedEvent.Remove(b, &Listener::OnChanged);
    // With no subscribers left, a raise does nothing, so the journal stays as it was.
    Announcer::OnChangedEvent.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "static", "b", "b7"}));
    EXPECT_EQ(Announcer::OnChangedEvent.Count(), 0);
}

TEST_F(EventTest, RaiseWorksOnASnapshot) {
    // A listener added during a raise waits for the next raise; one removed is skipped.
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* late = Make("late");
    // The lambda runs first and changes the list while the raise is under way: b is still to come
    // and is dropped, late is new and has to wait.
    Announcer::OnChangedEvent.Add(a, [&] {
        calls.push_back("a");
        Announcer::OnChangedEvent.Remove(b, &Listener::OnChanged);
        Announcer::OnChangedEvent.Add(late, &Listener::OnChanged);
    });
    Announcer::OnChangedEvent.Add(b, &Listener::OnChanged);
    Announcer::OnChangedEvent.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    // A lambda has no method to name, so it is removed through its owner. Left in place, it would
    // run again and add late a second time.
    Announcer::OnChangedEvent.RemoveAll(a);
    Announcer::OnChangedEvent.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventTest, DuplicatesCountTwiceAndRemoveTheLastOne) {
    Listener* a = Make("a");
    Announcer::OnChangedEvent.Add(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Add(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Raise();
    // Takes away one of the two equal entries: two calls from the first raise and one from the
    // second make three.
    Announcer::OnChangedEvent.Remove(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "a"}));
}

TEST_F(EventTest, ADestroyedOwnerIsNeverCalled) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Announcer::OnChangedEvent.Add(a, &Listener::OnChanged);
    Announcer::OnChangedEvent.Add(b, &Listener::OnChanged);
    Object::Destroy(a->gameObject()); // at once, before its memory goes
    // The object is destroyed but no frame has passed yet; it must be skipped already now, and
    // again after Step.
    Announcer::OnChangedEvent.Raise();
    Step();
    Announcer::OnChangedEvent.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "b"}));
    // Only b is left: the entry of the destroyed owner is gone from the list, not just passed
    // over.
    EXPECT_EQ(Announcer::OnChangedEvent.Count(), 1);
}

TEST_F(EventTest, StaticResetClearsEveryEvent) {
    Announcer::OnChangedEvent.Add(&StaticListener);
    // A null owner ties the lambda to no object, so only a reset or an explicit removal ends it.
    Announcer::OnValueEvent.Add(nullptr, [](int) { calls.push_back("lambda"); });
    static int resets = 0;
    // A static local registers the callback once per process, even if the test is repeated; the
    // counter is static because the callback outlives the test.
    static const bool registered = StaticReset::Register([] { ++resets; });
    EXPECT_TRUE(registered);
    resets = 0;
    StaticReset::ResetAll();
    Announcer::OnChangedEvent.Raise();
    Announcer::OnValueEvent.Raise(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(resets, 1);
}

TEST_F(EventTest, BoundCallbacksNeverRunOnADestroyedOwner) {
    Listener* a = Make("a");
    Action<> bound = Bind(a, &Listener::OnChanged);
    Action<int> lambda = Bind<int>(a, [](int v) { calls.push_back("lambda" + std::to_string(v)); });
    Action<> plain = &StaticListener;
    bound();
    lambda(1);
    Object::Destroy(a->gameObject());
    // A bound callback tests false once its owner is destroyed, and calling it anyway does
    // nothing.
    EXPECT_FALSE(bound);
    bound();
    lambda(2);
    // Has no owner, so the destruction does not touch it.
    plain();
    Step();
    bound(); // after the memory is gone too
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "lambda1", "static"}));
}
