#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

// 2D lighting as the game uses it: the global light multiplies the colour of
// every world sprite, particle and trail and the cameras' background colour
// (colour x intensity, clamped to 0..1; white without a global light); a point light adds a soft glow of
// its colour x intensity with the given radius on top of the world.
class Light2D : public Component {
public:
    enum class Type { Global, Point };

    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float pointLightOuterRadius = 1.0f; // world units

    // The world colour multiply: the first enabled global light's.
    static Color GlobalMultiply();

    ~Light2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
