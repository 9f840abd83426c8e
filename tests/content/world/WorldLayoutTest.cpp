/*
 * Builds worlds 1 to 3 in a booted game and checks where things stand against the coasts, piers
 * and camera views. Build switches the world and refills the layout, coasts and piers that OnLand,
 * OnPier and OnWater test against, so it has to run before those are asked anything. Paths and
 * lanes are cut into close points by Along and each point is tested, while View tells what a
 * camera shows with and without the HUD strips. A separate test, which needs no booted game,
 * compares the coast outlines with the pixels of their land pictures, and so backs the land tests
 * of the layout check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/stations/DockPrefabs.h"
#include "content/hud/HudPrefabs.h"
#include "content/world/WorldBackgroundPrefabs.h"
#include "core/GameData.h"
#include "core/boot/InitGame.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ScrollPlane.h"
#include "engine/render/SpriteArt.h"
#include "engine/Vec2.h"
#include "engine/scene/GameObject.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "production/world/WorldCatalog.h"
#include "production/world/WorldObjects.h"
#include "presentation/world/FogGroupHelper.h"
#include "presentation/world/WorldBackgroundPathUI.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "stations/carrier/CarrierRouteHelper.h"
#include "stations/carrier/CarrierUI.h"
#include "stations/delivery/DockSectionUI.h"
#include "stations/delivery/DockUI.h"
#include "stations/export/ExportShipUI.h"
#include "stations/export/ExportUI.h"
#include "stations/factory/FactoryUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

using engine::Vec2;
using engine::Vec3;
using Layout = WorldBackgroundPrefabs::Layout;

// Width over height, 0.5625. A view's half width is its half height times this, so zoom 23 shows
// about 12.94 units to each side.
constexpr float kAspect = 1080.0f / 1920.0f;
constexpr float kIslandZoom = 23.0f;

// Counts the polygon's edges crossed by a ray going right from p; an odd count means inside. For
// the square from (0, 0) to (2, 2), the point (1, 1) crosses one edge and is inside, (-1, 1)
// crosses two and is outside. Starting j at the last corner closes the outline. The first
// comparison is true only when the ends differ in height, so the division never meets zero. An
// empty polygon gives false.
bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::string At(Vec3 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Points every tenth of a unit along a polyline, its ends included.
std::vector<Vec3> Along(const std::vector<Vec3>& line) {
    std::vector<Vec3> points;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 a = line[i], b = line[i + 1];
        // Rounded up so that no gap exceeds a tenth: a stretch of 0.25 becomes 3 steps. The
        // minimum of 1 keeps the start of a stretch with no length.
        const int steps = std::max(1, static_cast<int>(std::ceil(Vec3::Distance(a, b) / 0.1f)));
        for (int k = 0; k < steps; ++k) points.push_back(Vec3::Lerp(a, b, static_cast<float>(k) / steps));
    }
    // The loop adds each stretch's start but not its end, so the last point is added here. A line
    // of one point gives that point, an empty line gives nothing.
    if (!line.empty()) points.push_back(line.back());
    return points;
}

Vec3 Pos(const engine::Component* c) { return c->transform()->position(); }
Vec3 Pos(const engine::GameObject* go) { return go->transform()->position(); }

// What a camera at `centre` with half height `zoom` shows between the title
// bar and the footer.
struct View {
    // Edges in world units. The same type serves as a plain rectangle for the piers, where no
    // camera is involved.
    float left, right, bottom, top;
    static View Of(Vec3 centre, float zoom) {
        // The view is 2 * zoom high and the HUD heights are fractions of that. If the footer took
        // 0.1 of the screen, zoom 23 would lift the bottom edge by 4.6 units.
        return {centre.x - zoom * kAspect, centre.x + zoom * kAspect,
                centre.y - zoom + 2.0f * zoom * HudPrefabs::FooterHeight,
                centre.y + zoom - 2.0f * zoom * HudPrefabs::TitleBarHeight};
    }
    // With a margin for the picture around the point.
    bool Shows(Vec3 p, float margin = 0.4f) const {
        return p.x > left + margin && p.x < right - margin && p.y > bottom + margin && p.y < top - margin;
    }
    // Anywhere on the screen, the HUD's strips included.
    bool Sees(Vec3 p, float zoom) const {
        // Puts back the strips that Of took away, so zoom must be the value the view was made
        // with; the view itself does not keep it.
        return p.x > left && p.x < right && p.y > bottom - 2.0f * zoom * HudPrefabs::FooterHeight &&
               p.y < top + 2.0f * zoom * HudPrefabs::TitleBarHeight;
    }
};

// Worlds 1 to 3 as the game builds them, checked against the coasts their
// land pictures draw.
class WorldLayoutTest : public test::BootedGameTest {
protected:
    // Call after booting. A failed assertion here leaves only this method, so the caller has to
    // look at HasFatalFailure before it goes on.
    void Build(int world) {
        InitGame::instance->SwitchWorld(world);
        // The switch finishes in later steps of the game, so the registry is read only once the
        // flag has cleared.
        ASSERT_TRUE(StepUntil([] { return !InitGame::instance->switchingWorld(); }));
        ASSERT_EQ(World(), world);
        layout = WorldBackgroundPrefabs::GetLayout(world);
        ASSERT_TRUE(layout);
        // One test builds three worlds on the same fixture; without clearing, the coasts of the
        // previous world would still count as land.
        coasts.clear();
        for (const auto& land : layout->land) coasts.push_back(WorldBackgroundPrefabs::CoastInWorld(land));
        piers.clear();
        for (int d = 1; d <= Docks(); ++d) {
            const DockUI* dock = registry().GetDockUI(d);
            ASSERT_TRUE(dock);
            const Vec3 head = Pos(dock);
            const Vec3 last = dock->GetShipPos(Slots(d));
            // The pier as a rectangle: half a unit to each side of the dock, from 0.3 above it to
            // 0.8 below the last berth. A dock at (4, 0) with its last berth at y -10 gives x 3.5
            // to 4.5 and y -10.8 to 0.3.
            piers.push_back({head.x - 0.5f, head.x + 0.5f, last.y - 0.8f, head.y + 0.3f});
        }
    }

    static WorldObjects& registry() { return *WorldObjects::instance; }
    int World() const { return GameData::CurrentWorldID(); }
    int Docks() const { return WorldCatalog::GetWorldConfig(World()).AmountDocks(); }
    // Docks count from 1, and at() throws for a dock that has no entry.
    int Slots(int dock) const { return WorldCatalog::GetWorldConfig(World()).AmountStationsPerDock.at(dock); }

    bool OnLand(Vec3 p) const {
        return std::any_of(coasts.begin(), coasts.end(), [p](const auto& c) { return Inside(c, {p.x, p.y}); });
    }
    bool OnPier(Vec3 p) const {
        return std::any_of(piers.begin(), piers.end(), [p](const View& r) {
            return p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top;
        });
    }
    // Piers do not count as water, so a boat's path or a berth that touches one fails just as it
    // would on land.
    bool OnWater(Vec3 p) const { return !OnLand(p) && !OnPier(p); }

    // The stations of a dock a player must see, with their badges and piles.
    std::vector<Vec3> Stations(int dock, int slots) const {
        // Gives six points for the carrier and factory, then three for each section: berth, level
        // button and pile. Two slots therefore make 12 points. The slot count is a parameter
        // because the tutorial framing has to show only the first sections.
        std::vector<Vec3> points;
        const CarrierUI* carrier = registry().GetCarrierUI(dock);
        const FactoryUI* factory = registry().GetFactoryUI(dock);
        for (const engine::Component* c :
             std::initializer_list<const engine::Component*>{carrier, carrier->levelButton.get(), factory,
                                                             factory->levelButton.get(), factory->pileInput.get(),
                                                             factory->pileOutput.get()})
            points.push_back(Pos(c));
        const DockUI* view = registry().GetDockUI(dock);
        for (int s = 1; s <= slots; ++s) {
            const DockSectionUI* section = view->GetDockSection(s);
            points.push_back(view->GetShipPos(s));
            points.push_back(Pos(section->levelButton.get()));
            points.push_back(Pos(section->pile.get()));
        }
        return points;
    }

    // Borrowed from WorldBackgroundPrefabs and replaced by each Build; null until the first one.
    const Layout* layout = nullptr;
    // Already moved to world coordinates, one outline for each piece of land, so positions of game
    // objects can be tested against them directly.
    std::vector<std::vector<Vec2>> coasts;
    std::vector<View> piers;
};

// The coast kept with each land picture is the edge its art draws: sand just
// inside it, nothing just outside (the picture has 100 pixels a unit).
TEST(WorldLayout, EachCoastFollowsTheEdgeOfItsPicture) {
    for (const std::string& sprite : WorldBackgroundPrefabs::LandSprites()) {
        SCOPED_TRACE(sprite);
        const auto picture = engine::SpriteArt::Generate(sprite, engine::SpriteArt::Style::Island).image;
        const auto* coast = WorldBackgroundPrefabs::Coast(sprite);
        ASSERT_TRUE(coast);
        for (const Vec2& p : *coast) {
            // Each coast point is moved along its ray from the picture's centre by scaling it with
            // (r + dr) / r. For (3, 4), r is 5, and dr of -0.06 gives 0.988, so the pixel read
            // lies about 296 right of the centre and 395 above it. A coast point therefore can't
            // be the centre itself. The y term is subtracted because image rows count downwards.
            const float r = std::sqrt(p.x * p.x + p.y * p.y);
            const auto alpha = [&](float dr) {
                const float k = (r + dr) / r;
                return picture
                    .At(static_cast<int>(picture.width / 2 + p.x * k * 100.0f),
                        static_cast<int>(picture.height / 2 - p.y * k * 100.0f))
                    .a;
            };
            // Six pixels inward must be fully opaque and six outward fully clear, which leaves a
            // band of 12 pixels for a soft edge.
            EXPECT_EQ(alpha(-0.06f), 255) << p.x << ", " << p.y;
            EXPECT_EQ(alpha(0.06f), 0) << p.x << ", " << p.y;
        }
    }
}

// The two flags choose which end of each helper's walk points the path has to meet, the last or
// the first. Half a unit of slack is allowed at both joins. The assertions come first because
// front() and back() need a list that isn't empty, and a failed one ends only this check, not the
// calling test.
void ExpectPathJoins(const std::vector<Vec3>& path, const StationWalkingPathHelper* from,
                     const StationWalkingPathHelper* to, bool fromLast, bool toLast, const std::string& leg) {
    SCOPED_TRACE(leg);
    ASSERT_GE(path.size(), 2u);
    ASSERT_TRUE(from && to);
    ASSERT_FALSE(from->walkingToPath.empty());
    ASSERT_FALSE(to->walkingToPath.empty());
    const Vec3 start = Pos((fromLast ? from->walkingToPath.back() : from->walkingToPath.front()).get());
    const Vec3 end = Pos((toLast ? to->walkingToPath.back() : to->walkingToPath.front()).get());
    EXPECT_LE(Vec3::Distance(path.front(), start), 0.5f) << At(path.front()) << " vs " << At(start);
    EXPECT_LE(Vec3::Distance(path.back(), end), 0.5f) << At(path.back()) << " vs " << At(end);
}

TEST_F(WorldLayoutTest, WorldsOneToThreeKeepShipsOnWaterCarriersOnTheirWaysAndStationsInView) {
    ASSERT_TRUE(BootToWorld());
    for (int world : {1, 2, 3}) {
        SCOPED_TRACE("world " + std::to_string(world));
        Build(world);
        if (HasFatalFailure()) return;
        const WorldBackgroundUI& background = *registry().GetWorldBackgroundUI();
        const engine::ScrollPlane& plane = *background.scrollPlane;
        const View island = View::Of({}, kIslandZoom);

        // Ships: berths on water, routes out over open water.
        for (int d = 1; d <= Docks(); ++d) {
            // Berths are held to the water only where deliveries come by ship; other docks skip
            // these checks.
            if (DeliveryCatalog::GetDeliveryTypePerWorld(world, d) != DeliveryType::Ship) continue;
            const DockUI* dock = registry().GetDockUI(d);
            for (int s = 1; s <= Slots(d); ++s) {
                SCOPED_TRACE("dock " + std::to_string(d) + " slot " + std::to_string(s));
                const Vec3 p = dock->GetShipPos(s);
                EXPECT_TRUE(OnWater(p)) << At(p);
                // The outer abs compares the distance from the dock's x with the offset, so a
                // berth may lie on either side of the pier.
                EXPECT_LT(std::abs(std::abs(p.x - Pos(dock).x) - DockPrefabs::BerthOffset), 0.01f) << At(p);
                // Odd slots leave to the right and even ones to the left. The route goes straight
                // out for 3.5 units, then slants down to a point 45 units aside and 40 below the
                // berth. Only the first crossing is reported.
                const float side = s % 2 == 1 ? 1.0f : -1.0f;
                for (const Vec3& q :
                     Along({p, {p.x + side * 3.5f, p.y, 0.0f}, {p.x + side * 45.0f, p.y - 40.0f, 0.0f}}))
                    if (OnLand(q)) {
                        ADD_FAILURE() << "the route crosses land at " << At(q);
                        break;
                    }
            }
        }
        const Vec3 loading = registry().GetExportUI()->shipLoadingPosition();
        EXPECT_TRUE(OnWater(loading)) << At(loading);
        // The lane runs level through the loading position and 5 units past both edges of the
        // scroll plane, so the ship is also checked while it comes in and leaves. Piers block it
        // as well as land.
        for (const Vec3& q : Along({{plane.Left() - 5.0f, loading.y, 0.0f}, {plane.Right() + 5.0f, loading.y, 0.0f}}))
            if (!OnWater(q)) {
                ADD_FAILURE() << "the export ship's lane meets land at " << At(q);
                break;
            }

        // Carriers: a path for every leg, joining the walk points it runs between.
        ASSERT_EQ(static_cast<int>(background.walkingPaths.size()), Docks());
        for (int d = 1; d <= Docks(); ++d) {
            SCOPED_TRACE("dock " + std::to_string(d));
            const WorldBackgroundPathUI* paths = background.GetWalkingPaths(d);
            ASSERT_TRUE(paths);
            EXPECT_TRUE(paths->pathCarrier.empty());
            const CarrierUI* carrier = registry().GetCarrierUI(d);
            const FactoryUI* factory = registry().GetFactoryUI(d);
            const ExportUI* harbour = registry().GetExportUI();
            const DockUI* dock = registry().GetDockUI(d);
            ASSERT_EQ(static_cast<int>(harbour->paths.size()), Docks());
            // Asking for one slot past the last must give an empty path: with three slots, slot 4
            // has none.
            EXPECT_TRUE(paths->GetPathProducerStation(Slots(d) + 1, false).empty());
            // What a leg may cross depends on the carrier type set for this world, dock and leg:
            // boats must stay on water, all others on land or pier. It stops at the first bad
            // point so one wrong path gives one failure.
            const auto walkable = [&](const std::vector<Vec3>& path, CarrierVariant leg, const std::string& name) {
                const bool boat = CarrierCatalog::GetCarrierType(world, d, leg) == CarrierType::Ship;
                for (const Vec3& q : Along(path))
                    if (boat ? !OnWater(q) : !(OnLand(q) || OnPier(q))) {
                        ADD_FAILURE() << name << (boat ? " leaves the water at " : " leaves land and pier at ")
                                      << At(q);
                        return;
                    }
            };
            for (int s = 1; s <= Slots(d); ++s) {
                const auto path = paths->GetPathProducerStation(s, false);
                const std::string name = "producer " + std::to_string(s);
                // Producer paths form a chain. The first starts at the last walk point of the
                // carrier's delivery path, each later one at the first walk point of the section
                // before it, and each ends at the last walk point of its own section.
                const StationWalkingPathHelper* from =
                    s == 1 ? carrier->pathDeliveryShips.get() : dock->GetDockSection(s - 1)->path.get();
                ExpectPathJoins(path, from, dock->GetDockSection(s)->path.get(), s == 1, true, name);
                walkable(path, CarrierVariant::Delivery, name);
            }
            const auto factoryPath = paths->GetFactoryPath(false);
            ExpectPathJoins(factoryPath, factory->pathCarrier.get(), carrier->pathFactory.get(), true, false,
                            "factory");
            walkable(factoryPath, CarrierVariant::Factory, "factory");
            // Docks count from 1 but this list from 0. Its size was asserted above, so the index
            // is within range.
            const StationWalkingPathHelper* home = harbour->paths[static_cast<size_t>(d - 1)].get();
            const auto exportFactory = paths->GetExportPathFactory(false);
            ExpectPathJoins(exportFactory, home, factory->pathExport.get(), true, false, "export to factory");
            walkable(exportFactory, CarrierVariant::Export, "export to factory");
            const auto exportCarrier = paths->GetExportPathCarrier(false);
            ExpectPathJoins(exportCarrier, home, carrier->pathFactory.get(), true, false, "export to carrier");
            walkable(exportCarrier, CarrierVariant::Export, "export to carrier");

            // Whole routes as the carriers walk or sail them, each from where the
            // carrier stands: the delivery leg one section further each trip and
            // home from the last, the others out and back.
            const auto walk = [&](Vec3 from, CarrierVariant leg, int ship, bool unlocked, const std::string& name) {
                // The carrier's standing point is put in front of the route, so the stretch up to
                // the route's first point is checked too. The way home likewise begins where the
                // way out ended. The returned pair holds the loading point and the point reached
                // at home.
                std::vector<Vec3> out = CarrierRouteHelper::PathTo(d, leg, ship, unlocked);
                out.insert(out.begin(), from);
                walkable(out, leg, name + " out");
                std::vector<Vec3> back = CarrierRouteHelper::PathBack(d, leg, ship, unlocked);
                back.insert(back.begin(), out.back());
                walkable(back, leg, name + " home");
                return std::pair{out.back(), back.back()};
            };
            const Vec3 deliveryHome = carrier->pathDeliveryShips->GetSpawnPoint();
            Vec3 at = deliveryHome;
            // Each trip out starts from the section reached by the one before: home to 1, 1 to 2,
            // 2 to 3. The way home is still walked from every section, so a route that works only
            // from the last one fails.
            for (int s = 1; s <= Slots(d); ++s) {
                const auto [loaded, home] =
                    walk(at, CarrierVariant::Delivery, s, false, "delivery to " + std::to_string(s));
                EXPECT_LT(Vec3::Distance(loaded, dock->GetDockSection(s)->path->GetSpawnPoint()), 0.01f) << s;
                EXPECT_LT(Vec3::Distance(home, deliveryHome), 0.01f) << s;
                at = loaded;
            }
            const Vec3 factoryHome = factory->pathCarrier->GetSpawnPoint();
            EXPECT_LT(Vec3::Distance(walk(factoryHome, CarrierVariant::Factory, 0, false, "factory").second,
                                     factoryHome),
                      0.01f);
            // The flag moves the export carrier's loading place: at the factory when true, at the
            // carrier building when false. Both routes must end back at the same home point.
            for (bool unlocked : {false, true}) {
                const auto [loaded, back] = walk(home->GetSpawnPoint(), CarrierVariant::Export, 0, unlocked,
                                                 unlocked ? "export from the factory" : "export from the carrier");
                const StationWalkingPathHelper* loading =
                    unlocked ? factory->pathExport.get() : carrier->pathFactory.get();
                EXPECT_LT(Vec3::Distance(loaded, loading->GetWalkingToPath(false).back()), 0.01f);
                EXPECT_LT(Vec3::Distance(back, home->GetSpawnPoint()), 0.01f);
            }
        }

        // HUD: the docks open when the world is entered, in the island view and the
        // tutorial framing; every dock's last berth within the scroll plane.
        for (int d = 1; d <= Docks(); ++d) {
            SCOPED_TRACE("dock " + std::to_string(d));
            // A dock is open on entry when its fog needs no more stars than the world itself. In a
            // world that needs 10, a dock at 10 is checked in the island view and one at 12 is
            // not, though its last berth is still checked below.
            if (StarLockCatalog::StarsNeededForDockFog(world, d) <= StarLockCatalog::StardNeededForWorld(world)) {
                for (const Vec3& p : Stations(d, Slots(d))) EXPECT_TRUE(island.Shows(p)) << "island view " << At(p);
            }
            const Vec3 last = registry().GetDockUI(d)->GetShipPos(Slots(d));
            // With the camera at the bottom of the plane, the footer hides this much of it. The
            // last berth has to lie more than 0.8 above that line to be reachable by scrolling.
            const float lowest = plane.Bottom() + 2.0f * kIslandZoom * HudPrefabs::FooterHeight;
            EXPECT_GT(last.y, lowest + 0.8f) << At(last);
            EXPECT_GT(last.x, plane.Left() + 1.0f);
            EXPECT_LT(last.x, plane.Right() - 1.0f);
        }
        // The smaller zoom shows less of the world and is the tighter test for points near an
        // edge.
        for (float zoom : {20.5f, 21.0f}) {
            SCOPED_TRACE("tutorial at zoom " + std::to_string(zoom));
            const View tutorial = View::Of(Pos(background.tutorialPlane.get()), zoom);
            // Two sections at most, fewer if dock 1 has only one.
            std::vector<Vec3> shown = Stations(1, std::min(2, Slots(1)));
            shown.push_back(Pos(registry().GetExportUI()));
            shown.push_back(Pos(registry().GetExportUI()->levelButton.get()));
            shown.push_back(Pos(registry().GetExportShipUI()));
            for (const Vec3& p : shown) EXPECT_TRUE(tutorial.Shows(p)) << At(p);
        }

        // Fog: clouds over everything of each dock, the sign on them in view.
        ASSERT_EQ(static_cast<int>(layout->docks.size()), Docks());
        ASSERT_EQ(static_cast<int>(background.dockFogs.size()), Docks());
        for (int d = 1; d <= Docks(); ++d) {
            SCOPED_TRACE("fog of dock " + std::to_string(d));
            const auto& fog = layout->docks[static_cast<size_t>(d - 1)].fog;
            // Each cloud counts as an ellipse around its centre, and lying in one of them is
            // enough. A scale of (2, 2) gives half axes 2.048 and 1.2288, so a point 1 aside and
            // 0.5 up gives about 0.24 + 0.17 = 0.41 and is covered. The abs keeps the half axes
            // positive when a scale is negative.
            const auto covered = [&fog](Vec3 p) {
                return std::any_of(fog.clouds.begin(), fog.clouds.end(), [p](const auto& c) {
                    const float rx = 1.024f * std::abs(c.scale.x), ry = 0.6144f * std::abs(c.scale.y);
                    const float u = (p.x - c.centre.x) / rx, v = (p.y - c.centre.y) / ry;
                    return u * u + v * v <= 1.0f;
                });
            };
            std::vector<Vec3> hidden = Stations(d, Slots(d));
            const Vec3 head = Pos(registry().GetDockUI(d));
            const Vec3 last = registry().GetDockUI(d)->GetShipPos(Slots(d));
            // Samples the pier's middle line every quarter unit, since gaps between clouds could
            // show it even where the berths beside it are hidden.
            for (float y = head.y; y >= last.y; y -= 0.25f) hidden.push_back({head.x, y, 0.0f});
            // Where the dock's carriers wait at its buildings.
            const CarrierUI* carrier = registry().GetCarrierUI(d);
            const FactoryUI* factory = registry().GetFactoryUI(d);
            for (const StationWalkingPathHelper* path : {carrier->pathDeliveryShips.get(), carrier->pathFactory.get(),
                                                         factory->pathCarrier.get(), factory->pathExport.get()})
                for (const auto& point : path->walkingToPath) hidden.push_back(Pos(point.get()));
            for (const Vec3& p : hidden) EXPECT_TRUE(covered(p)) << "shows through at " << At(p);
            EXPECT_TRUE(covered(fog.sign)) << At(fog.sign);
            // Nor does it cover what stays open: the harbour, its ship and the other docks.
            std::vector<Vec3> open = {Pos(registry().GetExportUI()), Pos(registry().GetExportShipUI())};
            for (int other = 1; other <= Docks(); ++other)
                if (other != d)
                    for (const Vec3& p : Stations(other, Slots(other))) open.push_back(p);
            // Each dock's fog is tested alone against all the other docks, so opening one dock
            // never leaves it under a neighbour's clouds.
            for (const Vec3& p : open) EXPECT_FALSE(covered(p)) << "covers " << At(p);
            // The sign gets twice the usual margin, 0.8 instead of 0.4.
            EXPECT_TRUE(island.Shows(fog.sign, 0.8f)) << At(fog.sign);
            // The tap box reaches half its size to each side of its offset: an offset of 5 and a
            // size of 8 take x from 1 to 9. Cloud centres and the sign must lie in it; the clouds'
            // outer rims are not tested.
            const auto* tap = background.dockFogs[static_cast<size_t>(d - 1)]->GetComponent<engine::BoxCollider2D>();
            ASSERT_TRUE(tap);
            for (const auto& c : fog.clouds)
                for (const Vec3& p : {c.centre, fog.sign})
                    EXPECT_TRUE(std::abs(p.x - tap->offset.x) <= tap->size.x / 2 &&
                                std::abs(p.y - tap->offset.y) <= tap->size.y / 2)
                        << "outside the tap area: " << At(p);
        }

        // Drones out of view; presents on open land and water in view.
        for (int d = 1; d <= Docks(); ++d)
            for (const Vec3& p :
                 {background.GetExportOrderDroneStartPosition(d), background.GetExportOrderDroneEndPosition(d)})
                EXPECT_FALSE(island.Sees(p, kIslandZoom)) << "drone point " << At(p);
        // Both conditions are joined, so a failure here means the present is either on the wrong
        // ground or out of the island view.
        for (const Vec3& p : layout->presentsLand) EXPECT_TRUE(OnLand(p) && island.Shows(p)) << "land " << At(p);
        for (const Vec3& p : layout->presentsWater) EXPECT_TRUE(OnWater(p) && island.Shows(p)) << "water " << At(p);
    }
}

} // namespace
} // namespace vellora
