#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellora {

// Takes the game from its first frame to a playable world. A persistent
// single instance of the first scene; a later copy destroys itself.
class InitGame : public engine::Component, public engine::SingleInstance<InitGame> {
public:
    // The first world is built; raised again at the end of every world switch.
    static inline engine::Event<> OnLoadingDoneEvent;
    // A world switch begins: listeners stop what belongs to the old world.
    static inline engine::Event<> OnGlobalWorldResetEvent;
    // A world switch has set the new world id and the backend is ready.
    static inline engine::Event<> OnWorldIDSwitchedEvent;

    // Others only read these two.
    // False from the start of the main-scene load until the first world is built.
    bool MainSceneLoaded = false;
    // True from launch until the first pause after the main scene loaded.
    bool ColdStart = false;

protected:
    void Awake() override;
};

} // namespace vellora
