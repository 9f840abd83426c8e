#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The world builder of the main scene. Building the objects of the run and
// of the current world comes with the world building; so far the bodies are
// empty and the start-up only waits for the instance.
class InitGameObjectManager : public engine::Component, public engine::SingleInstance<InitGameObjectManager> {
public:
    // Raised at the end of every world build; station handlers and views listen.
    static inline engine::Event<> OnGameObjectsInitializedEvent;

    // False from the start of a world build until its end; views created
    // during a build skip what reads the other stations.
    bool initCompleted = false;

    // The objects of the whole run, once.
    void InitPermanentGameObjects() {}
    // The current world's objects, in one frame.
    void InitGameObjects() {}

protected:
    // A later copy does not replace the first.
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
