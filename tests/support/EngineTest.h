#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/CaptureLogSink.h"
#include "engine/time/DateTime.h"
#include "engine/Engine.h"
#include "engine/platform/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/NullWindowBackend.h"
#include "engine/Vec3.h"
#include "engine/time/WallClock.h"

namespace vellora::test {

// The base of every test that needs the engine: a headless engine with the
// null back ends, a fresh temp data directory, a memory key-value store, a
// fake wall clock at a fixed date, a seeded random source and a captured log.
// Every static (events, instance pointers, registered resets) is reset before
// and after each test.
//
//   class ShopTest : public vellora::test::EngineTest {};
//   TEST_F(ShopTest, Opens) {
//       auto* go = Create("Shop");
//       ...
//       Step();          // one frame of 1/64 s
//       RunFor(2.5);     // 160 frames
//       EXPECT_TRUE(logs().Contains("..."));
//   }
//
// Change the settings below in the derived fixture's constructor (or before
// calling EngineTest::SetUp from its SetUp).
class EngineTest : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 64.0f;

    // Settings.
    uint64_t seed = 20240502;
    engine::DateTime startTimeUtc = engine::DateTime::FromCivil(2024, 5, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    int localOffsetMinutes = 0;
    engine::PlatformKind platformKind = engine::PlatformKind::Desktop;
    // Fixed text of Log::StackTrace.
    std::string stackTrace = "  at TestStackTrace\n";
    // Size of the null window's screen.
    int screenWidth = 1080;
    int screenHeight = 1920;

    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    engine::FakeWallClock& clock() { return *clock_; }
    engine::FakePlatform& platform() { return *platform_; }
    engine::MemoryKeyValueStore& store() { return *store_; }
    engine::NullWindowBackend& window() { return *window_; }
    engine::NullAudioBackend& audio() { return *audio_; }
    engine::CaptureLogSink& logs() { return *logs_; }
    const std::string& dataDir() const { return dataDir_; }

    // Frames of kDt.
    void Step(int frames = 1);
    // As many kDt frames as make `seconds` (rounded up).
    void RunFor(double seconds);
    // Steps until the condition holds; false after maxFrames without it.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 64 * 60);

    // The app goes to the background and comes back (focus, then pause; pause, then focus).
    void Pause();
    void Resume();
    // Pause, move the wall clock, resume: time away while no frame runs.
    void PauseFor(double seconds);

    engine::GameObject* Create(std::string name = "GameObject", engine::Transform* parent = nullptr);

    // Pointer input in screen pixels, origin bottom left (as Input reports
    // it), delivered in the next frame's pointer phase. Touches by default;
    // touch = false is the mouse's left button.
    void PointerDown(engine::Vec2 screen, int id = 0, bool touch = true);
    void PointerMove(engine::Vec2 screen, int id = 0, bool touch = true);
    void PointerUp(engine::Vec2 screen, int id = 0, bool touch = true);
    // Down in one frame, up in the next.
    void Tap(engine::Vec2 screen, bool touch = true);
    // Down at `from`, `frames` moves to `to`, one a frame, then up.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 8, bool touch = true);
    // Two fingers about `center` going from `startDistance` to `endDistance`
    // apart over `frames` frames, then lifted.
    void Pinch(engine::Vec2 center, float startDistance, float endDistance, int frames = 8);
    // Mouse wheel steps (positive away from the user) in the next frame.
    void Wheel(float steps, engine::Vec2 at = {});
    // Where a world point shows through the main camera.
    engine::Vec2 WorldToScreen(engine::Vec3 world) const;
    // The centre of a UI element in screen pixels (an overlay's world space), where a tap hits it.
    static engine::Vec2 CentreOf(engine::GameObject* uiElement);

    // Ends the engine early (shutdown callbacks run); TearDown does it otherwise.
    void ShutdownEngine();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::FakeWallClock> clock_;
    engine::FakePlatform* platform_ = nullptr;
    engine::MemoryKeyValueStore* store_ = nullptr;
    engine::NullWindowBackend* window_ = nullptr;
    engine::NullAudioBackend* audio_ = nullptr;
    std::shared_ptr<engine::CaptureLogSink> logs_;
    std::string dataDir_;
};

} // namespace vellora::test
