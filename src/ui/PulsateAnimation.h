#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace vellora {

// Makes a screen element beat: it grows to 1.15 in 0.3 s, shrinks back in
// 0.7 s, and starts again. It keeps its phase while its object is hidden.
//
// Its template is built by content/hud/ScreenEffectPrefabs.cpp and content/windows/WelcomeBackPrefab.cpp.
class PulsateAnimation : public engine::Component {
public:
    static constexpr float enlargeTime = 0.3f;
    static constexpr float shrinkTime = 0.7f;
    static constexpr float maxScaleFactor = 1.15f;

    // The element that beats: its own, taken at start.
    engine::Transform* scaleTarget = nullptr;
    // Seconds since the beat began.
    float timer = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

} // namespace vellora
