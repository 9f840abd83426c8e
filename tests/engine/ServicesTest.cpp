/*
 * Exercises the services around the game loop: the main thread dispatcher, the log, the platform,
 * date formats, command line options and the engine's run loop. The fixture tests share the
 * engine, window, fake platform and log that EngineTest supplies; they queue work or window events
 * first and then step or run the engine, since the effects show up in a frame. The date and
 * command line tests use plain values and need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/CommandLine.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace vellora::engine;

namespace {
class ServicesTest : public vellora::test::EngineTest {};

// The length of the trace text, not a number of stack frames; the test only needs it to be above
// zero.
int TraceDepthProbe() { return static_cast<int>(Log::StackTrace().size()); }
} // namespace

TEST_F(ServicesTest, DispatcherRunsPostedWorkInTheNextFrameOnly) {
    std::vector<int64_t> ranAt;
    std::thread worker([&] { MainThreadDispatcher::Post([&] { ranAt.push_back(Time::frameCount()); }); });
    // Joining first fixes the order of the two posts and leaves no other thread using ranAt when
    // the main thread reads it.
    worker.join();
    EXPECT_TRUE(ranAt.empty()); // never synchronously
    MainThreadDispatcher::Post([&] {
        ranAt.push_back(Time::frameCount());
        MainThreadDispatcher::Post([&] { ranAt.push_back(Time::frameCount()); }); // waits a frame
    });
    Step();
    Step();
    // Both outer posts run in frame 1, the worker's first. The inner one is posted while frame 1
    // runs its work and so waits for frame 2.
    EXPECT_EQ(ranAt, (std::vector<int64_t>{1, 1, 2}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0);
}

TEST_F(ServicesTest, LogGoesToSinksWithAFixedOrRealTrace) {
    Log::Warning("careful");
    EXPECT_EQ(logs().Count("careful", LogLevel::Warning), 1);
    // While the fixture's override is in place the trace is a fixed text, which keeps log output
    // comparable. Passing null brings back the real stack.
    EXPECT_EQ(Log::StackTrace(), stackTrace);
    Log::SetStackTraceOverride(nullptr);
    const std::string real = Log::StackTrace();
    // GoogleTest names the class of a test after its suite and its name, so this text appears only
    // if the trace resolves symbol names.
    EXPECT_NE(real.find("ServicesTest_LogGoesToSinks"), std::string::npos) << real;
    EXPECT_GT(TraceDepthProbe(), 0);
}

TEST_F(ServicesTest, FakePlatformRecordsServices) {
    Platform& p = Platform::Current();
    // The current platform and the fixture's fake are one object, so what is set through either
    // name can be read through the other.
    EXPECT_EQ(&p, &platform());
    EXPECT_TRUE(p.IsDesktop());
    EXPECT_EQ(p.dataDirectory(), dataDir());
    EXPECT_EQ(p.screenWidth(), 1080);
    platform().SetKind(PlatformKind::Android);
    platform().SetOperatingSystem("Android OS 9 / API-28 (PPR1)");
    EXPECT_FALSE(p.IsDesktop());
    p.SetSleepTimeout(Platform::NeverSleep);
    p.Vibrate();
    p.SetClipboard("id-123");
    p.OpenURL("https://example.invalid/privacy");
    EXPECT_EQ(p.sleepTimeout(), Platform::NeverSleep);
    EXPECT_EQ(platform().vibrations, 1);
    EXPECT_EQ(p.GetClipboard(), "id-123");
    EXPECT_EQ(platform().openedUrls, (std::vector<std::string>{"https://example.invalid/privacy"}));
}

TEST_F(ServicesTest, DesktopPlatformDescribesThisMachine) {
    const PlatformInfo info = DesktopPlatform::Detect(dataDir() + "/app/");
    EXPECT_EQ(info.kind, PlatformKind::Desktop);
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_GT(info.systemMemoryMB, 0);
    // The trailing slash is dropped, and the directory has to exist once Detect returns.
    EXPECT_EQ(info.dataDirectory, dataDir() + "/app");
    EXPECT_TRUE(std::filesystem::is_directory(info.dataDirectory));
    EXPECT_EQ(info.deviceId.size(), 16u);
    // Detecting with another data directory gives the same id, so the id must not depend on that
    // path.
    EXPECT_EQ(info.deviceId, DesktopPlatform::Detect(dataDir()).deviceId);
}

TEST(DateTimeFormat, FixedEnglishPatterns) {
    // The last argument is the part below a second: 1,230,000 prints as .123, so 10,000 units make
    // a millisecond.
    const DateTime t = DateTime::FromCivil(2024, 5, 2, 19, 7, 3, DateTimeKind::Local, 1'230'000);
    EXPECT_EQ(DateTimeFormat::ShortDate(t), "5/2/2024");
    EXPECT_EQ(DateTimeFormat::ShortTime(t), "07:07 PM");
    // Hour 0 is written as 12 AM, and the hour is padded to two digits here, while the h pattern
    // below gives a bare 7.
    EXPECT_EQ(DateTimeFormat::ShortTime(DateTime::FromCivil(2024, 5, 2, 0, 5)), "12:05 AM");
    EXPECT_EQ(DateTimeFormat::Format(t, "dddd, MMMM dd yyyy HH:mm:ss.fff 'at' h tt"),
              "Thursday, May 02 2024 19:07:03.123 at 7 PM");
    EXPECT_EQ(DateTimeFormat::Format(DateTime::FromCivil(1, 1, 1), "ddd yy"), "Mon 01");
}

TEST(CommandLine, OptionsTable) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Limits are tested on both sides: --dt takes 0.0001 to 1 inclusive, --seconds takes 0 but
    // nothing negative or infinite. Options with a value accept both "--name value" and
    // "--name=value", while a plain switch refuses a value. A tap is a pixel or an object path,
    // then @ and a time, and no part of it may be empty.
    const Case cases[] = {
        {{}, true},
        {{"--headless", "--seconds", "5"}, true},
        {{"--dt=0.015625", "--seed", "42", "--data-dir", "/tmp/x", "--screenshot", "a.png"}, true},
        {{"--seconds"}, false},
        {{"--seconds", "-1"}, false},
        {{"--seconds", "nan"}, false},
        {{"--dt", "0"}, false},
        {{"--dt", "1e-300"}, false}, // would run on the real clock
        {{"--dt", "1e-9"}, false},   // would never reach a time limit
        {{"--dt", "0.00009"}, false},
        {{"--dt", "0.0001"}, true},
        {{"--dt", "1"}, true},
        {{"--dt", "1.5"}, false},
        {{"--dt", "inf"}, false},
        {{"--dt", "nan"}, false},
        {{"--seconds", "0"}, true},
        {{"--seconds", "inf"}, false},
        {{"--seconds", "1e400"}, false},
        {{"--verbose"}, true},
        {{"--verbose=1"}, false},
        {{"--seed", "-3"}, false},
        {{"--seed", "12abc"}, false},
        {{"--bogus"}, false},
        {{"--headless=yes"}, false},
        {{"--tap", "540,960@11.5", "--tap=Canvas/Footer/ShopButton@3", "--list-taps", "t.txt"}, true},
        {{"--tap", "0,0@0"}, true},
        {{"--tap"}, false},
        {{"--tap", "540,960"}, false},
        {{"--tap", "540,960@-1"}, false},
        {{"--tap", "540,960@inf"}, false},
        {{"--tap", "540;960@1"}, false},
        {{"--tap", "540,@1"}, false},
        {{"--tap", "-5,10@1"}, false},
        {{"--tap", "1e999,10@1"}, false},
        {{"--tap", "@1"}, false},
        {{"--tap", "Canvas//Button@1"}, false},
        {{"--tap", "Canvas/Button@"}, false},
        {{"--list-taps"}, false},
        {{"--backend", "http://127.0.0.1:8080"}, true},
        {{"--backend", "ftp://127.0.0.1"}, false},
        {{"--backend"}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = CommandLine::Parse(c.args, &error);
        // The case without arguments has no first element, so the message must not index into it.
        EXPECT_EQ(o.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]) << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    // The error pointer may be null when the caller wants no text.
    const auto o = CommandLine::Parse({"--dt=0.015625", "--seed", "42", "--seconds", "3600", "--headless"}, nullptr);
    ASSERT_TRUE(o);
    // 0.015625 is 1/64, which a float holds exactly, so comparing for equality is sound.
    EXPECT_EQ(*o->deltaTime, 0.015625f);
    EXPECT_EQ(*o->seed, 42u);
    EXPECT_EQ(*o->seconds, 3600.0);
    EXPECT_TRUE(o->headless);

    const auto taps =
        CommandLine::Parse({"--tap", "540.5,960@11.5", "--tap", "Canvas/Footer/ShopButton@3", "--list-taps=t.txt"},
                           nullptr);
    ASSERT_TRUE(taps);
    // A repeated --tap adds to the list in the order given; byName tells whether the path or the
    // pixel of an entry counts.
    ASSERT_EQ(taps->taps.size(), 2u);
    EXPECT_FALSE(taps->taps[0].byName());
    EXPECT_EQ(taps->taps[0].pixel, (Vec2{540.5f, 960.0f}));
    EXPECT_EQ(taps->taps[0].time, 11.5);
    EXPECT_EQ(taps->taps[1].path, "Canvas/Footer/ShopButton");
    EXPECT_EQ(taps->taps[1].time, 3.0);
    EXPECT_EQ(taps->listTapsPath, "t.txt");
}

TEST_F(ServicesTest, RunStopsAtTheTimeLimitOrOnQuit) {
    RunOptions run;
    run.seconds = 2.0;
    run.fixedDeltaTime = kDt;
    EXPECT_EQ(engine().Run(run), 0);
    // 2.0 seconds in 128 frames makes kDt 1/64. That is exact in binary, so the summed time is
    // exactly 2.0 with no rounding drift.
    EXPECT_EQ(Time::frameCount(), 128);
    EXPECT_EQ(Time::time(), 2.0);
    window().Push({PlatformEvent::Type::Quit});
    // The clock already stands at 2.0, yet a negative limit does not end the run at once: one more
    // frame runs, 128 + 1 = 129, and the queued Quit ends it.
    run.seconds = -1;
    EXPECT_EQ(engine().Run(run), 0);
    EXPECT_EQ(Time::frameCount(), 129);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ServicesTest, WindowEventsDrivePauseAndScreenSize) {
    // Both events wait in the queue for one Step, so the resize must still be applied in the frame
    // that pauses the engine.
    window().Push({PlatformEvent::Type::Pause});
    window().Push({PlatformEvent::Type::Resize, 720, 1280});
    Step();
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(platform().screenHeight(), 1280);
    EXPECT_FALSE(engine().WriteScreenshot(dataDir() + "/shot.png")); // no offscreen renderer in the core
    EXPECT_EQ(logs().Count("Screenshot not written", LogLevel::Error), 1);
}
