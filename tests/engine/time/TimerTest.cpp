#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {

class Ticker : public Component {
public:
    std::vector<int64_t> firings; // frame numbers
    void Tick() { firings.push_back(Time::frameCount()); }
};

class TimerTest : public vellora::test::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Step(); // timers below start at frame 1, time 1/64
        ticker = Create("ticker")->AddComponent<Ticker>();
    }
    Ticker* ticker = nullptr;
};

} // namespace

TEST_F(TimerTest, RepeatingTimersFireOnTheirPhase) {
    struct Case {
        float delay, period;
        std::vector<int64_t> expected; // firings within frames 2..17 (a quarter second)
    };
    const Case cases[] = {
        {0.0f, 0.0625f, {2, 5, 9, 13, 17}}, // first check in the next frame
        {0.125f, 0.0625f, {9, 13, 17}},
        {0.05f, 0.1f, {5, 11}}, // 0.05 s -> frame 5 (time 0.0625 >= 0.05 + 1/64)
        {0.0f, 0.001f, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}}, // at most one per frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " / " << c.period);
        ticker->firings.clear();
        const TimerHandle h = ticker->InvokeRepeating(&Ticker::Tick, c.delay, c.period);
        const int64_t start = Time::frameCount();
        Step(16);
        std::vector<int64_t> relative;
        for (int64_t f : ticker->firings) relative.push_back(f - start + 1);
        EXPECT_EQ(relative, c.expected);
        ticker->CancelInvoke(h);
    }
}

TEST_F(TimerTest, MissedPeriodsAreSkippedKeepingThePhase) {
    ticker->InvokeRepeating(&Ticker::Tick, 0.5f, 0.5f);
    engine().Step(0.25f);  // 0.25: nothing
    engine().Step(1.125f); // 1.375: due at 0.5 and 1.0, fires once
    engine().Step(0.125f); // 1.5: the next period on the old phase
    engine().Step(0.25f);  // 1.75
    engine().Step(0.25f);  // 2.0
    EXPECT_EQ(ticker->firings, (std::vector<int64_t>{3, 4, 6}));
}

TEST_F(TimerTest, OneShotsCancelAndOwnership) {
    const TimerHandle once = ticker->Invoke(&Ticker::Tick, 0.0f);
    const TimerHandle cancelled = ticker->Invoke(&Ticker::Tick, 0.1f);
    EXPECT_TRUE(ticker->IsInvoking(cancelled));
    ticker->CancelInvoke(cancelled);
    EXPECT_FALSE(ticker->IsInvoking(cancelled));
    RunFor(1.0);
    EXPECT_EQ(ticker->firings, (std::vector<int64_t>{2}));
    EXPECT_FALSE(ticker->IsInvoking(once));

    // They keep running while the object is hidden or the component disabled...
    ticker->firings.clear();
    ticker->InvokeRepeating(&Ticker::Tick, 0.0f, 0.25f);
    ticker->gameObject()->SetActive(false);
    ticker->SetEnabled(false);
    RunFor(0.5);
    EXPECT_EQ(ticker->firings.size(), 3u); // at 0, 0.25 and 0.5 s
    // ...and die with it.
    Ref<Ticker> alive = ticker;
    Object::Destroy(ticker->gameObject());
    RunFor(1.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(engine().timers().count(), 0u);
}

TEST_F(TimerTest, ATimerMayCancelItselfAndStartOthers) {
    int fired = 0;
    TimerHandle self;
    self = ticker->InvokeRepeating(
        [&] {
            ++fired;
            ticker->CancelInvoke(self);
            ticker->Invoke(&Ticker::Tick, 0.0f);
        },
        0.0f, 0.0625f);
    RunFor(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(ticker->firings, (std::vector<int64_t>{3}));
}
