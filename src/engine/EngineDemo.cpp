/*
 * Builds a whole demonstration scene in code, world objects first and then a canvas, in one
 * synchronous pass. Small helpers create the sprites, UI rectangles and labels, and Build then
 * adjusts the components they leave behind. Two components carry the behaviour afterwards: one
 * rewrites sizes, fills and a position every frame from the engine clock, the other replays the
 * sparks on a click. They hold plain pointers to objects made earlier in the pass, so creation
 * order matters: the particle system comes before the comet and the button that trigger it, and
 * the animating component comes last.
 */
#include "engine/EngineDemo.h"

#include <cmath>
#include <string>

#include "engine/scene/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/time/Time.h"
#include "engine/render/TrailRenderer.h"

namespace vellora::engine {
namespace {

// The sign is flipped so that a lower y gives a higher order: y 2.0 gives -200 and y -0.5 gives
// 50. The cast drops the fraction, so objects less than 0.01 apart in height can share an order.
int OrderOf(float y) { return -static_cast<int>(100.0f * y); }

// The order is taken once from p.y, which is local to the parent, and nothing here updates it when
// the object moves later. Callers that need another order or scale overwrite it on the returned
// object.
GameObject* SpriteAt(const char* name, Vec3 p, float scale = 1.0f, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(p);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Get(name);
    sr->sortingOrder = OrderOf(p.y);
    return go;
}

RectTransform* UiObject(const char* name, Transform* parent) {
    return RectTransform::For(GameObject::Create(name, parent));
}

Text* Label(const char* name, Transform* parent, const char* text, float size, TextAnchor align) {
    RectTransform* rt = UiObject(name, parent);
    // Stretched over the whole parent, less a margin of 24 at the sides and 12 at top and bottom,
    // so the label follows the parent's size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({24, 12}, {-24, -12});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    // Keeps the text out of pointer hits, so that a tap on a button's label reaches the button
    // below it.
    t->raycastTarget = false;
    return t;
}

// Moves the demo along: the bar breathes, the badge fills, the trail circles.
class DemoMotion : public Component {
public:
    // Not owned. Build fills these in after adding the component, and Update skips each one that
    // is null.
    SpriteRenderer* bar = nullptr;
    SpriteRenderer* badge = nullptr;
    Image* uiBar = nullptr;
    Image* uiRing = nullptr;
    Transform* comet = nullptr;

protected:
    // Each value is computed from the absolute time, not added up per frame, so the frame rate
    // does not change the motion and no state is kept between frames.
    void Update() override {
        const float t = static_cast<float>(Time::time());
        // Swings between 1.2 and 4.0 units, so the width never reaches zero or turns negative.
        if (bar) bar->size.x = 2.6f + 1.4f * std::sin(t * 1.7f);
        // The absolute value keeps the amount between 0.25 and 0.95; it rises and falls without a
        // change of sign.
        if (badge) badge->fill.amount = 0.25f + 0.7f * std::fabs(std::sin(t * 0.6f));
        if (uiBar) uiBar->fill.amount = 0.55f + 0.4f * std::sin(t * 1.1f);
        // Fills at a steady rate and wraps to empty: it starts at 0.35, reaches 1 after 3.25
        // seconds, then takes 5 seconds a round.
        if (uiRing) uiRing->fill.amount = std::fmod(0.35f + t * 0.2f, 1.0f);
        // An ellipse around (0, 1), 3.2 units to each side and 1.2 up and down. One round takes
        // about 2.9 seconds, so the trail's 0.6 seconds cover roughly a fifth of it.
        if (comet) comet->SetLocalPosition({3.2f * std::cos(t * 2.2f), 1.0f + 1.2f * std::sin(t * 2.2f), 0.0f});
    }
};

// A tap on a scene object plays the sparks again.
class BurstOnTap : public Component, public PointerHandler {
public:
    // Not owned; while it is null a click does nothing.
    ParticleSystem* sparks = nullptr;
    void OnPointerClick(const PointerEventData&) override {
        if (sparks) sparks->Play();
    }
};

} // namespace

void EngineDemo::Build(Scene&) {
    // The camera: 1 world unit = 100 pixels of the 1080 x 1920 screen.
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->transform()->SetPosition({0, 0, -20});
    auto* cam = camObject->AddComponent<Camera>();
    // Half the visible height: 19.2 units for 1920 pixels, which gives the 100 pixels per unit.
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::FromBytes(24, 64, 104);
    cam->mainCamera = true;

    auto* sun = GameObject::Create("Global Light")->AddComponent<Light2D>();
    sun->type = Light2D::Type::Global;
    sun->color = Color::FromBytes(255, 244, 226);
    sun->intensity = 0.95f;

    // Sand and sea, back to front.
    GameObject* sea = SpriteAt("sea_panel", {0, 2.0f, 5.0f});
    auto* seaRenderer = sea->GetComponent<SpriteRenderer>();
    seaRenderer->drawMode = SpriteRenderer::DrawMode::Sliced;
    seaRenderer->size = {10.2f, 6.6f};
    seaRenderer->color = Color::FromBytes(90, 170, 210);
    // Replaces the -200 that SpriteAt derived from y 2.0. With that value the sea would cover the
    // icon row at y 4.2, whose order is lower still.
    seaRenderer->sortingOrder = -1000;

    // Icons and crates, sorted by height: lower ones in front.
    SpriteAt("bananas_symbol", {-3.6f, 4.2f, 0});
    SpriteAt("cocos_milk_symbol", {-1.8f, 4.2f, 0});
    SpriteAt("stone_symbol", {0.0f, 4.2f, 0});
    GameObject* gem = SpriteAt("GemsS", {1.8f, 4.2f, 0});
    gem->transform()->SetLocalRotationZ(15.0f);
    SpriteAt("MissingSprite", {3.6f, 4.2f, 0}, 0.8f);
    // Each crate is 0.9 further right and 0.35 lower than the one before, from (-3.0, 2.0) to
    // (0.6, 0.6). The orders rise with it, -200 then -165 and so on, so each crate overlaps its
    // predecessor.
    for (int i = 0; i < 5; ++i) {
        const float y = 2.0f - 0.35f * i;
        SpriteAt(i % 2 ? "box_stone_iso" : "box_banana_front", {-3.0f + 0.9f * i, y, 0}, 1.3f);
    }
    GameObject* mirrored = SpriteAt("Motor_iso", {3.4f, 1.4f, 0}, 1.2f);
    // Overwrites the uniform scale set by SpriteAt; the negative x mirrors the picture while its
    // size stays 1.2.
    mirrored->transform()->SetLocalScale({-1.2f, 1.2f, 1.0f});
    GameObject* bob = SpriteAt("lifebuoy", {2.7f, 2.3f, 0}, 0.8f);
    bob->AddComponent<Animator>()->AddDriver({Animator::DriverKind::Bob, "", 0.15f, 1.6f});

    auto* label = GameObject::Create("World label")->AddComponent<TextMesh>();
    label->transform()->SetPosition({-1.2f, 3.05f, 0});
    label->text = "World label, sorted with the <color=#FFD700>sprites</color>";
    label->size = {8.0f, 0.6f};
    label->fontSize = 0.34f;
    // Fixed orders from 700 up lie above everything sorted by height here, which stays near or
    // below 20: trail 700, comet head 701, sparks 800, this label 900.
    label->sortingOrder = 900;

    // A sliced bar that changes width and a badge filled around its centre.
    GameObject* bar = SpriteAt("progress_bar", {-1.0f, -0.2f, 0});
    auto* barRenderer = bar->GetComponent<SpriteRenderer>();
    barRenderer->drawMode = SpriteRenderer::DrawMode::Sliced;
    // The width is only the starting value, the middle of the swing that DemoMotion applies.
    barRenderer->size = {2.6f, 0.5f};
    barRenderer->color = Color::FromBytes(120, 220, 90);
    GameObject* badge = SpriteAt("level_badge_symbol", {3.2f, -0.1f, 0});
    auto* badgeRenderer = badge->GetComponent<SpriteRenderer>();
    // DemoMotion changes only fill.amount, so the mode and method that make it visible have to be
    // set here.
    badgeRenderer->drawMode = SpriteRenderer::DrawMode::Filled;
    badgeRenderer->fill.method = SpriteFill::Method::Radial360;

    // A warm lamp and a burst of sparks.
    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light2D>();
    lamp->transform()->SetPosition({-3.6f, -0.3f, 0});
    lamp->color = Color::FromBytes(255, 170, 60);
    lamp->intensity = 0.8f;
    lamp->pointLightOuterRadius = 1.2f;

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0.0f, 1.0f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->bursts = {{0.0f, 80}};
    ps->startLifetimeMin = 2.5f;
    ps->startLifetimeMax = 3.5f;
    ps->startSpeedMin = 0.6f;
    ps->startSpeedMax = 1.8f;
    ps->startSizeMin = 0.15f;
    ps->startSizeMax = 0.35f;
    ps->startColor = Color::FromBytes(255, 210, 90);
    // White leaves the hue alone and the zero alpha fades each particle out by the end of its
    // life.
    ps->endColorMultiply = Color::white().WithAlpha(0.0f);
    ps->additive = true;
    ps->sortingOrder = 800;

    GameObject* comet = GameObject::Create("Comet");
    auto* trail = comet->AddComponent<TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.25f;
    trail->startColor = Color::FromBytes(255, 255, 255);
    trail->endColor = Color::FromBytes(120, 200, 255, 0);
    trail->sortingOrder = 700;
    auto* head = comet->AddComponent<SpriteRenderer>();
    head->sprite = Sprite::Get("comet_glow", SpriteArt::Style::Glow);
    head->sortingOrder = 701;
    // A tap on the comet bursts the sparks too.
    comet->AddComponent<BoxCollider2D>()->size = {0.64f, 0.64f};
    // Sits on the same object as the collider, which gives the pointer something to hit and
    // travels with the comet.
    comet->AddComponent<BurstOnTap>()->sparks = ps;

    // The canvas: title panel, a bar, a ring, a button and a scroll view.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    Transform* root = canvas->transform();

    RectTransform* panel = UiObject("Title panel", root);
    // Anchored to the top edge at full width. The size delta of -80 leaves 40 free at each side,
    // and the top pivot with y -40 puts the panel 40 below the edge.
    panel->SetAnchors({0, 1}, {1, 1});
    panel->SetPivot({0.5f, 1});
    panel->SetSizeDelta({-80, 230});
    panel->SetAnchoredPosition({0, -40});
    auto* panelImage = panel->gameObject()->AddComponent<Image>();
    panelImage->sprite = Sprite::Get("title_panel");
    panelImage->type = Image::Type::Sliced;
    Label("Title", panel->transform(),
          "<b>Vellora engine</b> <color=#1F6FB2>widgets</color>\n<size=34><color=#5A4632>sprites, lights, particles, "
          "trails, rich text, buttons, grids</color></size>",
          58, TextAnchor::MiddleCenter)
        ->color = Color::FromBytes(40, 32, 26);

    RectTransform* barBack = UiObject("Bar", root);
    barBack->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    barBack->SetSizeDelta({640, 70});
    barBack->SetAnchoredPosition({-90, -190});
    auto* barBackImage = barBack->gameObject()->AddComponent<Image>();
    barBackImage->sprite = Sprite::Get("bar_back");
    barBackImage->type = Image::Type::Sliced;
    barBackImage->color = Color::FromBytes(30, 40, 50, 200);
    RectTransform* barFill = UiObject("Fill", barBack->transform());
    barFill->SetAnchors({0, 0}, {1, 1});
    // Inset by 6 on every side, so the dark back stays visible as a frame: 628 x 58 inside 640 x
    // 70.
    barFill->SetOffsets({6, 6}, {-6, -6});
    auto* uiBar = barFill->gameObject()->AddComponent<Image>();
    uiBar->sprite = Sprite::Get("bar_fill");
    uiBar->type = Image::Type::Filled;
    uiBar->fill.method = SpriteFill::Method::Horizontal;
    uiBar->color = Color::FromBytes(255, 200, 60);
    Label("Percent", barBack->transform(), "<b>Loading</b> 75 %", 34, TextAnchor::MiddleCenter)->color =
        Color::FromBytes(20, 20, 20);

    RectTransform* ring = UiObject("Ring", root);
    ring->SetSizeDelta({150, 150});
    ring->SetAnchoredPosition({350, -190});
    auto* uiRing = ring->gameObject()->AddComponent<Image>();
    uiRing->sprite = Sprite::Get("timer_symbol");
    uiRing->type = Image::Type::Filled;
    uiRing->fill.method = SpriteFill::Method::Radial360;

    RectTransform* scroll = UiObject("Scroll View", root);
    scroll->SetSizeDelta({920, 440});
    scroll->SetAnchoredPosition({0, -480});
    auto* view = scroll->gameObject()->AddComponent<Image>();
    view->color = Color::FromBytes(10, 20, 30, 170);
    // Clips the content, which is taller than the view, to the 920 x 440 rectangle.
    scroll->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = UiObject("Content", scroll->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The height is set by hand and must hold the grid: 16 cells in 4 columns make 4 rows, 4 * 200
    // + 3 * 24 + 40 = 912. A fifth row would need 1136 and so a larger value.
    content->SetSizeDelta({0, 980});
    // Starts scrolled down by 120: with the pivot at the top, a positive y lifts the content above
    // the view's upper edge and cuts into the first row.
    content->SetAnchoredPosition({0, 120});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 200};
    grid->spacing = {24, 24};
    grid->padding = {20, 20, 20, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::UpperCenter;
    const char* cells[] = {
        "bananas_symbol",     "cocos_symbol",     "stone_symbol",       "salt_symbol",       "copper_symbol",
        "water_rose_symbol",  "sea_shell_symbol", "lava_symbol",        "box2_front",        "GemsS",
        "stone_brick_symbol", "lava_lamp_symbol", "copper_wire_symbol", "salt_black_symbol", "sea_horn_symbol",
        "cocos_oil_symbol"};
    for (const char* name : cells) {
        RectTransform* cell = UiObject(name, content->transform());
        auto* img = cell->gameObject()->AddComponent<Image>();
        img->sprite = Sprite::Get(name);
        img->preserveAspect = true;
    }
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->content = content;
    scrollRect->horizontal = false;

    RectTransform* button = UiObject("Burst button", root);
    button->SetAnchors({0.5f, 0}, {0.5f, 0});
    button->SetSizeDelta({520, 150});
    button->SetAnchoredPosition({0, 150});
    auto* buttonImage = button->gameObject()->AddComponent<Image>();
    buttonImage->sprite = Sprite::Get("button_green");
    buttonImage->type = Image::Type::Sliced;
    Label("Label", button->transform(), "<b>Burst</b> <color=#FFF2A8>sparks</color>", 52, TextAnchor::MiddleCenter);
    auto* b = button->gameObject()->AddComponent<Button>();
    // ps is given as the owner as well as captured, because the raw pointer in the lambda is valid
    // only while the particle system lives; the owner ties the callback to that lifetime.
    b->onClick.AddListener(Bind<>(ps, [ps] { ps->Play(); }));

    // No Update can run between these lines, since updates belong to a frame phase and not to
    // AddComponent, so the pointers are all set before their first use.
    auto* motion = GameObject::Create("Demo motion")->AddComponent<DemoMotion>();
    motion->bar = barRenderer;
    motion->badge = badgeRenderer;
    motion->uiBar = uiBar;
    motion->uiRing = uiRing;
    motion->comet = comet->transform();
}

} // namespace vellora::engine
