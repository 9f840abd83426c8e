#pragma once
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "shop/SpawningPresentCatalog.h"

namespace vellora {
namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
} // namespace engine
class ButtonHandler;

// One floating present on the world background: a tap claims it and
// removes it; a world switch removes it unclaimed.
class SpawningPresentUI : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<ButtonHandler> button;
    // Its bool "swim" floats a present on the water.
    engine::Ref<engine::Animator> animator;

    void Spawn(SpawningPresentCatalog::LocationType locationType, const engine::Sprite* sprite, engine::Vec3 position,
               engine::Vec2 scale);
    void OnClick(engine::Vec3 position, SpawningPresentCatalog::LocationType locationType);
    void Destroy();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vec3 position_;
    SpawningPresentCatalog::LocationType locationType_ = SpawningPresentCatalog::LocationType::Land;
    // A present pays once, even when tapped again before it is gone.
    bool claimed_ = false;
    bool subscribed_ = false;
};

} // namespace vellora
