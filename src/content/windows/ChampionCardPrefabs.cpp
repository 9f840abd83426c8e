/*
 * Builds the champion cards and fills the windows that show them: the collection, the assignment,
 * the upgrade and the battle lineup. Two card templates, a full and a simple one, are registered
 * by name, and windows are given a name or a finished grid to fill. The upgrade panel builds one
 * of each card directly and is shared by the assign and upgrade windows. Builders create the scene
 * objects and store references in the UI components; values, colours and visible states are set
 * later. Later siblings lie over earlier ones, so creation order matters throughout.
 */
#include "content/windows/ChampionCardPrefabs.h"

#include <string>

#include "battle/BattleWindow.h"
#include "champions/CardSortButtonUI.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardRarityBackgroundUI.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/rewards/MajorUpgradeFlyingCurrencyAnimation.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/ChampionValueDisplayButtonUI.h"
#include "champions/CollectiblesWindow.h"
#include "champions/RarityCatalog.h"
#include "champions/UpgradeChampionPanelUI.h"
#include "content/BuilderPalette.h"
#include "content/tutorial/TutorialPrefabs.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "stations/window/StationUpgradeFactorToggleUI.h"
#include "ui/RisingNumbers.h"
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
constexpr Color kCardColor = Color::FromBytes(64, 56, 84);
// Partly transparent, so the picture behind a plate still shows through while a white label stays
// readable.
constexpr Color kPlate = Color::FromBytes(24, 20, 36, 200);
// Darkens what the player does not own: the picture, the name plate or the whole card.
constexpr Color kLockShade = Color::FromBytes(20, 16, 30, 170);
constexpr Color kNewColor = Color::FromBytes(230, 60, 50);
constexpr Color kStationColor = Color::FromBytes(40, 120, 200, 230);
constexpr std::string_view kPillSprite = "button_grey";

// The collection's grid: three cards a row at the full width of the screen.
constexpr Vec2 kFullCardCell{320.0f, 470.0f};
// Three cards and two gaps take 3 * 320 + 2 * 24 = 1008 units, which is what the list must offer
// in width.
constexpr float kFullCardSpacing = 24.0f;
// Shared by the headers in the list and the sticky one, so the sticky one covers a header exactly.
constexpr float kSectionHeaderHeight = 86.0f;

// A plate between the anchors, for a label that must read on any background.
RectTransform* Plate(Transform* parent, std::string_view name, Vec2 min, Vec2 max, Color color = kPlate) {
    // Plates take no tap, so a press on one reaches the card or button behind it. A plate that is
    // itself a button has to turn raycasts on again, as SortButton does.
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), kPillSprite, color)->raycastTarget = false;
    return rt;
}

// An animated number on a new label.
RisingNumbers* Number(Transform* parent, std::string_view name, float fontSize, Vec2 min, Vec2 max,
                      TextAnchor alignment = TextAnchor::MiddleCenter) {
    // The label starts empty and the number component sits on the same object, so the caller needs
    // just the returned component.
    engine::Text* label = UiParts::Line(parent, name, "", fontSize, kWhite, min, max, alignment);
    return label->gameObject()->AddComponent<RisingNumbers>();
}

// The portrait in the upper part of a card, kept in its proportions.
engine::Image* Portrait(Transform* card, Vec2 min, Vec2 max) {
    // Comes without a champion; the card's component gets the image and sets the picture. It takes
    // no tap, so the card's own background receives it.
    engine::Image* image = UiParts::Picture(UiParts::Area(card, "Portrait", min, max)->gameObject(), "");
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Returns the object it was given, so a part can be built, hidden and stored in a single
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A decoration per rarity along the card's top edge: more stars for a rarer one.
GameObject* Decoration(Transform* card, std::string_view name, int stars) {
    // The stars are centred, each a fifth of the row wide. Three stars start at 0.5 - 0.2 * 3 *
    // 0.5 = 0.2 and end at 0.8; five fill the row from 0 to 1, and more would run past its edges.
    // The row is returned hidden, so a card shows no decoration until its rarity is known.
    RectTransform* row = UiParts::Area(card, name, {0.3f, 0.925f}, {0.7f, 0.99f});
    const float width = 1.0f / 5.0f;
    const float start = 0.5f - width * static_cast<float>(stars) * 0.5f;
    for (int i = 0; i < stars; ++i) {
        const float x = start + width * static_cast<float>(i);
        UiParts::Icon(row->transform(), "Star", "lock_star", {x, 0}, {x + width, 1}, Color(1, 1, 1, 0.85f));
    }
    return Hidden(row->gameObject());
}

// One of the card's three values: its icon over the number.
RisingNumbers* Value(Transform* panel, std::string_view name, std::string_view icon, float x0, float x1) {
    // The cell takes the full height of the panel between x0 and x1; the icon has the upper half,
    // the number the lower one.
    RectTransform* cell = UiParts::Area(panel, name, {x0, 0}, {x1, 1});
    UiParts::Icon(cell->transform(), "Icon", icon, {0.2f, 0.5f}, {0.8f, 0.98f});
    return Number(cell->transform(), "Value", 30, {0, 0.02f}, {1, 0.5f});
}

// Works on a root that already exists, so it serves both as a registered template and for the card
// inside the upgrade panel. The root carries the background, the card component and the button;
// everything else is a child. Marks for special states are built hidden, so the bare result looks
// like an owned card with no values yet.
void BuildFullCard(GameObject& root) {
    UiParts::Area(&root);
    // This one image is both the surface that takes the card's taps and the background that the
    // rarity component recolours. Most children have raycasts off so that they do not get in its
    // way.
    engine::Image* back = UiParts::Picture(&root, "window_panel", kCardColor);
    back->raycastTarget = true;
    auto* card = root.AddComponent<ChampionCardFullUI>();
    Transform* t = root.transform();

    // Sits on the root beside the card, which keeps a reference to it. All five decorations are
    // hidden at this point.
    auto* background = root.AddComponent<ChampionCardRarityBackgroundUI>();
    background->backgroundImage = back;
    background->decorationCommon = Decoration(t, "DecorationCommon", 1);
    background->decorationGreat = Decoration(t, "DecorationGreat", 2);
    background->decorationRare = Decoration(t, "DecorationRare", 3);
    background->decorationEpic = Decoration(t, "DecorationEpic", 4);
    background->decorationLegendary = Decoration(t, "DecorationLegendary", 5);
    card->rarityBackgroundUI = background;

    // The picture and what darkens it while the champion is not owned.
    card->championIcon = Portrait(t, {0.1f, 0.44f}, {0.9f, 0.92f});
    // Has the portrait's exact anchors and is created after it, so it darkens the picture and
    // nothing around it. The "NOT FOUND" plate follows, and therefore stays bright on top of the
    // shade.
    card->topPanelLocked =
        Hidden(UiParts::Shade(t, "TopPanelLocked", {0.1f, 0.44f}, {0.9f, 0.92f}, kLockShade)->gameObject());
    RectTransform* notFound = Plate(t, "TopNotFoundText", {0.1f, 0.62f}, {0.9f, 0.74f});
    UiParts::Line(notFound->transform(), "Label", "NOT FOUND", 30, kWhite);
    card->topNotFoundText = Hidden(notFound->gameObject());

    // The badges stacked at the left edge of the picture.
    RectTransform* badges = UiParts::Area(t, "RarityBadges", {0.02f, 0.5f}, {0.2f, 0.9f});
    // The container is the component's own object. No badges are created here, just the strip they
    // belong in.
    auto* badgeUI = badges->gameObject()->AddComponent<ChampionCardRarityBadgeUI>();
    badgeUI->container = badges->gameObject();
    card->rarityBadgeUI = badgeUI;

    // The level on its disc at the top left, a padlock in its place when not owned.
    RectTransform* level = UiParts::Area(t, "LevelPanel", {0.02f, 0.86f}, {0.24f, 1.0f});
    UiParts::Icon(level->transform(), "Disc", "Button_Station_purple", {0, 0}, {1, 1});
    card->championLevelText = Number(level->transform(), "LevelText", 40, {0, 0.05f}, {1, 0.95f});
    // Same rectangle as the level panel, with a disc of its own, so showing it covers the level
    // number completely. The level panel therefore need not be hidden, and the card has no
    // reference to it.
    RectTransform* levelLocked = UiParts::Area(t, "LevelIconLocked", {0.02f, 0.86f}, {0.24f, 1.0f});
    UiParts::Icon(levelLocked->transform(), "Disc", "Button_Station_purple", {0, 0}, {1, 1});
    UiParts::Icon(levelLocked->transform(), "Padlock", "padlock", {0.22f, 0.2f}, {0.78f, 0.8f});
    card->levelIconLocked = Hidden(levelLocked->gameObject());
    card->levelUpArrow =
        Hidden(UiParts::Icon(t, "LevelUpArrow", "upgrade_arrow", {0.2f, 0.86f}, {0.32f, 0.99f})->gameObject());

    // The marks at the top right: new, evolution ready, in the battle lineup.
    RectTransform* fresh = Plate(t, "NewBadge", {0.66f, 0.92f}, {0.98f, 0.99f}, kNewColor);
    UiParts::Line(fresh->transform(), "Label", "NEW", 26, kWhite);
    card->newBadge = Hidden(fresh->gameObject());
    RectTransform* evolve = UiParts::Area(t, "CanEvolvePanel", {0.76f, 0.76f}, {0.98f, 0.91f});
    UiParts::Icon(evolve->transform(), "Disc", "Button_Station", {0, 0}, {1, 1});
    // The icon is stored apart from its panel, so it can be changed without touching the disc
    // behind it.
    card->evolveIcon =
        UiParts::Icon(evolve->transform(), "EvolveIcon", "upgrade_arrow_double", {0.18f, 0.15f}, {0.82f, 0.85f});
    card->canEvolvePanel = Hidden(evolve->gameObject());
    RectTransform* battle = UiParts::Area(t, "ChampUsedInBattlePanel", {0.78f, 0.62f}, {0.98f, 0.75f});
    UiParts::Icon(battle->transform(), "Icon", "Icon_Battle", {0, 0}, {1, 1});
    card->champUsedInBattlePanel = Hidden(battle->gameObject());

    // Where the champion works, across the foot of the picture.
    RectTransform* station = Plate(t, "ChampAssignedSomewherePanel", {0.12f, 0.45f}, {0.88f, 0.52f}, kStationColor);
    card->champAssignedSomewhereText = UiParts::Line(station->transform(), "Label", "", 22, kWhite);
    card->champAssignedSomewherePanel = Hidden(station->gameObject());

    // The name, on a darker plate when not owned.
    RectTransform* namePanel = Plate(t, "NamePanel", {0.04f, 0.35f}, {0.96f, 0.43f});
    // Created before the name, so it darkens the plate but not the letters on it.
    card->namePanelLocked =
        Hidden(Plate(namePanel->transform(), "NamePanelLocked", {0, 0}, {1, 1}, kLockShade)->gameObject());
    card->championNameText = UiParts::Line(namePanel->transform(), "Name", "", 26, kWhite, {0.03f, 0}, {0.97f, 1});
    // Long names get a smaller font instead of running over the plate's edges.
    card->championNameText->shrinkToFit = true;

    // The cards towards the next stage.
    RectTransform* bar = UiParts::Area(t, "CardBarScalePanel", {0.06f, 0.26f}, {0.94f, 0.33f});
    RectTransform* track = UiParts::Area(bar->transform(), "Track", {0, 0}, {1, 1});
    UiParts::Picture(track->gameObject(), "LoadingBar_Track_black")->raycastTarget = false;
    // Starts with no width at the left end of the track; the helper on it is what the card uses to
    // show progress.
    RectTransform* fill = UiParts::Area(track->transform(), "Fill", {0, 0}, {0, 1});
    UiParts::Picture(fill->gameObject(), "LoadingBar_FillerGreen")->raycastTarget = false;
    card->fillableBar = fill->gameObject()->AddComponent<LoadingBarFillHelper>();
    // A child of the bar, created after the track, so the count stays readable over the filled
    // part.
    card->cardAmountText = Number(bar->transform(), "CardAmountText", 26, {0, 0}, {1, 1});
    card->cardBarScalePanel = bar->gameObject();

    // Attack, defense and economy.
    RectTransform* boosts = Plate(t, "BoostsPanel", {0.04f, 0.03f}, {0.96f, 0.24f});
    Transform* b = boosts->transform();
    // The three cells split the plate at 0.33 and 0.67, leaving no gap and no overlap.
    card->attackPowerText = Value(b, "Attack", "Icon_Attack", 0.0f, 0.33f);
    card->defensePowerText = Value(b, "Defense", "Icon_Defense", 0.33f, 0.67f);
    card->economyPowerText = Value(b, "Economy", "IconBoostEconomy", 0.67f, 1.0f);
    card->boostsPanel = boosts->gameObject();

    // Not owned and more stars needed: the card shaded, the stars in the middle.
    RectTransform* lock = UiParts::Area(t, "LockOverlay", {0, 0}, {1, 1});
    // Covers everything built so far, in the same sprite as the background so that the corners
    // match. The stars panel is created after it and stays bright. Raycasts are off, so a locked
    // card can still be pressed through the shade.
    UiParts::Picture(lock->gameObject(), "window_panel", kLockShade)->raycastTarget = false;
    card->lockOverlay = Hidden(lock->gameObject());
    RectTransform* stars = Plate(t, "LockedStarsPanel", {0.18f, 0.56f}, {0.82f, 0.72f});
    UiParts::Icon(stars->transform(), "Star", "star_symbol", {0.06f, 0.1f}, {0.4f, 0.9f});
    card->lockedStarsAmount = UiParts::Line(stars->transform(), "LockedStarsAmount", "", 44, kWhite, {0.42f, 0},
                                            {0.95f, 1}, TextAnchor::MiddleLeft);
    card->lockedStarsPanel = Hidden(stars->gameObject());

    // On the root, where the background image takes the taps.
    card->mainButton = root.AddComponent<ButtonScale>();
    card->mainButton->SetEnabled(false); // until the manager activates it
}

// The small card for grids and empty places. It begins in the "not assigned" look, with the base
// colour and lower picture the rarity catalog has for that case. The plus, level and boost panels
// start visible, while the new badge and the station plate start hidden; whoever fills the card
// has to switch each of them to match its champion.
void BuildSimpleCard(GameObject& root) {
    UiParts::Area(&root);
    auto* card = root.AddComponent<ChampionCardSimpleUI>();
    card->background = UiParts::Picture(&root, "window_panel", RarityCatalog::GetBaseColorForNotAssigned());
    card->background->raycastTarget = true;
    Transform* t = root.transform();
    RectTransform* lower = UiParts::Area(t, "LowerBackground", {0, 0}, {1, 0.32f});
    card->lowerBackground = UiParts::Picture(lower->gameObject(), RarityCatalog::cardLowerNotAssigned);
    card->lowerBackground->raycastTarget = false;

    // The portrait begins at 0.32, exactly where the lower picture ends. The plus sign is created
    // after it and lies within its area.
    card->champPortrait = Portrait(t, {0.1f, 0.32f}, {0.9f, 0.95f});
    RectTransform* assign = UiParts::Area(t, "AssignPanel", {0.2f, 0.42f}, {0.8f, 0.88f});
    UiParts::Line(assign->transform(), "Plus", "+", 96, Color(1, 1, 1, 0.35f));
    card->assignPanel = assign->gameObject();
    // On a dark plate: the rarity's lower picture is light.
    RectTransform* namePlate = Plate(t, "NamePlate", {0.04f, 0.175f}, {0.96f, 0.305f});
    card->champName = UiParts::Line(namePlate->transform(), "Name", "", 20, kWhite);
    card->champName->shrinkToFit = true; // "Cultural Learner", "not assigned" fit the small plate

    RectTransform* level = UiParts::Area(t, "MinorLevelPanel", {0.02f, 0.8f}, {0.32f, 0.99f});
    UiParts::Icon(level->transform(), "Disc", "Button_Station_purple", {0, 0}, {1, 1});
    card->minorLevel = UiParts::Line(level->transform(), "MinorLevel", "", 26, kWhite);
    card->minorLevelPanel = level->gameObject();

    RectTransform* boost = Plate(t, "EcoBoostPanel", {0.1f, 0.02f}, {0.9f, 0.16f});
    // The icon's object is kept, not its image, so it can be hidden separately from the boost
    // text.
    card->champBoost =
        UiParts::Icon(boost->transform(), "ChampBoost", "IconBoostEconomy", {0.02f, 0.05f}, {0.32f, 0.95f})
            ->gameObject();
    card->ecoBoostText = UiParts::Line(boost->transform(), "EcoBoostText", "", 24, kWhite, {0.34f, 0}, {0.98f, 1},
                                       TextAnchor::MiddleLeft);
    card->ecoBoostPanel = boost->gameObject();

    RectTransform* fresh = Plate(t, "ChampNewBadge", {0.6f, 0.88f}, {0.98f, 0.99f}, kNewColor);
    UiParts::Line(fresh->transform(), "Label", "NEW", 20, kWhite);
    card->champNewBadge = Hidden(fresh->gameObject());
    RectTransform* station = Plate(t, "ChampAssignedSomewherePanel", {0.04f, 0.34f}, {0.96f, 0.44f}, kStationColor);
    card->champAssignedSomewhereText = UiParts::Line(station->transform(), "Label", "", 18, kWhite);
    card->champAssignedSomewherePanel = Hidden(station->gameObject());

    // Left enabled here, unlike the full card's button.
    card->mainButton = root.AddComponent<ButtonScale>();
}

// The column count is fixed, so more cards add rows and the grid grows downwards. Rows are centred
// from the top. The cells set the size of the cards, whatever anchors their templates have.
engine::GridLayoutGroup* AddGrid(GameObject* go, Vec2 cell, Vec2 spacing, int columns) {
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = TextAnchor::UpperCenter;
    return grid;
}

// The sort button of a grid: "Sort:  <key>" on a pill.
CardSortButtonUI* SortButton(Transform* parent, CardSortButtonUI::Type type, GameObject* grid, Vec2 min, Vec2 max) {
    // The plate's anchors place the button; its picture also serves as the tap surface, which is
    // why raycasts are turned back on in the next step.
    RectTransform* rt = Plate(parent, "CardSortButton", min, max, Color::FromBytes(40, 52, 72, 230));
    rt->gameObject()->GetComponent<engine::Image>()->raycastTarget = true;
    rt->gameObject()->AddComponent<ButtonScale>();
    auto* sort = rt->gameObject()->AddComponent<CardSortButtonUI>();
    sort->sortType = type;
    // The component sorts the children of this object, so the grid has to exist before the button.
    // The callers below all build their list first.
    sort->sortGrid = grid;
    sort->titleText = UiParts::Line(rt->transform(), "Title", "", 34, Color::FromBytes(200, 210, 225));
    return sort;
}

// A section header of the collection list (the sticky one too).
GameObject* SectionHeader(Transform* parent, std::string_view name, std::string_view title, engine::Text** text) {
    // Anchored to the parent's top edge with the pivot there too: it spans the full width, and its
    // position counts down from the top. Its place in the list is not set here, so all headers
    // start at the top until the window lays them out.
    RectTransform* rt = RectTransform::For(GameObject::Create(std::string(name), parent));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kSectionHeaderHeight});
    RectTransform* plate =
        Plate(rt->transform(), "Plate", {0.03f, 0.1f}, {0.97f, 0.9f}, Color::FromBytes(236, 224, 200));
    engine::Text* label = UiParts::Line(plate->transform(), "Text", title, 40, BuilderPalette::Ink);
    // Only the sticky header's caller asks for the label, because its words change with the
    // section; the others pass null and keep their title.
    if (text) *text = label;
    return rt->gameObject();
}

// A panel of the collection list: cards three a row, sized by the window.
GameObject* CardPanel(Transform* list, std::string_view name) {
    // Starts with no height, since the number of cards is not known yet. Seven cards need three
    // rows: 8 + 3 * 470 + 2 * 24 + 24 = 1490 units.
    RectTransform* rt = RectTransform::For(GameObject::Create(std::string(name), list));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    engine::GridLayoutGroup* grid = AddGrid(rt->gameObject(), kFullCardCell, {kFullCardSpacing, kFullCardSpacing}, 3);
    grid->padding.top = 8;
    grid->padding.bottom = 24;
    return rt->gameObject();
}

// One badge counter: the rarity's badge over its count.
engine::Text* BadgeCounter(Transform* row, Rarity rarity, int index) {
    // Every counter has a fifth of the row with a margin of 0.01 on both sides: index 3 runs from
    // 0.61 to 0.79. Indexes 0 to 4 fill the row, and a higher one would fall outside it.
    const float x0 = 0.2f * static_cast<float>(index);
    RectTransform* cell =
        UiParts::Area(row, "Badge" + RarityCatalog::GetName(rarity), {x0 + 0.01f, 0}, {x0 + 0.19f, 1});
    UiParts::Icon(cell->transform(), "Icon", RarityCatalog::CardEvolveBadgeName(rarity), {0.02f, 0.1f}, {0.45f, 0.9f},
                  RarityCatalog::GetBaseColorForRarity(rarity));
    return UiParts::Line(cell->transform(), "Amount", "0", 40, BuilderPalette::Ink, {0.47f, 0}, {1, 1},
                         TextAnchor::MiddleLeft);
}

// A purchase button of the upgrade panel: its title over the price with
// the currency's icon; returns the button, the title and the price labels.
struct PriceButton {
    // Plain pointers into the scene; the struct just carries them back to the caller and owns none
    // of them.
    engine::Button* button;
    engine::Text* title;
    engine::Text* cost;
    engine::Image* icon;
};
// The title fills the upper half and the price plate the lower. The cost starts empty. The icon is
// returned because the evolve price is paid in badges whose picture depends on the rarity; the
// level-up price keeps its icon, and its caller ignores that field.
PriceButton PurchaseButton(Transform* parent, std::string_view name, std::string_view sprite, std::string_view title,
                           std::string_view icon, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite);
    auto* button = rt->gameObject()->AddComponent<ButtonScale>();
    Transform* t = rt->transform();
    engine::Text* titleText = UiParts::Line(t, "Title", title, 38, kWhite, {0.04f, 0.5f}, {0.96f, 0.95f});
    RectTransform* price = Plate(t, "Price", {0.08f, 0.08f}, {0.92f, 0.48f});
    engine::Image* image = UiParts::Icon(price->transform(), "Icon", icon, {0.04f, 0.1f}, {0.3f, 0.9f});
    engine::Text* cost =
        UiParts::Line(price->transform(), "Cost", "", 36, kWhite, {0.32f, 0}, {0.96f, 1}, TextAnchor::MiddleLeft);
    return {button, titleText, cost, image};
}

// The gains of a purchase: the three values' icons, each over its "+n".
void GainRow(Transform* parent, std::string_view name, Vec2 min, Vec2 max, engine::Ref<engine::Text>& attack,
             engine::Ref<engine::Text>& defense, engine::Ref<engine::Text>& economy) {
    // The three references are results: each receives the label made for its value, so the panel's
    // own fields are filled directly.
    RectTransform* row = Plate(parent, name, min, max);
    struct Cell {
        std::string_view name, icon;
        engine::Ref<engine::Text>* text;
    };
    // The cells point at the caller's references, so one loop can build all three columns and
    // still store each label in the right field. The order here is the order on screen.
    const Cell cells[] = {{"Attack", "Icon_Attack", &attack},
                          {"Defense", "Icon_Defense", &defense},
                          {"Economy", "IconBoostEconomy", &economy}};
    // The columns are thirds of the row; the middle one runs from 0.333 to 0.667. A gain reads "-"
    // until a number is set.
    for (int i = 0; i < 3; ++i) {
        const float x0 = static_cast<float>(i) / 3.0f;
        RectTransform* cell = UiParts::Area(row->transform(), cells[i].name, {x0, 0}, {x0 + 1.0f / 3.0f, 1});
        UiParts::Icon(cell->transform(), "Icon", cells[i].icon, {0.04f, 0.15f}, {0.38f, 0.85f});
        *cells[i].text = UiParts::Line(cell->transform(), "Gain", "-", 34, Color::FromBytes(120, 230, 120), {0.4f, 0},
                                       {0.98f, 1}, TextAnchor::MiddleLeft);
    }
}

// The upgrade panel between the anchors: the card on the left, the level-up
// half and the evolve half on the right.
UpgradeChampionPanelUI* UpgradePanel(Transform* parent, Vec2 min, Vec2 max) {
    // Everything is placed in fractions of this plate, so the two windows can give it different
    // anchors and get the same arrangement. The cards take the left part up to 0.38, the controls
    // the right part from 0.4.
    RectTransform* root = Plate(parent, "UpgradeChampionPanel", min, max, Color::FromBytes(44, 38, 60, 235));
    auto* panel = root->gameObject()->AddComponent<UpgradeChampionPanelUI>();
    Transform* t = root->transform();

    GameObject* full = GameObject::Create("ChampionCard", t);
    BuildFullCard(*full);
    // The builder has already given the card an area; this second call with anchors fits it into
    // the panel, as no grid sizes it here.
    UiParts::Area(full, {0.03f, 0.12f}, {0.36f, 0.97f});
    panel->championCard = full->GetComponent<ChampionCardFullUI>();
    // Overlaps the full card's place. The panel holds both, one for a chosen champion and one for
    // an empty station.
    GameObject* simple = GameObject::Create("UnassignedChampion", t);
    BuildSimpleCard(*simple);
    UiParts::Area(simple, {0.06f, 0.3f}, {0.33f, 0.85f});
    panel->unassignedChampion = simple->GetComponent<ChampionCardSimpleUI>();
    panel->currentMaxLevelText = UiParts::Line(t, "CurrentMaxLevelText", "", 26, kWhite, {0.01f, 0.02f}, {0.38f, 0.1f});

    // Level up: the gains, the x1 / max switch and the button (or the cap's).
    UiParts::Line(t, "LevelUpHeader", "LEVEL UP", 34, Color::FromBytes(200, 190, 230), {0.4f, 0.89f}, {0.98f, 0.98f});
    GainRow(t, "LevelGains", {0.4f, 0.77f}, {0.98f, 0.88f}, panel->attackLevelText, panel->defenseLevelText,
            panel->economyLevelText);
    // The switch is built before its listener is bound, since the binding keeps the pointer to
    // this component. A press calls ToggleClick on it.
    RectTransform* toggleArea = UiParts::Area(t, "Toggle", {0.4f, 0.56f}, {0.56f, 0.75f});
    UiParts::Picture(toggleArea->gameObject(), "Button_BlueGray");
    auto* toggle = toggleArea->gameObject()->AddComponent<StationUpgradeFactorToggleUI>();
    toggleArea->gameObject()->AddComponent<ButtonScale>()->onClick.AddListener(
        engine::Bind(toggle, &StationUpgradeFactorToggleUI::ToggleClick));
    toggle->OneObject = UiParts::Line(toggleArea->transform(), "One", "x1", 44, kWhite)->gameObject();
    // "x1" is visible and "MAX" hidden, so the switch starts by showing single levels.
    toggle->MaxObject = Hidden(UiParts::Line(toggleArea->transform(), "Max", "MAX", 40, kWhite)->gameObject());
    panel->toggle = toggle;
    const PriceButton level = PurchaseButton(t, "LevelUpButton", "Button_Station_purple", "+1 Level", "Icon_StarToken",
                                             {0.58f, 0.56f}, {0.98f, 0.75f});
    panel->levelUpButton = level.button;
    panel->buttonLevelTitleText = level.title;
    panel->buttonLevelCostText = level.cost;
    // Reaches from 0.4 to 0.98, across both the switch and the level-up button, so at the cap it
    // stands over the two of them. It starts hidden.
    panel->levelAtMaxButton = UiParts::Button(t, "LevelAtMaxButton", "Button_BlueGray", Color::white(), "MAX LEVEL", 40,
                                              {0.4f, 0.56f}, {0.98f, 0.75f});
    panel->levelAtMaxButton->gameObject()->SetActive(false);

    // Evolve: the gains, the next cap and the button with the badge price.
    UiParts::Line(t, "EvolveHeader", "EVOLVE", 34, Color::FromBytes(200, 190, 230), {0.4f, 0.43f}, {0.98f, 0.52f});
    GainRow(t, "EvolveGains", {0.4f, 0.31f}, {0.98f, 0.42f}, panel->attackEvolveText, panel->defenseEvolveText,
            panel->economyEvolveText);
    panel->nextMaxLevelText = UiParts::Line(t, "NextMaxLevelText", "", 26, kWhite, {0.4f, 0.23f}, {0.98f, 0.3f});
    // The common badge is just the first picture. The icon is handed to the panel, which can
    // replace it with the badge the champion needs. The title "Evolve" is not handed over and
    // stays as written.
    const PriceButton evolve =
        PurchaseButton(t, "EvolveButton", WindowPrefabs::ConfirmButtonSprite, "Evolve",
                       RarityCatalog::CardEvolveBadgeName(Rarity::Common), {0.5f, 0.03f}, {0.88f, 0.22f});
    panel->evolveButton = evolve.button;
    panel->buttonEvolveCostText = evolve.cost;
    panel->rarityBadgeIcon = evolve.icon;
    // Exactly over the evolve button, and hidden until the champion has no further stage.
    panel->evolveAtMaxButton = UiParts::Button(t, "EvolveAtMaxButton", "Button_BlueGray", Color::white(), "MAX EVOLVED",
                                               40, {0.5f, 0.03f}, {0.88f, 0.22f});
    panel->evolveAtMaxButton->gameObject()->SetActive(false);
    return panel;
}

// A line of the upgrade window's head: a caption over its value.
engine::Text* Stat(Transform* parent, std::string_view name, std::string_view caption, std::string_view icon, float x0,
                   float x1) {
    // The caption is fixed and just the value label is returned. Caption and value overlap
    // slightly at mid-height, which keeps both large in a low row.
    RectTransform* cell = Plate(parent, name, {x0, 0}, {x1, 1});
    UiParts::Icon(cell->transform(), "Icon", icon, {0.04f, 0.15f}, {0.3f, 0.85f});
    UiParts::Line(cell->transform(), "Caption", caption, 21, Color::FromBytes(200, 190, 230), {0.32f, 0.5f},
                  {0.98f, 0.95f}, TextAnchor::MiddleLeft);
    return UiParts::Line(cell->transform(), "Value", "", 34, kWhite, {0.32f, 0.05f}, {0.98f, 0.55f},
                         TextAnchor::MiddleLeft);
}

} // namespace

// The names must match the strings that the collection and assign windows receive below, and the
// registration has to happen before a card is first created from either name.
void ChampionCardPrefabs::Register() {
    engine::Resources::RegisterTemplate("ChampionCardFullPrefab", BuildFullCard);
    engine::Resources::RegisterTemplate("ChampionCardSimplePrefab", BuildSimpleCard);
}

// The header row, the sort row and the list are stacked from the top, with the list ending at
// 0.85, below both. The list's height and the places of its sections are left to the window, which
// gets every header and panel as a separate reference.
void ChampionCardPrefabs::CollectiblesContent(CollectiblesWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    window.championCardPrefab = "ChampionCardFullPrefab";

    // The badge counters, then the sort key and the value switch.
    RectTransform* badges = Plate(t, "BadgeCounters", {0.03f, 0.925f}, {0.97f, 1.0f}, Color::FromBytes(236, 224, 200));
    Transform* b = badges->transform();
    // The index is the column, so the badges stand from the most common at the left to the rarest
    // at the right.
    window.commonBadgeAmountText = BadgeCounter(b, Rarity::Common, 0);
    window.greatBadgeAmountText = BadgeCounter(b, Rarity::Great, 1);
    window.rareBadgeAmountText = BadgeCounter(b, Rarity::Rare, 2);
    window.epicBadgeAmountText = BadgeCounter(b, Rarity::Epic, 3);
    window.legendaryBadgeAmountText = BadgeCounter(b, Rarity::Legendary, 4);

    // The scrolled list: each section's header over its panel.
    RectTransform* viewport = UiParts::Area(t, "Viewport", {0, 0}, {1, 0.85f});
    // Cuts off the cards that scroll out of the viewport; without it they would show over the sort
    // button and the counters.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    UiParts::Picture(viewport->gameObject(), "", Color::clear()); // a drag starts anywhere in it
    RectTransform* list = RectTransform::For(GameObject::Create("Content", viewport->transform()));
    // Fixed to the viewport's top edge, so a growing height extends the list downwards and the
    // first section stays at the top. A height of 0 leaves nothing to scroll until the window sets
    // the real one.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    Transform* l = list->transform();
    window.unlockedSpacer = SectionHeader(l, "UnlockedSpacer", "UNLOCKED", nullptr);
    window.unlockedContentPanel = CardPanel(l, "UnlockedContentPanel");
    window.notFoundSpacer = SectionHeader(l, "NotFoundSpacer", "NOT FOUND", nullptr);
    window.notFoundContentPanel = CardPanel(l, "NotFoundContentPanel");
    window.lockedSpacer = SectionHeader(l, "LockedSpacer", "LOCKED", nullptr);
    window.lockedContentPanel = CardPanel(l, "LockedContentPanel");
    window.scrollContent = list;
    // Moves the list and not the viewport. Clamped movement stops at both ends, so the list cannot
    // be pulled away from them.
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Over the list, where its first header stands when scrolled to the top.
    engine::Text* stickyText = nullptr;
    // A child of the viewport and not of the list, so it stays in place while the list moves below
    // it. It is created after the list in order to cover it.
    window.staticSpacer = SectionHeader(viewport->transform(), "StaticSpacer", "UNLOCKED", &stickyText);
    window.staticSpacerText = stickyText;

    // Given the unlocked panel alone as its grid; the other two sections are not connected to this
    // button.
    SortButton(t, CardSortButtonUI::Type::CollectionWindow, window.unlockedContentPanel.get(), {0.03f, 0.86f},
               {0.62f, 0.915f});
    RectTransform* toggleArea = UiParts::Area(t, "ValueDisplayButton", {0.65f, 0.86f}, {0.97f, 0.915f});
    auto* toggle = toggleArea->gameObject()->AddComponent<CustomToggleUI>();
    // Builds one face of the switch over its full area, so the visible face hides nothing but its
    // own counterpart.
    auto face = [toggleArea](std::string_view name, std::string_view sprite, std::string_view word) {
        RectTransform* rt = UiParts::Area(toggleArea->transform(), name, {0, 0}, {1, 1});
        UiParts::Picture(rt->gameObject(), sprite);
        UiParts::Line(rt->transform(), "Label", word, 32, kWhite);
        return rt->gameObject();
    };
    toggle->OnSwitch = face("On", WindowPrefabs::ConfirmButtonSprite, "VALUES");
    toggle->OffSwitch = face("Off", "Button_BlueGray", "FACTORS");
    // Just one face may show at a time; the switch starts on "VALUES".
    toggle->OffSwitch->SetActive(false);
    // Added last, when the switch on the same object already has both of its faces.
    toggleArea->gameObject()->AddComponent<ChampionValueDisplayButtonUI>();
}

// The content must already hang in the window's frame, because the title is looked up beside it.
// Without a parent, or without a child named "Title" there, windowNameText keeps whatever it held
// before. Below the title come the upgrade panel for the chosen champion, the sort button and the
// scrolled grid of cards.
void ChampionCardPrefabs::AssignContent(ChampionAssignWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    // The frame's title names the station.
    if (Transform* frame = t->parent())
        if (Transform* title = frame->Find("Title"))
            window.windowNameText = title->gameObject()->GetComponent<engine::Text>();
    window.levelNeededForAutoText =
        UiParts::Line(t, "LevelNeededForAutoText", "", 40, BuilderPalette::Ink, {0.04f, 0.94f}, {0.96f, 1.0f});
    window.upgradeChampionPanel = UpgradePanel(t, {0.03f, 0.52f}, {0.97f, 0.93f});

    // The owned champions, five a row, scrolled.
    RectTransform* viewport = UiParts::Area(t, "CardsScrollView", {0.03f, 0.01f}, {0.97f, 0.44f});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    UiParts::Picture(viewport->gameObject(), "", Color::FromBytes(236, 224, 200, 120)); // a drag starts anywhere
    // Has no height at first; the grid's own layout and the window decide how far it reaches once
    // cards are added.
    RectTransform* list = RectTransform::For(GameObject::Create("ChampionCardGrid", viewport->transform()));
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    // Five cards and four gaps take 5 * 180 + 4 * 16 = 964 units in width.
    engine::GridLayoutGroup* grid = AddGrid(list->gameObject(), {180, 240}, {16, 16}, 5);
    grid->padding.top = 12;
    grid->padding.bottom = 12;
    window.championCardGrid = list->gameObject();
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    window.cardsScrollRect = scroll;
    // The name registered for the simple card; a different spelling would leave the window without
    // a template.
    window.championSimplePrefab = "ChampionCardSimplePrefab";
    SortButton(t, CardSortButtonUI::Type::AssignWindow, window.championCardGrid.get(), {0.25f, 0.45f}, {0.75f, 0.51f});
}

// Shows a single champion: the name, rarity and base values at the top, the shared upgrade panel
// below. The window gets the labels and fills them; the captions are fixed here.
void ChampionCardPrefabs::UpgradeContent(ChampionUpgradeWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    RectTransform* head = UiParts::Area(t, "Head", {0.03f, 0.72f}, {0.97f, 1.0f});
    Transform* h = head->transform();
    window.championName = UiParts::Line(h, "ChampionName", "", 64, BuilderPalette::Ink, {0, 0.62f}, {1, 1});
    // The rarity's name in its colour on a dark plate, its colour again in a
    // band below, so the name reads for every rarity.
    RectTransform* rarity = Plate(h, "Rarity", {0.3f, 0.38f}, {0.7f, 0.6f});
    window.rarityName = UiParts::Line(rarity->transform(), "RarityName", "", 40, kWhite, {0, 0.2f}, {1, 1});
    // The band ends at 0.18 and the name starts at 0.2, so the colour never lies behind letters of
    // the same colour.
    RectTransform* band = UiParts::Area(rarity->transform(), "RarityBackground", {0.08f, 0.06f}, {0.92f, 0.18f});
    window.rarityBackground = UiParts::Picture(band->gameObject(), "");
    window.rarityBackground->raycastTarget = false;
    RectTransform* stats = UiParts::Area(h, "BaseFactors", {0, 0.02f}, {1, 0.34f});
    // The cells are 0.32 wide with gaps of 0.02, which fills the row from 0 to 1.
    window.baseAttack = Stat(stats->transform(), "BaseAttack", "BASE ATTACK", "Icon_Attack", 0.0f, 0.32f);
    window.baseDefense = Stat(stats->transform(), "BaseDefense", "BASE DEFENSE", "Icon_Defense", 0.34f, 0.66f);
    window.baseEco = Stat(stats->transform(), "BaseEco", "BASE ECONOMY", "IconBoostEconomy", 0.68f, 1.0f);
    window.upgradeChampionPanel = UpgradePanel(t, {0.03f, 0.2f}, {0.97f, 0.7f});
    // Needs the panel from the step before, as it reads the level-up button through it. The button
    // spans {0.58, 0.56} to {0.98, 0.75}, so the arrow is 0.114 high, centred at 0.78, and reaches
    // up to 0.864, over the row of gains. The assign window uses the same panel without an arrow.
    TutorialPrefabs::WindowArrow(window.upgradeChampionPanel->levelUpButton->transform(),
                                 TutorialCatalog::TutorialElementType::UpgradeCardWindow);
    t->gameObject()->AddComponent<MajorUpgradeFlyingCurrencyAnimation>();
}

// Fills the window with the same kind of list as the assign window, but without an upgrade panel
// and with narrower gaps: 5 * 180 + 4 * 14 = 956 units a row.
void ChampionCardPrefabs::BattleContent(BattleWindow& window, RectTransform* content) {
    // Five a row under the sort button, scrolled.
    Transform* t = content->transform();
    RectTransform* viewport = UiParts::Area(t, "CardsScrollView", {0.015f, 0.02f}, {0.985f, 0.82f});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    UiParts::Picture(viewport->gameObject(), "", Color::clear()); // a drag starts anywhere in it
    // The list hangs from the viewport's top and grows downwards as cards are added.
    RectTransform* list = RectTransform::For(GameObject::Create("ChampionCardGrid", viewport->transform()));
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    engine::GridLayoutGroup* grid = AddGrid(list->gameObject(), {180, 240}, {14, 14}, 5);
    grid->padding.top = 8;
    grid->padding.bottom = 8;
    window.championCardGrid = list->gameObject();
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Made after the grid, which it takes as its target. The window keeps the button's object,
    // unlike the other two windows, so it can show or hide the whole button.
    window.sortButton = SortButton(t, CardSortButtonUI::Type::BattleWindow, window.championCardGrid.get(),
                                   {0.02f, 0.84f}, {0.5f, 0.975f})
                            ->gameObject();
}

} // namespace vellora
