#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class GameObject;
}
class FogPrefabUI;

// The world background templates "World_<id>_Background": the land of a
// world and everything laid out on it by hand. The island view looks at the
// world origin; all positions are world units.
//
// A world's layout, per dock: the anchors of its pier (the pier head, on the
// coast), carrier building and factory; the drone anchors of the export-order
// platform; the carriers' paths between the stations (each from the walk
// point where the carrier stands at one station to the first walk point of
// the next, see StationPrefabs and DockPrefabs); the fog over the dock
// while it is closed (its clouds and its star sign). Besides: the export
// harbour and export-order anchors, the monuments, the present places on
// land and on water, the scroll plane, the tutorial's camera point, and the
// land pictures with the coast each draws.
class WorldBackgroundPrefabs {
public:
    WorldBackgroundPrefabs() = delete;

    // A piece of land: its picture, centre and scale (a negative x scale
    // mirrors it). Pictures are drawn shore first, then land in list order.
    struct Land {
        std::string sprite;
        engine::Vec3 centre;
        engine::Vec3 scale;
    };
    // A rectangle's edges around its object.
    struct Plane {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    };
    // One cloud: its centre and scale; its picture is 2.56 x 1.92 units at scale 1.
    struct Cloud {
        engine::Vec3 centre;
        engine::Vec3 scale;
    };
    struct Fog {
        std::vector<Cloud> clouds;
        engine::Vec3 sign; // the star sign, on the clouds
    };
    using Path = std::vector<engine::Vec3>;
    struct Dock {
        engine::Vec3 dock;
        engine::Vec3 carrier;
        engine::Vec3 factory;
        engine::Vec3 droneStart;
        engine::Vec3 droneEnd;
        std::vector<Path> producers; // to ship slot 1, 2, ...
        Path factoryPath;            // from the factory to the carrier building
        Path exportFactory;          // from the export harbour to the factory
        Path exportCarrier;          // from the export harbour to the carrier building
        Fog fog;
    };
    // An ambient companion walk on land, in walking order; it pauses on the
    // points whose index is listed (never the first or the last).
    struct CompanionWalk {
        std::vector<engine::Vec3> points;
        std::vector<int> pauses;
    };
    struct Layout {
        std::vector<Land> land;
        Plane scrollPlane;
        engine::Vec3 tutorialPoint;
        Plane tutorialPlane; // around the tutorial point
        engine::Vec3 exportPosition;
        engine::Vec3 exportOrderPosition;
        std::vector<engine::Vec3> monuments; // by monument ordinal from 1
        std::vector<Dock> docks;             // by dock ordinal from 1
        std::vector<engine::Vec3> presentsLand;
        std::vector<engine::Vec3> presentsWater;
        std::vector<CompanionWalk> companionWalks;
    };

    // The fog's draw order, in front of everything of the world; its sign
    // is drawn on its clouds.
    static constexpr int FogOrder = 30000;
    static constexpr std::string_view CloudSprite = "fog_cloud";
    static constexpr int CloudLooks = 3;

    // The layout of a world; an unknown world has none.
    static const Layout* GetLayout(int worldID);
    static std::string Name(int worldID);

    // The coast a land picture draws, the edge of its sand, counter-clockwise
    // in the picture's own units (before its scale); null for a picture
    // without one.
    static const std::vector<engine::Vec2>* Coast(std::string_view sprite);
    // The coast of a piece of land in the world.
    static std::vector<engine::Vec2> CoastInWorld(const Land& land);
    // The land pictures of every world, each with its shore.
    static std::vector<std::string> LandSprites();

    // A cloud hidden until its fog shows it; it fades out (quicker in its
    // light look) and switches itself off.
    static FogPrefabUI* BuildCloud(engine::GameObject& parent, int n, const Cloud& cloud);
    // Fills a new root with the world's background view and all it holds.
    static void Build(engine::GameObject& root, int worldID);
    // Registers the templates of worlds 1 to 3.
    static void Register();
};

} // namespace vellora
