/*
 * Builds two interface templates and the scrolling list that shows them. Register stores BuildRow
 * and BuildMonumentTile under their template names; WindowContent lays out a clipped list and
 * hands the window both the list and the row's template name. Window, row and tile are linked by
 * name: the window holds the row's name and each row holds the tile's, so both must be registered
 * before anything is created from them. The builders lay out objects and fill their component's
 * fields, leaving the changing texts empty. Several panels share one rectangle because they are
 * alternatives for the same spot.
 */
#include "content/windows/WorldSwitchPrefabs.h"

#include <string>

#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/monuments/MonumentWorldSwitchUI.h"
#include "ui/RisingNumbers.h"
#include "ui/WorldSwitchUI.h"
#include "ui/WorldSwitchWindow.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kSoftInk = Color::FromBytes(110, 92, 74);
// The alpha of 220 out of 255 lets a little of the row's paper through.
constexpr Color kPill = Color::FromBytes(40, 52, 72, 220);
constexpr Color kLockedCover = Color::FromBytes(24, 30, 44, 170);
constexpr Color kTile = Color::FromBytes(232, 220, 200);
constexpr Color kNight = Color(0.05f, 0.08f, 0.25f, 0.7f);
// Three rows fill the window between its title and the footer.
constexpr Vec2 kRowSize{1020.0f, 440.0f};
// The monument strip is 0.33 of a 440-high row, about 145, so a height of 136 fits. Four tiles
// with gaps of 12 need 636 of the strip's 683 or so; a fifth would run past its right end.
constexpr Vec2 kTileSize{150.0f, 136.0f};
constexpr float kRowSpacing = 14.0f;

// A dark rounded pill between the anchors.
RectTransform* Pill(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), "button_grey", kPill)->raycastTarget = false;
    return rt;
}

// A bar's fill, filled by its helper from the left.
LoadingBarFillHelper* Fill(Transform* track, std::string_view sprite) {
    // The left and right anchors are both 0, so the fill starts with no width and the helper has
    // to open it. Its anchors are relative to the track, which therefore marks the full length.
    RectTransform* fill = UiParts::Area(track, "Fill", {0, 0}, {0, 1});
    UiParts::Picture(fill->gameObject(), sprite)->raycastTarget = false;
    return fill->gameObject()->AddComponent<LoadingBarFillHelper>();
}

// The dark trough of a bar. Callers hang the Fill inside it, so the inset from the pill is set
// once, by the track's anchors.
RectTransform* Track(Transform* parent, Vec2 min, Vec2 max) {
    RectTransform* track = UiParts::Area(parent, "Track", min, max);
    UiParts::Picture(track->gameObject(), "LoadingBar_Track_black")->raycastTarget = false;
    return track;
}

// A row of equal cells from the left, as many as the children.
GameObject* Strip(Transform* parent, std::string_view name, Vec2 min, Vec2 max, Vec2 cell, float spacing) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* grid = rt->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {spacing, 0};
    // With the row count fixed at one, further children extend to the right and never wrap. Seven
    // stars of 58 with gaps of 6 take 442 of the 459 or so that the star strip has.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::MiddleLeft;
    return rt->gameObject();
}

// Returns the object and not the label, because the row shows or hides a badge as a whole.
GameObject* Badge(Transform* parent, std::string_view name, std::string_view sprite, std::string_view word, Vec2 min,
                  Vec2 max, float fontSize) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite)->raycastTarget = false;
    UiParts::Line(rt->transform(), "Label", word, fontSize, kWhite);
    return rt->gameObject();
}

// Runs on the root of a new row. Positions are fractions of that root, whose size comes from the
// list's grid cell (kRowSize). Children made later lie over earlier ones, so the order of the
// blocks below is also the drawing order.
void BuildRow(GameObject& root) {
    UiParts::Area(&root);
    // Backgrounds and pills do not catch touches, so a drag that begins on a row can reach the
    // viewport's clear picture behind it.
    UiParts::Picture(&root, "window_panel", BuilderPalette::Paper)->raycastTarget = false;
    auto* row = root.AddComponent<WorldSwitchUI>();
    Transform* t = root.transform();

    // The world: picture, name, number and stars.
    row->worldImage = UiParts::Icon(t, "WorldImage", "island_level_1", {0.02f, 0.3f}, {0.27f, 0.95f});
    // Asleep, the picture lies in the night.
    row->sleepyLockImage = UiParts::Shade(t, "SleepyLockImage", {0.02f, 0.3f}, {0.27f, 0.95f}, kNight)->gameObject();
    row->sleepyLockImage->SetActive(false);
    // The Zs rise out of the sleeping world's night, each larger than the one before.
    const struct {
        Vec2 min, max;
        float size;
    } zs[] = {{{0.12f, 0.54f}, {0.18f, 0.66f}, 40},
              {{0.16f, 0.63f}, {0.23f, 0.77f}, 52},
              {{0.2f, 0.73f}, {0.28f, 0.89f}, 66}};
    // The Zs go into sleepZs from the smallest and lowest to the largest and highest, so an index
    // is also a step in the climb. They start inactive and with alpha 0: to be seen, a Z needs
    // both its object switched on and its alpha raised.
    for (int i = 0; i < 3; ++i) {
        engine::Text* z = UiParts::Line(t, "SleepZ" + std::to_string(i + 1), "Z", zs[i].size, Color(1, 1, 1, 0),
                                        zs[i].min, zs[i].max);
        z->gameObject()->SetActive(false);
        row->sleepZs.push_back(z);
    }
    row->worldNameText = UiParts::Line(t, "WorldNameText", "", 50, BuilderPalette::Ink, {0.3f, 0.8f}, {0.84f, 0.96f},
                                       TextAnchor::MiddleLeft);
    row->worldNumerText =
        UiParts::Line(t, "WorldNumberText", "", 44, kSoftInk, {0.84f, 0.8f}, {0.97f, 0.96f}, TextAnchor::MiddleRight);
    row->starsParentPanel = Strip(t, "Stars", {0.3f, 0.64f}, {0.75f, 0.79f}, {58, 58}, 6);
    row->newBadge = Badge(t, "NewBadge", "badge_button_orange", "NEW", {0.0f, 0.84f}, {0.13f, 0.99f}, 32);

    // Its monuments.
    row->monumentWorldSwitchPrefab = std::string(WorldSwitchPrefabs::MonumentTileTemplate);
    // Left empty here: the strip receives the tiles created from monumentWorldSwitchPrefab, and
    // its grid gives each one kTileSize.
    row->monumentParentPanel = Strip(t, "Monuments", {0.3f, 0.29f}, {0.97f, 0.62f}, kTileSize, 12);

    // The countdown under the picture.
    RectTransform* wake = Pill(t, "WakeObject", {0.02f, 0.05f}, {0.27f, 0.26f});
    row->wakeObject = wake->gameObject();
    row->wakeTimeText = UiParts::Line(wake->transform(), "WakeTimeText", "", 40, kWhite);

    // Coins, or the bonus quest's progress, beside it.
    RectTransform* coins = Pill(t, "CoinsPanel", {0.3f, 0.05f}, {0.63f, 0.26f});
    UiParts::Icon(coins->transform(), "CoinIcon", "Icon_Gold", {0.02f, 0.1f}, {0.2f, 0.9f});
    engine::Text* coinsLabel =
        UiParts::Line(coins->transform(), "CoinsText", "", 46, kWhite, {0.22f, 0}, {0.97f, 1}, TextAnchor::MiddleLeft);
    row->coinsText = coinsLabel->gameObject()->AddComponent<RisingNumbers>();
    row->coinsPanel = coins->gameObject();
    // Has the same anchors as CoinsPanel, so only one of the two should be on. The row starts with
    // the coins showing and this bar off.
    RectTransform* bar = Pill(t, "BarArea", {0.3f, 0.05f}, {0.63f, 0.26f});
    engine::Text* current = UiParts::Line(bar->transform(), "BonusQuestCurrentText", "", 34, kWhite, {0.03f, 0.5f},
                                          {0.5f, 0.98f}, TextAnchor::MiddleRight);
    row->bonusQuestCurrentText = current->gameObject()->AddComponent<RisingNumbers>();
    row->bonusQuestGoalText = UiParts::Line(bar->transform(), "BonusQuestGoalText", "", 34, kWhite, {0.52f, 0.5f},
                                            {0.97f, 0.98f}, TextAnchor::MiddleLeft);
    row->bonusQuestBar =
        Fill(Track(bar->transform(), {0.05f, 0.12f}, {0.95f, 0.48f})->transform(), "LoadingBar_FillerYellow");
    row->barArea = bar->gameObject();
    bar->gameObject()->SetActive(false);

    // Travel, or the badge of the world being played.
    RectTransform* enter = UiParts::Area(t, "EnterButton", {0.66f, 0.05f}, {0.97f, 0.26f});
    // Unlike the decorative pictures, this one keeps its raycast target, since the button needs a
    // graphic that can be hit.
    UiParts::Picture(enter->gameObject(), "Button_Green");
    UiParts::Line(enter->transform(), "Label", "ENTER", 50, kWhite);
    row->enterButton = enter->gameObject()->AddComponent<ButtonScale>();
    // Covers exactly the enter button's rectangle, as the two are alternatives. Neither is
    // switched off here.
    row->currentWorldBadge =
        Badge(t, "CurrentWorldBadge", "badge_button_blue", "YOU ARE HERE", {0.66f, 0.05f}, {0.97f, 0.26f}, 36);

    // Locked: the picture shaded under a padlock, and what the world still waits for.
    RectTransform* locked = UiParts::Area(t, "LockedOverlay", {0, 0}, {1, 1});
    Transform* l = locked->transform();
    // The shade repeats the world picture's anchors, so it darkens just that. The padlock is its
    // child and stays centred if the shade is moved.
    engine::Image* shade = UiParts::Shade(l, "Shade", {0.02f, 0.3f}, {0.27f, 0.95f}, kLockedCover);
    UiParts::Icon(shade->transform(), "Padlock", "padlock", {0.25f, 0.25f}, {0.75f, 0.75f});
    RectTransform* stars = Pill(l, "StarsNeeded", {0.6f, 0.05f}, {0.97f, 0.26f});
    UiParts::Icon(stars->transform(), "Star", "star_symbol", {0.03f, 0.1f}, {0.25f, 0.9f});
    row->lockedStarText = UiParts::Line(stars->transform(), "LockedStarText", "", 42, kWhite, {0.27f, 0}, {0.97f, 1},
                                        TextAnchor::MiddleLeft);
    // Takes the left part of the bottom line and StarsNeeded the right, over the coins and the
    // enter button. It has its own field, so it can be hidden while the star need stays.
    RectTransform* credibility = Pill(l, "CredibilityPanel", {0.3f, 0.05f}, {0.57f, 0.26f});
    UiParts::Icon(credibility->transform(), "Icon", "Icon_Credibility", {0.02f, 0.1f}, {0.2f, 0.9f});
    row->credibilityText = UiParts::Line(credibility->transform(), "CredibilityText", "", 32, kWhite, {0.22f, 0.5f},
                                         {0.97f, 0.98f}, TextAnchor::MiddleLeft);
    row->credibilityBar =
        Fill(Track(credibility->transform(), {0.22f, 0.12f}, {0.95f, 0.46f})->transform(), "LoadingBar_FillerPurple");
    row->credibilityPanel = credibility->gameObject();
    row->lockedOverlay = locked->gameObject();
    // Everything for the locked state hangs under this one object, so a single switch shows or
    // hides it all.
    locked->gameObject()->SetActive(false);
}

void BuildMonumentTile(GameObject& root) {
    UiParts::Area(&root);
    UiParts::Picture(&root, "window_panel", kTile)->raycastTarget = false;
    auto* tile = root.AddComponent<MonumentWorldSwitchUI>();
    Transform* t = root.transform();
    // An empty frame for the monument's portrait, ending at 0.28, where the state pill begins.
    tile->monumentPanel = UiParts::Area(t, "MonumentPanel", {0.1f, 0.28f}, {0.9f, 0.96f})->gameObject();
    RectTransform* state = Pill(t, "TimeLeftPanel", {0.04f, 0.03f}, {0.96f, 0.28f});
    tile->timeLeftPanel = state->gameObject();
    tile->timeLeftText = UiParts::Line(state->transform(), "TimeLeftText", "", 24, kWhite);
    tile->checkMark = UiParts::Icon(t, "CheckMark", "done_green", {0.3f, 0.02f}, {0.7f, 0.28f})->gameObject();
    // The check mark lies over the time pill, so it starts off and the tile opens with the pill
    // showing. DoneMark sits in the top right corner and can be shown with either.
    tile->checkMark->SetActive(false);
    tile->doneMark = UiParts::Icon(t, "DoneMark", "done_green", {0.64f, 0.64f}, {0.98f, 0.98f})->gameObject();
    tile->doneMark->SetActive(false);
}

} // namespace

void WorldSwitchPrefabs::Register() {
    engine::Resources::RegisterTemplate(std::string(RowTemplate), BuildRow);
    engine::Resources::RegisterTemplate(std::string(MonumentTileTemplate), BuildMonumentTile);
}

void WorldSwitchPrefabs::WindowContent(WorldSwitchWindow& window, RectTransform* content) {
    RectTransform* viewport = UiParts::Area(content->transform(), "Viewport", {0, 0}, {1, 1});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    UiParts::Picture(viewport->gameObject(), "", Color::clear()); // a drag starts anywhere in it
    // The list hangs from the top; the window sizes it to its rows.
    RectTransform* list = RectTransform::For(GameObject::Create("WorldElements", viewport->transform()));
    // Stretched along the viewport's top edge with the pivot at the top, the list grows downwards
    // when its height is set, and its first row stays in place. The zero size delta means full
    // width and no height yet.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    auto* grid = list->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kRowSize;
    grid->spacing = {0, kRowSpacing};
    // One column of fixed cells makes the needed height easy to work out: five rows take 5 * 440 +
    // 4 * 14 = 2256.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    // The scroll moves the list inside the masked viewport, vertically only, and Clamped stops it
    // at the ends without overshoot.
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    window.worldElementsParentPanel = list->gameObject();
    window.worldSwitchPrefab = std::string(RowTemplate);
}

} // namespace vellora
