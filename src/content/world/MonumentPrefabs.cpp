/*
 * Builds the monuments in three forms: the object in the world, the portrait for the interface,
 * and the contents of the window with its stage markers. World and portrait take their shape from
 * the same plinth and TierOf boxes, so a change there alters both. Each keeps a visualLevels list
 * in which index 0 is the plinth and index n is stage n; Look appends to it, and the code that
 * follows fills the newest entry through back(). Register ties every builder to a template name
 * and must run before those names are used.
 */
#include "content/world/MonumentPrefabs.h"

#include <algorithm>
#include <string>

#include "content/BuilderPalette.h"
#include "content/PrefabParts.h"
#include "content/UiParts.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/monuments/MonumentCanvasUI.h"
#include "progression/monuments/MonumentUI.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/monuments/MonumentWindowStageElementUI.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/layout/ObjectSwitcherHelper.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr Color kWhite = Color::white();
constexpr Color kGreen = Color::FromBytes(70, 170, 80);
constexpr Color kPurple = Color::FromBytes(140, 80, 200);
constexpr Color kGrey = Color::FromBytes(130, 140, 150);
constexpr Color kBlue = Color::FromBytes(60, 120, 200);
constexpr Color kTrack = Color::FromBytes(30, 40, 55);

// Stages of each template: "Monument_1" is world 1's, 2 and 3 world 2's, 4 and 5 world 3's.
int StagesOf(int number) { return number <= 2 ? 4 : 5; }

// Template, sprite and object names are all formed here: "Monument_" with 3 gives "Monument_3". A
// number without a matching registration or picture would yield a name that leads nowhere.
std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// A monument drawn the same in the world and on its portraits, in a box one
// unit wide and one high from its foot: the plinth, then one tier per stage
// stacked upwards, each narrower than the one below it.
struct Tier {
    // In the unit box x is measured from the middle, so it runs from -0.5 to 0.5, while y is
    // measured from the foot.
    Vec2 centre;
    Vec2 size;
};
// Reaches from 0 to 0.14 in height, so the first tier, which begins at 0.1, is sunk slightly into
// it.
constexpr Tier kPlinth{{0.0f, 0.07f}, {0.95f, 0.14f}};
// `stage` counts from 1; the plinth is not a tier. The height is greater than the step, so
// neighbours overlap and no gap shows. With four stages the step is 0.2125, the height 0.2645 and
// the widths 0.8, 0.66, 0.52 and 0.38; the top tier ends at about 1.002, just under kTop. The max
// keeps a single-stage monument from dividing by zero and gives it the full 0.8.
Tier TierOf(int stage, int stages) {
    const float height = 0.92f / static_cast<float>(stages) * 1.15f;
    const float step = 0.85f / static_cast<float>(stages);
    const float width = 0.8f - 0.42f * static_cast<float>(stage - 1) / static_cast<float>(std::max(1, stages - 1));
    return {{0.0f, 0.1f + step * static_cast<float>(stage - 1) + height / 2.0f}, {width, height}};
}
// Above the top tier.
constexpr float kTop = 1.02f;

// The world monument's box in units, and the building sprite's own size.
constexpr float kWorldWidth = 2.8f;
constexpr float kWorldHeight = 3.0f;
// Tiers are sized by scaling, so the wanted size in units is divided by this. If the sprite's own
// size changes, this must follow or the tiers no longer meet.
constexpr float kBuildingSprite = 1.92f;

// Turns a point of the unit box into an offset from the monument's foot: {0, 0.5} becomes {0, 1.5,
// 0}.
Vec3 InWorld(Vec2 p) { return {p.x * kWorldWidth, p.y * kWorldHeight, 0.0f}; }

// A look: an object with its switcher, added to the list.
GameObject* Look(GameObject& parent, int stage, std::vector<engine::Ref<ObjectSwitcherHelper>>& looks) {
    // The index in the list is the stage only because callers make the looks in order from 0.
    // Adding one out of order would shift every later stage.
    GameObject* look = GameObject::Create(Numbered("Stage", stage), parent.transform());
    auto* switcher = look->AddComponent<ObjectSwitcherHelper>();
    switcher->activate_objectsDeactivate = false;
    looks.emplace_back(switcher);
    return look;
}

// Dust rising while a stage is built.
engine::ParticleSystem* Dust(GameObject& parent, std::string_view name, Vec3 at, float radius) {
    auto* dust = PrefabParts::Point(parent, name, at)->AddComponent<engine::ParticleSystem>();
    // Stays silent until something plays it, then loops until stopped.
    dust->playOnAwake = false;
    dust->loop = true;
    dust->rateOverTime = 9.0f;
    dust->startLifetimeMin = 0.7f;
    dust->startLifetimeMax = 1.3f;
    dust->startSpeedMin = 0.2f;
    dust->startSpeedMax = 0.6f;
    dust->startSizeMin = 0.08f;
    dust->startSizeMax = 0.18f;
    dust->shapeRadius = radius;
    // Slightly negative gravity keeps the dust drifting upwards, while it doubles in size and
    // fades to nothing by the end of its life.
    dust->gravityModifier = -0.02f;
    dust->startColor = Color(0.92f, 0.86f, 0.7f, 0.9f);
    dust->endColorMultiply = Color(1.0f, 1.0f, 1.0f, 0.0f);
    dust->endSizeFactor = 2.0f;
    dust->sortingOrder = 5;
    return dust;
}

// A badge that fades in and bobs while its animator's "active" is on.
engine::Animator* Badge(GameObject& parent, std::string_view name, Vec3 at, std::string_view plate,
                        std::string_view icon) {
    GameObject* badge = PrefabParts::Point(parent, name, at);
    // The group sorts plate and icon as one object against the rest of the world; the orders 0 and
    // 1 count only inside it.
    badge->AddComponent<engine::SortingGroup>();
    PrefabParts::SortByHeight(*badge, PrefabParts::BadgeLift);
    PrefabParts::FixedPicture(*badge, "Plate", plate, {}, {0.36f, 0.36f, 1.0f}, 0);
    // An empty name leaves the plate alone, as for DonePanel, whose plate is already the whole
    // sign.
    if (!icon.empty()) PrefabParts::FixedPicture(*badge, "Icon", icon, {}, {0.24f, 0.24f, 1.0f}, 1);
    auto* animator = badge->AddComponent<engine::Animator>();
    // Both drivers share "active", so one switch fades the badge in and sets it bobbing. Callers
    // get the animator because that is what they store.
    animator->AddDriver({engine::Animator::DriverKind::Fade, "active", 0.0f, 0.3f, kWhite, true});
    animator->AddDriver({engine::Animator::DriverKind::Bob, "active", 0.06f, 1.1f});
    return animator;
}

} // namespace

// Runs once on the root of each world monument. The root's origin is the foot, and every position
// comes from the unit box through InWorld, so changing kWorldWidth or kWorldHeight moves all parts
// together.
void MonumentPrefabs::Build(GameObject& root, int number) {
    auto* view = root.AddComponent<MonumentUI>();
    const int stages = StagesOf(number);
    const std::string building = Numbered("monument_", number);

    GameObject* looks = PrefabParts::Point(root, "Building", {});
    GameObject* base = Look(*looks, 0, view->visualLevels);
    engine::SpriteRenderer* plinth =
        PrefabParts::Picture(*base, "Plinth", "monument_plinth", InWorld(kPlinth.centre), {1, 1, 1});
    // Sliced drawing takes a size in units, about 2.66 by 0.42, at a scale of 1, so the borders
    // are not stretched as scaling would do.
    plinth->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    plinth->size = {kPlinth.size.x * kWorldWidth, kPlinth.size.y * kWorldHeight};
    view->visualLevels.back()->objectsActive.emplace_back(plinth->gameObject());
    // The building site: stones waiting beside the plinth.
    for (float x : {-0.62f, 0.6f})
        view->visualLevels.back()->objectsActive.emplace_back(
            PrefabParts::Picture(*base, "Stones", "box2_front", InWorld({x, 0.06f}), {0.32f, 0.32f, 1.0f})
                ->gameObject());
    for (int stage = 1; stage <= stages; ++stage) {
        GameObject* look = Look(*looks, stage, view->visualLevels);
        const Tier tier = TierOf(stage, stages);
        // For the first of four tiers the scale is 0.8 * 2.8 / 1.92, about 1.17, across and 0.2645
        // * 3 / 1.92, about 0.41, upwards.
        engine::SpriteRenderer* picture = PrefabParts::Picture(*look, "Tier", building, InWorld(tier.centre),
                                                               {tier.size.x * kWorldWidth / kBuildingSprite,
                                                                tier.size.y * kWorldHeight / kBuildingSprite, 1.0f});
        view->visualLevels.back()->objectsActive.emplace_back(picture->gameObject());
        // Off until built; the view shows the stages reached.
        view->visualLevels.back()->SetActive(false);
        // The dust hangs from the root and not from the look, so it can play while its stage is
        // still switched off. This list has no entry for the plinth: the dust of stage n is at
        // index n - 1, whereas its look is at index n. The radius of 0.45 of the width keeps the
        // dust just inside the tier's sides.
        view->buildParticles.emplace_back(
            Dust(root, Numbered("BuildParticles", stage), InWorld(tier.centre), tier.size.x * kWorldWidth * 0.45f));
    }

    // The countdown above the top, on a plate readable at the island's zoom.
    GameObject* timer = PrefabParts::Point(root, "TimerPanel", InWorld({0.0f, kTop + 0.08f}));
    timer->AddComponent<engine::SortingGroup>();
    // Lifted like the badges, so that the countdown is not hidden by objects standing nearby.
    PrefabParts::SortByHeight(*timer, PrefabParts::BadgeLift);
    engine::SpriteRenderer* timerPlate =
        PrefabParts::FixedPicture(*timer, "Plate", "Button_BlueGray", {}, {1, 1, 1}, 0);
    timerPlate->drawMode = engine::SpriteRenderer::DrawMode::Sliced;
    timerPlate->size = {2.3f, 0.62f};
    view->timerText = PrefabParts::Label(*timer, "TimerText", {}, 0.42f, 1);
    view->timerPanel = timer;
    timer->SetActive(false);

    view->buildNowPanel = Badge(root, "BuildNowPanel", InWorld({0.0f, 0.32f}), "badge_button_green", "Icon_Hammer");
    // Uses the timer's spot, 1.1 * 3 = 3.3 units above the foot, so the finished sign appears
    // where the countdown was.
    view->donePanelAnimator = Badge(root, "DonePanel", InWorld({0.0f, kTop + 0.08f}), "done_green", "");
    view->doneParticles = PrefabParts::NewBuildingBurst(root, InWorld({0.0f, 0.5f}), 0.9f);
    // The ready-made burst is turned into a steady stream: it loops at ten particles a second, and
    // its bursts are cleared so that no puff repeats with each loop.
    view->doneParticles->loop = true;
    view->doneParticles->rateOverTime = 10.0f;
    view->doneParticles->bursts.clear();

    view->lockedPanel = PrefabParts::LockPanel(root, InWorld({0.0f, 0.45f}));
    view->fog = PrefabParts::Fog(root, {InWorld({-0.3f, 0.25f}), InWorld({0.3f, 0.4f}), InWorld({0.0f, 0.1f}),
                                        InWorld({0.05f, 0.7f})});
    // Marks a point 1.35 units up, near the middle of the monument, since the root itself lies at
    // the foot.
    view->viewFocusPoint = PrefabParts::Point(root, "ViewFocusPoint", InWorld({0.0f, 0.45f}));

    auto* tap = root.AddComponent<ButtonHandler>();
    auto* area = root.AddComponent<engine::BoxCollider2D>();
    area->size = {kWorldWidth, kWorldHeight};
    // A box is centred on its offset, so half the height lifts it to cover 0 to 3 units above the
    // foot. The timer and the finished sign hang above it and do not widen the tap area.
    area->offset = {0.0f, kWorldHeight / 2.0f};
    tap->SetClickFunction(engine::Bind(view, &MonumentUI::OnBuildingClick));
}

// Draws the same monument with interface images. Positions are anchors, so the portrait scales
// with whatever panel holds it.
void MonumentPrefabs::BuildCanvas(GameObject& root, int number) {
    UiParts::Area(&root);
    auto* canvas = root.AddComponent<MonumentCanvasUI>();
    const int stages = StagesOf(number);
    auto piece = [&](GameObject& look, std::string_view sprite, const Tier& tier, Color color) {
        // The portrait's box is square: the monument keeps the world's proportions in it.
        const float w = kWorldWidth / kWorldHeight;
        // Anchors run from 0 to 1, so the centred x is moved by 0.5 and narrowed by w, about
        // 0.933. The plinth, 0.95 wide, then spans about 0.057 to 0.943; heights carry over
        // unchanged.
        Vec2 min{0.5f + (tier.centre.x - tier.size.x / 2.0f) * w, tier.centre.y - tier.size.y / 2.0f};
        Vec2 max{0.5f + (tier.centre.x + tier.size.x / 2.0f) * w, tier.centre.y + tier.size.y / 2.0f};
        RectTransform* rt = UiParts::Area(look.transform(), "Piece", min, max);
        engine::Image* image = UiParts::Picture(rt->gameObject(), "", color);
        image->sprite = SpriteLoader::GetSpriteByName(sprite); // the world's pictures, not frames
        image->raycastTarget = false;
        // Relies on the look having just been made: in piece(*look(n), ...) the argument is
        // evaluated first, so back() is the switcher of that same stage.
        canvas->visualLevels.back()->objectsActive.emplace_back(rt->gameObject());
    };
    auto look = [&](int stage) {
        GameObject* go = Look(root, stage, canvas->visualLevels);
        // Gives the plain object from Look a rectangle, which the anchors of its piece are
        // measured against.
        UiParts::Area(go);
        return go;
    };
    piece(*look(0), "monument_plinth", kPlinth, kWhite);
    for (int stage = 1; stage <= stages; ++stage)
        piece(*look(stage), Numbered("monument_", number), TierOf(stage, stages), kWhite);
}

void MonumentPrefabs::WindowContent(MonumentWindow& window, RectTransform* content) {
    Transform* p = content->transform();
    // The title already belongs to the window's frame and is looked up by name. If there is none,
    // the field keeps its value.
    if (Transform* title = p->Find("Title")) window.windowTitleText = title->gameObject()->GetComponent<engine::Text>();
    window.monumentNameText =
        UiParts::Line(p, "MonumentNameText", "", 52, BuilderPalette::Ink, {0.06f, 0.78f}, {0.94f, 0.84f});

    // The stage bar on the left, its markers over it.
    RectTransform* bar = UiParts::Area(p, "StageBar", {0.08f, 0.3f}, {0.14f, 0.74f});
    UiParts::Picture(bar->gameObject(), "LoadingBar_Track_black", kTrack)->raycastTarget = false;
    // Both vertical anchors are 0, so the fill starts flat at the bottom. That goes with
    // `vertical` below, which makes the helper open it upwards and not sideways.
    RectTransform* fill = UiParts::Area(bar->transform(), "Fill", {0, 0}, {1, 0});
    UiParts::Picture(fill->gameObject(), "LoadingBar_FillerGreen", kGreen)->raycastTarget = false;
    window.stageLoadingBar = fill->gameObject()->AddComponent<LoadingBarFillHelper>();
    window.stageLoadingBar->vertical = true;
    // Shares the bar's range from 0.3 to 0.74 in height, so markers placed by stage line up with
    // the fill. It is made after the bar and lies over it.
    window.stagePrefabParentPanel = UiParts::Area(p, "StagePanel", {0.05f, 0.3f}, {0.3f, 0.74f})->gameObject();
    // Only the name is stored; Register ties the same name to BuildStageElement.
    window.monumentWindowStageElementPrefab = StageElementTemplate;

    // The portrait with its stage on the right.
    window.mainImageTitleText =
        UiParts::Line(p, "MainImageTitleText", "", 44, BuilderPalette::Ink, {0.34f, 0.7f}, {0.94f, 0.76f});
    RectTransform* image = UiParts::Area(p, "MainImage", {0.34f, 0.34f}, {0.94f, 0.7f});
    window.mainImage = UiParts::Picture(image->gameObject(), "", Color(0.55f, 0.75f, 0.95f, 0.35f));
    window.mainImage->raycastTarget = false;
    window.monumentPanel =
        UiParts::Area(image->transform(), "MonumentPanel", {0.1f, 0.04f}, {0.9f, 0.96f})->gameObject();

    // Fits between its neighbours: it starts at 0.3, where the stage panel ends, and stops at
    // 0.335, just below the picture at 0.34.
    window.timeLeftText =
        UiParts::Label(p, "TimeLeftText", "", 44, BuilderPalette::Ink, {0.3f, 0.235f}, {0.98f, 0.335f});

    // The commands at the bottom: build; or the ad and gem skips; or the offline notice.
    RectTransform* build = UiParts::Area(p, "BuildButtonPanel", {0.2f, 0.05f}, {0.8f, 0.22f});
    window.buildButtonPanel = build->gameObject();
    window.buildButton =
        UiParts::Button(build->transform(), "BuildButton", "Button_Green", kWhite, "", 40, {0, 0}, {1, 1});
    UiParts::Line(window.buildButton->transform(), "Label", "BUILD", 40, kWhite, {0.05f, 0.55f}, {0.95f, 0.95f});
    UiParts::Icon(window.buildButton->transform(), "Coin", "Icon_Gold", {0.12f, 0.1f}, {0.28f, 0.55f});
    window.buildCostText = UiParts::Line(window.buildButton->transform(), "BuildCostText", "", 48, kWhite,
                                         {0.3f, 0.08f}, {0.95f, 0.57f}, engine::TextAnchor::MiddleLeft);
    // Fills the same rectangle as BuildButton, as the alternative for when there is nothing more
    // to build.
    window.buildMaxButton =
        UiParts::Button(build->transform(), "BuildMaxButton", "Button_Gray", kWhite, "MAX", 56, {0, 0}, {1, 1});

    RectTransform* ads = UiParts::Area(p, "AdButtonPanel", {0.05f, 0.05f}, {0.48f, 0.22f});
    window.adButtonPanel = ads->gameObject();
    window.adButton = UiParts::Button(ads->transform(), "AdButton", "Button_Purple", kPurple, "", 40, {0, 0}, {1, 1});
    UiParts::Line(window.adButton->transform(), "Label", "WATCH AD", 38, kWhite, {0.05f, 0.55f}, {0.95f, 0.95f});
    window.adReduceTimeText = UiParts::Line(window.adButton->transform(), "AdReduceTimeText", "-30 min", 46, kWhite,
                                            {0.05f, 0.08f}, {0.95f, 0.57f});
    // This button, AdButton and AdUsedUpButton are three states of one place with equal anchors;
    // only the last is switched off here.
    window.adLoadingButton =
        UiParts::Button(ads->transform(), "AdLoadingButton", "Button_Gray", kGrey, "LOADING AD", 36, {0, 0}, {1, 1});
    window.adUsedUpButton =
        UiParts::Button(ads->transform(), "AdUsedUpButton", "Button_Gray", kGrey, "NO MORE ADS", 36, {0, 0}, {1, 1});
    window.adUsedUpButton->gameObject()->SetActive(false);

    RectTransform* gems = UiParts::Area(p, "GemButtonPanel", {0.52f, 0.05f}, {0.95f, 0.22f});
    window.gemButtonPanel = gems->gameObject();
    window.gemButton = UiParts::Button(gems->transform(), "GemButton", "Button_Green", kBlue, "", 40, {0, 0}, {1, 1});
    UiParts::Line(window.gemButton->transform(), "Label", "FINISH NOW", 38, kWhite, {0.05f, 0.55f}, {0.95f, 0.95f});
    UiParts::Icon(window.gemButton->transform(), "Gem", "Icon_GemBlue", {0.18f, 0.1f}, {0.36f, 0.55f});
    window.gemCostText = UiParts::Line(window.gemButton->transform(), "GemCostText", "", 48, kWhite, {0.4f, 0.08f},
                                       {0.95f, 0.57f}, engine::TextAnchor::MiddleLeft);

    RectTransform* offline = UiParts::Area(p, "OfflinePanel", {0.06f, 0.04f}, {0.94f, 0.22f});
    window.offlinePanel = offline->gameObject();
    // The offline notice spans nearly the whole width, over the area of all the command buttons.
    window.offlineText = UiParts::Label(offline->transform(), "OfflineText", "", 38, BuilderPalette::Ink, {0, 0},
                                        {1, 1}, engine::TextAnchor::MiddleCenter, false);
    // The panels overlap: build covers the middle, where the ad and gem panels also reach. All
    // start off, so nothing shows until the window has chosen.
    for (GameObject* panel : {build->gameObject(), ads->gameObject(), gems->gameObject(), offline->gameObject()})
        panel->SetActive(false);
}

namespace {

// One stage marker: the number on a disc at the bar, the box to its right.
void BuildStageElement(GameObject& root) {
    // The marker's size comes from whatever places it; the disc takes the left part and the reward
    // the rest.
    UiParts::Area(&root);
    auto* element = root.AddComponent<MonumentWindowStageElementUI>();
    Transform* t = root.transform();
    engine::Image* disc = UiParts::Icon(t, "NumberDisc", "Button_Station", {0.02f, 0.05f}, {0.4f, 0.95f});
    element->numberText = UiParts::Line(disc->transform(), "NumberText", "", 40, kWhite);
    RectTransform* reward = UiParts::Area(t, "RewardInfoButton", {0.45f, 0.0f}, {1.0f, 1.0f});
    UiParts::Picture(reward->gameObject(), "", Color(0, 0, 0, 0)); // the tap area
    // A button needs a graphic to be hit, hence the invisible picture on the same object. The
    // whole right part reacts, not just the box drawn in it.
    element->rewardInfoButton = reward->gameObject()->AddComponent<engine::Button>();
    element->buttonImage = UiParts::Icon(reward->transform(), "ButtonImage", "Button_Gray", {0, 0}, {1, 1});
    element->rewardImage =
        UiParts::Icon(reward->transform(), "RewardImage", "SmallBox", {0.12f, 0.12f}, {0.88f, 0.88f});
    // The anchors reach a tenth beyond the button on every side, so the shine shows around its
    // edge. It lies over the reward and starts off.
    element->shineEffect =
        UiParts::Icon(reward->transform(), "ShineEffect", "banner_shine_white", {-0.1f, -0.1f}, {1.1f, 1.1f})
            ->gameObject();
    element->shineEffect->SetActive(false);
}

} // namespace

void MonumentPrefabs::Register() {
    for (int n = 1; n <= 5; ++n) {
        // `n` is captured by value because the builder runs later, when the loop variable is gone.
        engine::Resources::RegisterTemplate(Numbered("Monument_", n), [n](GameObject& root) { Build(root, n); });
        engine::Resources::RegisterTemplate(Numbered("MonumentCanvas_", n),
                                            [n](GameObject& root) { BuildCanvas(root, n); });
        // The small portrait has its own name but the same builder; being made of anchors, it
        // needs no separate layout.
        engine::Resources::RegisterTemplate(Numbered("MonumentCanvas_", n) + "_small",
                                            [n](GameObject& root) { BuildCanvas(root, n); });
    }
    engine::Resources::RegisterTemplate(StageElementTemplate, BuildStageElement);
}

} // namespace vellora
