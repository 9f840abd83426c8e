#pragma once
#include <functional>

#include "engine/CommandLine.h"
#include "engine/Engine.h"

namespace vellora::engine {

// What the executable plugs into the runner.
struct AppHooks {
    // Fills the window, renderer and audio back ends for a real display;
    // false (or no hook) runs headless on the null back ends.
    std::function<bool(EngineConfig&)> createWindowBackends;
    // Installs the game's outside services, once the engine (its platform
    // and settings store) exists and before the scenes are registered.
    std::function<void(const AppOptions&)> installServices;
    // Registers the game's scenes; without scene 0 the engine demo is shown.
    std::function<void()> registerScenes;
    // Before each frame, after the scripted taps: a player program looks at
    // the screen and posts its pointer events here.
    std::function<void(Engine&, float)> beforeFrame;
};

// The whole life of the game process: options, back ends, engine, scene 0,
// the frame loop, the screenshot, a clean shutdown (settings flushed).
//   headless when --headless, when no display is found, or without a window hook;
//   the real clock (dt clamped) unless --dt; random seeded by --seed or the clock.
class AppRunner {
public:
    // Exit code: 0 on a normal stop, 1 when the screenshot or the tap list
    // could not be written, 2 for bad options.
    static int Main(int argc, const char* const* argv, const AppHooks& hooks);
    static int Run(const AppOptions& options, const AppHooks& hooks);
    static bool HasDisplay();
};

} // namespace vellora::engine
