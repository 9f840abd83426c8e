#pragma once
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Animator;
class ParticleSystem;
class Sprite;
} // namespace engine

// One machine of a factory building: it shows the product's icon and colour,
// runs or idles with its particles and, while the factory's bottleneck boost
// runs, turns purple and fast. Driven by its FactoryUI only.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class FactoryAnimationUI : public engine::Component {
public:
    // The running particles' colour under the boost.
    static constexpr engine::Color BoostColor = engine::Color::FromBytes(184, 50, 228);

    // Scene values: objects whose sprite renderer shows the product or takes its colour.
    std::vector<engine::Ref<engine::GameObject>> productIcons;
    std::vector<engine::Ref<engine::GameObject>> coloredObjects;
    engine::Ref<engine::Animator> animator; // may be absent; bool "running"
    std::vector<engine::Ref<engine::ParticleSystem>> runningParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> idleParticles;
    float currentSpeed = 1.0f;

    void SetProduct(const engine::Sprite* product, engine::Color color);
    // Runs or idles the machine at a speed (the day's or the night's).
    void AnimationSetActive(bool active, float speed);
    // The boost's look and speed; the next AnimationSetActive puts the speed back.
    void BoostSetActive(bool active, float speed);
};

} // namespace vellora
