/*
 * Builds the insides of the delivery, carrier, factory and export windows and stores the parts in
 * the window's fields. BuildCommon makes what the four share: arrows, level block, champion card,
 * automate button, factor toggle and upgrade button. Delivery and carrier keep these where they
 * are built and add four tiles; factory and export go through BuildSixTileCommon, which then
 * shifts them into other bands to fit six tiles. The shared parts have to exist before anything
 * that reads them back, such as the shifting and the tutorial arrows. Parts for a state that may
 * not apply mostly start hidden.
 */
#include "content/windows/StationWindowPrefabs.h"

#include <string>

#include "content/BuilderPalette.h"
#include "content/tutorial/TutorialPrefabs.h"
#include "content/UiParts.h"
#include "engine/render/Color.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "champions/ChampionCardSimpleUI.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryShipAddonCanvasAnimationUI.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/window/StationAutomateButtonUI.h"
#include "stations/window/StationLevelAreaUI.h"
#include "stations/window/StationPerformanceElementUI.h"
#include "stations/window/StationUpgradeButtonUI.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "stations/window/StationWideTileGridUI.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

constexpr Color kTrack = Color::FromBytes(60, 50, 42);
constexpr Color kFill = Color::FromBytes(90, 200, 80);
// Lighter than kFill, because the target bar lies beneath the current one and the part that
// reaches past it has to stand out.
constexpr Color kTargetFill = Color::FromBytes(190, 240, 150);
constexpr Color kTile = Color::FromBytes(246, 236, 214);
constexpr Color kGain = Color::FromBytes(40, 150, 40);
constexpr Color kBlue = Color::FromBytes(70, 140, 220);
constexpr Color kOrange = Color::FromBytes(235, 150, 50);
constexpr Color kGreen = Color::FromBytes(80, 180, 70);
constexpr Color kGrey = Color::FromBytes(150, 150, 150);

ButtonScale* AddButton(GameObject* go) { return go->AddComponent<ButtonScale>(); }

// A tapable picture with a label of one line.
ButtonScale* PlainButton(Transform* parent, std::string_view name, std::string_view sprite, Color color,
                         std::string_view label, float size, Vec2 min, Vec2 max) {
    // With an empty label no text object is made and the size has no effect. Callers use that to
    // lay out several texts or icons on the button themselves.
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite, color);
    if (!label.empty()) UiParts::Line(rt->transform(), "Label", label, size, Color::white());
    return AddButton(rt->gameObject());
}

// The left arrow ends at 0.11 and the right one starts at 0.74, so the titles, which stay within
// 0.13 and 0.72, fit between them. The strip to the right of 0.83 is left free.
void BuildArrows(StationWindow& window, Transform* p) {
    window.previousWindowButton =
        PlainButton(p, "PreviousWindowButton", "Button_Green", kBlue, "<", 64, {0.02f, 0.875f}, {0.11f, 0.985f});
    window.nextWindowButton =
        PlainButton(p, "NextWindowButton", "Button_Green", kBlue, ">", 64, {0.74f, 0.875f}, {0.83f, 0.985f});
}

// The upper half holds the level and the boost, the lower half the progress bar and, right of it,
// one small square shared by the milestone star and the level-up reward.
void BuildLevelArea(StationWindow& window, Transform* p) {
    RectTransform* area = UiParts::Area(p, "LevelArea", {0.04f, 0.665f}, {0.96f, 0.845f});
    auto* level = area->gameObject()->AddComponent<StationLevelAreaUI>();
    Transform* a = area->transform();
    level->levelText = UiParts::Line(a, "LevelText", "LEVEL 1", 46, BuilderPalette::Ink, {0, 0.5f}, {0.42f, 1},
                                     TextAnchor::MiddleLeft);
    level->boostText = UiParts::Line(a, "BoostText", "", 32, BuilderPalette::Ink, {0.42f, 0.5f}, {1, 1},
                                     TextAnchor::MiddleRight, false);

    RectTransform* track = UiParts::Area(a, "Track", {0, 0.08f}, {0.86f, 0.44f});
    UiParts::Picture(track->gameObject(), "LoadingBar_Track_black", kTrack)->raycastTarget = false;
    // Both fills start with left and right anchor at 0, so the bar is empty. Their width follows
    // the right anchor: at 0.4 a fill would cover 40 percent of the track. The level block
    // therefore keeps the rectangles, not the images.
    RectTransform* target = UiParts::Area(track->transform(), "FillerTarget", {0, 0}, {0, 1});
    UiParts::Picture(target->gameObject(), "LoadingBar_FillerGreen", kTargetFill)->raycastTarget = false;
    // Created after the target fill so that it lies on top of it.
    RectTransform* current = UiParts::Area(track->transform(), "FillerCurrent", {0, 0}, {0, 1});
    UiParts::Picture(current->gameObject(), "LoadingBar_FillerGreen", kFill)->raycastTarget = false;
    level->fillerTarget = target;
    level->fillerCurrent = current;

    // The hint that the next milestone brings a new look: a star that pulses.
    engine::Image* hint = UiParts::Icon(a, "NextMajorUpgradeIcon", "Icon_Star", {0.88f, 0.0f}, {1, 0.52f});
    auto* animator = hint->gameObject()->AddComponent<engine::Animator>();
    animator->AddDriver({engine::Animator::DriverKind::Pulse, "hover", 0.12f, 0.8f});
    // The block keeps the animator, not the image, since the pulse is driven through it.
    level->nextMajorUpgradeIconAnimator = animator;

    // Uses the very same area as the star above, so it starts hidden to keep the two from
    // overlapping. Picture and amount hang under one object and are switched together.
    RectTransform* reward = UiParts::Area(a, "LevelUpRewardPanel", {0.88f, 0.0f}, {1, 0.52f});
    level->rewardImage = UiParts::Icon(reward->transform(), "RewardImage", "Icon_GemBlue", {0, 0.3f}, {1, 1});
    level->rewardAmount =
        UiParts::Line(reward->transform(), "RewardAmount", "", 28, Color::white(), {0, 0}, {1, 0.35f});
    level->levelUpRewardPanel = reward->gameObject();
    reward->gameObject()->SetActive(false);
    window.levelArea = level;
}

// The cell gives the tile's corners as fractions of the stats area, so one function serves both
// the four-tile and the six-tile grid. Texts start empty and the icon is the same in each tile at
// first; the returned script holds them all for filling in.
StationPerformanceElementUI* BuildTile(Transform* stats, std::string_view name,
                                       const StationPerformanceElementUI::Cell& cell) {
    RectTransform* rt = UiParts::Area(stats, name, cell.min, cell.max);
    UiParts::Picture(rt->gameObject(), "window_panel", kTile)->raycastTarget = false;
    auto* tile = rt->gameObject()->AddComponent<StationPerformanceElementUI>();
    Transform* t = rt->transform();
    tile->icon = UiParts::Icon(t, "Icon", "Icon_AmountPerSecond", {0.02f, 0.2f}, {0.17f, 0.8f});
    tile->titleText = UiParts::Line(t, "TitleText", "", 26, BuilderPalette::Ink, {0.2f, 0.54f}, {0.98f, 0.94f},
                                    TextAnchor::MiddleLeft, false);
    // The figure and what a purchase adds share the row side by side, each
    // shrinking inside its own half rather than running into the other.
    tile->amountText = UiParts::Line(t, "AmountText", "", 34, BuilderPalette::Ink, {0.2f, 0.08f}, {0.6f, 0.54f},
                                     TextAnchor::MiddleLeft);
    tile->amountText->shrinkToFit = true;
    tile->addAmountText =
        UiParts::Line(t, "AddAmountText", "", 28, kGain, {0.62f, 0.08f}, {0.98f, 0.54f}, TextAnchor::MiddleRight);
    tile->addAmountText->shrinkToFit = true;
    // Hidden at the start, as there is no gain to show until a purchase is being previewed.
    tile->addAmountText->gameObject()->SetActive(false);
    return tile;
}

// The four tiles, in the order top left, top right, bottom left, bottom right.
template <class W>
void BuildFourTiles(W& window, Transform* p) {
    // The band from 0.31 to 0.655 lies between the bottom row, which reaches 0.29, and the level
    // block, which begins at 0.665. The function is a template because it assigns to fields by
    // name: a window type needs these four to be usable here.
    Transform* stats = UiParts::Area(p, "StatPanel", {0.03f, 0.31f}, {0.97f, 0.655f})->transform();
    using Grid = StationPerformanceElementUI;
    window.amountPerSecElement = BuildTile(stats, "AmountPerSecElement", Grid::FourGrid[0]);
    window.deliveryTimeElement = BuildTile(stats, "DeliveryTimeElement", Grid::FourGrid[1]);
    window.amountPerDeliveryElement = BuildTile(stats, "AmountPerDeliveryElement", Grid::FourGrid[2]);
    window.champBoostElement = BuildTile(stats, "ChampBoostElement", Grid::FourGrid[3]);
}

// The holder carries the position and the card is instantiated beneath it. If no card comes back,
// the holder stays empty and championCard is left unassigned, which is why BuildSixTileCommon
// tests it before use.
void BuildChampionCard(StationWindow& window, Transform* p) {
    RectTransform* holder = UiParts::Area(p, "ChampionCard", {0.03f, 0.03f}, {0.2f, 0.29f});
    if (GameObject* card = engine::Resources::Instantiate("ChampionCardSimplePrefab", {}, holder->transform())) {
        UiParts::Area(card);
        window.championCard = card->GetComponent<ChampionCardSimpleUI>();
    }
}

// Three panels of full size stand for the three states: level not reached, ready to buy, bought.
// Each has a button of its own, so a tap already tells which state it was made in.
void BuildAutomateButton(StationWindow& window, Transform* p) {
    RectTransform* rt = UiParts::Area(p, "AutomateButton", {0.22f, 0.05f}, {0.48f, 0.27f});
    auto* automate = rt->gameObject()->AddComponent<StationAutomateButtonUI>();
    Transform* a = rt->transform();

    RectTransform* locked = UiParts::Area(a, "PanelLocked", {0, 0}, {1, 1});
    UiParts::Picture(locked->gameObject(), "Button_Green", kGrey);
    automate->lockedButton = AddButton(locked->gameObject());
    UiParts::Icon(locked->transform(), "Padlock", "padlock", {0.04f, 0.52f}, {0.3f, 0.96f});
    automate->levelBatch = UiParts::Line(locked->transform(), "LevelBatch", "", 40, Color::white(), {0.3f, 0.52f},
                                         {0.96f, 0.96f}, TextAnchor::MiddleLeft);
    automate->unlockDescription = UiParts::Label(locked->transform(), "UnlockDescription", "", 26, Color::white(),
                                                 {0.04f, 0.04f}, {0.96f, 0.52f});
    automate->panelLocked = locked->gameObject();

    RectTransform* unlockable = UiParts::Area(a, "PanelUnlockable", {0, 0}, {1, 1});
    UiParts::Picture(unlockable->gameObject(), "Button_Green", kOrange);
    automate->unlockableButton = AddButton(unlockable->gameObject());
    UiParts::Line(unlockable->transform(), "Label", "AUTOMATE", 36, Color::white(), {0.04f, 0.52f}, {0.96f, 0.96f});
    UiParts::Icon(unlockable->transform(), "Coin", "Icon_Gold", {0.06f, 0.08f}, {0.28f, 0.48f});
    // The price exists in this panel alone; the locked one shows the required level and a
    // description in its place.
    automate->unlockButtonPrice = UiParts::Line(unlockable->transform(), "UnlockButtonPrice", "", 38, Color::white(),
                                                {0.3f, 0.04f}, {0.96f, 0.52f}, TextAnchor::MiddleLeft);
    automate->panelUnlockable = unlockable->gameObject();

    RectTransform* unlocked = UiParts::Area(a, "PanelUnlocked", {0, 0}, {1, 1});
    UiParts::Picture(unlocked->gameObject(), "Button_Green", kGreen);
    automate->unlockedButton = AddButton(unlocked->gameObject());
    UiParts::Label(unlocked->transform(), "Label", "AUTOMATED", 36, Color::white());
    automate->panelUnlocked = unlocked->gameObject();

    // The panels cover one another, so all are hidden after they are built and the button shows
    // nothing until its script turns one on.
    for (GameObject* panel : {locked->gameObject(), unlockable->gameObject(), unlocked->gameObject()})
        panel->SetActive(false);
    window.automateButton = automate;
}

void BuildToggle(StationWindow& window, Transform* p) {
    RectTransform* rt = UiParts::Area(p, "UpgradeFactorToggle", {0.5f, 0.08f}, {0.61f, 0.24f});
    UiParts::Picture(rt->gameObject(), "Button_Green", kBlue);
    auto* toggle = rt->gameObject()->AddComponent<StationUpgradeFactorToggleUI>();
    ButtonScale* button = AddButton(rt->gameObject());
    // The click goes straight to the toggle's script on the same object, so the window needs no
    // handler for it.
    button->onClick.AddListener(engine::Bind(toggle, &StationUpgradeFactorToggleUI::ToggleClick));
    toggle->OneObject = UiParts::Line(rt->transform(), "OneObject", "x1", 44, Color::white())->gameObject();
    toggle->MaxObject = UiParts::Line(rt->transform(), "MaxObject", "MAX", 38, Color::white())->gameObject();
    // Both faces fill the button and are active when created. The update comes after both fields
    // are set, so that it has the two objects to choose between.
    toggle->UpdateUI();
    window.upgradeFactorToggle = toggle;
}

// The biggest button of the bottom row, with the action above and the coin and cost below. The
// delivery and factory windows also offer their unlock through it, so its top text is stored and
// can change.
void BuildUpgradeButton(StationWindow& window, Transform* p) {
    RectTransform* rt = UiParts::Area(p, "UpgradeButton", {0.64f, 0.03f}, {0.97f, 0.28f});
    UiParts::Picture(rt->gameObject(), "Button_Green", kGreen);
    auto* upgrade = rt->gameObject()->AddComponent<StationUpgradeButtonUI>();
    upgrade->button = AddButton(rt->gameObject());
    Transform* u = rt->transform();
    upgrade->topText = UiParts::Line(u, "TopText", "Upgrade +1", 44, Color::white(), {0.04f, 0.52f}, {0.96f, 0.94f});
    UiParts::Icon(u, "Coin", "Icon_Gold", {0.08f, 0.1f}, {0.26f, 0.48f});
    upgrade->costText =
        UiParts::Line(u, "CostText", "", 44, Color::white(), {0.28f, 0.06f}, {0.96f, 0.52f}, TextAnchor::MiddleLeft);
    window.upgradeButton = upgrade;
}

// The padlock and "LOCKED" over a window's figures, hidden until the
// station is locked.
GameObject* LockedOverlay(Transform* p, Vec2 min, Vec2 max) {
    // The cover is almost opaque, with an alpha of 235 out of 255, so the figures beneath hardly
    // show through. It is returned already hidden, and the area to cover is the caller's choice.
    RectTransform* locked = UiParts::Area(p, "LockedOverlay", min, max);
    UiParts::Picture(locked->gameObject(), "window_panel", Color::FromBytes(70, 70, 80, 235));
    UiParts::Icon(locked->transform(), "Padlock", "padlock", {0.38f, 0.42f}, {0.62f, 0.85f});
    UiParts::Line(locked->transform(), "Label", "LOCKED", 64, Color::white(), {0.1f, 0.12f}, {0.9f, 0.4f});
    locked->gameObject()->SetActive(false);
    return locked->gameObject();
}

// The overlays that present a new add-on over the window, hidden until one plays.
template <class W>
void BuildAddonOverlays(W& window, Transform* p) {
    // Makes two overlays, AddonAnimation1 and AddonAnimation2, and appends them in that order.
    // Calling this twice for one window would leave four in the list.
    for (int i = 0; i < 2; ++i) {
        RectTransform* rt = UiParts::Area(p, "AddonAnimation" + std::to_string(i + 1), {0, 0}, {1, 1});
        auto* overlay = rt->gameObject()->AddComponent<DeliveryShipAddonCanvasAnimationUI>();
        RectTransform* visual = UiParts::Area(rt->transform(), "Visual", {0, 0}, {1, 1});
        // Darkens the window by 60 percent. As a picture that takes no taps, it does not block the
        // buttons behind it.
        UiParts::Picture(visual->gameObject(), "", Color(0, 0, 0, 0.6f))->raycastTarget = false;
        engine::Image* rays =
            UiParts::Icon(visual->transform(), "Rays", "banner_shine_white", {0.2f, 0.25f}, {0.8f, 0.85f});
        overlay->rotateAnimations.push_back(rays->gameObject()->AddComponent<RotateConstantlyHelper>());
        engine::Image* addon = UiParts::Picture(
            UiParts::Area(visual->transform(), "AddonImage", {0.3f, 0.35f}, {0.7f, 0.75f})->gameObject(), "");
        addon->preserveAspect = true;
        addon->raycastTarget = false;
        overlay->addonImage = addon;
        overlay->title =
            UiParts::Line(visual->transform(), "Title", "", 56, Color::white(), {0.1f, 0.15f}, {0.9f, 0.3f});
        overlay->visual = visual->gameObject();
        // Just the visual child is hidden. The object with the overlay's script stays active, so
        // the script can bring the visual back.
        visual->gameObject()->SetActive(false);
        window.addonAnimation.push_back(overlay);
    }
}

// Fills the shared fields of the window and must run before code that follows these pointers. The
// parts are independent of each other, so their order here decides nothing but which lies on top.
void BuildCommon(StationWindow& window, Transform* p) {
    BuildArrows(window, p);
    BuildLevelArea(window, p);
    BuildChampionCard(window, p);
    BuildAutomateButton(window, p);
    BuildToggle(window, p);
    BuildUpgradeButton(window, p);
}

// Moves a built part into a new band of its panel: its vertical anchors go
// from [from0, from1] to [to0, to1] linearly.
void RemapY(GameObject* part, float from0, float from1, float to0, float to1) {
    // A missing part is skipped, as with a champion card that could not be created.
    if (!part) return;
    RectTransform* rt = RectTransform::For(part);
    // With the factory's bottom row, 0.03 to 0.28 becomes 0.02 to 0.25, a factor of 0.92. The
    // automate button's edges 0.05 and 0.27 move to about 0.038 and 0.241. Values outside the
    // source band are carried on along the same line: the card's top of 0.29 lands at about 0.259.
    // The source band must not have zero height, since its height is the divisor.
    auto map = [&](float y) { return to0 + (y - from0) * (to1 - to0) / (from1 - from0); };
    rt->SetAnchors({rt->anchorMin().x, map(rt->anchorMin().y)}, {rt->anchorMax().x, map(rt->anchorMax().y)});
}

// The six-tile windows: the shared parts move into the bands given (lower
// and upper anchors), leaving room for the third row of tiles.
void BuildSixTileCommon(StationWindow& window, RectTransform* panel, Vec2 arrows, Vec2 level, Vec2 row) {
    Transform* p = panel->transform();
    BuildCommon(window, p);
    // Turns an unset reference into a null pointer, which RemapY ignores, so the calls below need
    // no tests of their own.
    auto go = [](auto& ref) { return ref ? ref->gameObject() : nullptr; };
    RemapY(go(window.previousWindowButton), 0.87f, 0.98f, arrows.x, arrows.y);
    RemapY(go(window.nextWindowButton), 0.87f, 0.98f, arrows.x, arrows.y);
    RemapY(go(window.levelArea), 0.66f, 0.85f, level.x, level.y);
    // Left of the close cross, which reaches down into the level band.
    if (window.levelArea) {
        RectTransform* rt = RectTransform::For(window.levelArea->gameObject());
        // Pulls the right edge in from 0.96 to 0.85. The vertical anchors are read back after
        // RemapY has run, so the new band is kept; done before it, the result would be the same,
        // but with fixed numbers here it would not.
        rt->SetAnchors(rt->anchorMin(), {0.85f, rt->anchorMax().y});
    }
    // The card's parent is the holder that carries the anchors within the panel. Remapping the
    // card itself would move it inside the holder instead.
    GameObject* card = window.championCard ? window.championCard->transform()->parent()->gameObject() : nullptr;
    // These four go through one mapping, so their differing heights and offsets keep their
    // proportions to each other.
    for (GameObject* part : {card, go(window.automateButton), go(window.upgradeFactorToggle), go(window.upgradeButton)})
        RemapY(part, 0.03f, 0.28f, row.x, row.y);
}

// A tile of the six-tile grid, three a row: narrower, so its figures are smaller.
StationPerformanceElementUI* SixTile(Transform* stats, std::string_view name, int index, float scale = 0.78f) {
    // The index picks the cell and has to lie within the grid's table; the windows here use 0 to
    // 5.
    StationPerformanceElementUI* tile = BuildTile(stats, name, StationWideTileGridUI::Cells[index]);
    // Applied once to a freshly built tile: at 0.78 the title's size of 26 becomes about 20 and
    // the amount's 34 about 26.5. A second pass would shrink them again.
    for (engine::Text* label : {tile->titleText.get(), tile->amountText.get(), tile->addAmountText.get()})
        label->fontSize *= scale;
    return tile;
}

// A product of the factory's expand panel: its icon, name and price.
void ProductCell(Transform* parent, std::string_view name, Vec2 min, Vec2 max, engine::Ref<engine::Image>& icon,
                 engine::Ref<engine::Text>& title, engine::Ref<engine::Text>& coins) {
    // Icon, name and price are handed back through the references, so the same code fills the
    // window's fields for the current product and for the next. The coin is fixed decoration and
    // is not handed back.
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), "window_panel", kTile)->raycastTarget = false;
    Transform* t = rt->transform();
    engine::Image* image = UiParts::Picture(UiParts::Area(t, "Icon", {0.03f, 0.1f}, {0.3f, 0.9f})->gameObject(), "");
    image->preserveAspect = true;
    image->raycastTarget = false;
    icon = image;
    title =
        UiParts::Line(t, "Name", "", 26, BuilderPalette::Ink, {0.32f, 0.5f}, {0.98f, 0.95f}, TextAnchor::MiddleLeft);
    UiParts::Icon(t, "Coin", "Icon_Gold", {0.32f, 0.08f}, {0.46f, 0.48f});
    coins =
        UiParts::Line(t, "Coins", "", 34, BuilderPalette::Ink, {0.48f, 0.05f}, {0.98f, 0.5f}, TextAnchor::MiddleLeft);
}

} // namespace

// The title is split into two lines between the arrows, the dock above and the id below, where the
// other windows have one.
void StationWindowPrefabs::DeliveryContent(DeliveryWindow& window, RectTransform* panel) {
    Transform* p = panel->transform();
    window.dockOrdText = UiParts::Line(p, "DockOrdText", "", 28, BuilderPalette::Ink, {0.13f, 0.935f}, {0.72f, 0.985f});
    window.idText = UiParts::Line(p, "IdText", "", 44, BuilderPalette::Ink, {0.13f, 0.87f}, {0.72f, 0.94f});
    BuildCommon(window, p);
    BuildFourTiles(window, p);

    // Over the level block and the tiles while the slot is locked; the
    // upgrade button below offers the unlock.
    window.lockedOverlay = LockedOverlay(p, {0.03f, 0.31f}, {0.97f, 0.855f});

    // Spans the whole panel, so it is built after the parts it has to cover, the locked overlay
    // included.
    BuildAddonOverlays(window, p);

    // The tutorial's pointers: the first level, the first manager, the second ship.
    using E = TutorialCatalog::TutorialElementType;
    // Follows upgradeButton and automateButton without a test, so BuildCommon must have run. The
    // upgrade button carries two arrows, because levelling the first ship and unlocking the second
    // happen through the same button.
    TutorialPrefabs::WindowArrow(window.upgradeButton->transform(), E::Ship1LevelUpWindow);
    TutorialPrefabs::WindowArrow(window.automateButton->transform(), E::AutomateWindow);
    TutorialPrefabs::WindowArrow(window.upgradeButton->transform(), E::Ship2UnlockWindow);
}

// The title ends at 0.6, earlier than in the other windows, to make room for the carrier icons
// between 0.61 and 0.72.
void StationWindowPrefabs::CarrierContent(CarrierWindow& window, RectTransform* panel) {
    Transform* p = panel->transform();
    window.titeText =
        UiParts::Line(p, "TitleText", "CARRIER", 52, BuilderPalette::Ink, {0.13f, 0.875f}, {0.6f, 0.985f});
    BuildCommon(window, p);
    BuildFourTiles(window, p);
    // The carrier icons of the dock leg: a tap tells whether all carry alike
    // or the factory still holds the further legs back.
    ButtonScale* icons = PlainButton(p, "CarrierIcons", "", Color(0, 0, 0, 0), "", 0, {0.61f, 0.875f}, {0.72f, 0.985f});
    // The button's own picture is fully transparent and it has no label, so what is seen are these
    // children, while the tap area is the full rectangle.
    UiParts::Icon(icons->transform(), "Carrier", "Icon_AmountPerDelivery", {0, 0.1f}, {1, 0.9f});
    icons->onClick.AddListener(engine::Bind(&window, &CarrierWindow::CarrierIconClick));
    window.carrierLockIcon =
        UiParts::Icon(icons->transform(), "CarrierLockIcon", "padlock", {0.45f, 0}, {1, 0.55f})->gameObject();
    // Covers the lower right of the carrier icon and starts hidden, so the icon first appears
    // without the padlock.
    window.carrierLockIcon->SetActive(false);
}

// From top to bottom the bands are the arrows and title, the level block from 0.74, the tiles from
// 0.44 to 0.735, the expand panel from 0.265 to 0.43 and the bottom row. They nearly touch, so
// making one taller means moving its neighbours and the arguments given here.
void StationWindowPrefabs::FactoryContent(FactoryWindow& window, RectTransform* panel) {
    BuildSixTileCommon(window, panel, {0.875f, 0.985f}, {0.74f, 0.865f}, {0.02f, 0.25f});
    Transform* p = panel->transform();
    window.titleText =
        UiParts::Line(p, "TitleText", "FACTORY", 56, BuilderPalette::Ink, {0.14f, 0.875f}, {0.72f, 0.985f});

    Transform* stats = UiParts::Area(p, "StatPanel", {0.03f, 0.44f}, {0.97f, 0.735f})->transform();
    // The number is the tile's cell in the grid, so reordering the tiles means changing the
    // numbers, not the lines.
    window.cashPerProductionElement = SixTile(stats, "CashPerProductionElement", 0);
    window.cashPerSecElement = SixTile(stats, "CashPerSecElement", 1);
    window.amountPerProductionElement = SixTile(stats, "AmountPerProductionElement", 2);
    window.amountPerSecElement = SixTile(stats, "AmountPerSecElement", 3);
    window.champBoostElement = SixTile(stats, "ChampBoostElement", 4);
    window.productionTimeElement = SixTile(stats, "ProductionTimeElement", 5);

    // The product now, the next one and what expanding to it costs.
    RectTransform* expand = UiParts::Area(p, "ExpandPanel", {0.03f, 0.265f}, {0.97f, 0.43f});
    Transform* e = expand->transform();
    ProductCell(e, "CurrentProduct", {0, 0.05f}, {0.35f, 0.95f}, window.currentProductIcon, window.currentProductName,
                window.currentProductCoins);
    // The arrow and the next product share this parent, so that one switch hides both when there
    // is nothing further to expand to.
    RectTransform* next = UiParts::Area(e, "NextProductPanel", {0.35f, 0}, {0.72f, 1});
    UiParts::Line(next->transform(), "Arrow", ">", 56, BuilderPalette::Ink, {0, 0}, {0.08f, 1});
    ProductCell(next->transform(), "NextProduct", {0.08f, 0.05f}, {1, 0.95f}, window.nextProductIcon,
                window.nextProductName, window.nextProductCoins);
    window.nextProductPanel = next->gameObject();

    // Made without a label, because it needs two rows of its own: the word above, the coin and
    // cost below.
    ButtonScale* button = PlainButton(e, "ExpandButton", "Button_Green", kOrange, "", 0, {0.74f, 0.05f}, {1, 0.95f});
    UiParts::Line(button->transform(), "Label", "EXPAND", 36, Color::white(), {0.04f, 0.52f}, {0.96f, 0.95f});
    UiParts::Icon(button->transform(), "Coin", "Icon_Gold", {0.06f, 0.08f}, {0.26f, 0.48f});
    window.nextStageCost = UiParts::Line(button->transform(), "NextStageCost", "", 36, Color::white(), {0.28f, 0.04f},
                                         {0.96f, 0.5f}, TextAnchor::MiddleLeft);
    window.expandButton = button;
    // Has exactly the expand button's area and starts hidden. One stands in for the other, so they
    // should not be shown together.
    window.expandAtMaxButton =
        PlainButton(e, "ExpandAtMaxButton", "Button_Green", kGrey, "MAX", 40, {0.74f, 0.05f}, {1, 0.95f});
    window.expandAtMaxButton->gameObject()->SetActive(false);

    // Over the tiles and the products while the factory has no stage; the
    // upgrade button below offers the unlock.
    window.lockedOverlay = LockedOverlay(p, {0.03f, 0.265f}, {0.97f, 0.735f});

    // Created last, over the tiles, the expand panel and the locked overlay.
    BuildAddonOverlays(window, p);
}

// The bottom row's band equals the one it was built in, so that row stays put and just the upper
// parts move. With no expand panel to fit in, the tiles get 0.41 of the height, against 0.295 in
// the factory.
void StationWindowPrefabs::ExportContent(ExportWindow& window, RectTransform* panel) {
    BuildSixTileCommon(window, panel, {0.875f, 0.985f}, {0.72f, 0.86f}, {0.03f, 0.28f});
    Transform* p = panel->transform();
    // The title is fixed, so it is not stored in the window, unlike the other windows' titles.
    UiParts::Line(p, "TitleText", "EXPORT", 56, BuilderPalette::Ink, {0.14f, 0.875f}, {0.72f, 0.985f});
    Transform* stats = UiParts::Area(p, "StatPanel", {0.03f, 0.3f}, {0.97f, 0.71f})->transform();
    window.cashPerShipmentElement = SixTile(stats, "CashPerShipmentElement", 0);
    window.cashPerSecElement = SixTile(stats, "CashPerSecElement", 1);
    window.amountPerShipmentElement = SixTile(stats, "AmountPerShipmentElement", 2);
    window.amountPerSecElement = SixTile(stats, "AmountPerSecElement", 3);
    window.champBoostElement = SixTile(stats, "ChampBoostElement", 4);
    window.shipmentTimeElement = SixTile(stats, "ShipmentTimeElement", 5);
}

} // namespace vellora
