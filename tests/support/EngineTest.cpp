#include "support/EngineTest.h"

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/StaticReset.h"

namespace vellora::test {

using namespace vellora::engine;

void EngineTest::SetUp() {
    StaticReset::ResetAll();
    logs_ = std::make_shared<CaptureLogSink>();
    Log::SetSinks({logs_});
    const std::string trace = stackTrace;
    Log::SetStackTraceOverride([trace] { return trace; });

    std::string pattern = (std::filesystem::temp_directory_path() / "vellora-test-XXXXXX").string();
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
    auto window = std::make_unique<NullWindowBackend>();
    platform_ = platform.get();
    store_ = store.get();
    window_ = window.get();
    EngineConfig config;
    config.platform = std::move(platform);
    config.store = std::move(store);
    config.window = std::move(window);
    engine_ = std::make_unique<Engine>(std::move(config));
}

void EngineTest::ShutdownEngine() {
    if (!engine_) return;
    engine_->Shutdown();
    engine_.reset();
    platform_ = nullptr;
    store_ = nullptr;
    window_ = nullptr;
}

void EngineTest::TearDown() {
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
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(kDt);
}

void EngineTest::RunFor(double seconds) {
    const double frames = std::ceil(seconds / kDt - 1e-9);
    if (frames > 0) Step(static_cast<int>(frames));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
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

GameObject* EngineTest::Create(std::string name, Transform* parent) { return GameObject::Create(std::move(name), parent); }

} // namespace vellora::test
