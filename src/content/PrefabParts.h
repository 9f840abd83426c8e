#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
} // namespace engine
class ActionButtonHelper;
class InitialLayerHelper;
class LevelButtonUI;
class LockedPanelUI;
class PileUI;
class SilhouetteUI;
class StationWalkingPathHelper;

// The pieces the object templates are built from: pictures, marker points,
// walking paths, level badges, goods piles, lock panels and silhouettes,
// each a child of the template's object. The world is sorted by height
// (InitialLayerHelper), only the background keeps a fixed order.
class PrefabParts {
public:
    PrefabParts() = delete;

    // Drawn behind everything of the world.
    static constexpr int BackgroundOrder = -32000;
    // How far forward badges and lock panels are sorted (a height offset):
    // they stay in front of the world they stand on, and in height order
    // among themselves.
    static constexpr float BadgeLift = -100.0f;
    static constexpr float LockLift = -50.0f;

    // A child showing the sprite of that name (the loader's fallback when it
    // has none), sorted by its height in the world once it is placed and
    // again when the world's objects are built: lower pictures in front.
    static engine::SpriteRenderer* Picture(engine::GameObject& parent, std::string_view child, std::string_view sprite,
                                           engine::Vec3 local, engine::Vec3 scale);
    // The same at a fixed order: the background's land, or a part within a
    // sorting group.
    static engine::SpriteRenderer* FixedPicture(engine::GameObject& parent, std::string_view child,
                                                std::string_view sprite, engine::Vec3 local, engine::Vec3 scale,
                                                int order);
    // Sorts the object by its height now and once the world's objects are
    // built; `lift` is added to the height used.
    static InitialLayerHelper* SortByHeight(engine::GameObject& go, float lift = 0.0f);
    // A world label at a fixed order.
    static engine::TextMesh* Label(engine::GameObject& parent, std::string_view child, engine::Vec3 local,
                                   float fontSize, int order);

    // An empty child at a local position: a marker, a berth, a walk point.
    static engine::GameObject* Point(engine::GameObject& parent, std::string_view child, engine::Vec3 local);
    // A station's walk points in its own units: the way carriers walk to it
    // (the last point is where its carrier starts and waits), the way they
    // walk away and the way past it, each in walking order.
    struct WalkPoints {
        std::vector<engine::Vec3> walkingTo;
        std::vector<engine::Vec3> walkingAway;
        std::vector<engine::Vec3> walkingPast;
    };
    // A child path with a point object for each of them.
    static StationWalkingPathHelper* Path(engine::GameObject& parent, std::string_view child, const WalkPoints& points);

    // A level badge at a local position: the level on a round plate, three
    // progress rings around it, the buy arrows, the expand and automate
    // markers and its tap area; sorted in front of the world.
    static LevelButtonUI* Badge(engine::GameObject& parent, engine::Vec3 local);

    // A pile of boxes stacked `bottomRow` wide and as many rows high, each
    // row one box narrower; boxes listed bottom row first, left to right.
    struct PileShape {
        int bottomRow = 4;
        float boxSize = 0.25f;
        bool currencyLabel = false; // a coin label above the goods label
        bool sortByHeight = true;   // false within a sorting group that sorts it
    };
    // Placed full (all boxes lit but the last) and hidden until its view
    // shows it; its labels stand above it.
    static PileUI* Pile(engine::GameObject& parent, std::string_view child, engine::Vec3 local, PileShape shape);
    // The same on an object of the caller's, whose pile view (a PileUI or
    // one derived from it) is already added.
    static void BuildPile(engine::GameObject& root, PileUI& pile, PileShape shape);

    // Clouds at the local points over something that waits for its stars,
    // each fading with its animator's bool "show"; clear until then.
    static std::vector<engine::Ref<engine::Animator>> Fog(engine::GameObject& parent,
                                                          const std::vector<engine::Vec3>& clouds);
    // A lock panel with its three kinds (stars, coins, progress), all hidden.
    static LockedPanelUI* LockPanel(engine::GameObject& parent, engine::Vec3 local);
    // The round start button of a station with its icon, sorted in front of
    // the world; hidden.
    static ActionButtonHelper* ActionButton(engine::GameObject& parent, engine::Vec3 local);
    // The burst of sparks when a building grows; still until played.
    static engine::ParticleSystem* NewBuildingBurst(engine::GameObject& parent, engine::Vec3 local, float radius);

    // The dark outline of a sprite with its tap area, glowing on request; hidden.
    static SilhouetteUI* Silhouette(engine::GameObject& parent, engine::Vec3 local, std::string_view sprite,
                                    engine::Vec3 scale);
};

} // namespace vellora
