#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/input/InputHandler.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/render/RenderBackend.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/TimerScheduler.h"
#include "engine/platform/WindowBackend.h"

namespace vellora::engine {

class Component;
class EventSystem;
class GameObject;
class Transform;

// Back ends and settings of an engine. Missing back ends are the null ones, a
// missing platform a FakePlatform and a missing store a MemoryKeyValueStore,
// so a default engine touches nothing of the OS. The game passes the real ones.
struct EngineConfig {
    std::unique_ptr<WindowBackend> window;
    std::unique_ptr<RenderBackend> renderer;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<KeyValueStore> store;
    // Real-time frames longer than this are shortened to it.
    float maxDeltaTime = 1.0f / 3.0f;
    // Frames an additive scene load takes.
    int sceneLoadFrames = 3;
};

// How Run drives the frames.
struct RunOptions {
    double seconds = -1.0;                  // stop after this much frame time; < 0: until Quit
    float fixedDeltaTime = 0.0f;            // > 0: fixed steps as fast as possible; else the real clock
    int targetFrameRate = 60;               // real clock: frames per second to pace to (0: unpaced)
    int idleFrameRate = 10;                 // real clock, while the picture stays still (0: no slowing)
    const volatile int* stopFlag = nullptr; // set (e.g. by a signal handler) to stop after the frame
    // Called before each frame with the frame time it is about to run (scripted input).
    std::function<void(float)> beforeStep;
};

// The one engine of the process: scene objects, the frame loop and the back
// ends. Engine::Current() reaches it from the game's static classes.
//
// Step(dt) runs one frame in fixed phases:
//   1 clock (Time::time, deltaTime, frameCount)
//   2 platform events (pause, resume, focus, quit, resize)
//   3 main-thread dispatcher; scene loads and unloads advance
//   4 pointer dispatch (input handler)
//   5 pending Start calls
//   6 Update, in creation order
//   7 routines (next-frame ones, then due waits, FIFO), then timers
//   8 LateUpdate (camera controllers)
//   9 render
//  10 end-of-frame routines
//  11 deferred destruction (all callbacks, then memory)
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }
    static bool Exists() { return current_ != nullptr; }

    void Step(float deltaTime);
    // Runs frames until Quit or the time limit; 0 on a normal stop.
    int Run(const RunOptions& options);
    // Ends Run after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // OnApplicationQuit, then every object destroyed with its callbacks while
    // the services still exist, then the store flushed. Runs once; the
    // destructor calls it when needed.
    void Shutdown();
    // Work of the quit that failed (the game's last save): the program then
    // ends with a failure code, not as a normal stop.
    void ReportQuitFailure() { quitFailed_ = true; }
    bool quitFailed() const { return quitFailed_; }

    // Application state changes, as the window reports them (tests call them
    // directly). They call OnApplicationPause / OnApplicationFocus at once.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    bool isPaused() const { return paused_; }
    bool isFocused() const { return focused_; }

    WindowBackend& window() { return *window_; }
    RenderBackend& renderer() { return *renderer_; }
    AudioBackend& audio() { return *audio_; }
    Platform& platform() { return *platform_; }
    KeyValueStore& store() { return *store_; }
    float maxDeltaTime() const { return maxDeltaTime_; }
    // Pointer input, UI and scene presses (installed as the input handler).
    EventSystem& eventSystem() { return *eventSystem_; }
    // Replaces the input handler (null drops pointer events); the event
    // system is the default.
    void SetInputHandler(InputHandler* handler) { input_ = handler; }
    // Queues an event as if the window had reported it: it is handled in the
    // next frame's platform phase, after the window's own events.
    void PostPlatformEvent(const PlatformEvent& e) { posted_.push_back(e); }
    // Renders the current state to a PNG (see RenderBackend).
    bool WriteScreenshot(const std::string& path);

    RoutineScheduler& routines() { return routines_; }
    TimerScheduler& timers() { return timers_; }

    // What the renderer walks: the loaded scenes, then the persistent objects' scene.
    const std::vector<Scene*>& loadedScenes() const { return loaded_; }
    Scene* persistentScene() const { return persistent_; }

    // An object that wakes at once even inside a build scope (service hosts).
    GameObject* CreateImmediate(std::string name);

    // Counts, for tests and benchmarks.
    size_t liveComponentCount() const;
    size_t updateListSize() const { return updaters_.size(); }
    size_t lateUpdateListSize() const { return lateUpdaters_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class Object;
    friend class SceneManager;
    friend class BuildScope;
    friend class Resources;
    friend void DontDestroyOnLoad(GameObject*);

    // Objects and lifecycle.
    GameObject* CreateObject(std::string name, Transform* parent);
    void RegisterComponent(Component* c);
    void RefreshActivation(GameObject* go);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void MarkDestroyed(Object* o);
    void MarkTree(GameObject* go);
    void RunDestruction();
    void ChildrenChanged(GameObject* parent);
    void ParentChanged(GameObject* child);
    void SetRootScene(GameObject* go, Scene* scene);
    void RemoveRoot(GameObject* go);
    void AddRoot(GameObject* go);
    Scene* ActiveSceneOrNew();
    void EndBuild();

    // Phases.
    void HandlePlatformEvents();
    void AdvanceSceneOperations();
    void RunStarts();
    static void InsertInCreationOrder(std::vector<Component*>& list, Component* c);
    void RunUpdates();
    // A sleeping component back into the (late) update list in creation
    // order; during that list's pass the pass goes on where it was.
    void ResumeUpdates(Component* c);
    void ResumeLateUpdates(Component* c);
    struct Pass {
        size_t index = 0; // the component it is at, while it runs
        bool running = false;
    };
    static void Resume(std::vector<Component*>& list, Pass& pass, Component* c);
    Pass updatePass_;
    Pass latePass_;
    void RunLateUpdates();
    void Broadcast(void (*call)(Component*, bool), bool value);

    // Scenes.
    Scene* NewScene(int buildIndex, const std::string& name);
    // Builds a registered scene now (single: after unloading every loaded one).
    Scene* LoadSceneNow(int buildIndex, bool single);
    void UnloadScene(Scene* scene);

    static Engine* current_;

    std::unique_ptr<WindowBackend> window_;
    std::unique_ptr<RenderBackend> renderer_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<EventSystem> eventSystem_;
    InputHandler* input_ = nullptr;
    float maxDeltaTime_;
    int sceneLoadFrames_;

    RoutineScheduler routines_;
    TimerScheduler timers_;

    std::vector<Component*> components_; // creation order
    // Started components still to be asked for Update / LateUpdate, in creation order.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    struct PendingStart {
        Component* component;
        int64_t frame;
    };
    std::vector<PendingStart> starts_;
    std::vector<PendingStart> startsScratch_;
    bool updaterCleanup_ = false;
    std::vector<Object*> doomed_; // marked destroyed, in order
    std::vector<Object*> doomedScratch_;
    uint64_t nextSequence_ = 1;

    std::vector<std::unique_ptr<Scene>> scenes_; // every scene ever made, kept for the engine's life
    std::vector<Scene*> loaded_;                 // loaded ones, in load order
    Scene* persistent_ = nullptr;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    struct SceneOp {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex;
        Scene* scene;
        bool unload;
    };
    std::vector<SceneOp> sceneOps_;

    int buildDepth_ = 0;
    std::vector<GameObject*> built_; // created inside the open build scope

    std::vector<PlatformEvent> events_;
    std::vector<PlatformEvent> posted_;
    std::vector<PlatformEvent> pointerEvents_;
    bool paused_ = false;
    bool quitFailed_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

} // namespace vellora::engine
