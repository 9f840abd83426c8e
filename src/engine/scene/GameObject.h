#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {

class Component;
class Scene;

// A scene object: a name, a transform, components and an active flag.
//
//   GameObject* go = GameObject::Create("Ship", parentTransform);
//   auto* handler = go->AddComponent<DeliveryHandler>();
//   go->SetActive(false);            // OnDisable top-down, routines end
//   Object::Destroy(go);             // at the end of the frame
//
// The engine owns every object; keep Ref<GameObject> where it may be destroyed.
class GameObject final : public Object {
public:
    // Creates an active object in the current scene, or under parent keeping
    // its local values (which start at zero, scale one).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Constructs the component with the arguments; Awake and OnEnable run at
    // once when the object is active.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int i) const { return components_[static_cast<size_t>(i)].get(); }

    // Calls the handler registered under `method` (see MessageRegistry) on
    // every component of this object that has one. False when none had.
    bool SendMessage(std::string_view method);

    // Destroys every child object, as Destroy does (at the end of the frame).
    void DestroyChildren();

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> c);

    std::string name_;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false; // inside a build scope: wakes when the scope ends
    bool dying_ = false;
};

} // namespace vellora::engine

#include "engine/scene/Component.h"

namespace vellora::engine {

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<A>(args)...))));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

} // namespace vellora::engine
