#pragma once
#include <string>

#include "engine/Action.h"

namespace vellora {

namespace engine {
class Sprite;
}

// What the reward window shows of one grant: a plain record filled by the
// caller; absent values stay null, 0 or false. The window names it
// GrantAnimationWindow::Config.
class GrantAnimationConfig {
public:
    // Decides whether a list show opens the grant as a box.
    std::string itemKey;
    // Shown while spriteName is empty.
    const engine::Sprite* sprite = nullptr;
    // When set, the sprite of that name (with the loader's fallback) instead.
    std::string spriteName;
    std::string titleText;
    std::string subtitleText;
    // Shown as "x" + the number when above 1.
    int optionalAmount = 0;
    // Shown when optionalAmount is not above 1 and this is above 1 (coins).
    double optionalDoubleAmount = 0.0;
    // The window waits for a claim tap instead of closing by itself.
    bool usesButton = false;
    // The claim button's, and a background tap's while usesButton is set.
    engine::Action<> clickAction;
    // Runs whenever the window closes: the grant itself or its flight.
    engine::Action<> executeOnCloseAction;
};

} // namespace vellora
