#include "engine/AppRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/DesktopPlatform.h"
#include "engine/EngineDemo.h"
#include "engine/platform/FileKeyValueStore.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/input/TapTargets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/SceneManager.h"

namespace vellora::engine {
namespace {

volatile int stopFlag = 0;

extern "C" void OnStopSignal(int) { stopFlag = 1; }

} // namespace

bool AppRunner::HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int AppRunner::Main(int argc, const char* const* argv, const AppHooks& hooks) {
    std::string error;
    const auto options = CommandLine::Parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "vellora: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    return Run(*options, hooks);
}

int AppRunner::Run(const AppOptions& options, const AppHooks& hooks) {
    EngineConfig config;
    bool windowed = false;
    if (!options.headless && HasDisplay() && hooks.createWindowBackends) windowed = hooks.createWindowBackends(config);
    if (!windowed) {
        config.window.reset();
        config.renderer.reset();
        config.audio.reset();
        Log::Info(options.headless ? "Running headless" : "Running headless: no window back end for this display");
    }

    const uint64_t seed = options.seed
                              ? *options.seed
                              : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::Shared().Seed(seed);

    std::string dataDir = options.dataDirectory;
    if (dataDir.empty() && config.window) dataDir = config.window->PreferredDataDirectory();
    auto platform = std::make_unique<DesktopPlatform>(dataDir);
    config.store = std::make_unique<FileKeyValueStore>(platform->dataDirectory() + "/settings.txt");
    config.platform = std::move(platform);

    Engine engine(std::move(config));
    if (hooks.registerScenes) hooks.registerScenes();
    // Until the game has a first scene, the engine shows its own widgets.
    if (!SceneManager::HasScene(0)) SceneManager::RegisterScene(0, "Engine demo", EngineDemo::Build);
    SceneManager::LoadScene(0);

    stopFlag = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    RunOptions run;
    run.seconds = options.seconds.value_or(-1.0);
    run.fixedDeltaTime = options.deltaTime.value_or(0.0f);
    run.stopFlag = &stopFlag;
    ScriptedTaps taps(options.taps);
    if (!options.taps.empty()) run.beforeStep = [&](float dt) { taps.BeforeFrame(engine, dt); };
    int code = engine.Run(run);
    taps.ReportUnsent();

    if (!options.listTapsPath.empty() && !TapTargets::WriteList(options.listTapsPath)) {
        Log::Error("Tap list not written: " + options.listTapsPath);
        code = 1;
    }
    if (!options.screenshotPath.empty() && !engine.WriteScreenshot(options.screenshotPath)) code = 1;
    engine.Shutdown();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return code;
}

} // namespace vellora::engine
