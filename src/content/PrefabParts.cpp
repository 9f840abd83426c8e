#include "content/PrefabParts.h"

#include <cmath>
#include <string>

#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/LevelButtonUI.h"
#include "stations/StationWalkingPathHelper.h"

namespace vellora {

engine::SpriteRenderer* PrefabParts::Picture(engine::GameObject& parent, std::string_view child,
                                             std::string_view sprite, engine::Vec3 local, engine::Vec3 scale) {
    engine::GameObject* go = engine::GameObject::Create(std::string(child), parent.transform());
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale(scale);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = SpriteLoader::GetSpriteByName(sprite);
    renderer->sortingOrder = SortingFor(go->transform()->position().y);
    return renderer;
}

int PrefabParts::SortingFor(float worldY) { return -static_cast<int>(std::trunc(100.0f * worldY)); }

void PrefabParts::Resort(engine::GameObject& root) {
    for (engine::SpriteRenderer* renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->sortingOrder = SortingFor(renderer->transform()->position().y);
}

engine::GameObject* PrefabParts::Point(engine::GameObject& parent, std::string_view child, engine::Vec3 local) {
    engine::GameObject* go = engine::GameObject::Create(std::string(child), parent.transform());
    go->transform()->SetLocalPosition(local);
    return go;
}

StationWalkingPathHelper* PrefabParts::Path(engine::GameObject& parent, std::string_view child,
                                            std::initializer_list<engine::Vec3> walkingTo) {
    engine::GameObject* go = engine::GameObject::Create(std::string(child), parent.transform());
    auto* path = go->AddComponent<StationWalkingPathHelper>();
    int n = 0;
    for (const engine::Vec3& local : walkingTo)
        path->walkingToPath.emplace_back(Point(*go, "WalkPoint" + std::to_string(++n), local));
    return path;
}

LevelButtonUI* PrefabParts::Badge(engine::GameObject& parent, engine::Vec3 local) {
    return Point(parent, "LevelButton", local)->AddComponent<LevelButtonUI>();
}

} // namespace vellora
