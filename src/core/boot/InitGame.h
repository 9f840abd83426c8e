#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/time/Routine.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// Takes the game from its first frame to a playable world: loads the save,
// counts the session, starts the backend login, loads the main scene once
// the backend gate has opened, initialises windows and sound, builds the
// objects of the run and the first world, and raises OnLoadingDoneEvent.
// Later worlds come through SwitchWorld. It also answers the app's pause
// (save at once) and resume (idle income, notifications, a new session after
// more than 30 s away).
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

    // Switches to another world over a few frames: the reset event, the new
    // world id (optionalInvocation runs just before it changes), a wait for
    // the backend, the world-id event and the new world's idle income, the
    // build steps 0.15 s apart, and OnLoadingDoneEvent again. A switch asked
    // for while one runs is refused: two would build into each other's world.
    void SwitchWorld(int worldID, engine::Action<> optionalInvocation = nullptr);
    // A world switch is under way.
    bool switchingWorld() const { return switching_; }

    // The main-scene load has been started (at most once per run).
    bool mainSceneLoadTriggered() const { return mainSceneLoadTriggered_; }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void LoadMainScene();
    engine::Routine BackendStart();
    engine::Routine UnloadOldScene();
    engine::Routine BackendGate();
    engine::Routine MainSceneRoutine();
    engine::Routine SwitchWorldRoutine(int worldID);
    void OnPause();
    void OnResume();
    // The load's problem in the info bar, and every failed save from now on.
    void ShowSaveProblems();
    void OnSaveFailed();
    bool saveProblemsShown_ = false;

    bool duplicate_ = false;
    // An old main scene has been unloaded, or there was none.
    bool readyToLoad_ = false;
    bool mainSceneLoadTriggered_ = false;
    bool switching_ = false;
    // Held here rather than in the routine's frame.
    engine::Action<> switchInvocation_;
};

} // namespace vellora
