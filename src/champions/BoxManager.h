#pragma once
#include <string>

namespace vellora {

// Boxes: the free-box queue and opening boxes. The loot rolls, the box
// window and the free-box refill come with the boxes.
class BoxManager {
public:
    BoxManager() = delete;

    // The free-box queue holds a box that is ready now.
    static bool FreeBoxReady();
    // While the server clock is fresh, keeps the free-box queue filled.
    static void HandleFreeBox();
    // Rolls the content of the box and opens the box window.
    static void OpenLootBox(const std::string& boxID);
};

} // namespace vellora
