#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace vellora::engine {

class GameObject;

// Scene objects as a scripted run sees them: found by their path of names
// from the root ("Canvas/Footer/ShopButton"), with their on-screen bounds in
// the pixels of the screenshot picture (origin top left, y down).
class TapTargets {
public:
    struct PixelRect {
        float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
        Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    };
    // Whether a pixel lies inside the screenshot picture.
    static bool OnScreen(Vec2 pixel);

    // A shown element that takes taps: a UI element with a pointer handler on
    // an enabled canvas, or a scene object with a collider and a handler.
    struct Target {
        std::string path;
        PixelRect bounds;
        // A button that is shown but switched off.
        bool interactable = true;
        // A tap on its centre reaches something else above it.
        bool covered = false;
        // Its centre lies outside the picture: no tap can reach it.
        bool offScreen = false;
    };

    // The object at the path in the loaded scenes (the persistent objects
    // last). Of several with the same path the first shown one wins; a
    // hidden one is returned only when none is shown.
    static GameObject* Find(std::string_view path);
    // Its bounds: its UI rectangle, else its collider's box, else its sprite.
    // None for an object without any of them.
    static std::optional<PixelRect> Bounds(GameObject* go);
    // Every shown tappable element, in scene order (parents before children).
    static std::vector<Target> List();
    // The list, one element a line: "PATH X Y WIDTH HEIGHT", whole pixels,
    // followed by " off-screen", " not-interactable" or " covered" when they apply.
    static std::string ListText();
    static bool WriteList(const std::string& file);
};

} // namespace vellora::engine
