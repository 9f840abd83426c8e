/*
 * Builds the widget tree of the management window and of a single station element, and stores the
 * widgets in the fields of ManagementWindow and ManagementElementUI. Register ties the element's
 * template name to BuildElement, and Content stores that same name in the window and calls
 * BuildElement directly for the export row. Positions are fractions of the parent with y running
 * upwards, so moving a parent moves what it holds. Figures and titles start as placeholders, and
 * panels that share a place are alternatives. Children made later lie over earlier ones, so the
 * order of the calls matters.
 */
#include "content/windows/ManagementPrefab.h"

#include <string>
#include <string_view>

#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stations/management/ManagementElementUI.h"
#include "stations/management/ManagementWindow.h"
#include "ui/buttons/ButtonScale.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kInset = Color::FromBytes(0, 0, 0, 70);
constexpr Color kManual = Color::FromBytes(200, 40, 40);
constexpr Color kLocked = Color::FromBytes(40, 40, 48, 215);
// The last byte is the opacity: 90 of 255 is about 35 percent, which keeps the columns fainter
// than the elements in front of them.
constexpr Color kColumn = Color::FromBytes(255, 255, 255, 90);
constexpr Color kChipInside = Color::FromBytes(30, 30, 40, 170);

// A plate of the game's sprites, tinted by the caller.
engine::Image* Plate(GameObject* go, std::string_view sprite, Color color = kWhite) {
    // The image is returned so that the caller can keep it or change it further; Columns uses this
    // to stop its plates from taking taps, which Plate itself does not do.
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = color;
    return image;
}

// One row of a value: its icon, the figure and the unit after it.
engine::Text* ValueRow(Transform* row, std::string_view icon, std::string_view unit) {
    UiParts::Icon(row, "Icon", icon, {0.02f, 0.08f}, {0.18f, 0.92f});
    engine::Text* text = UiParts::Line(row, "Text", "0", 32, kWhite, {0.21f, 0}, {0.82f, 1}, TextAnchor::MiddleLeft);
    // An empty unit creates no Unit object at all. The unlocked-amount row relies on this, since
    // its automate icon stands where the unit would be.
    if (!unit.empty()) UiParts::Line(row, "Unit", unit, 24, kWhite, {0.8f, 0}, {0.99f, 1}, TextAnchor::MiddleRight);
    return text;
}

// A boost chip: plate, icon and factor.
void Chip(Transform* parent, std::string_view name, std::string_view icon, Vec2 min, Vec2 max,
          engine::Ref<engine::Image>& background, engine::Ref<engine::Image>& iconImage,
          engine::Ref<engine::Text>& text) {
    // The three references are the element's own fields, filled in place so that the plate, icon
    // and factor can be changed later. Icon and text are anchored in the inner area, not in the
    // chip: the icon's right edge at 0.38 lies at 0.06 + 0.88 * 0.38, about 0.39 of the chip's
    // width.
    RectTransform* chip = UiParts::Area(parent, name, min, max);
    background = Plate(chip->gameObject(), "RectRounded_outline_thicker");
    // A dark inside within the plate's rim, so the factor reads on or off.
    RectTransform* inside = UiParts::Area(chip->transform(), "Inside", {0.06f, 0.14f}, {0.94f, 0.86f});
    UiParts::Picture(inside->gameObject(), "button_grey", kChipInside)->raycastTarget = false;
    iconImage = UiParts::Icon(inside->transform(), "Icon", icon, {0.04f, 0.08f}, {0.38f, 0.92f});
    text = UiParts::Line(inside->transform(), "Text", "x1", 30, kWhite, {0.38f, 0}, {0.96f, 1});
}

// A labelled card with a two-faced toggle at its right end. The label also names the object, so
// "Ad boost" gives "Ad boostRow"; changing the wording changes the name too. The caller keeps the
// returned toggle, while the card stays reachable only as its parent.
CustomToggleUI* Switch(Transform* parent, std::string_view label, Vec2 min, Vec2 max) {
    RectTransform* card = UiParts::Area(parent, std::string(label) + "Row", min, max);
    UiParts::Picture(card->gameObject(), "button_grey", BuilderPalette::Card)->raycastTarget = false;
    UiParts::Line(card->transform(), "Label", label, 30, BuilderPalette::Ink, {0.05f, 0}, {0.66f, 1},
                  TextAnchor::MiddleLeft);
    RectTransform* rt = UiParts::Area(card->transform(), "Toggle", {0.68f, 0.14f}, {0.96f, 0.86f});
    auto* toggle = rt->gameObject()->AddComponent<CustomToggleUI>();
    // Both faces fill the whole toggle, one over the other, so just one of them may be active at a
    // time.
    auto face = [rt](std::string_view name, std::string_view sprite, std::string_view word) {
        RectTransform* f = UiParts::Area(rt->transform(), name, {0, 0}, {1, 1});
        UiParts::Picture(f->gameObject(), sprite);
        UiParts::Line(f->transform(), "Label", word, 34, kWhite);
        return f->gameObject();
    };
    toggle->OnSwitch = face("On", WindowPrefabs::ConfirmButtonSprite, "ON");
    toggle->OffSwitch = face("Off", "Button_BlueGray", "OFF");
    // The fresh switch shows OFF until the toggle is given its real state.
    toggle->OnSwitch->SetActive(false);
    return toggle;
}

// A lane's parent with its name at the left edge.
GameObject* Lane(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    // Adds no picture of its own, so the dock columns stay visible between the elements of a lane.
    return UiParts::Area(parent, name, min, max)->gameObject();
}

// The dock columns behind the lanes.
GameObject* Columns(Transform* parent, std::string_view name, const float (*spans)[2], int count) {
    // The area has the same left and right edges as the lanes, 0.02 and 0.98, so a span means the
    // same horizontal place in both. The span 0.15 to 0.45 runs from 0.02 + 0.96 * 0.15 = 0.164 to
    // 0.452 of the content's width. The spans arrive as a bare pointer, so count must not exceed
    // the number of pairs.
    RectTransform* rt = UiParts::Area(parent, name, {0.02f, 0}, {0.98f, 0.715f});
    for (int i = 0; i < count; ++i) {
        RectTransform* column =
            UiParts::Area(rt->transform(), "Dock" + std::to_string(i + 1), {spans[i][0], 0}, {spans[i][1], 1});
        // Pushes each edge outwards, which makes the column 16 units wider and 12 units taller
        // than its anchors alone would.
        column->SetOffsets({-8, -6}, {8, 6});
        Plate(column->gameObject(), "RectRounded_outline_thicker", kColumn)->raycastTarget = false;
    }
    return rt->gameObject();
}

} // namespace

// Turns root into a complete element: title bar on top, values in the middle, boost chips at the
// bottom and the lock panel over the lower part. It adds a component and children on each call, so
// it must run once per object.
void ManagementPrefab::BuildElement(GameObject& root) {
    auto* e = root.AddComponent<ManagementElementUI>();
    RectTransform::For(&root);
    e->mainBackground = Plate(&root, "RectRoundedOutlineInnerShadow");
    Transform* t = root.transform();

    RectTransform* top = UiParts::Area(t, "TopPanel", {0, 0.78f}, {1, 1});
    e->topPanel = top;
    e->titleText =
        UiParts::Line(top->transform(), "TitleText", "", 28, kWhite, {0.05f, 0}, {0.72f, 1}, TextAnchor::MiddleLeft);
    RectTransform* go = UiParts::Area(top->transform(), "GotoButton", {0.74f, 0.1f}, {0.97f, 0.92f});
    e->gotoButtonIcon = UiParts::Picture(go->gameObject(), "Button_Orange");
    UiParts::Line(go->transform(), "Label", "GO", 28, kWhite);
    // No click listener is added here; the button is only handed to the element.
    e->gotoButton = go->gameObject()->AddComponent<ButtonScale>();

    RectTransform* mid = UiParts::Area(t, "MidPanel", {0.04f, 0.33f}, {0.96f, 0.77f});
    e->midPanel = mid;
    UiParts::Picture(mid->gameObject(), "button_grey", kInset)->raycastTarget = false;
    Transform* m = mid->transform();
    RectTransform* packages = UiParts::Area(m, "PackagesPanel", {0, 0.66f}, {1, 1});
    e->packagesPanel = packages;
    e->packagesText = ValueRow(packages->transform(), "IconBox2_iso", "/s");
    // Coins and unlocked amount use the same band, from 0.33 to 0.66, so showing both would draw
    // one figure over the other.
    RectTransform* coins = UiParts::Area(m, "CoinsPanel", {0, 0.33f}, {1, 0.66f});
    e->coinsPanel = coins;
    e->coinsText = ValueRow(coins->transform(), "Icon_Gold", "/s");
    RectTransform* amount = UiParts::Area(m, "AmountUnlockedPanel", {0, 0.33f}, {1, 0.66f});
    e->amountUnlockedPanel = amount;
    e->amountUnlockedText = ValueRow(amount->transform(), "icon_DockAd_1", "");
    e->automateIcon =
        UiParts::Icon(amount->transform(), "AutomateIcon", "manager_symbol", {0.8f, 0.05f}, {0.98f, 0.95f})
            ->gameObject();
    // Stays below 0.31, clear of the value rows above, so the warning can be shown together with
    // them.
    RectTransform* manual = UiParts::Area(m, "NotAutomatedPanel", {0.03f, 0.03f}, {0.97f, 0.31f});
    e->notAutomatedPanel = manual;
    UiParts::Picture(manual->gameObject(), "button_grey", kManual)->raycastTarget = false;
    UiParts::Line(manual->transform(), "Label", "NOT AUTOMATED", 22, kWhite);

    RectTransform* bottom = UiParts::Area(t, "BottomPanel", {0, 0}, {1, 0.31f});
    e->bottomPanel = bottom;
    Chip(bottom->transform(), "ChampionBoost", "IconBoostEconomy", {0.04f, 0.12f}, {0.485f, 0.9f},
         e->championBoostBackground, e->championBoostIcon, e->championBoostText);
    Chip(bottom->transform(), "AdBoost", "Icon_Rocket", {0.515f, 0.12f}, {0.96f, 0.9f}, e->adBoostBackground,
         e->adBoostIcon, e->adBoostText);

    // Created last, so it covers the values and the chips. It ends at 0.76, below the title bar's
    // lower edge at 0.78, which leaves the title and the go-to button in view on a locked element.
    RectTransform* locked = UiParts::Area(t, "LockedPanel", {0.04f, 0.04f}, {0.96f, 0.76f});
    e->lockedPanel = locked->gameObject();
    UiParts::Picture(locked->gameObject(), "button_grey", kLocked)->raycastTarget = false;
    Transform* l = locked->transform();
    RectTransform* stars = UiParts::Area(l, "StarLockedSubPanel", {0, 0}, {1, 1});
    e->starLockedSubPanel = stars->gameObject();
    UiParts::Icon(stars->transform(), "Padlock", "padlock", {0.06f, 0.3f}, {0.3f, 0.9f});
    UiParts::Icon(stars->transform(), "Star", "lock_star", {0.36f, 0.35f}, {0.58f, 0.85f});
    e->starsToUnlockText = UiParts::Line(stars->transform(), "StarsToUnlockText", "", 44, kWhite, {0.6f, 0.3f},
                                         {0.96f, 0.9f}, TextAnchor::MiddleLeft);
    UiParts::Line(stars->transform(), "Label", "STARS NEEDED", 22, kWhite, {0.04f, 0.04f}, {0.96f, 0.3f});
    // Fills the same area as the star lock. Both sub-panels are active in themselves, so whoever
    // opens the lock panel also has to choose which of the two reasons is shown.
    RectTransform* coinLock = UiParts::Area(l, "CoinLockedSubPanel", {0, 0}, {1, 1});
    e->coinLockedSubPanel = coinLock->gameObject();
    UiParts::Icon(coinLock->transform(), "Padlock", "padlock", {0.06f, 0.3f}, {0.3f, 0.9f});
    UiParts::Icon(coinLock->transform(), "Coin", "Icon_Gold", {0.34f, 0.4f}, {0.5f, 0.8f});
    e->unlockPriceText = UiParts::Line(coinLock->transform(), "UnlockPriceText", "", 34, kWhite, {0.52f, 0.3f},
                                       {0.98f, 0.9f}, TextAnchor::MiddleLeft);
    e->unlockPriceText->shrinkToFit = true; // "456.19 b" inside its lock panel
    UiParts::Line(coinLock->transform(), "Label", "NOT BOUGHT", 22, kWhite, {0.04f, 0.04f}, {0.96f, 0.3f});
    locked->gameObject()->SetActive(false);
}

// Has to run before the name kept in managementElementPrefab can be instantiated.
void ManagementPrefab::Register() {
    engine::Resources::RegisterTemplate(ElementPrefab, [](GameObject& root) { BuildElement(root); });
}

// Lays out the window from the top: switches, export row, then the three lanes. The columns are
// created before the lanes because they must lie behind them.
void ManagementPrefab::Content(ManagementWindow& w, RectTransform* content) {
    Transform* c = content->transform();
    w.managementElementPrefab = ElementPrefab;
    w.includeChampToggle = Switch(c, "Champion boost", {0.02f, 0.925f}, {0.49f, 1.0f});
    w.includeAdBoostToggle = Switch(c, "Ad boost", {0.51f, 0.925f}, {0.98f, 1.0f});

    // Every span is 0.3 wide in both layouts, so a dock column keeps its width whether two or
    // three are shown; only the gaps change, from 0.1 to 0.05.
    static constexpr float two[2][2] = {{0.15f, 0.45f}, {0.55f, 0.85f}};
    static constexpr float three[3][2] = {{0.0f, 0.3f}, {0.35f, 0.65f}, {0.7f, 1.0f}};
    w.visualLanesTwo = Columns(c, "VisualLanesTwo", two, 2);
    w.visualLanesThree = Columns(c, "VisualLanesThree", three, 3);

    GameObject* exportRow = UiParts::Area(c, "ExportElement", {0.25f, 0.735f}, {0.75f, 0.905f})->gameObject();
    // The export row is no template instance: the element is built straight into this object.
    // BuildElement returns nothing, so the component it added is fetched afterwards.
    BuildElement(*exportRow);
    w.exportElement = exportRow->GetComponent<ManagementElementUI>();

    // The lanes end at 0.705, just under the columns' top at 0.715, and keep a gap of 0.02 between
    // each other.
    w.factoryParentPanel = Lane(c, "FactoryPanel", {0.02f, 0.48f}, {0.98f, 0.705f});
    w.carrierParentPanel = Lane(c, "CarrierPanel", {0.02f, 0.27f}, {0.98f, 0.46f});
    w.deliveryParentPanel = Lane(c, "DeliveryPanel", {0.02f, 0.01f}, {0.98f, 0.25f});
}

} // namespace vellora
