#include "engine/AppRunner.h"

// The window back ends (SDL) and the game's scenes plug in here.
int main(int argc, char** argv) {
    vellora::engine::AppHooks hooks;
    return vellora::engine::AppRunner::Main(argc, argv, hooks);
}
