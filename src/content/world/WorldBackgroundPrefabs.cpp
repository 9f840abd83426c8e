/*
 * Describes three worlds as plain data and turns that data into scene objects. One function per
 * world places the anchors by hand and derives the carriers' routes and the fog from them, adding
 * the building-relative paths of the station templates to those anchors. The finished layouts are
 * kept in one static map, which both the lookups and the builder read. Registering binds a
 * template name to a world number; when such a template is built, the layout is looked up again
 * and becomes pictures, markers, paths, fogs and lights under the given root.
 */
#include "content/world/WorldBackgroundPrefabs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "content/stations/DockPrefabs.h"
#include "content/world/LampPrefabs.h"
#include "content/PrefabParts.h"
#include "content/stations/StationPrefabs.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ScrollPlane.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "presentation/world/FogGroupHelper.h"
#include "presentation/world/FogPrefabUI.h"
#include "presentation/world/WorldBackgroundPathUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/DockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using engine::Vec2;
using engine::Vec3;
using Layout = WorldBackgroundPrefabs::Layout;
using Dock = WorldBackgroundPrefabs::Dock;
using Fog = WorldBackgroundPrefabs::Fog;
using Path = WorldBackgroundPrefabs::Path;

// The coasts of the land pictures, 48 points each.
const std::map<std::string, std::vector<Vec2>, std::less<>>& Coasts() {
    // Points are in the picture's own units, before a land's centre and scale are applied. They
    // run counter-clockwise from just above the positive x axis: point 12 is the top, 24 the left,
    // 36 the bottom and 48 lies back on the right, so the outline closes from the last point to
    // the first. The transparent comparison lets Coast search with a string_view without building
    // a string.
    static const std::map<std::string, std::vector<Vec2>, std::less<>> coasts = {
        {"world_1_island",
         {{2.754f, 0.272f},   {2.813f, 0.565f},   {2.856f, 0.887f},   {2.794f, 1.210f},   {2.587f, 1.489f},
          {2.266f, 1.699f},   {1.897f, 1.854f},   {1.533f, 1.992f},   {1.181f, 2.138f},   {0.814f, 2.279f},
          {0.417f, 2.376f},   {-0.000f, 2.390f},  {-0.408f, 2.322f},  {-0.786f, 2.199f},  {-1.136f, 2.056f},
          {-1.468f, 1.907f},  {-1.781f, 1.741f},  {-2.063f, 1.548f},  {-2.310f, 1.330f},  {-2.540f, 1.100f},
          {-2.784f, 0.865f},  {-3.044f, 0.612f},  {-3.273f, 0.323f},  {-3.391f, -0.000f}, {-3.338f, -0.330f},
          {-3.122f, -0.627f}, {-2.821f, -0.876f}, {-2.527f, -1.094f}, {-2.287f, -1.316f}, {-2.079f, -1.559f},
          {-1.843f, -1.802f}, {-1.539f, -1.999f}, {-1.171f, -2.120f}, {-0.776f, -2.172f}, {-0.385f, -2.193f},
          {0.000f, -2.218f},  {0.394f, -2.247f},  {0.805f, -2.252f},  {1.216f, -2.201f},  {1.604f, -2.084f},
          {1.959f, -1.915f},  {2.281f, -1.711f},  {2.564f, -1.476f},  {2.780f, -1.204f},  {2.893f, -0.899f},
          {2.891f, -0.581f},  {2.819f, -0.278f},  {2.753f, -0.000f}}},
        {"world_2_island",
         {{2.717f, 0.268f},   {2.704f, 0.543f},   {2.715f, 0.843f},   {2.668f, 1.155f},   {2.510f, 1.444f},
          {2.246f, 1.684f},   {1.920f, 1.876f},   {1.570f, 2.039f},   {1.206f, 2.184f},   {0.822f, 2.300f},
          {0.414f, 2.361f},   {-0.000f, 2.356f},  {-0.403f, 2.298f},  {-0.791f, 2.214f},  {-1.169f, 2.116f},
          {-1.533f, 1.991f},  {-1.858f, 1.816f},  {-2.112f, 1.584f},  {-2.292f, 1.319f},  {-2.442f, 1.057f},
          {-2.623f, 0.815f},  {-2.868f, 0.576f},  {-3.137f, 0.310f},  {-3.335f, -0.000f}, {-3.374f, -0.333f},
          {-3.231f, -0.649f}, {-2.961f, -0.920f}, {-2.653f, -1.149f}, {-2.365f, -1.361f}, {-2.099f, -1.574f},
          {-1.820f, -1.779f}, {-1.502f, -1.951f}, {-1.145f, -2.073f}, {-0.769f, -2.151f}, {-0.388f, -2.208f},
          {0.000f, -2.252f},  {0.399f, -2.270f},  {0.799f, -2.237f},  {1.183f, -2.141f},  {1.539f, -2.000f},
          {1.883f, -1.840f},  {2.232f, -1.674f},  {2.582f, -1.486f},  {2.879f, -1.247f},  {3.053f, -0.948f},
          {3.066f, -0.616f},  {2.954f, -0.292f},  {2.809f, -0.000f}}},
        {"world_2_beach",
         {{3.058f, 0.302f},   {3.097f, 0.622f},   {3.034f, 0.943f},   {2.848f, 1.233f},   {2.567f, 1.478f},
          {2.236f, 1.677f},   {1.884f, 1.842f},   {1.516f, 1.970f},   {1.133f, 2.052f},   {0.745f, 2.086f},
          {0.368f, 2.095f},   {-0.000f, 2.114f},  {-0.380f, 2.164f},  {-0.794f, 2.222f},  {-1.234f, 2.234f},
          {-1.652f, 2.146f},  {-1.995f, 1.950f},  {-2.244f, 1.683f},  {-2.433f, 1.400f},  {-2.621f, 1.135f},
          {-2.835f, 0.881f},  {-3.042f, 0.611f},  {-3.169f, 0.313f},  {-3.164f, -0.000f}, {-3.033f, -0.299f},
          {-2.838f, -0.570f}, {-2.642f, -0.821f}, {-2.473f, -1.071f}, {-2.307f, -1.328f}, {-2.108f, -1.581f},
          {-1.856f, -1.814f}, {-1.556f, -2.021f}, {-1.218f, -2.205f}, {-0.845f, -2.365f}, {-0.434f, -2.474f},
          {0.000f, -2.494f},  {0.422f, -2.405f},  {0.796f, -2.229f},  {1.118f, -2.024f},  {1.420f, -1.844f},
          {1.745f, -1.706f},  {2.101f, -1.576f},  {2.442f, -1.405f},  {2.700f, -1.169f},  {2.841f, -0.883f},
          {2.893f, -0.581f},  {2.922f, -0.289f},  {2.980f, -0.000f}}},
        {"world_2_beach_1",
         {{2.718f, 0.268f},   {2.708f, 0.544f},   {2.721f, 0.845f},   {2.679f, 1.160f},   {2.530f, 1.456f},
          {2.277f, 1.708f},   {1.957f, 1.913f},   {1.603f, 2.082f},   {1.225f, 2.219f},   {0.825f, 2.309f},
          {0.410f, 2.336f},   {-0.000f, 2.300f},  {-0.391f, 2.228f},  {-0.769f, 2.151f},  {-1.147f, 2.077f},
          {-1.524f, 1.980f},  {-1.870f, 1.828f},  {-2.143f, 1.608f},  {-2.336f, 1.344f},  {-2.487f, 1.077f},
          {-2.663f, 0.827f},  {-2.898f, 0.582f},  {-3.155f, 0.311f},  {-3.342f, -0.000f}, {-3.373f, -0.333f},
          {-3.227f, -0.648f}, {-2.955f, -0.918f}, {-2.642f, -1.144f}, {-2.345f, -1.349f}, {-2.068f, -1.551f},
          {-1.783f, -1.743f}, {-1.469f, -1.909f}, {-1.126f, -2.039f}, {-0.765f, -2.142f}, {-0.392f, -2.233f},
          {0.000f, -2.308f},  {0.411f, -2.340f},  {0.822f, -2.300f},  {1.204f, -2.181f},  {1.548f, -2.011f},
          {1.870f, -1.828f},  {2.201f, -1.651f},  {2.539f, -1.461f},  {2.834f, -1.227f},  {3.013f, -0.936f},
          {3.037f, -0.610f},  {2.937f, -0.290f},  {2.802f, -0.000f}}},
        {"world_2_beach_2",
         {{2.896f, 0.286f},   {2.791f, 0.561f},   {2.647f, 0.822f},   {2.491f, 1.079f},   {2.344f, 1.349f},
          {2.190f, 1.643f},   {1.982f, 1.938f},   {1.679f, 2.181f},   {1.282f, 2.322f},   {0.838f, 2.347f},
          {0.403f, 2.296f},   {-0.000f, 2.234f},  {-0.386f, 2.202f},  {-0.782f, 2.189f},  {-1.184f, 2.144f},
          {-1.557f, 2.023f},  {-1.863f, 1.821f},  {-2.096f, 1.572f},  {-2.293f, 1.320f},  {-2.498f, 1.082f},
          {-2.724f, 0.846f},  {-2.941f, 0.591f},  {-3.104f, 0.307f},  {-3.187f, -0.000f}, {-3.196f, -0.316f},
          {-3.144f, -0.632f}, {-3.030f, -0.941f}, {-2.829f, -1.225f}, {-2.530f, -1.456f}, {-2.154f, -1.616f},
          {-1.758f, -1.718f}, {-1.393f, -1.809f}, {-1.069f, -1.935f}, {-0.752f, -2.104f}, {-0.399f, -2.273f},
          {0.000f, -2.374f},  {0.415f, -2.367f},  {0.808f, -2.262f},  {1.167f, -2.113f},  {1.515f, -1.967f},
          {1.877f, -1.835f},  {2.248f, -1.686f},  {2.581f, -1.486f},  {2.823f, -1.222f},  {2.952f, -0.917f},
          {2.993f, -0.602f},  {2.987f, -0.295f},  {2.957f, -0.000f}}},
        {"world_2_beach_3",
         {{3.036f, 0.300f},   {2.948f, 0.592f},   {2.758f, 0.857f},   {2.503f, 1.084f},   {2.244f, 1.292f},
          {2.025f, 1.519f},   {1.830f, 1.789f},   {1.601f, 2.079f},   {1.285f, 2.327f},   {0.881f, 2.466f},
          {0.434f, 2.475f},   {-0.000f, 2.386f},  {-0.397f, 2.262f},  {-0.768f, 2.148f},  {-1.130f, 2.047f},
          {-1.486f, 1.931f},  {-1.815f, 1.774f},  {-2.101f, 1.576f},  {-2.352f, 1.353f},  {-2.584f, 1.119f},
          {-2.804f, 0.871f},  {-2.985f, 0.600f},  {-3.090f, 0.305f},  {-3.105f, -0.000f}, {-3.056f, -0.302f},
          {-2.987f, -0.600f}, {-2.918f, -0.907f}, {-2.818f, -1.220f}, {-2.630f, -1.514f}, {-2.319f, -1.740f},
          {-1.910f, -1.867f}, {-1.471f, -1.912f}, {-1.066f, -1.930f}, {-0.709f, -1.985f}, {-0.368f, -2.094f},
          {0.000f, -2.222f},  {0.405f, -2.306f},  {0.823f, -2.303f},  {1.221f, -2.210f},  {1.586f, -2.060f},
          {1.925f, -1.882f},  {2.243f, -1.682f},  {2.523f, -1.452f},  {2.736f, -1.185f},  {2.872f, -0.892f},
          {2.950f, -0.593f},  {3.002f, -0.296f},  {3.039f, -0.000f}}},
        {"world_3_island",
         {{3.046f, 0.301f},   {2.819f, 0.566f},   {2.569f, 0.798f},   {2.371f, 1.027f},   {2.241f, 1.290f},
          {2.124f, 1.593f},   {1.943f, 1.899f},   {1.652f, 2.146f},   {1.266f, 2.293f},   {0.838f, 2.345f},
          {0.411f, 2.343f},   {-0.000f, 2.326f},  {-0.404f, 2.300f},  {-0.802f, 2.244f},  {-1.179f, 2.135f},
          {-1.519f, 1.973f},  {-1.820f, 1.779f},  {-2.099f, 1.575f},  {-2.366f, 1.362f},  {-2.603f, 1.127f},
          {-2.780f, 0.864f},  {-2.879f, 0.579f},  {-2.927f, 0.289f},  {-2.973f, -0.000f}, {-3.046f, -0.301f},
          {-3.116f, -0.626f}, {-3.107f, -0.965f}, {-2.950f, -1.277f}, {-2.634f, -1.516f}, {-2.220f, -1.665f},
          {-1.797f, -1.757f}, {-1.420f, -1.845f}, {-1.085f, -1.964f}, {-0.752f, -2.106f}, {-0.391f, -2.225f},
          {0.000f, -2.282f},  {0.398f, -2.269f},  {0.788f, -2.207f},  {1.172f, -2.122f},  {1.553f, -2.018f},
          {1.920f, -1.877f},  {2.245f, -1.684f},  {2.508f, -1.444f},  {2.718f, -1.177f},  {2.897f, -0.900f},
          {3.055f, -0.614f},  {3.164f, -0.312f},  {3.171f, -0.000f}}},
        {"world_3_beach",
         {{3.246f, 0.321f},   {3.114f, 0.626f},   {2.893f, 0.899f},   {2.659f, 1.151f},   {2.441f, 1.405f},
          {2.215f, 1.661f},   {1.938f, 1.894f},   {1.591f, 2.066f},   {1.195f, 2.163f},   {0.786f, 2.199f},
          {0.387f, 2.206f},   {-0.000f, 2.200f},  {-0.382f, 2.177f},  {-0.757f, 2.119f},  {-1.118f, 2.025f},
          {-1.470f, 1.910f},  {-1.834f, 1.793f},  {-2.223f, 1.667f},  {-2.612f, 1.503f},  {-2.934f, 1.270f},
          {-3.116f, 0.968f},  {-3.135f, 0.630f},  {-3.038f, 0.300f},  {-2.918f, -0.000f}, {-2.845f, -0.281f},
          {-2.821f, -0.567f}, {-2.783f, -0.865f}, {-2.662f, -1.153f}, {-2.433f, -1.400f}, {-2.129f, -1.597f},
          {-1.803f, -1.762f}, {-1.481f, -1.924f}, {-1.157f, -2.094f}, {-0.804f, -2.252f}, {-0.415f, -2.363f},
          {0.000f, -2.408f},  {0.420f, -2.392f},  {0.833f, -2.332f},  {1.233f, -2.233f},  {1.602f, -2.080f},
          {1.906f, -1.863f},  {2.122f, -1.591f},  {2.263f, -1.302f},  {2.387f, -1.034f},  {2.560f, -0.795f},
          {2.800f, -0.563f},  {3.054f, -0.302f},  {3.226f, -0.000f}}},
    };
    return coasts;
}

// Rectangles of the world a fog covers, each with the size of its clouds.
struct Area {
    // World coordinates with y pointing up, so top is the larger number.
    float left, right, bottom, top;
    // The building fogs give four numbers and take this default; the dock areas pass 2.2 for
    // larger clouds.
    float scale = 2.0f;
};

// Where carriers stand at the stations of a world: where its paths start and end.
class Stands {
public:
    // The station templates give their paths relative to the building, and differently per world.
    // The methods here add the building's anchor to get a place in the world.
    explicit Stands(int worldID) : world_(worldID) {}
    int world() const { return world_; }
    // The delivery leg's home at the carrier building, and where the factory
    // leg loads there.
    Vec3 CarrierHome(Vec3 carrier) const { return carrier + StationPrefabs::CarrierShipsPath(world_).walkingTo.back(); }
    // A loading place is the first point of a walkingTo path and a home is the last point, here
    // and in the methods below. Both front() and back() need a path with at least one point.
    Vec3 CarrierLoad(Vec3 carrier) const {
        return carrier + StationPrefabs::CarrierFactoryPath(world_).walkingTo.front();
    }
    // The factory leg's home, and where the export leg loads.
    Vec3 FactoryHome(Vec3 factory) const {
        return factory + StationPrefabs::FactoryCarrierPath(world_).walkingTo.back();
    }
    Vec3 FactoryLoad(Vec3 factory) const {
        return factory + StationPrefabs::FactoryExportPath(world_).walkingTo.front();
    }
    // The export leg's home at the harbour.
    Vec3 ExportHome(Vec3 harbour, int dockOrd) const {
        // The harbour is shared by the docks, so the path also depends on the dock number and the
        // homes can differ from dock to dock.
        return harbour + StationPrefabs::ExportPath(world_, dockOrd).walkingTo.back();
    }
    // What a fog covers of a building: its picture and badge, and down to
    // where its carriers wait.
    Area CarrierFog(Vec3 carrier) const {
        const auto& ships = StationPrefabs::CarrierShipsPath(world_).walkingTo;
        // The lowest of three places sets the bottom edge: the building itself, the start of its
        // path to the ships and the loading place of the factory leg. A path point that lies above
        // the building therefore can't pull the edge up and uncover the building's foot.
        const float low =
            std::min({carrier.y - 0.6f, carrier.y + ships.front().y - 0.6f, CarrierLoad(carrier).y - 0.6f});
        return {carrier.x - 1.95f, carrier.x + 1.95f, low, carrier.y + 2.55f};
    }
    Area FactoryFog(Vec3 factory) const {
        // Same rule as in CarrierFog, with the factory's own home and loading place as the two
        // path points.
        const float low = std::min({factory.y - 0.65f, FactoryHome(factory).y - 0.6f, FactoryLoad(factory).y - 0.6f});
        return {factory.x - 2.0f, factory.x + 2.0f, low, factory.y + 3.25f};
    }
    // Where a carrier stands at section s of the dock whose pier head is at `dock`.
    Vec3 Section(Vec3 dock, int dockOrd, int s) const {
        // Sections count from 1: section 1 lies at the first berth and section 3 two dock
        // distances from it. The distance is added with whatever sign the catalog gives it.
        const float y = DockPrefabs::FirstBerth(world_, dockOrd) +
                        static_cast<float>(s - 1) * DockCatalog::GetVerticalDockDistance(world_, dockOrd);
        return {dock.x, dock.y + y + DockPrefabs::SectionWalkTo, 0.0f};
    }

private:
    int world_;
};

Path Route(Vec3 from, std::initializer_list<Vec3> via, Vec3 to) {
    // The path starts with one point, so an empty via gives a straight line of two points and two
    // via points give a path of four.
    Path path{from};
    path.insert(path.end(), via.begin(), via.end());
    path.push_back(to);
    return path;
}

// A dock at its three anchors: the delivery leg walks from the carrier
// building down onto the pier (or the beach) and on from section to section.
Dock MakeDock(const Stands& at, int dockOrd, Vec3 dock, Vec3 carrier, Vec3 factory) {
    // Only the anchors and the producer paths are filled in here. The world functions add the
    // factory and export routes and the fog, and Drones sets the drone points.
    Dock d;
    d.dock = dock;
    d.carrier = carrier;
    d.factory = factory;
    const auto& slots = WorldCatalog::GetWorldConfig(at.world()).AmountStationsPerDock;
    const auto count = slots.find(dockOrd);
    // A dock that the world's configuration doesn't list counts as having no ships and gets no
    // producer paths.
    const int ships = count != slots.end() ? count->second : 0;
    for (int s = 1; s <= ships; ++s) {
        // Each path begins where the one before it ends. With three ships the paths run from home
        // to section 1, from 1 to 2 and from 2 to 3, so the walk to a far section is made up of
        // all the paths up to it.
        const Vec3 from = s == 1 ? at.CarrierHome(carrier) : at.Section(dock, dockOrd, s - 1);
        d.producers.push_back(Route(from, {}, at.Section(dock, dockOrd, s)));
    }
    return d;
}

// Clouds in rows over each area, close enough that their opaque bodies
// (0.4 x 0.32 of the picture around the middle) leave no gap.
Fog FogOver(std::initializer_list<Area> areas, Vec3 sign) {
    Fog fog;
    fog.sign = sign;
    for (const Area& a : areas) {
        // Half the width and half the height of the opaque body at this scale: 2.048 and 1.2288
        // for scale 2. BuildFog measures its tap area with the same two factors, so they have to
        // change together.
        const float halfBody = 1.024f * a.scale, halfHeight = 0.6144f * a.scale;
        // Rounding up keeps neighbours at most 1.4 half widths apart, less than the 2 at which
        // bodies would only touch. A factory area is 4 wide at scale 2: 4 / 2.867 is 1.4, which
        // gives 2 columns with centres 1 and 3 from the left edge. An area with no width still
        // gets one column.
        const int columns = std::max(1, static_cast<int>(std::ceil((a.right - a.left) / (1.4f * halfBody))));
        // Rows sit closer still, at most 1.2 half heights apart.
        const int rows = std::max(1, static_cast<int>(std::ceil((a.top - a.bottom) / (1.2f * halfHeight))));
        // Clouds are added area by area, and within an area row by row from the bottom. Their
        // place in this list later becomes their number in BuildCloud, which sets their sorting
        // order and look.
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i) {
                // The half step puts a cloud in the middle of its cell, so the outer clouds reach
                // past the area's edges instead of stopping short of them.
                const float x =
                    a.left + (static_cast<float>(i) + 0.5f) * (a.right - a.left) / static_cast<float>(columns);
                const float y =
                    a.bottom + (static_cast<float>(j) + 0.5f) * (a.top - a.bottom) / static_cast<float>(rows);
                // Every other cloud mirrored, for a less even look.
                const float sx = (i + j) % 2 == 0 ? a.scale : -a.scale;
                // The mirrored clouds carry a negative x scale, which code that measures them has
                // to allow for.
                fog.clouds.push_back({{x, y, 0.0f}, {sx, a.scale, 1.0f}});
            }
    }
    return fog;
}

// Where each dock's drones come from and fly off to: beyond the top corners
// of the island view, a little apart.
void Drones(Layout& layout) {
    // Runs over the docks already in the layout, so it has to be called after they are added. Dock
    // 1 gets (-17, 27) and (17, 27); dock 2 lies 1.5 further out and up at (-18.5, 28.5) and
    // (18.5, 28.5).
    for (size_t i = 0; i < layout.docks.size(); ++i) {
        const float step = 1.5f * static_cast<float>(i);
        layout.docks[i].droneStart = {-17.0f - step, 27.0f + step, 0.0f};
        layout.docks[i].droneEnd = {17.0f + step, 27.0f + step, 0.0f};
    }
}

// The tutorial's framing: what the camera sees around its point at zoom 21.
WorldBackgroundPrefabs::Plane TutorialFraming() { return {-11.8f, 11.8f, -21.0f, 21.0f}; }

// The first island: the harbour on its north coast with the export ship's
// lane beyond it, the two piers hanging from its flat south coast, each dock's
// carrier building above its pier head and its factory further inland.
Layout World1() {
    const Stands at(1);
    Layout w;
    // Picture, centre and scale. The coast's westmost point, -3.391, times 4.5 puts the island's
    // tip at x = -15.26, just inside the scroll edge at -16.
    w.land = {{"world_1_island", {0.0f, 6.0f, 0.0f}, {4.5f, 2.7f, 1.0f}}};
    w.scrollPlane = {-16.0f, 16.0f, -26.0f, 26.0f};
    w.tutorialPoint = {-2.5f, 5.0f, 0.0f};
    // These edges are measured around the tutorial point, while those of the scroll plane lie
    // around the world's origin.
    w.tutorialPlane = TutorialFraming();
    w.exportPosition = {0.0f, 10.4f, 0.0f};
    w.exportOrderPosition = {0.0f, 1.5f, 0.0f};
    w.monuments = {{-8.5f, 8.4f, 0.0f}};
    const Vec3 harbour = w.exportPosition;
    for (int d = 1; d <= 2; ++d) {
        // Dock 1 lies west and dock 2 east. Multiplying the x offsets by side mirrors the anchors
        // and the routes, so one set of numbers serves both docks.
        const float side = d == 1 ? -1.0f : 1.0f;
        const Vec3 dock{5.5f * side, d == 1 ? 0.5f : 0.3f, 0.0f};
        const Vec3 carrier = dock + Vec3{0.0f, 2.0f, 0.0f};
        const Vec3 factory{3.9f * side, 6.3f, 0.0f};
        // The numbers for the two docks have to match the catalogs' dock numbers, because the
        // sections and the station paths are looked up with them.
        Dock k = MakeDock(at, d, dock, carrier, factory);
        // Round the inner side of the carrier building to its front.
        k.factoryPath = Route(at.FactoryHome(factory),
                              {{factory.x - side * 1.0f, factory.y - 1.6f, 0.0f},
                               {factory.x - side * 1.2f, at.CarrierLoad(carrier).y, 0.0f}},
                              at.CarrierLoad(carrier));
        // Down the island's middle, between the factories.
        const Vec3 lane{1.5f * side, harbour.y - 1.6f, 0.0f};
        // From its home the route goes to the lane at y = 10.4 - 1.6 = 8.8, down to the height of
        // the loading place and then sideways to it. The via point takes its y from the target,
        // which keeps the last stretch level.
        k.exportFactory = Route(at.ExportHome(harbour, d), {lane, {1.55f * side, at.FactoryLoad(factory).y, 0.0f}},
                                at.FactoryLoad(factory));
        // Shares the way down with the factory route and only leaves it lower, at the carrier
        // building's loading place. The two docks' lanes are 3 apart because side mirrors them
        // too.
        k.exportCarrier = Route(at.ExportHome(harbour, d), {lane, {1.55f * side, at.CarrierLoad(carrier).y, 0.0f}},
                                at.CarrierLoad(carrier));
        // The number of producer paths is also the number of the last section. The fog reaches
        // down past that section, so a dock with more ships gets a longer fog without any change
        // here.
        const float last = at.Section(dock, d, static_cast<int>(k.producers.size())).y - 0.45f;
        // Pier, carrier building and factory get areas of their own, so the ground between them
        // needn't be covered. The pier's area is 5.2 wide at scale 2.2, which makes 5.2 / 3.154 =
        // 1.65, so 2 columns.
        k.fog = FogOver({{dock.x - 2.6f, dock.x + 2.6f, last - 1.7f, dock.y + 0.3f, 2.2f},
                         at.CarrierFog(carrier),
                         at.FactoryFog(factory)},
                        {dock.x, dock.y - 5.0f, 0.0f});
        // The dock is moved out of k, so everything that reads k, such as the section count above,
        // has to come before this.
        w.docks.push_back(std::move(k));
    }
    Drones(w);
    // The companion walks below start and end on these land spots: the first walk joins spots 1
    // and 2, the second spots 4 and 3. When a spot is moved, the matching end of its walk has to
    // move with it.
    w.presentsLand = {{0.0f, 7.2f, 0.0f}, {-9.5f, 4.5f, 0.0f}, {9.5f, 4.0f, 0.0f}, {0.0f, 4.4f, 0.0f}};
    w.presentsWater = {{-10.5f, -4.0f, 0.0f}, {10.5f, -7.0f, 0.0f}, {-10.0f, -13.0f, 0.0f}, {0.0f, -9.0f, 0.0f}};
    // Between the present spots, inland.
    w.companionWalks = {{{{0.0f, 7.2f, 0.0f}, {-3.0f, 6.8f, 0.0f}, {-6.0f, 5.6f, 0.0f}, {-9.5f, 4.5f, 0.0f}}, {2}},
                        {{{0.0f, 4.4f, 0.0f}, {4.5f, 4.3f, 0.0f}, {9.5f, 4.0f, 0.0f}}, {1}}};
    return w;
}

// The mining beach: the mines in columns down a beach, each dock's carrier
// building on the beach's north coast; across a channel, where the export
// ship sails, the factories and the harbour on the island's south coast. The
// factory and export legs are boats on the channel.
Layout World2() {
    const Stands at(2);
    Layout w;
    // The order of the pieces matters where they overlap, since Build gives later pieces a higher
    // sorting order. The three mine beaches therefore lie over the wide beach they hang from.
    w.land = {{"world_2_beach", {0.0f, -4.0f, 0.0f}, {6.5f, 2.6f, 1.0f}},
              {"world_2_beach_1", {-8.0f, -12.5f, 0.0f}, {1.5f, 2.9f, 1.0f}},
              {"world_2_beach_2", {0.0f, -10.5f, 0.0f}, {1.5f, 2.6f, 1.0f}},
              {"world_2_beach_3", {8.0f, -13.5f, 0.0f}, {1.5f, 3.4f, 1.0f}},
              {"world_2_island", {0.0f, 13.5f, 0.0f}, {5.5f, 2.7f, 1.0f}}};
    w.scrollPlane = {-16.0f, 16.0f, -27.0f, 26.0f};
    w.tutorialPoint = {-4.2f, 2.5f, 0.0f};
    w.tutorialPlane = TutorialFraming();
    w.exportPosition = {-5.0f, 8.5f, 0.0f};
    w.exportOrderPosition = {0.0f, 13.5f, 0.0f};
    w.monuments = {{-7.5f, 14.0f, 0.0f}, {6.0f, 14.0f, 0.0f}};
    const Vec3 harbour = w.exportPosition;
    // One row per dock, in dock order. In each row the carrier building stands 2 above the pier
    // head, the same step that World1 adds in code.
    const struct {
        Vec3 dock, carrier, factory;
    } anchors[] = {
        {{-8.0f, -1.2f, 0.0f}, {-8.0f, 0.8f, 0.0f}, {-9.75f, 9.3f, 0.0f}},
        {{0.0f, -1.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {1.5f, 8.1f, 0.0f}},
        {{8.0f, -1.7f, 0.0f}, {8.0f, 0.3f, 0.0f}, {9.75f, 9.1f, 0.0f}},
    };
    int d = 0;
    for (const auto& a : anchors) {
        // Raised before use, so the rows get the numbers 1 to 3 and dock d ends up at index d - 1
        // of the layout.
        ++d;
        Dock k = MakeDock(at, d, a.dock, a.carrier, a.factory);
        // Straight across the channel, and along it.
        k.factoryPath = Route(at.FactoryHome(a.factory), {}, at.CarrierLoad(a.carrier));
        // Boats need no detour here, so both export routes consist of just their two end points.
        k.exportFactory = Route(at.ExportHome(harbour, d), {}, at.FactoryLoad(a.factory));
        k.exportCarrier = Route(at.ExportHome(harbour, d), {}, at.CarrierLoad(a.carrier));
        const float last = at.Section(a.dock, d, static_cast<int>(k.producers.size())).y - 0.45f;
        // One area covers the mines and the carrier building together: for dock 1 its top is 0.8 +
        // 2.6 = 3.4. That is why CarrierFog isn't used here. The factory across the channel gets
        // its own area, which leaves the water between them to the fog's overhang only.
        k.fog = FogOver({{a.dock.x - 2.6f, a.dock.x + 2.6f, last - 0.5f, a.carrier.y + 2.6f, 2.2f},
                         at.FactoryFog(a.factory)},
                        {a.dock.x, a.dock.y - 5.0f, 0.0f});
        w.docks.push_back(std::move(k));
    }
    Drones(w);
    // As in World1, the walks are tied to these spots: the first joins spots 1 and 2, the second
    // spots 3 and 4.
    w.presentsLand = {{-1.5f, 12.0f, 0.0f}, {3.5f, 15.5f, 0.0f}, {-4.0f, -4.0f, 0.0f}, {4.0f, -5.0f, 0.0f}};
    w.presentsWater = {{-12.0f, 5.5f, 0.0f}, {11.5f, 5.0f, 0.0f}, {4.5f, 4.2f, 0.0f}};
    // The second list of a walk holds the points to pause at, counted from 0. So {1} means a pause
    // at (1.0, 13.7), the middle point, and an empty list means a walk without pauses.
    w.companionWalks = {{{{-1.5f, 12.0f, 0.0f}, {1.0f, 13.7f, 0.0f}, {3.5f, 15.5f, 0.0f}}, {1}},
                        {{{-4.0f, -4.0f, 0.0f}, {0.0f, -4.5f, 0.0f}, {4.0f, -5.0f, 0.0f}}, {}}};
    return w;
}

// The volcano peninsula: the ship pier hangs from the volcano's south coast
// and its ships sail out below the two pump beaches on either side; the
// harbour looks north over the export ship's lane.
Layout World3() {
    const Stands at(3);
    Layout w;
    // Four pieces reuse one picture, and a negative x scale mirrors it for the east side.
    // CoastInWorld carries the sign through: the first coast point, 3.246, lands at 10.5 - 1.3 *
    // 3.246 = 6.28. The mirrored outlines therefore run clockwise. The island comes last and so
    // lies over the beaches.
    w.land = {{"world_3_beach", {-10.8f, 1.5f, 0.0f}, {1.75f, 3.3f, 1.0f}},
              {"world_3_beach", {-10.3f, 9.9f, 0.0f}, {1.3f, 1.1f, 1.0f}},
              {"world_3_beach", {10.5f, 9.9f, 0.0f}, {-1.3f, 1.1f, 1.0f}},
              {"world_3_beach", {10.9f, 1.5f, 0.0f}, {-1.75f, 3.3f, 1.0f}},
              {"world_3_island", {-0.5f, 5.9f, 0.0f}, {3.3f, 2.75f, 1.0f}}};
    w.scrollPlane = {-16.0f, 16.0f, -26.0f, 26.0f};
    w.tutorialPoint = {-3.5f, 3.5f, 0.0f};
    w.tutorialPlane = TutorialFraming();
    w.exportPosition = {-0.5f, 10.6f, 0.0f};
    w.exportOrderPosition = {-1.3f, 6.2f, 0.0f};
    w.monuments = {{1.7f, 7.9f, 0.0f}, {-6.0f, 11.0f, 0.0f}};
    const Vec3 harbour = w.exportPosition;
    const struct {
        Vec3 dock, carrier, factory;
    } anchors[] = {
        {{-10.5f, 8.0f, 0.0f}, {-10.5f, 10.0f, 0.0f}, {-5.4f, 6.3f, 0.0f}},
        {{-1.5f, -0.3f, 0.0f}, {-1.5f, 1.7f, 0.0f}, {2.6f, 3.0f, 0.0f}},
        {{10.7f, 8.0f, 0.0f}, {10.7f, 10.0f, 0.0f}, {5.9f, 7.2f, 0.0f}},
    };
    int d = 0;
    for (const auto& a : anchors) {
        // Numbers the rows from 1, as the catalogs and the station paths expect. Dock 2 is the
        // ship pier, which the fog below treats differently.
        ++d;
        Dock k = MakeDock(at, d, a.dock, a.carrier, a.factory);
        k.factoryPath = Route(at.FactoryHome(a.factory), {}, at.CarrierLoad(a.carrier));
        k.exportFactory = Route(at.ExportHome(harbour, d), {}, at.FactoryLoad(a.factory));
        k.exportCarrier = Route(at.ExportHome(harbour, d), {}, at.CarrierLoad(a.carrier));
        const float last = at.Section(a.dock, d, static_cast<int>(k.producers.size())).y - 0.45f;
        // On the pump beaches the dock's area runs up over the carrier building, to 10 + 2.6 =
        // 12.6 for docks 1 and 3. At the ship pier it stops at -0.3 + 0.3 = 0, just above the pier
        // head, and the carrier building is left to its own area.
        const float top = d == 2 ? a.dock.y + 0.3f : a.carrier.y + 2.6f;
        // The pier's fog also goes 1.7 below the last section, as in World1, where the beaches
        // need only 0.5.
        k.fog = FogOver({{a.dock.x - 2.6f, a.dock.x + 2.6f, last - (d == 2 ? 1.7f : 0.5f), top, 2.2f},
                         at.CarrierFog(a.carrier),
                         at.FactoryFog(a.factory)},
                        {a.dock.x, a.dock.y - 5.0f, 0.0f});
        w.docks.push_back(std::move(k));
    }
    Drones(w);
    w.presentsLand = {{-3.0f, 3.0f, 0.0f}, {4.5f, 10.5f, 0.0f}, {-8.0f, 2.0f, 0.0f}};
    w.presentsWater = {{-6.0f, -9.0f, 0.0f}, {6.0f, -10.0f, 0.0f}, {-12.0f, -12.0f, 0.0f}, {12.0f, -13.0f, 0.0f}};
    // Both walks start from land spot 1; the first ends at spot 2 and the second at spot 3. Only
    // the first has a pause, at its middle point.
    w.companionWalks = {{{{-3.0f, 3.0f, 0.0f}, {0.5f, 6.8f, 0.0f}, {4.5f, 10.5f, 0.0f}}, {1}},
                        {{{-3.0f, 3.0f, 0.0f}, {-5.5f, 2.5f, 0.0f}, {-8.0f, 2.0f, 0.0f}}, {}}};
    return w;
}

const std::map<int, Layout>& Layouts() {
    // Built on the first call and kept for the rest of the run, so pointers into the map stay
    // valid. The world functions read the catalogs and station paths at that moment; later changes
    // to those don't reach the layouts.
    static const std::map<int, Layout> layouts = {{1, World1()}, {2, World2()}, {3, World3()}};
    return layouts;
}

std::vector<engine::Ref<engine::GameObject>> Markers(engine::GameObject& parent, const char* kind,
                                                     const std::vector<Vec3>& positions) {
    // Keeps the order of the positions and numbers the names from 1, so index 0 of "DockPosition"
    // is the object "DockPosition1". An empty list gives no markers.
    std::vector<engine::Ref<engine::GameObject>> markers;
    int n = 0;
    for (const Vec3& at : positions)
        markers.emplace_back(PrefabParts::Point(parent, std::string(kind) + std::to_string(++n), at));
    return markers;
}

engine::ScrollPlane* ScrollPlaneAt(engine::GameObject& parent, const char* name, Vec3 at,
                                   const WorldBackgroundPrefabs::Plane& edges) {
    // The position matters for the tutorial plane: its edges are symmetric around zero, and
    // placing the plane at the tutorial point makes them frame that point.
    auto* plane = PrefabParts::Point(parent, name, at)->AddComponent<engine::ScrollPlane>();
    plane->SetEdges(edges.left, edges.right, edges.bottom, edges.top);
    return plane;
}

void BuildPaths(engine::GameObject& parent, WorldBackgroundPathUI& view, const Dock& dock) {
    // Every path gets a holder of its own, so the names "Point1", "Point2" and so on can repeat
    // from path to path. The holder sits at the parent's origin, which leaves the points'
    // coordinates unchanged.
    auto points = [&parent](const std::string& name, const Path& path) {
        engine::GameObject* holder = PrefabParts::Point(parent, name, {});
        return Markers(*holder, "Point", path);
    };
    // The view is asked for the place of each producer path, numbered from 1. Where it returns
    // null for a number, that path is skipped and no objects are made for it.
    for (size_t s = 0; s < dock.producers.size(); ++s)
        if (auto* slot = view.ProducerPoints(static_cast<int>(s) + 1))
            *slot = points("Producer" + std::to_string(s + 1), dock.producers[s]);
    view.pathFactory = points("Factory", dock.factoryPath);
    view.pathExportFactory = points("ExportFactory", dock.exportFactory);
    view.pathExportCarrier = points("ExportCarrier", dock.exportCarrier);
}

// The fog over a dock: in front of the world, its tap area over its clouds'
// bodies, its sign on top.
FogGroupHelper* BuildFog(engine::GameObject& parent, int dockOrd, const Fog& fog) {
    engine::GameObject* root = PrefabParts::Point(parent, "Fog" + std::to_string(dockOrd), {});
    // The group lifts the fog as a whole, so the clouds inside can simply be ordered from 0
    // upwards.
    root->AddComponent<engine::SortingGroup>()->sortingOrder = WorldBackgroundPrefabs::FogOrder;
    auto* helper = root->AddComponent<FogGroupHelper>();
    root->AddComponent<ButtonHandler>();
    // The helper is pointed at the panel that holds the clouds instead of getting a list of them,
    // so the result of BuildCloud isn't needed below.
    helper->usePanelInsteadOfArray = true;
    helper->fogAnimatorPanel = PrefabParts::Point(*root, "Clouds", {});
    // The corners start inside out, so the first cloud replaces both whatever its position.
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    int n = 0;
    for (const auto& cloud : fog.clouds) {
        WorldBackgroundPrefabs::BuildCloud(*helper->fogAnimatorPanel, n++, cloud);
        // The absolute value is needed for the mirrored clouds. Without it a cloud at x = 0 with
        // scale -2 would report its left edge at 2.048 and its right edge at -2.048, and the box
        // would come out too small.
        const Vec2 half{1.024f * std::abs(cloud.scale.x), 0.6144f * std::abs(cloud.scale.y)};
        low = {std::min(low.x, cloud.centre.x - half.x), std::min(low.y, cloud.centre.y - half.y)};
        high = {std::max(high.x, cloud.centre.x + half.x), std::max(high.y, cloud.centre.y + half.y)};
    }
    auto* tapArea = root->AddComponent<engine::BoxCollider2D>();
    // With no clouds the corners are still inside out and would give a negative size, so the
    // collider keeps its defaults.
    if (!fog.clouds.empty()) {
        // The middle between the corners and the distance between them: corners (-3, -4) and (5,
        // 2) give the offset (1, -1) and the size (8, 6).
        tapArea->offset = (low + high) * 0.5f;
        tapArea->size = high - low;
    }
    // The sign's position is a world position like those of the clouds, which works because the
    // fog's root sits at its parent's origin.
    helper->lockedPanel = PrefabParts::LockPanel(*root, fog.sign);
    helper->lockedPanel->transform()->SetLocalScale({2.2f, 2.2f, 1.0f});
    return helper;
}

// The night's lights: a lamp beside the first dock's carrier building (the
// others' would shine through their fog), one before the harbour and one by
// the first monument, and the windows of the carrier building and harbour.
void BuildLights(engine::GameObject& root, const WorldBackgroundPrefabs::Layout& layout) {
    engine::GameObject* lights = PrefabParts::Point(root, "NightLights", {});
    if (!layout.docks.empty()) {
        const Vec3 carrier = layout.docks.front().carrier;
        // Puts the lamp on the side facing away from the world's middle. In the first world the
        // carrier building is at x = -5.5, so the lamp stands at -7.2. A building at exactly 0
        // would get it on the right.
        const float side = carrier.x < 0.0f ? -1.0f : 1.0f;
        LampPrefabs::Lamp(*lights, "CarrierLamp", carrier + Vec3{1.7f * side, -0.6f, 0.0f});
        LampPrefabs::WindowGlow(*lights, "CarrierWindows", carrier + Vec3{0.0f, 0.9f, 0.0f}, 1.6f);
    }
    const Vec3 harbour = layout.exportPosition;
    LampPrefabs::Lamp(*lights, "HarbourLamp", harbour + Vec3{-2.4f, -1.0f, 0.0f});
    // front() may not be called on an empty list, hence the check here and the one for the docks
    // above.
    if (!layout.monuments.empty())
        LampPrefabs::Lamp(*lights, "MonumentLamp", layout.monuments.front() + Vec3{1.8f, -0.8f, 0.0f});
    LampPrefabs::WindowGlow(*lights, "HarbourWindows", harbour + Vec3{0.0f, 0.9f, 0.0f}, 2.0f);
}

} // namespace

// Returns null for a world without a layout. Otherwise the pointer leads into the static map and
// the caller doesn't own it.
const WorldBackgroundPrefabs::Layout* WorldBackgroundPrefabs::GetLayout(int worldID) {
    const auto it = Layouts().find(worldID);
    return it != Layouts().end() ? &it->second : nullptr;
}

// Register uses this name for the template, so code that wants to spawn a background should ask
// here too; world 2 gives "World_2_Background".
std::string WorldBackgroundPrefabs::Name(int worldID) { return "World_" + std::to_string(worldID) + "_Background"; }

const std::vector<Vec2>* WorldBackgroundPrefabs::Coast(std::string_view sprite) {
    // Only the plain land names are keys. The "_shore" pictures have no entry, so for them the
    // result is null.
    const auto it = Coasts().find(sprite);
    return it != Coasts().end() ? &it->second : nullptr;
}

std::vector<Vec2> WorldBackgroundPrefabs::CoastInWorld(const Land& land) {
    std::vector<Vec2> out;
    // A picture without a coast gives an empty outline. Otherwise each point is scaled and then
    // shifted: the first point of world 1 becomes 2.754 * 4.5 = 12.39 and 6 + 0.272 * 2.7 = 6.73.
    if (const auto* coast = Coast(land.sprite))
        for (const Vec2& p : *coast)
            out.push_back({land.centre.x + p.x * land.scale.x, land.centre.y + p.y * land.scale.y});
    return out;
}

std::vector<std::string> WorldBackgroundPrefabs::LandSprites() {
    std::vector<std::string> sprites;
    // The names come out in alphabetical order, because the map is sorted by its keys.
    for (const auto& [name, coast] : Coasts()) sprites.push_back(name);
    return sprites;
}

void WorldBackgroundPrefabs::Build(engine::GameObject& root, int worldID) {
    auto* view = root.AddComponent<WorldBackgroundUI>();
    // The component and its number are set before the layout is looked up, so a world without a
    // layout still gets a view, with nothing else attached.
    view->worldIDEditor = worldID;
    const Layout* layout = GetLayout(worldID);
    if (!layout) return;
    // Every shore beneath every piece of land, so that pieces join.
    const int pieces = static_cast<int>(layout->land.size());
    // Shores take the first block of sorting orders and lands the block after it. With the five
    // pieces of world 2 the shores get 0 to 4 and the lands 5 to 9, counted from BackgroundOrder,
    // so no shore line is drawn across a neighbouring piece.
    for (int i = 0; i < pieces; ++i) {
        const Land& land = layout->land[static_cast<size_t>(i)];
        PrefabParts::FixedPicture(root, "Shore" + std::to_string(i + 1), land.sprite + "_shore", land.centre,
                                  land.scale, PrefabParts::BackgroundOrder + i);
        PrefabParts::FixedPicture(root, "Land" + std::to_string(i + 1), land.sprite, land.centre, land.scale,
                                  PrefabParts::BackgroundOrder + pieces + i);
    }
    view->scrollPlane = ScrollPlaneAt(root, "ScrollPlane", {}, layout->scrollPlane);
    view->tutorialPlane = ScrollPlaneAt(root, "TutorialPlane", layout->tutorialPoint, layout->tutorialPlane);
    view->exportPosition = PrefabParts::Point(root, "ExportPosition", layout->exportPosition);
    view->exportOrderPosition = PrefabParts::Point(root, "ExportOrderPosition", layout->exportOrderPosition);
    view->monumentPositions = Markers(root, "MonumentPosition", layout->monuments);
    // The view wants one list per kind of anchor, while the layout keeps them per dock. The loop
    // fills the five lists side by side, so the same index means the same dock in each of them.
    std::vector<Vec3> docks, carriers, factories, starts, ends;
    for (const Dock& d : layout->docks) {
        docks.push_back(d.dock);
        carriers.push_back(d.carrier);
        factories.push_back(d.factory);
        starts.push_back(d.droneStart);
        ends.push_back(d.droneEnd);
    }
    view->dockPositions = Markers(root, "DockPosition", docks);
    view->carrierPositions = Markers(root, "CarrierPosition", carriers);
    view->factoryPositions = Markers(root, "FactoryPosition", factories);
    view->droneStartPositions = Markers(root, "DroneStart", starts);
    view->droneEndPositions = Markers(root, "DroneEnd", ends);
    view->spawningPresentLandLocations = Markers(root, "PresentLand", layout->presentsLand);
    view->spawningPresentWaterLocations = Markers(root, "PresentWater", layout->presentsWater);
    int walkOrd = 0;
    for (const CompanionWalk& walk : layout->companionWalks) {
        engine::GameObject* holder = PrefabParts::Point(root, "CompanionWalk" + std::to_string(++walkOrd), {});
        auto* sequence = holder->AddComponent<CompanionAnimationSequenceUI>();
        for (size_t i = 0; i < walk.points.size(); ++i) {
            // The names count from 0 here, unlike those from Markers, and so agree with the
            // indices in the walk's pause list.
            auto* point = PrefabParts::Point(*holder, "Point" + std::to_string(i), walk.points[i])
                              ->AddComponent<CompanionAnimationSequencePointHelper>();
            // A point is a resting place if its index appears in the pause list. An index beyond
            // the last point would simply never match.
            point->idleAtThisPos =
                std::find(walk.pauses.begin(), walk.pauses.end(), static_cast<int>(i)) != walk.pauses.end();
            sequence->positions.emplace_back(point);
        }
        view->animationSequences.emplace_back(sequence);
    }
    int dockOrd = 0;
    for (const Dock& d : layout->docks) {
        // Raised first, so the names start at "Paths1" and "Fog1". Path and fog are added in the
        // same pass, which keeps both lists in step with the dock positions above.
        ++dockOrd;
        engine::GameObject* holder = PrefabParts::Point(root, "Paths" + std::to_string(dockOrd), {});
        auto* paths = holder->AddComponent<WorldBackgroundPathUI>();
        BuildPaths(*holder, *paths, d);
        view->walkingPaths.emplace_back(paths);
        view->dockFogs.emplace_back(BuildFog(root, dockOrd, d.fog));
    }
    BuildLights(root, *layout);
}

void WorldBackgroundPrefabs::Register() {
    // This is the first use of the layouts if nothing has asked for one before, and then it builds
    // them. The lambda copies only the world number, and Build finds the layout by it again.
    for (const auto& [worldID, layout] : Layouts())
        engine::Resources::RegisterTemplate(Name(worldID),
                                            [id = worldID](engine::GameObject& root) { Build(root, id); });
}

FogPrefabUI* WorldBackgroundPrefabs::BuildCloud(engine::GameObject& parent, int n, const Cloud& cloud) {
    // The looks take turns: cloud 0 gets the picture ending in "_1", and after CloudLooks clouds
    // the count starts over.
    const std::string look = std::string(WorldBackgroundPrefabs::CloudSprite) + "_" +
                             std::to_string(n % WorldBackgroundPrefabs::CloudLooks + 1);
    // The number n is also the sorting order, so a later cloud of a fog lies over the earlier ones
    // it overlaps.
    engine::GameObject* go =
        PrefabParts::FixedPicture(parent, "Cloud" + std::to_string(n + 1), look, cloud.centre, cloud.scale, n)
            ->gameObject();
    auto* animator = go->AddComponent<engine::Animator>();
    // Two fades on one cloud, each under its own parameter: "show" takes 1.2 and "show_light" 0.5.
    for (const auto& [parameter, seconds] : {std::pair{"show", 1.2f}, std::pair{"show_light", 0.5f}}) {
        engine::Animator::Driver fade{engine::Animator::DriverKind::Fade, parameter, 0.0f, seconds};
        // Set on both drivers, so whichever of the two fades the cloud out also switches its
        // object off.
        fade.deactivateWhenFaded = true;
        animator->AddDriver(fade);
    }
    auto* fog = go->AddComponent<FogPrefabUI>();
    fog->animator = animator;
    // Clouds start switched off, and a newly built fog shows none of them until they are
    // activated.
    go->SetActive(false);
    return fog;
}

} // namespace vellora
