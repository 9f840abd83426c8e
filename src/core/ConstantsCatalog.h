#pragma once

namespace vellora {

// Fixed thresholds shared by several subsystems. How each is compared is up to its user.
class ConstantsCatalog {
public:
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
