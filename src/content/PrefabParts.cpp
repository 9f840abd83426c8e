/*
 * Assembles the recurring parts of world objects: pictures, labels, walk paths, badges, piles,
 * fog, locks, action buttons, bursts and silhouettes. The small helpers create a child at a local
 * position and put a renderer or text on it; the larger builders combine them and store the
 * results in the fields of a view component. Badges, piles, fog, locks and action buttons have a
 * sorting group, so their inner orders count only among their own parts, while the group as a
 * whole is placed in the world. Many parts are left inactive, and their views or callers switch
 * them on.
 */
#include "content/PrefabParts.h"

#include <string>

#include "content/world/WorldBackgroundPrefabs.h"
#include "core/media/SpriteLoader.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "presentation/world/InitialLayerHelper.h"
#include "stations/parts/BoxUI.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/SilhouetteUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"
#include "ui/RisingNumbers.h"
#include "ui/buttons/ActionButtonHelper.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

using engine::Color;
using engine::Vec3;
using Driver = engine::Animator::Driver;
using Kind = engine::Animator::DriverKind;

// Orders within a badge's, pile's or lock's own sorting group.
enum Layer : int { Back = 0, Plate = 1, Track = 2, Ring = 3, Text = 5, Marker = 6 };

// The renderer is returned with default order and colour; callers set these themselves.
engine::SpriteRenderer* AddSprite(engine::GameObject& go, std::string_view sprite) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = SpriteLoader::GetSpriteByName(sprite);
    return renderer;
}

// Position and scale are relative to the parent, so a part moves and scales along with the object
// it belongs to.
engine::GameObject* Child(engine::GameObject& parent, std::string_view name, Vec3 local, Vec3 scale = Vec3::one()) {
    engine::GameObject* go = engine::GameObject::Create(std::string(name), parent.transform());
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalScale(scale);
    return go;
}

// A progress ring of the badge: a dark track and the ring that fills over it.
engine::SpriteRenderer* Arc(engine::GameObject& holder, float scale, Color color) {
    // Track and filler share picture and size. The filler has the higher order, 3 over 2, so the
    // dark track shows only where the ring isn't filled yet.
    engine::SpriteRenderer* track =
        PrefabParts::FixedPicture(holder, "Track", "progress_ring", {}, {scale, scale, 1.0f}, Track);
    track->color = Color(0.0f, 0.0f, 0.0f, 0.35f);
    engine::SpriteRenderer* filler =
        PrefabParts::FixedPicture(holder, "Filler", "progress_ring", {}, {scale, scale, 1.0f}, Ring);
    filler->color = color;
    filler->drawMode = engine::SpriteRenderer::DrawMode::Filled;
    filler->fill.method = engine::SpriteFill::Method::Radial360;
    // An amount of 0 draws nothing of the ring, so an arc starts out empty.
    filler->fill.amount = 0.0f;
    return filler;
}

} // namespace

// The order is a constant, which suits parts inside a sorting group. Pictures standing freely in
// the world go through Picture, which orders them by height.
engine::SpriteRenderer* PrefabParts::FixedPicture(engine::GameObject& parent, std::string_view child,
                                                  std::string_view sprite, Vec3 local, Vec3 scale, int order) {
    engine::SpriteRenderer* renderer = AddSprite(*Child(parent, child, local, scale), sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// No order is passed in, because the layer helper works it out from the object's position.
engine::SpriteRenderer* PrefabParts::Picture(engine::GameObject& parent, std::string_view child,
                                             std::string_view sprite, Vec3 local, Vec3 scale) {
    engine::GameObject* go = Child(parent, child, local, scale);
    engine::SpriteRenderer* renderer = AddSprite(*go, sprite);
    SortByHeight(*go);
    return renderer;
}

InitialLayerHelper* PrefabParts::SortByHeight(engine::GameObject& go, float lift) {
    auto* layer = go.AddComponent<InitialLayerHelper>();
    layer->updateWithLateInit = true;
    // The lift shifts the height used for sorting without moving the object, so a raised part such
    // as a badge can be sorted by another point than its own position.
    layer->relocateReferencePosition_deltaY = lift;
    // Enabled before the lift was known.
    layer->UpdateLayer();
    return layer;
}

// Text, colour, size box and alignment are left to the caller; an empty label is returned.
engine::TextMesh* PrefabParts::Label(engine::GameObject& parent, std::string_view child, Vec3 local, float fontSize,
                                     int order) {
    auto* label = Child(parent, child, local)->AddComponent<engine::TextMesh>();
    label->fontSize = fontSize;
    label->bold = true;
    label->sortingOrder = order;
    return label;
}

// An object without any renderer, used both as a plain marker position and as a holder that groups
// other parts.
engine::GameObject* PrefabParts::Point(engine::GameObject& parent, std::string_view child, Vec3 local) {
    return Child(parent, child, local);
}

StationWalkingPathHelper* PrefabParts::Path(engine::GameObject& parent, std::string_view child,
                                            const WalkPoints& points) {
    engine::GameObject* go = engine::GameObject::Create(std::string(child), parent.transform());
    auto* path = go->AddComponent<StationWalkingPathHelper>();
    // Appends one marker per position in the order given, which is the order of the path. The
    // counter restarts with each call, so the dock section's points become "WalkPoint1",
    // "PastPoint1" and "PastPoint2". An empty list leaves its path empty.
    auto add = [go](const char* kind, const std::vector<Vec3>& at, std::vector<engine::Ref<engine::GameObject>>& to) {
        int n = 0;
        for (const Vec3& local : at) to.emplace_back(Point(*go, kind + std::to_string(++n), local));
    };
    add("WalkPoint", points.walkingTo, path->walkingToPath);
    add("AwayPoint", points.walkingAway, path->walkingAwayPath);
    add("PastPoint", points.walkingPast, path->walkingPastPath);
    return path;
}

// The root carries the tap area, the sorting and the view, and everything visible hangs under
// "Container". Hiding the container thus hides the pictures and leaves the root's components
// active.
LevelButtonUI* PrefabParts::Badge(engine::GameObject& parent, Vec3 local) {
    engine::GameObject* root = Point(parent, "LevelButton", local);
    auto* badge = root->AddComponent<LevelButtonUI>();
    auto* button = root->AddComponent<ButtonHandler>();
    // The handler is given as text, so the compiler won't notice if the method is renamed; both
    // have to change together.
    button->triggeredFunction = "OnButtonClick";
    root->AddComponent<engine::BoxCollider2D>()->size = {1.1f, 1.1f};
    root->AddComponent<engine::SortingGroup>();
    SortByHeight(*root, BadgeLift);

    engine::GameObject* container = Point(*root, "Container", {});
    badge->globalContainer = container;
    engine::SpriteRenderer* outline =
        FixedPicture(*container, "Outline", "station_badge_glow", {}, {2.3f, 2.3f, 1.0f}, Back);
    outline->color = Color(0.85f, 0.4f, 1.0f, 1.0f);
    badge->buttonOutline = outline->gameObject();
    // The glow is stored first and then hidden, so the badge starts without an outline.
    outline->gameObject()->SetActive(false);
    badge->buttonSprite = FixedPicture(*container, "Background", "Button_Station", {}, {0.5f, 0.5f, 1.0f}, Plate);

    // Arc 1 innermost, then 3, then 2: the order they are shown in.
    const struct {
        // The member pointers tell the loop which badge fields belong to an arc. The entries can
        // therefore stand in the order 1, 3, 2 and still fill the fields with the matching
        // numbers.
        const char* name;
        float scale;
        Color color;
        engine::Ref<engine::GameObject> LevelButtonUI::*holder;
        engine::Ref<engine::SpriteRenderer> LevelButtonUI::*filler;
    } arcs[] = {
        {"Arc1", 0.62f, Color(1.0f, 0.82f, 0.2f), &LevelButtonUI::radialFillObject1, &LevelButtonUI::radialFiller1},
        {"Arc3", 0.75f, Color(0.35f, 0.85f, 1.0f), &LevelButtonUI::radialFillObject3, &LevelButtonUI::radialFiller3},
        {"Arc2", 0.9f, Color(0.55f, 0.95f, 0.45f), &LevelButtonUI::radialFillObject2, &LevelButtonUI::radialFiller2},
    };
    for (const auto& arc : arcs) {
        engine::GameObject* holder = Point(*container, arc.name, {});
        badge->*arc.holder = holder;
        badge->*arc.filler = Arc(*holder, arc.scale, arc.color);
        // The holder is hidden and not only the filler, so that the dark track disappears with it.
        holder->SetActive(false);
    }

    engine::TextMesh* level = Label(*container, "Level", {0.0f, -0.01f, 0.0f}, 0.34f, Text);
    level->size = {0.9f, 0.5f};
    // The text shrinks to stay within its 0.9 by 0.5 box, so higher levels with more digits don't
    // run over the arcs.
    level->shrinkToFit = true;
    level->text = "1";
    badge->levelText = level;

    // Both arrows sit in the upper right corner, almost on top of each other, so they are
    // alternatives. The expand sign takes the upper left and the automate marker the lower left.
    badge->upgradeArrowSmall =
        FixedPicture(*container, "ArrowSmall", "upgrade_arrow", {0.36f, 0.36f, 0.0f}, {0.6f, 0.6f, 1.0f}, Marker)
            ->gameObject();
    badge->upgradeArrowLarge = FixedPicture(*container, "ArrowLarge", "upgrade_arrow_double", {0.36f, 0.38f, 0.0f},
                                            {0.65f, 0.65f, 1.0f}, Marker)
                                   ->gameObject();
    badge->expandObject =
        FixedPicture(*container, "Expand", "expand_symbol", {-0.38f, 0.36f, 0.0f}, {0.24f, 0.24f, 1.0f}, Marker)
            ->gameObject();
    // The automate marker sits on a holder of its own, so that it can bob.
    engine::GameObject* automate = Point(*container, "Automate", {-0.38f, -0.34f, 0.0f});
    FixedPicture(*automate, "Icon", "manager_symbol", {}, {0.24f, 0.24f, 1.0f}, Marker);
    badge->automateObject = automate;
    auto* animator = automate->AddComponent<engine::Animator>();
    // The animator sits on the holder and the icon is its child, so the bobbing is added to the
    // holder's place while the icon keeps its own local position of zero.
    animator->AddDriver(Driver{Kind::Bob, "active", 0.06f, 0.8f});
    badge->automatedAnimator = animator;
    // Markers are hidden only after their fields are set, and a fresh badge shows just its plate
    // and the level "1".
    for (engine::GameObject* marker :
         {badge->upgradeArrowSmall.get(), badge->upgradeArrowLarge.get(), badge->expandObject.get(), automate})
        marker->SetActive(false);
    return badge;
}

// Creates a new object for the pile. BuildPile does the actual work and can also be used on an
// object that already has its PileUI.
PileUI* PrefabParts::Pile(engine::GameObject& parent, std::string_view child, Vec3 local, PileShape shape) {
    engine::GameObject* root = Point(parent, child, local);
    auto* pile = root->AddComponent<PileUI>();
    BuildPile(*root, *pile, shape);
    return pile;
}

void PrefabParts::BuildPile(engine::GameObject& root_, PileUI& pile_, PileShape shape) {
    engine::GameObject* root = &root_;
    PileUI* pile = &pile_;
    root->AddComponent<engine::SortingGroup>();
    // With sorting by height off, the group gets no layer helper here, and its place in the
    // drawing order is left to the caller; the dock section's pile is built this way.
    if (shape.sortByHeight) SortByHeight(*root);

    engine::GameObject* container = Point(*root, "Container", {});
    pile->mainContainer = container;
    const float s = shape.boxSize;
    // A box picture is 0.96 units wide at scale 1.
    const float scale = s / 0.96f;
    int index = 0;
    // Each row holds one box fewer than the row below, so a bottom row of 4 gives 4 + 3 + 2 + 1 =
    // 10 boxes. They are added from the bottom up and from left to right, and pile->boxes keeps
    // that order.
    for (int row = 0; row < shape.bottomRow; ++row) {
        const int inRow = shape.bottomRow - row;
        for (int i = 0; i < inRow; ++i) {
            // Centres the row on x = 0. With boxes of 0.22 the bottom row of 4 stands at -0.33,
            // -0.11, 0.11 and 0.33, and the next row of 3 at -0.22, 0 and 0.22, so each box rests
            // over a gap. Rows rise by 0.9 of a box, 0.198 here, so they overlap slightly, and the
            // row number used as order draws the upper box in front.
            const Vec3 at{(static_cast<float>(i) - 0.5f * static_cast<float>(inRow - 1)) * s, row * s * 0.9f, 0.0f};
            engine::SpriteRenderer* sprite =
                FixedPicture(*container, "Box" + std::to_string(++index), "box2_front", at, {scale, scale, 1.0f}, row);
            auto* box = sprite->gameObject()->AddComponent<BoxUI>();
            pile->boxes.emplace_back(box);
        }
    }
    // As placed the pile is full: every box lit but the last.
    for (size_t i = 0; i < pile->boxes.size(); ++i) pile->boxes[i]->SetActive(i + 1 < pile->boxes.size());

    // Places the first amount row above the highest box: 4 rows of 0.22 give 0.792 + 0.12 = 0.912.
    const float top = static_cast<float>(shape.bottomRow) * s * 0.9f + 0.12f;
    // Builds one line of icon and number and stores both objects through the member pointers, so
    // the storage and currency rows share the same layout. Order 100 keeps them in front of the
    // boxes, whose orders are just their row numbers.
    auto amountRow = [&](const char* text, const char* icon, const char* sprite, float y,
                         engine::Ref<engine::GameObject> PileUI::*textField,
                         engine::Ref<engine::GameObject> PileUI::*iconField) {
        engine::TextMesh* label = Label(*container, text, {0.45f, y, 0.0f}, 0.28f, 100);
        label->size = {1.3f, 0.36f};
        label->shrinkToFit = true; // "426.01 k" on one line
        label->alignment = engine::TextAnchor::MiddleLeft;
        // The counter works on the label of its own object, so it is added to the text object and
        // not to the row's container.
        label->gameObject()->AddComponent<RisingNumbers>();
        pile->*textField = label->gameObject();
        pile->*iconField =
            FixedPicture(*container, icon, sprite, {-0.35f, y, 0.0f}, {0.22f, 0.22f, 1.0f}, 100)->gameObject();
    };
    amountRow("StorageText", "StorageIcon", "box2_iso", top, &PileUI::storageText, &PileUI::storageIcon);
    // The currency row lies 0.34 above the storage row. Without the flag, currencyText and
    // currencyIcon aren't set here.
    if (shape.currencyLabel)
        amountRow("CurrencyText", "CurrencyIcon", "coin_yellow", top + 0.34f, &PileUI::currencyText,
                  &PileUI::currencyIcon);
    // Although the boxes are arranged as full, the pile stays invisible until its container is
    // switched on.
    container->SetActive(false);
}

// Returns one animator per cloud in the order of the positions, so the caller can fade them. An
// empty list gives an empty result but still creates the panel.
std::vector<engine::Ref<engine::Animator>> PrefabParts::Fog(engine::GameObject& parent,
                                                            const std::vector<Vec3>& clouds) {
    std::vector<engine::Ref<engine::Animator>> fog;
    engine::GameObject* panel = Point(parent, "Fog", {});
    panel->AddComponent<engine::SortingGroup>();
    // Half the lock's lift gives the fog a different sorting height from a lock panel at the same
    // place.
    SortByHeight(*panel, LockLift / 2.0f);
    int n = 0;
    for (const Vec3& where : clouds) {
        // Object names count up without end, while the picture number wraps round after CloudLooks
        // and starts again at 1. The cloud's index is also its order, so later clouds cover
        // earlier ones.
        engine::SpriteRenderer* cloud = FixedPicture(*panel, "Cloud" + std::to_string(n + 1),
                                                     std::string(WorldBackgroundPrefabs::CloudSprite) + "_" +
                                                         std::to_string(n % WorldBackgroundPrefabs::CloudLooks + 1),
                                                     where, {1.0f, 1.0f, 1.0f}, n);
        // The clouds start fully transparent, and the "show" driver added below does the fading.
        cloud->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        auto* animator = cloud->gameObject()->AddComponent<engine::Animator>();
        animator->AddDriver({engine::Animator::DriverKind::Fade, "show", 0.0f, 1.2f});
        fog.emplace_back(animator);
        ++n;
    }
    return fog;
}

// Builds the three kinds of lock on top of each other at the same spot, to be shown one at a time.
// The view gets a handle to each panel and to the parts that change.
LockedPanelUI* PrefabParts::LockPanel(engine::GameObject& parent, Vec3 local) {
    engine::GameObject* root = Point(parent, "LockedPanel", local);
    auto* lock = root->AddComponent<LockedPanelUI>();
    root->AddComponent<engine::SortingGroup>();
    SortByHeight(*root, LockLift);

    // The progress lock: a padlock that wiggles.
    engine::GameObject* progress = Point(*root, "ProgressPanel", {});
    engine::GameObject* padlock =
        FixedPicture(*progress, "Padlock", "padlock", {}, {0.9f, 0.9f, 1.0f}, Plate)->gameObject();
    lock->lockAnimation = padlock->AddComponent<engine::Animator>();
    // The animator is on the padlock itself, so only the picture shakes and the panel stays where
    // it is.
    lock->lockAnimation->AddDriver(Driver{Kind::Shake, "wiggle", 18.0f, 0.6f});
    lock->progressPanel = progress;

    // The coin lock: the price on a button.
    engine::GameObject* coins = Point(*root, "CoinsPanel", {});
    lock->buttonObject =
        FixedPicture(*coins, "Button", "Button_BlueGray", {}, {0.75f, 0.6f, 1.0f}, Plate)->gameObject();
    // Coin and price share the order 5 above the button plate; they stand side by side, the coin
    // left of the middle and the price to its right.
    FixedPicture(*coins, "Coin", "coin_yellow", {-0.42f, 0.0f, 0.0f}, {0.26f, 0.26f, 1.0f}, Text);
    engine::TextMesh* cost = Label(*coins, "Cost", {0.16f, 0.0f, 0.0f}, 0.28f, Text);
    cost->size = {1.0f, 0.4f};
    cost->shrinkToFit = true; // "456.19 b" on its button
    lock->costText = cost;
    lock->coinsPanel = coins;

    // The star lock: a face per number of stars, the last with a number.
    engine::GameObject* stars = Point(*root, "StarsPanel", {});
    lock->starsPanel = stars;
    const float step = 0.3f;
    for (int n = 1; n <= 6; ++n) {
        // Faces 1 to 5 show that many stars. The sixth serves larger numbers with a single star
        // and a written amount.
        const int shown = n <= 5 ? n : 1;
        engine::GameObject* face = Point(*stars, n <= 5 ? "Face" + std::to_string(n) : std::string("FaceN"), {});
        // Three stars need 3 * 0.3 + 0.3 = 1.2, which becomes a plate scale of 1.25. The sixth
        // face has a fixed width, to leave room for its number.
        const float width = n <= 5 ? static_cast<float>(shown) * step + 0.3f : 1.1f;
        FixedPicture(*face, "Plate", "lock_panel", {}, {width / 0.96f, 0.48f / 0.96f, 1.0f}, Plate);
        // Centres the stars on the plate: for three the first is at -0.3, followed by 0 and 0.3.
        // On the sixth face the star moves left to -0.26 to make way for the number at 0.16.
        const float first = n <= 5 ? -0.5f * step * static_cast<float>(shown - 1) : -0.26f;
        for (int k = 0; k < shown; ++k)
            FixedPicture(*face, "Star" + std::to_string(k + 1), "lock_star",
                         {first + static_cast<float>(k) * step, 0.0f, 0.0f}, {0.4f, 0.4f, 1.0f}, Text);
        auto* animator = face->AddComponent<engine::Animator>();
        animator->AddDriver(Driver{Kind::Pop, "unlock", 0.25f, 0.6f});
        // The two tints are opposites: "locked" greys the whole face and "unlockable" brings it
        // back to white.
        animator->AddDriver(Driver{Kind::Tint, "locked", 0.0f, 0.25f, Color(0.62f, 0.62f, 0.68f)});
        animator->AddDriver(Driver{Kind::Tint, "unlockable", 0.0f, 0.25f, Color::white()});
        // Only the last face has a number to fill in, so the amount field is set once.
        if (n == 6) {
            engine::TextMesh* number = Label(*face, "Amount", {0.16f, 0.0f, 0.0f}, 0.3f, Text);
            number->size = {0.6f, 0.4f};
            number->color = Color(0.25f, 0.2f, 0.15f);
            lock->amount = number;
            lock->panel_n_Stars = face;
        }
        face->SetActive(false);
    }
    // The faces are looked up by the names given in the loop, and the result is used without a
    // check, so a change to the naming there has to be repeated here.
    lock->panel_1_Star = stars->transform()->Find("Face1")->gameObject();
    lock->panel_2_Stars = stars->transform()->Find("Face2")->gameObject();
    lock->panel_3_Stars = stars->transform()->Find("Face3")->gameObject();
    lock->panel_4_Stars = stars->transform()->Find("Face4")->gameObject();
    lock->panel_5_Stars = stars->transform()->Find("Face5")->gameObject();
    // Comes last, because the view's panel fields have all been assigned only by now.
    lock->DeactivateAllTypes();
    return lock;
}

// Built like the badge, with collider and sorting on the root and the pictures in a container, but
// with a smaller tap area of 0.7.
ActionButtonHelper* PrefabParts::ActionButton(engine::GameObject& parent, Vec3 local) {
    engine::GameObject* root = Point(parent, "ActionButton", local);
    root->AddComponent<engine::BoxCollider2D>()->size = {0.7f, 0.7f};
    root->AddComponent<engine::SortingGroup>();
    SortByHeight(*root, BadgeLift);
    auto* button = root->AddComponent<ActionButtonHelper>();
    engine::GameObject* container = Point(*root, "Container", {});
    FixedPicture(*container, "Plate", "Button_Station", {}, {0.55f, 0.55f, 1.0f}, Plate);
    button->iconSprite = FixedPicture(*container, "Icon", "Button_Station", {}, {0.4f, 0.4f, 1.0f}, Text);
    // The plate's sprite was only a filler for creating the renderer. It is cleared so that no
    // picture shows until a real icon is set.
    button->iconSprite->sprite = nullptr;
    button->container = container;
    // Deactivated after all its fields are set; whoever needs the button has to activate it.
    button->SetActive(false);
    return button;
}

// A single puff of particles for a newly built object. The caller picks the radius to fit the size
// of the building.
engine::ParticleSystem* PrefabParts::NewBuildingBurst(engine::GameObject& parent, Vec3 local, float radius) {
    auto* burst = Point(parent, "NewBuildingParticles", local)->AddComponent<engine::ParticleSystem>();
    // Nothing plays on creation; the caller has to start the returned system.
    burst->playOnAwake = false;
    burst->duration = 0.6f;
    // All 24 particles are released at time 0, so the whole effect is over after the longest
    // lifetime of 0.9.
    burst->bursts = {{0.0f, 24}};
    burst->startLifetimeMin = 0.5f;
    burst->startLifetimeMax = 0.9f;
    burst->startSpeedMin = 1.0f;
    burst->startSpeedMax = 2.2f;
    burst->startSizeMin = 0.1f;
    burst->startSizeMax = 0.22f;
    burst->shapeRadius = radius;
    burst->startColor = Color(1.0f, 0.92f, 0.55f);
    // Only the alpha falls to 0, so the particles fade out and keep their colour.
    burst->endColorMultiply = Color(1.0f, 1.0f, 1.0f, 0.0f);
    burst->sortingOrder = 5;
    return burst;
}

// Shows the given sprite as a dark, half-transparent shape that can be tapped. The caller gets it
// inactive and wires up the stored button.
SilhouetteUI* PrefabParts::Silhouette(engine::GameObject& parent, Vec3 local, std::string_view sprite, Vec3 scale) {
    engine::GameObject* root = Point(parent, "Silhouette", local);
    auto* silhouette = root->AddComponent<SilhouetteUI>();
    silhouette->button = root->AddComponent<ButtonHandler>();
    // The tap area follows the scale with a margin of 20 percent: a scale of 1.5 gives 1.8 along
    // that axis.
    root->AddComponent<engine::BoxCollider2D>()->size = {scale.x * 1.2f, scale.y * 1.2f};
    engine::GameObject* container = Point(*root, "Container", {});
    engine::SpriteRenderer* outline = AddSprite(*Child(*container, "Outline", {}, scale), sprite);
    outline->color = Color(0.05f, 0.08f, 0.12f, 0.45f);
    // There is no sorting group here, so the outline is sorted by height itself.
    SortByHeight(*outline->gameObject());
    // The pulse acts on the container, which leaves the root with its collider unchanged and the
    // tap area steady.
    auto* animator = container->AddComponent<engine::Animator>();
    animator->AddDriver(Driver{Kind::Pulse, "glow", 0.08f, 1.2f});
    silhouette->container = container;
    silhouette->silhouetteAnimation = animator;
    silhouette->SetActive(false);
    return silhouette;
}

} // namespace vellora
