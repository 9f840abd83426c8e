#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace engine
class RotateConstantlyHelper;

// The overlay of a station window that presents a new ship add-on or
// product for 2 s: its picture, a title and turning rays. A window keeps
// several and plays on the first that is not running.
//
//   overlay->PlayAddonAnimation("addon_sail_2", "New sail!");
//
// Its template is built by content/windows/StationWindowPrefabs.cpp.
class DeliveryShipAddonCanvasAnimationUI : public engine::Component {
public:
    static constexpr float Duration = 2.0f;

    engine::Ref<engine::Image> addonImage;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<RotateConstantlyHelper>> rotateAnimations;
    engine::Ref<engine::Text> title;
    // What the overlay shows, only while it plays; optional.
    engine::Ref<engine::GameObject> visual;
    bool IsRunning = false;

    // Nothing without a sprite.
    void PlayAddonAnimation(const engine::Sprite* sprite, const std::string& title);
    // Nothing when no sprite has the name.
    void PlayAddonAnimation(std::string_view spriteName, const std::string& title);

    // The first overlay of the list that is not running; null when all are.
    static DeliveryShipAddonCanvasAnimationUI*
    FirstFree(const std::vector<engine::Ref<DeliveryShipAddonCanvasAnimationUI>>& overlays);

private:
    void SetRotating(bool active);
    engine::Routine RunFor(float seconds);
    engine::RoutineHandle timer_;
};

} // namespace vellora
