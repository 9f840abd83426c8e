#pragma once
#include "engine/Vec3.h"

namespace vellora {

// Fixed world positions and thresholds shared by several subsystems. How each
// threshold is compared is up to its user. The positions lie far outside every
// world's playing area, so what is parked there is never seen from a world view.
class ConstantsCatalog {
public:
    // Battle maps, and the camera's battle-map view.
    static constexpr engine::Vec3 battleMapPosition{100.0f, 0.0f, 0.0f};
    // The battle background and the battle object, and the camera's battle view.
    static constexpr engine::Vec3 battleBackgroundPosition{200.0f, 0.0f, 0.0f};
    // Where pooled characters wait.
    static constexpr engine::Vec3 characterPoolPosition{200.0f, 200.0f, 0.0f};
    // Where pooled animals wait.
    static constexpr engine::Vec3 animalPoolPosition = characterPoolPosition + engine::Vec3{0.0f, 3.0f, 0.0f};
    static constexpr int amountCharacterPool = 20;
    // Seconds away after which a resume opens the welcome-back window.
    static constexpr int IdleTimeWindowThresholdS = 60;
    // Seconds away from which collected idle income flies in as coins.
    static constexpr int IdleTimeAnimationThresholdS = 10;
    // Seconds away after which the welcome-back window offers the ad button.
    static constexpr int IdleTimeTwoButtonThresholdS = 240;
    // Seconds away after which it also offers the gem button.
    static constexpr int IdleTimeThreeButtonThresholdS = 720;
};

} // namespace vellora
