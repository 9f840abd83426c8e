#include "core/boot/DesktopServices.h"
#include "core/boot/GameScenes.h"
#include "core/boot/GameServices.h"
#include "engine/AppRunner.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlBackends.h"

using namespace vellora::engine;

// The window back ends (SDL), the outside services and the game's scenes plug in here.
int main(int argc, char** argv) {
    // Labels measure with the real font in every mode, so layouts do not
    // depend on having a window.
    sdl::SdlBackends::TextMetrics fonts;
    sdl::SdlBackends::InstallOffscreenFactory();
    AppHooks hooks;
    hooks.createWindowBackends = sdl::SdlBackends::CreateWindowBackends;
    hooks.installServices = [](const AppOptions& options) {
        vellora::GameServices::Install(
            vellora::GameServices::ForGame(options, Engine::Current().platform().dataDirectory()));
    };
    hooks.registerScenes = [] {
        vellora::DesktopServices::InstallAdsAndAnalytics();
        vellora::GameScenes::Register();
    };
    const int code = AppRunner::Main(argc, argv, hooks);
    // The clients' threads end before the process does.
    vellora::GameServices::Install({});
    return code;
}
