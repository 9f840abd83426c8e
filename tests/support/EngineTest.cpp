/*
 * Runs a headless engine for one test at a time and lets the test drive it frame by frame. SetUp
 * clears the statics, installs the captured log, the fake clock and the seed, then hands the back
 * ends to a new engine; TearDown undoes this in roughly the reverse order. The input helpers only
 * queue events on the null window, so they take effect once Step runs a frame. Tap, Drag and Pinch
 * step by themselves, while the single pointer calls and Wheel leave that to the caller.
 */
#include "support/EngineTest.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/Random.h"
#include "engine/StaticReset.h"

namespace vellora::test {

using namespace vellora::engine;

void EngineTest::SetUp() {
    StaticReset::ResetAll();
    logs_ = std::make_shared<CaptureLogSink>();
    Log::SetSinks({logs_});
    // Captured by value, so the override holds no pointer to the fixture, and changing stackTrace
    // after SetUp has no effect.
    const std::string trace = stackTrace;
    Log::SetStackTraceOverride([trace] { return trace; });

    std::string pattern = (std::filesystem::temp_directory_path() / "vellora-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, hence the mutable buffer. A failure
    // here doesn't end SetUp; dataDir_ stays empty, which TearDown checks before it deletes
    // anything.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
    else ADD_FAILURE() << "could not create a temp directory";

    clock_ = std::make_shared<FakeWallClock>(startTimeUtc, localOffsetMinutes);
    WallClock::Install(clock_);
    Random::Shared().Seed(seed);

    PlatformInfo info = FakePlatform::Defaults();
    info.kind = platformKind;
    info.dataDirectory = dataDir_;
    auto platform = std::make_unique<FakePlatform>(info);
    auto store = std::make_unique<MemoryKeyValueStore>();
    auto window = std::make_unique<NullWindowBackend>(screenWidth, screenHeight);
    auto audio = std::make_unique<NullAudioBackend>();
    // The raw pointers are taken before the moves below empty the unique_ptrs. The engine owns the
    // objects, so these are valid only until ShutdownEngine.
    platform_ = platform.get();
    store_ = store.get();
    window_ = window.get();
    audio_ = audio.get();
    EngineConfig config;
    config.platform = std::move(platform);
    config.store = std::move(store);
    config.window = std::move(window);
    config.audio = std::move(audio);
    engine_ = std::make_unique<Engine>(std::move(config));
}

void EngineTest::ShutdownEngine() {
    // A test may have shut the engine down itself, so TearDown's call must do nothing then.
    if (!engine_) return;
    engine_->Shutdown();
    engine_.reset();
    platform_ = nullptr;
    store_ = nullptr;
    window_ = nullptr;
    audio_ = nullptr;
}

void EngineTest::TearDown() {
    // The engine goes first, while its shutdown callbacks still have the fake clock and the
    // captured log.
    ShutdownEngine();
    StaticReset::ResetAll();
    WallClock::Install(nullptr);
    Log::SetStackTraceOverride(nullptr);
    Log::SetSinks({});
    if (HasFailure() && logs_) {
        for (const auto& line : logs_->Lines())
            std::fprintf(stderr, "[log %s] %s\n", Log::LevelName(line.level), line.text.c_str());
    }
    if (!dataDir_.empty()) {
        // With an error code, a failed removal doesn't throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(kDt);
}

void EngineTest::RunFor(double seconds) {
    // 0.1 s is 6.4 frames and runs 7. The small subtraction keeps a quotient just above a whole
    // number, through rounding, from costing an extra frame.
    const double frames = std::ceil(seconds / kDt - 1e-9);
    if (frames > 0) Step(static_cast<int>(frames));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Checked once more for the effect of the last frame; with maxFrames 0 this is the only check.
    return condition();
}

void EngineTest::Pause() {
    engine_->SetApplicationFocused(false);
    engine_->SetApplicationPaused(true);
}

void EngineTest::Resume() {
    engine_->SetApplicationPaused(false);
    engine_->SetApplicationFocused(true);
}

void EngineTest::PauseFor(double seconds) {
    Pause();
    clock_->AdvanceSeconds(seconds);
    Resume();
}

namespace {
PlatformEvent PointerEvent(PlatformEvent::Type type, Vec2 screen, int id, bool touch, float screenHeight) {
    PlatformEvent e;
    e.type = type;
    e.x = screen.x;
    // On a screen 1920 high, y = 100 from the bottom becomes 1820 from the top.
    e.y = screenHeight - screen.y; // the window's origin is the top left
    e.id = id;
    e.isTouch = touch;
    return e;
}
} // namespace

void EngineTest::PointerDown(Vec2 screen, int id, bool touch) {
    window_->Push(PointerEvent(PlatformEvent::Type::PointerDown, screen, id, touch, static_cast<float>(screenHeight)));
}

void EngineTest::PointerMove(Vec2 screen, int id, bool touch) {
    window_->Push(PointerEvent(PlatformEvent::Type::PointerMove, screen, id, touch, static_cast<float>(screenHeight)));
}

void EngineTest::PointerUp(Vec2 screen, int id, bool touch) {
    window_->Push(PointerEvent(PlatformEvent::Type::PointerUp, screen, id, touch, static_cast<float>(screenHeight)));
}

void EngineTest::Tap(Vec2 screen, bool touch) {
    PointerDown(screen, 0, touch);
    Step();
    PointerUp(screen, 0, touch);
    Step();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames, bool touch) {
    PointerDown(from, 0, touch);
    Step();
    // At least one move, so the division is valid and the pointer reaches `to` before it lifts.
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        PointerMove(Vec2::LerpUnclamped(from, to, static_cast<float>(i) / frames), 0, touch);
        Step();
    }
    PointerUp(to, 0, touch);
    Step();
}

void EngineTest::Pinch(Vec2 center, float startDistance, float endDistance, int frames) {
    // Finger 0 is on the left and finger 1 on the right: 200 apart about x = 540 puts them at 440
    // and 640.
    auto at = [&](float d, int finger) { return center + Vec2{finger == 0 ? -d * 0.5f : d * 0.5f, 0.0f}; };
    PointerDown(at(startDistance, 0), 0);
    PointerDown(at(startDistance, 1), 1);
    Step();
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        const float d = startDistance + (endDistance - startDistance) * static_cast<float>(i) / frames;
        PointerMove(at(d, 0), 0);
        PointerMove(at(d, 1), 1);
        Step();
    }
    PointerUp(at(endDistance, 0), 0);
    PointerUp(at(endDistance, 1), 1);
    Step();
}

void EngineTest::Wheel(float steps, Vec2 at) {
    PlatformEvent e = PointerEvent(PlatformEvent::Type::Wheel, at, 0, false, static_cast<float>(screenHeight));
    e.value = steps;
    window_->Push(e);
}

Vec2 EngineTest::CentreOf(GameObject* uiElement) {
    Vec3 c[4];
    engine::RectTransform::For(uiElement)->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

Vec2 EngineTest::WorldToScreen(Vec3 world) const {
    const Camera* cam = Camera::main();
    // Without a main camera the world x and y are returned unchanged.
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

GameObject* EngineTest::Create(std::string name, Transform* parent) {
    return GameObject::Create(std::move(name), parent);
}

} // namespace vellora::test
