/*
 * Keeps scene builders by build index for the whole process, while the loaded scenes live in the
 * current Engine. LoadScene builds at once through Engine::LoadSceneNow; the async calls only
 * queue an entry in sceneOps_, which the engine carries out later. DontDestroyOnLoad moves a root
 * object into the engine's persistent scene.
 */
#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/scene/BuildScope.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/Log.h"

namespace vellora::engine {
namespace {

struct Registration {
    std::string name;
    SceneManager::Builder builder;
};

std::map<int, Registration>& Registry() {
    static std::map<int, Registration> registry;
    return registry;
}

} // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    Registry()[buildIndex] = Registration{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) != 0; }

// Returns null before touching anything when the index is unknown, so a failed load leaves the
// loaded scenes as they were.
Scene* Engine::LoadSceneNow(int buildIndex, bool single) {
    auto it = Registry().find(buildIndex);
    if (it == Registry().end()) return nullptr;
    const Registration registration = it->second; // the builder may register scenes
    if (single) {
        // Walks a copy, so the loop does not depend on loaded_ staying unchanged while scenes are
        // unloaded.
        const auto loaded = loaded_;
        for (Scene* s : loaded) UnloadScene(s);
    }
    Scene* scene = NewScene(buildIndex, registration.name);
    // Marked loaded and listed before the builder runs, so the builder can already find its own
    // scene through GetSceneByBuildIndex.
    scene->loaded_ = true;
    loaded_.push_back(scene);
    if (single || !activeScene_) activeScene_ = scene;
    // Saved and put back afterwards, so a builder that loads another scene continues with its own
    // scene as the one being built. The build scope closes before that, while buildingScene_ still
    // names this scene.
    Scene* previous = buildingScene_;
    buildingScene_ = scene;
    {
        BuildScope scope;
        if (registration.builder) registration.builder(*scene);
    }
    buildingScene_ = previous;
    return scene;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("No scene has the build index " + std::to_string(buildIndex));
        return false;
    }
    return Engine::Current().LoadSceneNow(buildIndex, true) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("No scene has the build index " + std::to_string(buildIndex));
        return nullptr;
    }
    Engine& e = Engine::Current();
    auto op = std::make_shared<AsyncOperation>();
    op->framesLeft_ = e.sceneLoadFrames_;
    // A load entry carries no scene and false; UnloadSceneAsync queues the scene itself and true.
    e.sceneOps_.push_back({op, buildIndex, nullptr, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    Engine& e = Engine::Current();
    Scene* scene = GetSceneByBuildIndex(buildIndex);
    if (!scene) {
        Log::Warning("No loaded scene has the build index " + std::to_string(buildIndex));
        return nullptr;
    }
    if (e.loaded_.size() < 2) {
        Log::Warning("The last loaded scene cannot be unloaded");
        return nullptr;
    }
    const auto roots = scene->roots_;
    for (GameObject* go : roots) e.MarkDestroyed(go);
    auto op = std::make_shared<AsyncOperation>();
    e.sceneOps_.push_back({op, buildIndex, scene, true});
    return op;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().loaded_.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = Engine::Current().loaded_;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<size_t>(index)] : nullptr;
}

// The same index can be loaded more than once additively; the one loaded earliest is returned.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (Scene* s : Engine::Current().loaded_)
        if (s->buildIndex() == buildIndex && s->isLoaded()) return s;
    return nullptr;
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().activeScene_; }

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded()) Engine::Current().activeScene_ = scene;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    Engine& e = Engine::Current();
    GameObject* root = object->transform()->root()->gameObject();
    if (root->scene_ == e.persistent_) return;
    // The root leaves its old list while scene_ still names the old scene, and only then joins the
    // persistent one.
    e.RemoveRoot(root);
    root->scene_ = e.persistent_;
    e.persistent_->roots_.push_back(root);
}

} // namespace vellora::engine
