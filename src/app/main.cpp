#include "core/GameScenes.h"
#include "engine/AppRunner.h"

// The window back ends (SDL) plug in here.
int main(int argc, char** argv) {
    vellora::engine::AppHooks hooks;
    hooks.registerScenes = [] { vellora::GameScenes::Register(); };
    return vellora::engine::AppRunner::Main(argc, argv, hooks);
}
