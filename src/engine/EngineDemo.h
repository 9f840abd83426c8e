#pragma once

namespace vellora::engine {

class Scene;

// What the executable shows while the game has no scene 0: the engine's own
// widgets at work (sorted sprites and world labels under a 2D light, a
// sliced bar and radial fills, a particle burst, a trail, and a canvas with
// a panel, rich text, a button that bursts the particles again and a scroll
// view with a grid). A smoke test for windows and screenshots.
class EngineDemo {
public:
    static void Build(Scene& scene);
};

} // namespace vellora::engine
