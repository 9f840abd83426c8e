/*
 * Builds the battle's templates and the contents of its three windows. The card, arenas, maps and
 * map island are registered as templates and built when their builder runs with a new root; the
 * window contents are filled into a content rectangle the caller passes in. In both cases the
 * builders create the object tree and store its parts in the fields of a component or window,
 * leaving most texts and some pictures empty for that owner to set. Cards and windows use UI
 * rectangles placed by anchors, while arenas and maps use world objects layered by sorting order.
 */
#include "content/battle/BattlePrefabs.h"

#include <string>

#include "battle/BattleBackgroundUI.h"
#include "battle/BattleBackgroundVisualConfigHelper.h"
#include "battle/BattleCardUI.h"
#include "battle/BattleFinishedWindow.h"
#include "battle/BattleMapIsland.h"
#include "battle/BattleMapUI.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleWindow.h"
#include "battle/EnemyCardPortraitUI.h"
#include "champions/ChampionCardRarityBackgroundUI.h"
#include "champions/ChampionCardRarityBadgeUI.h"
#include "champions/RarityCatalog.h"
#include "content/BuilderPalette.h"
#include "content/windows/ChampionCardPrefabs.h"
#include "content/PrefabParts.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Color.h"
#include "engine/render/ScrollPlane.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/RisingNumbers.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/buttons/ButtonMultiSpriteHandler.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr Color kWhite = Color::white();
constexpr Color kPlate = Color::FromBytes(24, 20, 36, 210);
constexpr Color kRed = Color::FromBytes(230, 60, 50);
constexpr Color kPanel = Color::FromBytes(40, 34, 56, 225);
constexpr std::string_view kPillSprite = "button_grey";

// Gives the object back, so a panel can be hidden and stored in one expression. Children built
// before the call are hidden along with it.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A plate is only a backing, so taps pass through it to whatever lies behind.
RectTransform* Plate(Transform* parent, std::string_view name, Vec2 min, Vec2 max, Color color = kPlate) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), kPillSprite, color)->raycastTarget = false;
    return rt;
}

engine::Image* Picture(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max) {
    engine::Image* image = UiParts::Picture(UiParts::Area(parent, name, min, max)->gameObject(), sprite);
    // UiParts::Picture slices its sprites, which would stretch an icon's middle. Simple with
    // preserveAspect shows the whole picture in its proportions, including a sprite that is set
    // later when the name is empty here.
    image->type = engine::Image::Type::Simple;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// --- the battle card ---------------------------------------------------

void BuildBattleCard(GameObject& root) {
    // The card takes the size of whatever holds it, and its children are placed by anchors, so
    // they scale along.
    UiParts::Area(&root);
    engine::Image* back = UiParts::Picture(&root, "window_panel", RarityCatalog::GetBaseColorForNotAssigned());
    // This picture is the card's only tap surface, as the pictures and labels laid over it have
    // their raycast off. Without it mainButton on the same object would get no taps.
    back->raycastTarget = true;
    auto* card = root.AddComponent<BattleCardUI>();
    Transform* t = root.transform();
    auto* background = root.AddComponent<ChampionCardRarityBackgroundUI>();
    background->backgroundImage = back;
    card->rarityBackgroundUI = background;

    // The champion's picture and the enemy's face share nearly the same place. The face is hidden
    // below, so a new card starts out showing a champion.
    card->championIcon = Picture(t, "ChampionIcon", "", {0.1f, 0.3f}, {0.9f, 0.92f});

    // The enemy's face from its parts, each over the head in the head's frame.
    RectTransform* face = UiParts::Area(t, "EnemyCardIcon", {0.12f, 0.3f}, {0.88f, 0.92f});
    auto* portrait = face->gameObject()->AddComponent<EnemyCardPortraitUI>();
    portrait->container = face->gameObject();
    // Each part fills the whole face rectangle, so the part sprites must share the head's frame to
    // line up. Parts made later are drawn over earlier ones: the head comes first and the glasses
    // last.
    auto part = [face](std::string_view name, std::string_view sprite) {
        return Picture(face->transform(), name, sprite, {0, 0}, {1, 1})->gameObject();
    };
    portrait->head = part("Head", "");
    auto* skin = portrait->head->GetComponent<engine::Image>();
    // The head is set here because it needs the CharacterPart style, which Picture does not pass
    // on. The other parts start without a sprite.
    skin->sprite = engine::Sprite::Get("character_head", engine::SpriteArt::Style::CharacterPart);
    skin->color = Color::FromBytes(224, 172, 138);
    portrait->beard = part("Beard", "");
    portrait->moustache = part("Moustache", "");
    portrait->eyes = part("Eyes", "");
    portrait->eyebrows = part("Eyebrows", "");
    portrait->nose = part("Nose", "");
    portrait->mouth = part("Mouth", "");
    portrait->hair = part("Hair", "");
    portrait->glasses = part("Glasses", "");
    // The beard stays active and the moustache starts switched off.
    portrait->moustache->SetActive(false);
    portrait->hair->GetComponent<engine::Image>()->color = Color::FromBytes(70, 50, 40);
    card->enemyCardIcon = portrait;
    Hidden(face->gameObject());

    RectTransform* badges = UiParts::Area(t, "RarityBadges", {0.02f, 0.5f}, {0.22f, 0.9f});
    auto* badgeUI = badges->gameObject()->AddComponent<ChampionCardRarityBadgeUI>();
    badgeUI->container = badges->gameObject();
    card->rarityBadgeUI = badgeUI;

    // Attack and defense on the chin.
    RectTransform* chin = UiParts::Area(t, "Chin", {0, 0}, {1, 0.28f});
    // The chin covers the lowest 28 percent of the card, and the face and icon begin at 30
    // percent, so the figures stay clear of them.
    card->chinBackground = UiParts::Picture(chin->gameObject(), RarityCatalog::cardLowerNotAssigned, kPlate);
    card->chinBackground->raycastTarget = false;
    UiParts::Icon(chin->transform(), "AttackIcon", "Icon_Attack", {0.02f, 0.15f}, {0.2f, 0.85f});
    card->attackText =
        UiParts::Line(chin->transform(), "AttackText", "", 26, kWhite, {0.2f, 0}, {0.5f, 1}, TextAnchor::MiddleLeft);
    UiParts::Icon(chin->transform(), "DefenseIcon", "Icon_Defense", {0.5f, 0.15f}, {0.68f, 0.85f});
    card->defenseText =
        UiParts::Line(chin->transform(), "DefenseText", "", 26, kWhite, {0.68f, 0}, {1, 1}, TextAnchor::MiddleLeft);

    // The assigned and dead panels are created last so that they lie over the card's picture and
    // figures. Both start hidden.
    RectTransform* assigned = Plate(t, "AssignedPanel", {0.04f, 0.8f}, {0.96f, 0.96f}, Color::FromBytes(40, 120, 200));
    card->assignedAtText = UiParts::Line(assigned->transform(), "AssignedAtText", "", 26, kWhite);
    card->assignedPanel = Hidden(assigned->gameObject());

    RectTransform* dead = UiParts::Area(t, "DeadPanel", {0, 0}, {1, 1});
    // The dark cover fills the card but lets taps through, so a dead card can still be tapped.
    UiParts::Picture(dead->gameObject(), "window_panel", Color::FromBytes(20, 16, 30, 190))->raycastTarget = false;
    UiParts::Line(dead->transform(), "Label", "X", 120, kRed, {0, 0.3f}, {1, 0.9f});
    card->deadPanel = Hidden(dead->gameObject());

    card->mainButton = root.AddComponent<ButtonScale>();
}

// --- the windows -------------------------------------------------------

// The enemy cards in one row, centred.
GameObject* EnemyGrid(Transform* parent, Vec2 min, Vec2 max) {
    // Five columns take 5 * 160 + 4 * 12 = 848 units across; a sixth card would start a second
    // row.
    RectTransform* area = UiParts::Area(parent, "ChampionGrid", min, max);
    auto* grid = area->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {160, 220};
    grid->spacing = {12, 12};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    grid->childAlignment = TextAnchor::MiddleCenter;
    return area->gameObject();
}

// An icon and its figure side by side.
engine::Text* Figure(Transform* parent, std::string_view name, std::string_view icon, Vec2 min, Vec2 max,
                     engine::Image** image = nullptr, float size = 44) {
    // The icon keeps to the left 32 percent of the cell and the text starts at 34 percent. The
    // text is returned empty for the window to fill. A caller that has to change the icon later
    // passes `image` to get hold of it; otherwise the icon stays as named.
    RectTransform* cell = UiParts::Area(parent, name, min, max);
    engine::Image* picture = Picture(cell->transform(), "Icon", icon, {0, 0.05f}, {0.32f, 0.95f});
    if (image) *image = picture;
    return UiParts::Line(cell->transform(), "Value", "", size, kWhite, {0.34f, 0}, {1, 1}, TextAnchor::MiddleLeft);
}

// The reward: its caption, the item's picture and "x" + amount.
void RewardRow(Transform* parent, Vec2 min, Vec2 max, engine::Ref<engine::Image>& icon,
               engine::Ref<engine::Text>& amount) {
    // Icon and amount are written straight into the window's own references, so both windows that
    // show a reward share this row. Only the caption is fixed here.
    RectTransform* row = Plate(parent, "Reward", min, max);
    UiParts::Line(row->transform(), "Caption", "REWARD", 38, Color::FromBytes(255, 214, 90), {0.04f, 0}, {0.4f, 1},
                  TextAnchor::MiddleLeft);
    icon = Picture(row->transform(), "RewardIcon", "", {0.42f, 0.08f}, {0.62f, 0.92f});
    amount =
        UiParts::Line(row->transform(), "RewardAmount", "", 48, kWhite, {0.64f, 0}, {0.98f, 1}, TextAnchor::MiddleLeft);
}

ButtonScale* BigButton(Transform* parent, std::string_view name, std::string_view sprite, std::string_view label,
                       Vec2 min, Vec2 max) {
    // The label child must keep the name "Label", because WindowContent looks it up by that name.
    // The picture keeps its raycast, since it is what the button is tapped on. Listeners are left
    // to the caller.
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite);
    UiParts::Line(rt->transform(), "Label", label, 60, kWhite);
    auto* button = rt->gameObject()->AddComponent<ButtonScale>();
    button->travelDistance = ButtonScale::TravelDistance::High;
    return button;
}

// One side's figures: caption, health with its bar, attack and product.
struct SideFigures {
    // Plain pointers to components in the tree that Side builds. The struct owns nothing and only
    // carries them to the window's fields.
    RisingNumbers* health;
    LoadingBarFillHelper* bar;
    engine::Text* attack;
    engine::Text* product;
    engine::Image* productIcon;
};
SideFigures Side(Transform* parent, std::string_view name, std::string_view caption, Color color, Vec2 min, Vec2 max,
                 std::string_view filler) {
    RectTransform* side = UiParts::Area(parent, name, min, max);
    Transform* s = side->transform();
    UiParts::Line(s, "Caption", caption, 34, color, {0, 0.72f}, {1, 0.98f});
    RectTransform* track = UiParts::Area(s, "HealthBar", {0.02f, 0.44f}, {0.98f, 0.7f});
    UiParts::Picture(track->gameObject(), "LoadingBar_Track_black")->raycastTarget = false;
    // The fill is a child of the track and so lies over it; the health text is added after the
    // fill and is drawn over both. The bar helper sits on the fill object itself, not on the
    // track.
    RectTransform* fill = UiParts::Area(track->transform(), "Fill", {0, 0}, {1, 1});
    UiParts::Picture(fill->gameObject(), filler)->raycastTarget = false;
    // Zeroed first, so productIcon is null until Figure writes it through the pointer.
    SideFigures f{};
    f.bar = fill->gameObject()->AddComponent<LoadingBarFillHelper>();
    engine::Text* healthLabel = UiParts::Line(track->transform(), "HealthText", "", 32, kWhite);
    f.health = healthLabel->gameObject()->AddComponent<RisingNumbers>();
    f.attack = Figure(s, "Attack", "Icon_Attack", {0.02f, 0.02f}, {0.48f, 0.4f}, nullptr, 36);
    f.product = Figure(s, "Product", "", {0.52f, 0.02f}, {0.98f, 0.4f}, &f.productIcon, 36);
    return f;
}

} // namespace

void BattlePrefabs::StartContent(BattleStartWindow& window, RectTransform* content) {
    // The parts are stacked in bands that do not overlap, with y growing upwards: the text from
    // 0.79, the cards from 0.52, the totals from 0.37, the reward from 0.22 and the button from
    // 0.04. Making one band taller means moving its neighbours.
    Transform* t = content->transform();
    window.nextBattleText =
        UiParts::Line(t, "NextBattleText", "", 52, BuilderPalette::Ink, {0.05f, 0.79f}, {0.95f, 0.86f});
    window.championGrid = EnemyGrid(t, {0.03f, 0.52f}, {0.97f, 0.78f});
    RectTransform* totals = Plate(t, "Totals", {0.05f, 0.37f}, {0.95f, 0.48f});
    // Figure hands the icon out through a raw pointer, so it passes through this local before it
    // goes into the window's field.
    engine::Image* productIcon = nullptr;
    window.totalAttackText = Figure(totals->transform(), "TotalAttack", "Icon_Attack", {0.02f, 0.1f}, {0.33f, 0.9f});
    window.totalDefenseText = Figure(totals->transform(), "TotalDefense", "Icon_Defense", {0.35f, 0.1f}, {0.66f, 0.9f});
    window.productText = Figure(totals->transform(), "Product", "", {0.68f, 0.1f}, {0.98f, 0.9f}, &productIcon);
    window.productIcon = productIcon;
    RewardRow(t, {0.15f, 0.22f}, {0.85f, 0.33f}, window.rewardIcon, window.rewardAmount);
    BigButton(t, "EnterButton", WindowPrefabs::ConfirmButtonSprite, "ENTER", {0.25f, 0.04f}, {0.75f, 0.17f})
        ->onClick.AddListener(engine::Bind(&window, &BattleStartWindow::EnterBattleClick));
}

void BattlePrefabs::WindowContent(BattleWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    // The figures below the title bar, the cards above the bottom; the arena
    // shows between them.
    RectTransform* top = Plate(t, "UpperPanel", {0.01f, 0.785f}, {0.99f, 0.9f}, kPanel);
    // The two sides end at 0.44 and 0.88 of the panel's width. The strip to the right of 0.88 is
    // left for the close button.
    const SideFigures own = Side(top->transform(), "Own", "YOUR TEAM", Color::FromBytes(120, 230, 120), {0.02f, 0.05f},
                                 {0.44f, 0.95f}, "LoadingBar_FillerGreen");
    const SideFigures enemy = Side(top->transform(), "Enemy", "ENEMIES", Color::FromBytes(255, 120, 110),
                                   {0.46f, 0.05f}, {0.88f, 0.95f}, "LoadingBar_FillerRed");
    window.ownHealthText = own.health;
    window.ownHealthBar = own.bar;
    window.ownAttackPower = own.attack;
    window.ownProductPower = own.product;
    window.ownProductIcon = own.productIcon;
    window.enemyHealthText = enemy.health;
    window.enemyHealthBar = enemy.bar;
    window.enemyAttackPower = enemy.attack;
    window.enemyProductPower = enemy.product;
    window.enemyProductIcon = enemy.productIcon;
    ButtonScale* close = WindowPrefabs::CloseButton(top->transform());
    // The shared close button comes with its own size and place, so both are set again here to
    // suit the low upper panel.
    RectTransform* closeRect = RectTransform::For(close->gameObject());
    closeRect->SetSizeDelta({110, 110});
    closeRect->SetAnchoredPosition({-14, -55});
    window.closeButton = close;

    RectTransform* lower = Plate(t, "LowerPanel", {0.01f, 0.005f}, {0.99f, 0.33f}, kPanel);
    window.lowerPanel = lower->gameObject();
    ChampionCardPrefabs::BattleContent(window, lower);
    // The button stands between 0.83 and 0.985 of the panel's height, above the area that the stop
    // panel covers.
    window.battleButton =
        BigButton(lower->transform(), "BattleButton", "Button_BlueGray", "FIGHT!", {0.56f, 0.83f}, {0.98f, 0.985f});
    // BigButton returns only the button, so its text is found by the child's name. The result of
    // Find is used unchecked, so the name here and in BigButton must stay the same.
    window.battleButtonText =
        window.battleButton->transform()->Find("Label")->gameObject()->GetComponent<engine::Text>();
    // Created after the cards, so it lies over them, and with its raycast on it takes their taps
    // and drags while it is shown. It ends at 0.82, below the battle button, which stays usable.
    // It starts hidden.
    RectTransform* stop = UiParts::Area(lower->transform(), "ScrollClickStopPanel", {0, 0}, {1, 0.82f});
    UiParts::Picture(stop->gameObject(), "", Color::FromBytes(0, 0, 0, 90))->raycastTarget = true;
    window.scrollClickStopPanel = Hidden(stop->gameObject());
}

void BattlePrefabs::FinishedContent(BattleFinishedWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    // Only its buttons leave it: after a lost fight the arena has no other way out.
    if (window.closeButton) window.closeButton->gameObject()->SetActive(false);
    // Clearing the field as well as hiding the button keeps the window from using it again.
    window.closeButton = nullptr;
    if (window.backgroundClosePanel) {
        // The backdrop is switched on here because the window gives up its reference on the next
        // line and can no longer show it through that field. It still dims what lies behind, but
        // is no longer known to the window as a way to close.
        window.backgroundClosePanel->SetActive(true);
        window.backgroundClosePanel = nullptr;
    }
    // The won and lost panels fill the same area and both start hidden, with their headlines and
    // buttons in the same places, so only one of them should be shown at a time.
    RectTransform* won = UiParts::Area(t, "WonPanel", {0, 0}, {1, 1});
    UiParts::Line(won->transform(), "Headline", "VICTORY!", 96, Color::FromBytes(236, 150, 30), {0.05f, 0.76f},
                  {0.95f, 0.87f});
    BigButton(won->transform(), "WonButton", WindowPrefabs::ConfirmButtonSprite, "CLAIM", {0.25f, 0.04f},
              {0.75f, 0.17f})
        ->onClick.AddListener(engine::Bind(&window, &BattleFinishedWindow::WonButtonClick));
    window.wonPanel = Hidden(won->gameObject());
    RectTransform* lost = UiParts::Area(t, "LostPanel", {0, 0}, {1, 1});
    UiParts::Line(lost->transform(), "Headline", "DEFEAT", 96, kRed, {0.05f, 0.76f}, {0.95f, 0.87f});
    UiParts::Line(lost->transform(), "Hint", "Level up your champions and try again", 36, BuilderPalette::Ink,
                  {0.05f, 0.18f}, {0.95f, 0.22f});
    BigButton(lost->transform(), "LostButton", "Button_BlueGray", "BACK", {0.25f, 0.04f}, {0.75f, 0.17f})
        ->onClick.AddListener(engine::Bind(&window, &BattleFinishedWindow::LostButtonClick));
    window.lostPanel = Hidden(lost->gameObject());
    // The cards and the reward are siblings of the two result panels, so switching a panel does
    // not hide them. They sit between the headline, which starts at 0.76, and the buttons, which
    // end at 0.17.
    window.championGrid = EnemyGrid(t, {0.03f, 0.45f}, {0.97f, 0.74f});
    RewardRow(t, {0.15f, 0.26f}, {0.85f, 0.37f}, window.rewardIcon, window.rewardAmount);
}

// --- the arenas --------------------------------------------------------

namespace {

// Sorted by height, as the world is: lower characters in front.
constexpr int kGroundOrder = -20000;
// Above the ground by a wide gap, so the slot markers are drawn on it.
constexpr int kMarkerOrder = -19000;

void BuildArena(GameObject& root, int backgroundID) {
    auto* arena = root.AddComponent<BattleBackgroundUI>();
    // Layout numbers run on across the arenas: arena 1 holds 1 to 15, arena 2 holds 16 to 30 and
    // arena 6 holds 76 to 90.
    const int first = 15 * (backgroundID - 1) + 1;
    for (int i = 0; i < 15; ++i) {
        GameObject* layoutObject = PrefabParts::Point(root, "Layout_" + std::to_string(first + i), {});
        auto* layout = layoutObject->AddComponent<BattleBackgroundVisualConfigHelper>();
        GameObject* content = PrefabParts::Point(*layoutObject, "Content", {});
        // The scenery and the fighters' points go under this container, so one switch shows or
        // hides a whole layout.
        layout->contentContainer = content;
        // Open ground under both sides, the sea around it.
        const std::string ground = "island_" + std::to_string(backgroundID <= 3 ? 1 : 2) + "_" +
                                   std::to_string((backgroundID * 3 + i) % 9 + 1);
        // Arenas 1 to 3 use the first island set and the others the second. The number runs from 1
        // to 9: arena 2 with i = 0 gives 6 % 9 + 1 = 7, so "island_1_7", and arena 4 with i = 5
        // gives 17 % 9 + 1 = 9, so "island_2_9". Neighbouring layouts differ, and the pictures
        // repeat after nine.
        PrefabParts::FixedPicture(*content, "Ground", ground, {0.0f, 0.0f, 0.0f}, {1.25f, 1.25f, 1.0f}, kGroundOrder);
        layout->ScrollPlane = PrefabParts::Point(*layoutObject, "ScrollPlane", {})->AddComponent<engine::ScrollPlane>();
        // The edges are half extents on either side of the layout's centre. The plane hangs on the
        // layout object beside the content, so hiding the content does not switch it off.
        layout->ScrollPlane->SetEdges(-BattlePrefabs::ArenaHalfWidth, BattlePrefabs::ArenaHalfWidth,
                                      -BattlePrefabs::ArenaHalfHeight, BattlePrefabs::ArenaHalfHeight);
        for (int n = 0; n < 5; ++n) {
            // ChampionPoints has to hold at least five entries, one for each place in the row of
            // cards.
            const BattlePrefabs::Point p = BattlePrefabs::ChampionPoints[n];
            GameObject* own = PrefabParts::Point(*content, "ChampionPoint_" + std::to_string(n + 1), {p.x, p.y, 0});
            auto* marker = own->AddComponent<engine::SpriteRenderer>();
            marker->sprite = SpriteLoader::GetSpriteByName("BattleSlotMarker");
            marker->sortingOrder = kMarkerOrder;
            own->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
            layout->championPositionPoints.emplace_back(own);
            // The enemy's side is the mirror image of the champions': a champion at x = 2 has its
            // opposite at x = -2 on the same height. Both lists are filled in the same order, so
            // equal indices face each other.
            GameObject* foe = PrefabParts::Point(*content, "EnemyPoint_" + std::to_string(n + 1), {-p.x, p.y, 0});
            auto* foeMarker = foe->AddComponent<engine::SpriteRenderer>();
            foeMarker->sprite = SpriteLoader::GetSpriteByName("BattleSlotMarker");
            foeMarker->sortingOrder = kMarkerOrder;
            foe->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
            layout->enemyPositionPoints.emplace_back(foe);
        }
        // Only the first layout starts visible. The others are built and listed too, so changing
        // layouts needs no new objects, only a switch of their content.
        content->SetActive(i == 0);
        arena->visualBattleConfigs.emplace_back(layout);
    }
}

// --- the maps ----------------------------------------------------------

constexpr int kSeaPathOrder = -31000;
// The path stones are 1000 lower, so an island covers the stones that reach under it. Banners and
// map buttons come far above both.
constexpr int kIslandOrder = -30000;
constexpr int kBannerOrder = 500;
constexpr int kButtonOrder = 900;

// Where island slot i stands: climbing from the bottom of the map in a
// wide zigzag.
Vec3 IslandSlot(int i) {
    // The x places repeat after six slots while y climbs 4.5 per slot: slot 0 stands at (0, -31)
    // and slot 7 at (5.5, 0.5). The index must not be negative.
    static constexpr float xs[] = {0.0f, 5.5f, 1.5f, -5.0f, -1.0f, 5.0f};
    const float y = -31.0f + static_cast<float>(i) * 4.5f;
    return {xs[i % 6], y, 0.0f};
}

ButtonMultiSpriteHandler* MapButton(GameObject& root, std::string_view name, Vec3 at) {
    // The button object carries the collider and the handler, and the picture and title are its
    // children. Because the button is its own container, hiding the container hides the whole
    // button, tap area included.
    GameObject* go = PrefabParts::Point(root, name, at);
    auto* button = go->AddComponent<ButtonMultiSpriteHandler>();
    button->container = go;
    button->buttonRenderer =
        PrefabParts::FixedPicture(*go, "Background", "Button_Orange", {}, {3.2f, 2.0f, 1.0f}, kButtonOrder);
    // One order above the background, as the text would otherwise be level with the picture it
    // stands on.
    button->title = PrefabParts::Label(*go, "Title", {}, 0.5f, kButtonOrder + 1);
    button->enabledSprite = engine::Sprite::Get("Button_Orange");
    button->disabledSprite = engine::Sprite::Get("Button_BlueGray");
    // The two states have a sprite of their own, so the colour switch is turned off.
    button->switchColors = false;
    // World objects are tapped through a collider, so this size is the button's tap area and does
    // not follow the picture's scale when that changes.
    go->AddComponent<engine::BoxCollider2D>()->size = {6.2f, 2.0f};
    return button;
}

void BuildMap(GameObject& root) {
    auto* map = root.AddComponent<BattleMapUI>();
    // Islands, stones and map buttons all go under the content, so they move together when it is
    // scrolled; the scroll plane stays outside it on the root.
    GameObject* content = PrefabParts::Point(root, "Content", {});
    map->contentContainer = content;
    map->scrollPlane = PrefabParts::Point(root, "ScrollPlane", {})->AddComponent<engine::ScrollPlane>();
    map->scrollPlane->SetEdges(-BattlePrefabs::MapHalfWidth, BattlePrefabs::MapHalfWidth, -BattlePrefabs::MapHalfHeight,
                               BattlePrefabs::MapHalfHeight);
    for (int i = 0; i < BattlePrefabs::IslandSlots; ++i) {
        // The anchors are listed in slot order, so index i is slot i, while the object names count
        // from 1.
        GameObject* anchor = PrefabParts::Point(*content, "IslandPosition_" + std::to_string(i + 1), IslandSlot(i));
        map->islandPositions.emplace_back(anchor);
        // Stepping stones to the next island.
        if (i + 1 < BattlePrefabs::IslandSlots) {
            // The last island has no successor and so gets no stones.
            const Vec3 a = IslandSlot(i);
            const Vec3 b = IslandSlot(i + 1);
            for (int s = 1; s <= 3; ++s) {
                // The stones lie at 0.35, 0.5 and 0.65 of the way, evenly about the middle and
                // clear of both island centres. Between slot 0 at (0, -31) and slot 1 at (5.5,
                // -26.5) the middle one is at (2.75, -28.75).
                const float u = 0.2f + 0.15f * static_cast<float>(s);
                PrefabParts::FixedPicture(*content, "PathStone", "BattleSlotMarker", a + (b - a) * u,
                                          {0.6f, 0.6f, 1.0f}, kSeaPathOrder);
            }
        }
    }
    map->islandsPanel = PrefabParts::Point(*content, "IslandsPanel", {});
    // The way on stands at the top of the map and the way back at the bottom, 5 units below the
    // first island at y = -31.
    map->nextMapButton = MapButton(*content, "NextMapButton", {0.0f, 36.0f, 0.0f});
    map->previousMapButton = MapButton(*content, "PreviousMapButton", {0.0f, -36.0f, 0.0f});
}

// A banner behind a label above the island.
GameObject* Banner(GameObject& island, std::string_view name, std::string_view sprite, Color color,
                   std::vector<engine::Ref<engine::TextMesh>>& titles) {
    // The banners share one place above the island, so only one should be shown at a time. Each
    // adds its title to the same list, so the island's name can be set on every banner without
    // asking which one is visible.
    GameObject* banner = PrefabParts::Point(island, name, {0.0f, 2.0f, 0.0f});
    engine::SpriteRenderer* back =
        PrefabParts::FixedPicture(*banner, "Back", sprite, {}, {1.7f, 0.9f, 1.0f}, kBannerOrder);
    back->color = color;
    engine::TextMesh* title = PrefabParts::Label(*banner, "Title", {}, 0.55f, kBannerOrder + 1);
    titles.emplace_back(title);
    return banner;
}

// The reward banner to the island's right: "n x" and the item's icon.
engine::Animator* RewardBanner(GameObject& island, BattleMapIsland& view, std::string_view name, Color color) {
    GameObject* banner = PrefabParts::Point(island, name, {0.0f, -1.9f, 0.0f});
    engine::SpriteRenderer* back =
        PrefabParts::FixedPicture(*banner, "Back", "Button_BlueGray", {}, {1.4f, 1.0f, 1.0f}, kBannerOrder);
    back->color = color;
    engine::TextMesh* amount = PrefabParts::Label(*banner, "Amount", {-0.35f, 0.0f, 0.0f}, 0.5f, kBannerOrder + 1);
    // Amount and icon are added as a pair, so the same index in both lists belongs to the same
    // banner.
    view.rewardAmounts.emplace_back(amount);
    view.rewardIcons.emplace_back(PrefabParts::FixedPicture(*banner, "Icon", "Icon_StarToken", {0.6f, 0.0f, 0.0f},
                                                            {0.8f, 0.8f, 1.0f}, kBannerOrder + 1));
    auto* animator = banner->AddComponent<engine::Animator>();
    // The bobbing is tied to the animator's "active" parameter. The banner also starts inactive,
    // so it has to be switched on before any movement can be seen.
    animator->AddDriver({engine::Animator::DriverKind::Bob, "active", 0.12f, 1.2f});
    banner->SetActive(false);
    return animator;
}

void BuildIsland(GameObject& root) {
    auto* island = root.AddComponent<BattleMapIsland>();
    // "island_1_1" is only the starting picture; the renderer is kept in the view so it can be
    // given another sprite.
    island->islandSprite =
        PrefabParts::FixedPicture(root, "IslandSprite", "island_1_1", {},
                                  {BattlePrefabs::IslandScale, BattlePrefabs::IslandScale, 1.0f}, kIslandOrder);
    island->TitleBannerActivatedPanel =
        Banner(root, "TitleBannerActivatedPanel", "Button_Orange", kWhite, island->titles);
    island->TitleBannerDeactivatedPanel =
        Banner(root, "TitleBannerDeactivatedPanel", "Button_BlueGray", kWhite, island->titles);
    island->TitleBannerCompletedPanel =
        Banner(root, "TitleBannerCompletedPanel", "Button_Green", kWhite, island->titles);
    // The title banners start hidden, so a new island shows no state until its view picks one.
    for (GameObject* banner : {island->TitleBannerActivatedPanel.get(), island->TitleBannerDeactivatedPanel.get(),
                               island->TitleBannerCompletedPanel.get()})
        banner->SetActive(false);
    // The order of these three calls fixes the indices in rewardAmounts and rewardIcons: 0 for the
    // normal banner, 1 for the active boss and 2 for the locked boss.
    island->rewardBannerAnimation = RewardBanner(root, *island, "RewardBanner", Color::FromBytes(40, 52, 72, 235));
    island->rewardBannerAnimationBossActive =
        RewardBanner(root, *island, "RewardBannerBossActive", Color::FromBytes(150, 40, 40, 235));
    island->rewardBannerAnimationBossLocked =
        RewardBanner(root, *island, "RewardBannerBossLocked", Color::FromBytes(80, 70, 80, 235));
    island->lockedPanel = PrefabParts::LockPanel(root, {0.0f, 0.1f, 0.0f});
    island->lockedPanel->gameObject()->SetActive(false);
    // Handler and collider sit on the root, so a tap on the island works whichever banner is
    // shown. The tap area is 3.6 by 2.8 units around the root's origin.
    island->button = root.AddComponent<ButtonHandler>();
    root.AddComponent<engine::BoxCollider2D>()->size = {3.6f, 2.8f};
}

} // namespace

// The six arenas share one builder and differ by the captured id, which sets their layout numbers
// and grounds. The seven maps are built alike, as BuildMap takes no number, so they differ only in
// template name until the game fills them.
void BattlePrefabs::Register() {
    engine::Resources::RegisterTemplate("BattleCardPrefab", BuildBattleCard);
    for (int id = 1; id <= 6; ++id)
        engine::Resources::RegisterTemplate("BattleBackground_" + std::to_string(id),
                                            [id](GameObject& root) { BuildArena(root, id); });
    for (int n = 1; n <= 7; ++n) engine::Resources::RegisterTemplate("BattleMap_" + std::to_string(n), BuildMap);
    engine::Resources::RegisterTemplate("BattleMapIslandPrefab", BuildIsland);
}

} // namespace vellora
