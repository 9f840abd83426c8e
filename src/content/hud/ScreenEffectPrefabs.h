#pragma once
#include <string_view>

#include "engine/render/Color.h"
#include "engine/Vec2.h"

namespace vellora {
namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Small moving pieces of the screen templates, each a new child placed by
// anchors: a busy spinner (a turning ring of dots), a slowly turning shine
// and a beating sparkle.
class ScreenEffectPrefabs {
public:
    ScreenEffectPrefabs() = delete;

    static engine::GameObject* Spinner(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax, engine::Color color = engine::Color::white());
    static engine::GameObject* Shine(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                     engine::Vec2 anchorMax, engine::Color color);
    static engine::GameObject* Sparkle(engine::Transform* parent, std::string_view name, engine::Vec2 anchorMin,
                                       engine::Vec2 anchorMax);
};

} // namespace vellora
