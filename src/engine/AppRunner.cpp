#include "engine/AppRunner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "engine/CaptureLogSink.h"
#include "engine/ConsoleLogSink.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/EngineDemo.h"
#include "engine/platform/FileKeyValueStore.h"
#include "engine/FileLogSink.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/input/TapTargets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/SceneManager.h"

namespace vellora::engine {
namespace {

volatile std::sig_atomic_t stopFlag = 0;

// Only the flag: the frame loop sees it after the frame, and the quit (with
// its save) runs on the main thread as after any other way out.
extern "C" void OnStopSignal(int) { stopFlag = 1; }

// The signals that end the game, and what they did before.
constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

struct SignalScope {
    using Handler = void (*)(int);
    Handler previous[std::size(StopSignals)]{};
    Handler previousFileSize{};

    SignalScope() {
        stopFlag = 0;
        for (size_t i = 0; i < std::size(StopSignals); ++i) previous[i] = std::signal(StopSignals[i], OnStopSignal);
        // A file-size limit fails the write like a full disk (the save keeps
        // its previous file and tries again) instead of ending the game.
        previousFileSize = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~SignalScope() {
        for (size_t i = 0; i < std::size(StopSignals); ++i) std::signal(StopSignals[i], previous[i]);
        std::signal(SIGXFSZ, previousFileSize);
    }
};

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
    const SignalScope signals;
    // Lines written before the log file is open are kept for it.
    auto console = std::make_shared<ConsoleLogSink>(options.verbose);
    auto early = std::make_shared<CaptureLogSink>();
    Log::SetSinks({console, early});

    int code = 0;
    {
        EngineConfig config;
        bool windowed = false;
        if (!options.headless && HasDisplay() && hooks.createWindowBackends)
            windowed = hooks.createWindowBackends(config);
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
        const std::string dir = platform->dataDirectory();
        auto file = std::make_shared<FileLogSink>(dir + "/vellora.log", dir + "/vellora.prev.log");
        for (const CaptureLogSink::Line& line : early->Lines()) file->Write(line.level, line.text);
        if (file->IsOpen()) Log::SetSinks({console, file});
        else Log::SetSinks({console});
        early.reset();

        config.store = std::make_unique<FileKeyValueStore>(dir + "/settings.txt");
        config.platform = std::move(platform);

        Engine engine(std::move(config));
        if (hooks.installServices) hooks.installServices(options);
        if (hooks.registerScenes) hooks.registerScenes();
        // Until the game has a first scene, the engine shows its own widgets.
        if (!SceneManager::HasScene(0)) SceneManager::RegisterScene(0, "Engine demo", EngineDemo::Build);
        SceneManager::LoadScene(0);

        RunOptions run;
        run.seconds = options.seconds.value_or(-1.0);
        run.fixedDeltaTime = options.deltaTime.value_or(0.0f);
        run.stopFlag = &stopFlag;
        ScriptedTaps taps(options.taps);
        if (!options.taps.empty() || hooks.beforeFrame)
            run.beforeStep = [&](float dt) {
                taps.BeforeFrame(engine, dt);
                if (hooks.beforeFrame) hooks.beforeFrame(engine, dt);
            };
        code = engine.Run(run);
        if (stopFlag) Log::Info("Stopped by a signal");
        taps.ReportUnsent();

        if (!options.listTapsPath.empty() && !TapTargets::WriteList(options.listTapsPath)) {
            Log::Error("Tap list not written: " + options.listTapsPath);
            code = 1;
        }
        if (!options.screenshotPath.empty() && !engine.WriteScreenshot(options.screenshotPath)) code = 1;
        // Quits the game (it saves) before anything is torn down.
        engine.Shutdown();
        if (engine.quitFailed()) code = 1;
    }
    Log::SetSinks({});
    return code;
}

} // namespace vellora::engine
