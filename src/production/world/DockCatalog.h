#pragma once
#include <array>
#include <string>

#include "production/Orientation.h"

namespace vellora {

// Static tables of the docks' looks: the path pictures, the dock template,
// the spacing of its sections and the facing of each section. Keys are
// (world, dock) or (world, dock, slot), all from 1; (0, 0) is the fallback row.
class DockCatalog {
public:
    DockCatalog() = delete;

    // Look of a dock's path.
    enum class DockType { wood1 = 0, wood2 = 1, empty = 2 };

    // Facing of a slot's section; R, with an error, when not configured.
    static Orientation GetDockSectionOrientation(int worldID, int dockOrd, int shipOrd);
    // Vertical offset from one section to the next; the fallback row, with a
    // warning, when not configured.
    static float GetVerticalDockDistance(int worldID, int dockOrd);
    // Template name of the dock; the fallback row, with a warning, when not configured.
    static std::string GetDockPrefab(int worldID, int dockOrd);

    // The four path pictures in the order the dock view takes them: top, top
    // extension, the tile laid once per section, end. wood1's when the dock
    // has no row. Empty names mean no picture.
    static std::array<std::string, 4> GetDockSpritesForWorld(int worldID, int dockOrd);
    // wood1's for a type without a row.
    static std::array<std::string, 4> GetDockSpritesByType(DockType dockType);
};

} // namespace vellora
