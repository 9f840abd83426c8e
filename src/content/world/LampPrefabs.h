#pragma once
#include <string_view>

#include "engine/Vec3.h"

namespace vellora {

namespace engine {
class GameObject;
}

// The world's lights that come on at dusk: street lamps (a pole, a head that
// lights up with a soft pulse and its glow on the ground) and the warm glow
// of a building's windows. Each follows the day's light level.
class LampPrefabs {
public:
    LampPrefabs() = delete;

    static constexpr std::string_view PoleSprite = "lamp_pole";
    static constexpr std::string_view HeadSprite = "lamp_glow";

    static engine::GameObject* Lamp(engine::GameObject& parent, std::string_view name, engine::Vec3 at);
    // A glow over a building's windows, `radius` world units wide.
    static engine::GameObject* WindowGlow(engine::GameObject& parent, std::string_view name, engine::Vec3 at,
                                          float radius);
};

} // namespace vellora
