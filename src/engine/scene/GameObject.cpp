/*
 * Ties a scene object's components, children and active flag together, and leaves creation, waking
 * and activation to the engine. An object owns its components and deletes its children along with
 * itself.
 */
#include "engine/scene/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/MessageRegistry.h"

namespace vellora::engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go with their parent; their callbacks have run already.
    auto children = transform_.children_;
    // Emptying the list and cutting each child's parent link first keeps a child's destructor from
    // reaching back into an object already half gone.
    transform_.children_.clear();
    for (Transform* child : children) {
        child->parent_ = nullptr;
        delete child->gameObject_;
    }
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine* e = Engine::TryCurrent();
    if (!e) {
        Log::Error("GameObject::Create without an engine: " + name);
        return nullptr;
    }
    return e->CreateObject(std::move(name), parent);
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // Only the root's scene_ is read; a child's own is not consulted.
    return t->gameObject()->scene_;
}

void GameObject::SetActive(bool active) {
    if (!IsAlive() || activeSelf_ == active) return;
    activeSelf_ = active;
    if (Engine* e = Engine::TryCurrent()) e->RefreshActivation(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Comes last because Awake may run in here and look up the object or its other components.
    if (Engine* e = Engine::TryCurrent()) e->RegisterComponent(raw);
    return raw;
}

void GameObject::DestroyChildren() {
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) Object::Destroy(child->gameObject());
}

bool GameObject::SendMessage(std::string_view method) {
    if (!IsAlive() || !activeInHierarchy_) return false;
    bool any = false;
    // Goes by index, as a handler may add components and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->IsAlive() && MessageRegistry::Invoke(c, method)) any = true;
    }
    return any;
}

} // namespace vellora::engine
