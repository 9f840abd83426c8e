#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Vec3.h"

namespace vellora::engine {

class GameObject;
class Transform;

// Object templates by name: builder functions that fill a new root object
// with components and children. Registered once for the process.
//
//   Resources::RegisterTemplate("ShopWindowPrefab", [](GameObject& root) {
//       root.AddComponent<ShopWindow>();
//       GameObject::Create("Panel", root.transform());
//   });
//   GameObject* w = Resources::Instantiate("ShopWindowPrefab", {0, 0, 0}, windowParent);
class Resources {
public:
    using Builder = std::function<void(GameObject& root)>;

    static void RegisterTemplate(std::string name, Builder builder);
    static bool HasTemplate(std::string_view name);
    static void UnregisterTemplate(std::string_view name);

    // Builds the template at the world position (turned by rotationZ), wakes
    // it, then parents it keeping its local values, so `position` ends up as
    // its position within the parent. Named "<name>(Clone)". Null, and nothing
    // created, when no template has the name.
    static GameObject* Instantiate(std::string_view name, Vec3 position = {}, Transform* parent = nullptr,
                                   float rotationZ = 0.0f);

    // Frees loaded pictures and sounds that nothing uses any more (the
    // renderer's caches hook in here; templates are code and stay).
    static void UnloadUnusedAssets();
    using UnloadHook = std::function<void()>;
    static void AddUnloadHook(UnloadHook hook);
};

} // namespace vellora::engine
