#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace vellora {

// Takes the game from its first frame to a playable world: loads the save,
// counts the session, starts the backend login, loads the main scene once
// the backend gate has opened, initialises windows and sound, builds the
// objects of the run and the first world, and raises OnLoadingDoneEvent.
// A persistent single instance of the first scene; a later copy destroys
// itself and runs nothing.
class InitGame : public engine::Component, public engine::SingleInstance<InitGame> {
public:
    // The first world is built; raised again at the end of every world switch.
    static inline engine::Event<> OnLoadingDoneEvent;
    // A world switch begins: listeners stop what belongs to the old world.
    static inline engine::Event<> OnGlobalWorldResetEvent;
    // A world switch has set the new world id and the backend is ready.
    static inline engine::Event<> OnWorldIDSwitchedEvent;

    // The main scene's build index.
    static constexpr int MainScene = 1;

    // Others only read these two.
    // False from the start of the main-scene load until the first world is built.
    bool MainSceneLoaded = false;
    // True from launch until the first pause after the main scene loaded.
    bool ColdStart = false;

    // Builds the first world during the start-up; later worlds come through a world switch.
    void LoadWorld(int worldID);

    // The main-scene load has been started (at most once per run).
    bool mainSceneLoadTriggered() const { return mainSceneLoadTriggered_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadMainScene();
    engine::Routine BackendStart();
    engine::Routine UnloadOldScene();
    engine::Routine BackendGate();
    engine::Routine MainSceneRoutine();

    bool duplicate_ = false;
    // An old main scene has been unloaded, or there was none.
    bool readyToLoad_ = false;
    bool mainSceneLoadTriggered_ = false;
};

} // namespace vellora
