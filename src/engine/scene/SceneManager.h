#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace vellora::engine {

// Scenes by build index, each a builder function that creates the scene's
// objects (inside a build scope, so they wake after the builder returns).
//
//   SceneManager::RegisterScene(0, "Boot", [](Scene&) { GameObject::Create("InitGame")->AddComponent<InitGame>(); });
//   SceneManager::LoadScene(0);                          // replaces every loaded scene
//   auto op = SceneManager::LoadSceneAsync(1);           // additive, over a few frames
//   while (!op->isDone()) { Report(op->progress()); co_await NextFrame{}; }
//
// The registry of builders lasts for the process; what is loaded belongs to
// the current engine.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool HasScene(int buildIndex);

    // Destroys the objects of every loaded scene (not the persistent ones) and
    // builds the scene now. False when no scene has that index.
    static bool LoadScene(int buildIndex);
    // Additive: the scene is built in a later frame; progress rises each frame
    // until then. Null when no scene has that index.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Destroys the scene's objects at the end of this frame; done in the next frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    // Loaded scenes, the persistent objects' scene not counted.
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // Where objects created outside any scene build go.
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
};

// Keeps the object (its root) alive across scene loads.
void DontDestroyOnLoad(class GameObject* object);

} // namespace vellora::engine
