/*
 * Builds the templates of three champion cards and the card grids of three windows. Register hands
 * the build functions to Resources under fixed names; run on a root object, such a function adds
 * the background, the card component and its parts, and stores parts in the component's fields.
 * Names and levels start as empty texts. The content methods create the grids and store them in
 * the window, without adding cards.
 */
#include "content/ChampionCardPrefabs.h"

#include <string>

#include "battle/BattleCardUI.h"
#include "battle/BattleWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/ChampionCardSimpleUI.h"
#include "champions/CollectiblesWindow.h"
#include "champions/RarityCatalog.h"
#include "content/UiParts.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

constexpr Color kCardColor = Color::FromBytes(64, 56, 84);
// An alpha of 170 out of 255 leaves the card visible through the lock overlay.
constexpr Color kLockColor = Color::FromBytes(20, 16, 30, 170);

// The portrait in the upper part of a card, kept in its proportions.
engine::Image* Portrait(engine::Transform* card) {
    engine::Image* image =
        UiParts::Picture(UiParts::Area(card, "Portrait", {0.08f, 0.3f}, {0.92f, 0.94f})->gameObject(), "");
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A card's background: the lower part of an unassigned card.
void Background(GameObject& root) {
    UiParts::Area(&root);
    engine::Image* back = UiParts::Picture(&root, RarityCatalog::cardLowerNotAssigned, kCardColor);
    // Gives a button on the same object a surface to be tapped; the portrait and the lock overlay
    // are set to let taps through.
    back->raycastTarget = true;
}

void BuildFullCard(GameObject& root) {
    Background(root);
    auto* card = root.AddComponent<ChampionCardFullUI>();
    engine::Transform* t = root.transform();
    card->championIcon = Portrait(t);
    card->championNameText = UiParts::Line(t, "Name", "", 18, Color::white(), {0.04f, 0.14f}, {0.96f, 0.28f});
    card->championLevelText = UiParts::Line(t, "Level", "", 22, Color::white(), {0.04f, 0.02f}, {0.96f, 0.14f});
    card->mainButton = root.AddComponent<engine::Button>();
    card->mainButton->SetEnabled(false); // until the manager activates it
    // Covers the whole card. The label is its child, so switching this one object shows or hides
    // both.
    RectTransform* lock = UiParts::Area(t, "LockOverlay", {0, 0}, {1, 1});
    UiParts::Picture(lock->gameObject(), "", kLockColor)->raycastTarget = false;
    UiParts::Line(lock->transform(), "Label", "?", 72, Color::white(), {0, 0.4f}, {1, 0.8f});
    card->lockOverlay = lock->gameObject();
}

// The name line and the level panel of a small or battle card.
engine::Text* SmallName(engine::Transform* card) {
    // Ends at 0.29, just under the portrait, and starts at 0.15, where the level panel ends, so
    // the three areas must be moved together.
    return UiParts::Line(card, "Name", "", 19, Color::white(), {0.04f, 0.15f}, {0.96f, 0.29f});
}
RectTransform* LevelPanel(engine::Transform* card) {
    // An object of its own around the level text, which the simple card keeps as minorLevelPanel
    // apart from the text inside.
    return UiParts::Area(card, "LevelPanel", {0.04f, 0.02f}, {0.96f, 0.15f});
}
engine::Text* LevelLine(RectTransform* panel) {
    return UiParts::Line(panel->transform(), "Level", "", 26, Color::white());
}

// Unlike the full card, this one has no lock overlay, and its button is not switched off here.
void BuildSimpleCard(GameObject& root) {
    Background(root);
    auto* card = root.AddComponent<ChampionCardSimpleUI>();
    engine::Transform* t = root.transform();
    card->champPortrait = Portrait(t);
    card->champName = SmallName(t);
    RectTransform* level = LevelPanel(t);
    card->minorLevelPanel = level->gameObject();
    card->minorLevel = LevelLine(level);
    card->mainButton = root.AddComponent<engine::Button>();
}

// Has no button, and keeps the level text but not its panel.
void BuildBattleCard(GameObject& root) {
    Background(root);
    auto* card = root.AddComponent<BattleCardUI>();
    engine::Transform* t = root.transform();
    card->portrait = Portrait(t);
    card->nameText = SmallName(t);
    card->levelText = LevelLine(LevelPanel(t));
}

// A grid of cards between the anchors of its parent.
GameObject* Grid(engine::Transform* parent, std::string_view name, Vec2 min, Vec2 max, Vec2 cell, int columns) {
    RectTransform* area = UiParts::Area(parent, name, min, max);
    auto* grid = area->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {12, 12};
    // The column count does not adapt to the width, so cells and gaps must fit the area: 7 cells
    // of 140 with 6 gaps of 12 need 1052 units, 5 of 150 with 4 gaps need 798.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return area->gameObject();
}

} // namespace

// The names are the keys of the templates, so a rename here must be matched wherever a card is
// created by name.
void ChampionCardPrefabs::Register() {
    engine::Resources::RegisterTemplate("ChampionCardFullPrefab", BuildFullCard);
    engine::Resources::RegisterTemplate("ChampionCardSimplePrefab", BuildSimpleCard);
    engine::Resources::RegisterTemplate("BattleCardPrefab", BuildBattleCard);
}

void ChampionCardPrefabs::CollectiblesContent(CollectiblesWindow& window, RectTransform* content) {
    // Owned champions on top, then the findable ones, then those that need stars.
    engine::Transform* t = content->transform();
    const Vec2 cell{140, 196};
    // Three bands of equal height, 0.29 each with 0.01 between them; the part above 0.91 stays
    // free of cards.
    window.unlockedContentPanel = Grid(t, "UnlockedContentPanel", {0.03f, 0.62f}, {0.97f, 0.91f}, cell, 7);
    window.notFoundContentPanel = Grid(t, "NotFoundContentPanel", {0.03f, 0.32f}, {0.97f, 0.61f}, cell, 7);
    window.lockedContentPanel = Grid(t, "LockedContentPanel", {0.03f, 0.02f}, {0.97f, 0.31f}, cell, 7);
}

void ChampionCardPrefabs::AssignContent(ChampionAssignWindow& window, RectTransform* content) {
    window.championCardGrid =
        Grid(content->transform(), "ChampionCardGrid", {0.04f, 0.03f}, {0.96f, 0.86f}, {150, 200}, 5);
}

// Same layout as AssignContent but written out separately, so a change to one does not reach the
// other.
void ChampionCardPrefabs::BattleContent(BattleWindow& window, RectTransform* content) {
    window.championCardGrid =
        Grid(content->transform(), "ChampionCardGrid", {0.04f, 0.03f}, {0.96f, 0.86f}, {150, 200}, 5);
}

} // namespace vellora
