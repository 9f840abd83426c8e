#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vellora::engine {

class GameObject;

// A loaded scene: its root objects. Scenes are registered by index with a
// builder function (SceneManager::RegisterScene).
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject*);
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

} // namespace vellora::engine
