/*
 * Keeps named builder functions in one process-wide map and runs them to fill fresh root objects.
 * Instantiate creates and places the root inside a build scope and parents it once that scope has
 * closed. Unload hooks sit in a second process-wide list and run in the order they were added.
 */
#include "engine/scene/Resources.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"

namespace vellora::engine {
namespace {
// Built on the first call, so registering from another file's static initialiser works whatever
// the initialisation order.
std::unordered_map<std::string, Resources::Builder>& Templates() {
    static std::unordered_map<std::string, Resources::Builder> templates;
    return templates;
}
std::vector<Resources::UnloadHook>& UnloadHooks() {
    static std::vector<Resources::UnloadHook> hooks;
    return hooks;
}
} // namespace

void Resources::UnloadUnusedAssets() {
    for (const auto& hook : UnloadHooks())
        if (hook) hook();
}

void Resources::AddUnloadHook(UnloadHook hook) { UnloadHooks().push_back(std::move(hook)); }

void Resources::RegisterTemplate(std::string name, Builder builder) {
    Templates()[std::move(name)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) { return Templates().count(std::string(name)) != 0; }

void Resources::UnregisterTemplate(std::string_view name) { Templates().erase(std::string(name)); }

GameObject* Resources::Instantiate(std::string_view name, Vec3 position, Transform* parent, float rotationZ) {
    auto it = Templates().find(std::string(name));
    if (it == Templates().end() || name.empty()) return nullptr;
    const Builder builder = it->second; // a builder may register templates
    GameObject* root = nullptr;
    {
        BuildScope scope;
        root = GameObject::Create(std::string(name) + "(Clone)");
        if (!root) return nullptr;
        root->transform()->SetPosition(position);
        root->transform()->SetLocalRotationZ(rotationZ);
        if (builder) builder(*root);
    }
    // The builder, or a component waking as the scope closed, may have destroyed the root. It is
    // then left unparented, but the pointer is still returned.
    if (parent && root->IsAlive()) root->transform()->SetParent(parent, false);
    return root;
}

} // namespace vellora::engine
