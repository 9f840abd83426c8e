#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// Starts analytics; the start-up waits frame by frame until it has
// initialised. A stand-in until the analytics service is attached: it counts
// as initialised when it starts, unless told to wait (initializeOnStart).
class GameAnalyticsLaunchHelper : public engine::Component, public engine::SingleInstance<GameAnalyticsLaunchHelper> {
public:
    bool GameAnalyticsInitialized = false;
    bool initializeOnStart = true;

protected:
    void Awake() override { ClaimInstance(true); }
    void Start() override {
        if (initializeOnStart) GameAnalyticsInitialized = true;
    }
};

} // namespace vellora
