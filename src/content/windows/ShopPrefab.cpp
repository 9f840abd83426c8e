/*
 * Assembles the shop window's object tree and its tiles in code, placing parts by anchor fractions
 * of their parent. Two halves are joined by template names: Register files a builder function
 * under each tile name, and WindowContent writes the same names into the ShopWindow beside
 * pointers to the panels. A tile builder attaches the tile's script to the root it is given, adds
 * the children and stores them in the script's fields, leaving changing texts empty. Box, currency
 * and badge tiles also carry an IGPurchaseHelper, which receives the buy button and the price
 * text.
 */
#include "content/windows/ShopPrefab.h"

#include <string>

#include "champions/boxes/FreeBoxUI.h"
#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/IGPurchaseHelper.h"
#include "shop/ShopBoxUI.h"
#include "shop/ShopCurrencyUI.h"
#include "shop/ShopIAPGemsUI.h"
#include "shop/ShopRarityBadgeUI.h"
#include "shop/ShopScrollButtonUI.h"
#include "shop/ShopWindow.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Color kHeader = Color::FromBytes(236, 224, 200);
constexpr Color kWhite = Color::white();
// Shared with the sticky title: a section's plate spans 0.1 to 0.9 of this height, so 80 units,
// and WindowContent gives the sticky plate 100 * 0.8 = 80 as well. Change the fractions in Spacer
// and that factor together, or the two plates stop matching.
constexpr float kSpacerHeight = 100.0f;

// The column count is fixed and the rows follow from the number of children. Cells do not adapt to
// the width: three columns of 300 with 30 between take 960, two of 470 take 970. Two rows of offer
// cards need 12 + 400 + 80 + 400 + 80 = 972 in height, the last 80 being the bottom padding.
engine::GridLayoutGroup* Grid(GameObject* go, Vec2 cell, Vec2 spacing, int columns, int bottom = 24) {
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->padding.top = 12;
    grid->padding.bottom = bottom;
    return grid;
}

// Stretches across its parent and hangs from the top edge. With the pivot at the top, a height
// given later extends downwards and leaves the upper edge in place. The height starts at zero,
// which Spacer replaces with its own.
RectTransform* Row(Transform* list, const char* name) {
    RectTransform* rt = RectTransform::For(GameObject::Create(name, list));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

// A section title of the list.
GameObject* Spacer(Transform* list, const char* name, const char* title, engine::Text** label = nullptr) {
    RectTransform* rt = Row(list, name);
    rt->SetSizeDelta({0, kSpacerHeight});
    // WindowContent finds this plate again by the name "Plate" to put the card timer on it, so a
    // rename has to be made in both places.
    RectTransform* plate = UiParts::Area(rt->transform(), "Plate", {0.03f, 0.1f}, {0.97f, 0.9f});
    UiParts::Picture(plate->gameObject(), WindowPrefabs::PanelSprite, kHeader);
    engine::Text* text = UiParts::Line(plate->transform(), "Text", title, 44, BuilderPalette::Ink, {0.04f, 0},
                                       {0.96f, 1}, engine::TextAnchor::MiddleLeft);
    if (label) *label = text;
    return rt->gameObject();
}

// An image the tile sets, kept in its proportions; it never takes a tap.
engine::Image* Blank(Transform* parent, const char* name, Vec2 min, Vec2 max) {
    // The sprite is left unset. Backgrounds that must fill their area switch preserveAspect off
    // again after the call.
    auto* image = UiParts::Area(parent, name, min, max)->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A star in the top right corner. The sparkles of one tile share this spot and differ by tint, so
// they are returned as separate objects that can be switched one by one.
GameObject* Sparkle(Transform* parent, const char* name, Color color) {
    engine::Image* image = UiParts::Icon(parent, name, "Icon_Star", {0.72f, 0.72f}, {0.94f, 0.94f}, color);
    return image->gameObject();
}

// The tile's buy button: the gem price over a green button; its faces are
// the children the tile switches.
ButtonScale* BuyButton(Transform* parent, IGPurchaseHelper& helper, Vec2 min = {0.06f, 0.03f},
                       Vec2 max = {0.94f, 0.19f}) {
    // The default band ends at 0.19, just under the tiles' lowest texts, which begin at 0.2 or
    // 0.21. Wider bounds would run into them.
    RectTransform* rt = UiParts::Area(parent, "BuyButton", min, max);
    UiParts::Picture(rt->gameObject(), "Button_Green");
    auto* button = rt->gameObject()->AddComponent<ButtonScale>();
    // The helper has one slot for the button, so a second BuyButton call with the same helper
    // would replace the first.
    helper.purchaseOnClick = button;
    return button;
}

// Covers the whole button, with the gem on the left and the figure on the right. The price text
// goes to the helper, the face to the caller: a tile whose button has two faces keeps it to
// switch, the badge tile with its single face drops it.
RectTransform* PriceFace(Transform* button, const char* name, IGPurchaseHelper& helper) {
    RectTransform* face = UiParts::Area(button, name, {0, 0}, {1, 1});
    UiParts::Icon(face->transform(), "Gem", "Icon_GemBlue", {0.08f, 0.14f}, {0.34f, 0.86f});
    helper.priceText = UiParts::Line(face->transform(), "PriceText", "", 46, kWhite, {0.36f, 0}, {0.94f, 1},
                                     engine::TextAnchor::MiddleLeft);
    return face;
}

// The script and the helper are attached first, since the parts built afterwards are stored in
// their fields. The tile keeps what describes the box, the helper what belongs to the purchase.
void BuildBoxTile(GameObject& root) {
    UiParts::Area(&root);
    UiParts::Picture(&root, WindowPrefabs::PanelSprite, BuilderPalette::Paper);
    auto* tile = root.AddComponent<ShopBoxUI>();
    auto* helper = root.AddComponent<IGPurchaseHelper>();
    Transform* t = root.transform();
    tile->boxNameText = UiParts::Line(t, "BoxNameText", "", 44, BuilderPalette::Ink, {0.05f, 0.84f}, {0.8f, 0.97f});
    // Starts at 0.8, where the name's area ends, so a long name and the button do not share space.
    // Of the tiles built here, this is the one that fills the helper's info button.
    RectTransform* info = UiParts::Area(t, "InfoButton", {0.8f, 0.84f}, {0.96f, 0.98f});
    UiParts::Picture(info->gameObject(), "Button_Blue");
    UiParts::Line(info->transform(), "Label", "i", 44, kWhite);
    helper->optionalInfoOnClick = info->gameObject()->AddComponent<ButtonScale>();
    tile->boxIcon = Blank(t, "BoxIcon", {0.15f, 0.3f}, {0.85f, 0.83f});
    tile->inInventoryText =
        UiParts::Line(t, "InInventoryText", "", 36, BuilderPalette::Ink, {0.05f, 0.2f}, {0.95f, 0.29f});
    ButtonScale* buy = BuyButton(t, *helper);
    tile->purchaseButtonPanel = PriceFace(buy->transform(), "PurchaseButtonPanel", *helper)->gameObject();
    RectTransform* open = UiParts::Area(buy->transform(), "OpenButtonPanel", {0, 0}, {1, 1});
    tile->openButtonText = UiParts::Line(open->transform(), "OpenButtonText", "", 46, kWhite);
    tile->openButtonPanel = open->gameObject();
    // Both faces cover the entire button, so one has to be hidden. The tile starts out showing the
    // price.
    open->gameObject()->SetActive(false);
}

// Works like the box tile, with the owned-item face in place of the open face. The amount text
// stays with the tile here, while the badge tile hands its own to the helper.
void BuildCurrencyTile(GameObject& root) {
    UiParts::Area(&root);
    auto* tile = root.AddComponent<ShopCurrencyUI>();
    auto* helper = root.AddComponent<IGPurchaseHelper>();
    tile->mainBackground = UiParts::Picture(&root, WindowPrefabs::PanelSprite, ShopCurrencyUI::CoinsBackground);
    Transform* t = root.transform();
    RectTransform* bottom = UiParts::Area(t, "BottomBackground", {0, 0}, {1, 0.34f});
    tile->bottomBackground = Blank(bottom->transform(), "Picture", {0, 0}, {1, 1});
    // Undoes what Blank set: this picture has to stretch over the whole lower 34 percent of the
    // tile, where kept proportions could leave gaps at the sides.
    tile->bottomBackground->preserveAspect = false;
    tile->icon = Blank(t, "Icon", {0.2f, 0.42f}, {0.8f, 0.9f});
    tile->sparklePurple = Sparkle(t, "SparklePurple", Color::FromBytes(230, 150, 255, 220));
    tile->sparkleYellow = Sparkle(t, "SparkleYellow", Color::FromBytes(255, 240, 140, 220));
    // Sits in the top left corner and ends at 0.4, clear of the sparkles, which start at 0.72.
    // Text and backing hang under one object, so hiding the panel removes both.
    RectTransform* hours = UiParts::Area(t, "OptionalHoursPanel", {0.04f, 0.84f}, {0.4f, 0.97f});
    UiParts::Picture(hours->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(52, 40, 30, 200));
    tile->hoursText = UiParts::Line(hours->transform(), "HoursText", "", 36, kWhite);
    tile->optionalHoursPanel = hours->gameObject();
    tile->amountText = UiParts::Line(t, "AmountText", "", 46, kWhite, {0.04f, 0.21f}, {0.96f, 0.33f});
    ButtonScale* buy = BuyButton(t, *helper);
    tile->currencyPanel = PriceFace(buy->transform(), "CurrencyPanel", *helper)->gameObject();
    RectTransform* use = UiParts::Area(buy->transform(), "InInventoryPanel", {0, 0}, {1, 1});
    tile->inInventoryText = UiParts::Line(use->transform(), "InInventoryText", "", 46, kWhite);
    tile->inInventoryPanel = use->gameObject();
    // Shares the button's full area with the price face, so it starts hidden.
    use->gameObject()->SetActive(false);
}

// The two background pictures are stored in the script so that one template can serve differently
// coloured badges. The five sparkles overlap in one corner for the same reason.
void BuildRarityBadgeTile(GameObject& root) {
    UiParts::Area(&root);
    auto* tile = root.AddComponent<ShopRarityBadgeUI>();
    auto* helper = root.AddComponent<IGPurchaseHelper>();
    tile->backgroundColor = UiParts::Picture(&root, WindowPrefabs::PanelSprite);
    Transform* t = root.transform();
    RectTransform* bottom = UiParts::Area(t, "BottomPanel", {0, 0}, {1, 0.34f});
    tile->bottomPanel = Blank(bottom->transform(), "Picture", {0, 0}, {1, 1});
    tile->bottomPanel->preserveAspect = false;
    tile->badgeIcon = Blank(t, "BadgeIcon", {0.2f, 0.42f}, {0.8f, 0.92f});
    tile->sparkleBlue = Sparkle(t, "SparkleBlue", Color::FromBytes(150, 220, 255, 220));
    tile->sparkleGreen = Sparkle(t, "SparkleGreen", Color::FromBytes(190, 255, 150, 220));
    tile->sparklePurple = Sparkle(t, "SparklePurple", Color::FromBytes(230, 150, 255, 220));
    tile->sparkleRed = Sparkle(t, "SparkleRed", Color::FromBytes(255, 160, 140, 220));
    tile->sparkleYellow = Sparkle(t, "SparkleYellow", Color::FromBytes(255, 240, 140, 220));
    RectTransform* amount = UiParts::Area(t, "AmountBackground", {0.2f, 0.21f}, {0.8f, 0.33f});
    tile->amountBackgroundColor = UiParts::Picture(amount->gameObject(), WindowPrefabs::PanelSprite);
    // Goes into the helper, not into the tile's script as in the currency tile.
    helper->amountText = UiParts::Line(amount->transform(), "AmountText", "", 40, kWhite);
    ButtonScale* buy = BuyButton(t, *helper);
    PriceFace(buy->transform(), "PricePanel", *helper);
}

// Has no IGPurchaseHelper: button, price and banner belong directly to the ShopIAPGemsUI. The
// price therefore has no gem icon beside it either.
void BuildGemsTile(GameObject& root) {
    UiParts::Area(&root);
    UiParts::Picture(&root, WindowPrefabs::PanelSprite, Color::FromBytes(40, 110, 200));
    auto* tile = root.AddComponent<ShopIAPGemsUI>();
    Transform* t = root.transform();
    tile->icon = Blank(t, "Icon", {0.2f, 0.36f}, {0.8f, 0.8f});
    tile->blueSparkle = Sparkle(t, "BlueSparkle", Color::FromBytes(150, 220, 255, 220));
    tile->amountText = UiParts::Line(t, "AmountText", "", 48, kWhite, {0.04f, 0.21f}, {0.96f, 0.34f});
    RectTransform* banner = UiParts::Area(t, "Banner", {0.02f, 0.83f}, {0.98f, 0.97f});
    UiParts::Picture(banner->gameObject(), "title_bg_orange");
    tile->bannerText = UiParts::Line(banner->transform(), "BannerText", "", 34, kWhite);
    tile->banner = banner->gameObject();
    // Takes the same band as BuyButton's default, so the buttons line up with those of the other
    // tiles. Its own label stays empty, because the price is a separate text laid over it.
    tile->mainButton = UiParts::Button(t, "MainButton", "Button_Green", kWhite, "", 46, {0.06f, 0.03f}, {0.94f, 0.19f});
    tile->priceText = UiParts::Line(tile->mainButton->transform(), "PriceText", "", 46, kWhite);
}

// One template serves the six sections. Their faces lie on top of each other at full size, and
// each is kept in a field of its own so that a button can show the one that fits.
void BuildScrollButton(GameObject& root) {
    UiParts::Area(&root);
    UiParts::Picture(&root, "Button_Blue");
    auto* button = root.AddComponent<ShopScrollButtonUI>();
    button->button = root.AddComponent<ButtonScale>();
    // Capturing root by reference is fine here, since the lambda is used up before the builder
    // returns.
    auto look = [&root](const char* name, const char* label) {
        RectTransform* rt = UiParts::Area(root.transform(), name, {0, 0}, {1, 1});
        UiParts::Line(rt->transform(), "Label", label, 34, kWhite);
        return rt->gameObject();
    };
    button->specialOfferContent = look("SpecialOfferContent", "OFFERS");
    button->permanentsContent = look("PermanentsContent", "PERMANENT");
    button->cardsContent = look("CardsContent", "CARDS");
    button->boxesContent = look("BoxesContent", "BOXES");
    button->currencyContent = look("CurrencyContent", "CURRENCY");
    button->gemsContent = look("GemsContent", "GEMS");
}

// The free-box tile of the box row, in a box cell.
void FreeBoxTile(ShopWindow& window, Transform* row) {
    // No anchors are set, because the row's grid places its children in cells of 470 by 500. The
    // bands inside repeat those of BuildBoxTile, so that title, picture, text and button line up
    // with the neighbouring boxes.
    RectTransform* panel = RectTransform::For(GameObject::Create("FreeBox", row));
    UiParts::Picture(panel->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(255, 236, 200));
    auto* widget = panel->gameObject()->AddComponent<FreeBoxUI>();
    window.freeBoxUI = widget;
    Transform* p = panel->transform();
    UiParts::Line(p, "Title", "FREE BOX", 44, BuilderPalette::Ink, {0.05f, 0.84f}, {0.95f, 0.97f});
    RectTransform* chest = UiParts::Area(p, "BoxClickButton", {0.15f, 0.3f}, {0.85f, 0.83f});
    // Not made with Blank, which turns raycastTarget off: this picture carries a button and has to
    // receive the tap.
    auto* icon = chest->gameObject()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    widget->freeBoxIcon = icon;
    widget->boxClickButton = chest->gameObject()->AddComponent<ButtonScale>();
    widget->readyInText = UiParts::Label(p, "ReadyInText", "", 36, BuilderPalette::Ink, {0.05f, 0.2f}, {0.95f, 0.29f},
                                         engine::TextAnchor::MiddleCenter);
    auto button = [p](const char* name, const char* sprite) {
        RectTransform* rt = UiParts::Area(p, name, {0.06f, 0.03f}, {0.94f, 0.19f});
        UiParts::Picture(rt->gameObject(), sprite);
        UiParts::Line(rt->transform(), "Label", "Open", 46, kWhite);
        return rt->gameObject()->AddComponent<ButtonScale>();
    };
    widget->openButton = button("OpenButton", "Button_Green");
    widget->notReadyButton = button("NotReadyButton", "Button_Gray");
    // The two buttons occupy the same place with the same label. Hiding the green one makes the
    // tile start in its not-ready look.
    widget->openButton->gameObject()->SetActive(false);
}

} // namespace

// The builders are registered, not run. The names are the constants WindowContent hands to the
// window, so a tile cannot be filed under one name and asked for under another.
void ShopPrefab::Register() {
    engine::Resources::RegisterTemplate(ScrollButton, BuildScrollButton);
    engine::Resources::RegisterTemplate(BoxTile, BuildBoxTile);
    engine::Resources::RegisterTemplate(RarityBadgeTile, BuildRarityBadgeTile);
    engine::Resources::RegisterTemplate(CurrencyTile, BuildCurrencyTile);
    engine::Resources::RegisterTemplate(GemsTile, BuildGemsTile);
}

// Splits the height into bands: the list up to 0.84, the jump buttons from 0.915, the sticky title
// between. That gap is 0.075 of the content's height, so the 80-unit plate fits from a height of
// about 1067 upwards.
void ShopPrefab::WindowContent(ShopWindow& window, RectTransform* content) {
    window.scrollButtonPrefab = ScrollButton;
    // This name is not among those Register files, so the card's template depends on a
    // registration of its own.
    window.cardOfferPrefab = "ItemCardPrefab";
    window.boxPrefab = BoxTile;
    window.rarityBadgePrefab = RarityBadgeTile;
    window.currencyPrefab = CurrencyTile;
    window.gemsPrefab = GemsTile;
    Transform* c = content->transform();

    // The jump buttons above the list, never over a tile.
    RectTransform* jumps = UiParts::Area(c, "AutoScrollButtons", {0.02f, 0.915f}, {0.98f, 1.0f});
    // One row that grows sideways from its middle: three buttons take 3 * 240 + 2 * 16 = 752. The
    // strip is left empty here; the window gets it together with the button's template name.
    auto* row = jumps->gameObject()->AddComponent<engine::GridLayoutGroup>();
    row->cellSize = {240, 96};
    row->spacing = {16, 0};
    row->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    row->constraintCount = 1;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    window.autoScrollButtonsPanel = jumps->gameObject();

    RectTransform* viewport = UiParts::Area(c, "Viewport", {0, 0}, {1, 0.84f});
    // Crops the list to the viewport, so that scrolled rows do not run up under the sticky title
    // and the jump buttons.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    UiParts::Picture(viewport->gameObject(), "", Color::clear()); // a drag starts anywhere in it
    RectTransform* list = Row(viewport->transform(), "Content");
    Transform* l = list->transform();
    // The sections are created in their order from top to bottom, a title before its panel. Titles
    // and panels are stored separately, so a section without content has to have both hidden.
    window.specialOfferSpacer = Spacer(l, "SpecialOfferSpacer", "SPECIAL OFFERS");
    window.specialOfferPanel = Row(l, "SpecialOfferPanel")->gameObject();
    window.permanentsSpacer = Spacer(l, "PermanentsSpacer", "PERMANENTS");
    window.permanentsPanel = Row(l, "PermanentsPanel")->gameObject();
    window.cardsSpacer = Spacer(l, "CardsSpacer", "CARD OFFERS");
    window.newCardOffersInText =
        UiParts::Line(window.cardsSpacer->transform()->Find("Plate"), "NewCardOffersInText", "", 38,
                      Color::FromBytes(200, 60, 40), {0.45f, 0}, {0.96f, 1}, engine::TextAnchor::MiddleRight);
    // The same object is stored as the panel and, below, as the grid.
    RectTransform* cards = Row(l, "CardsPanel");
    window.cardsPanel = cards->gameObject();
    // The offer cards' price and amount pills hang below them.
    Grid(cards->gameObject(), {300, 400}, {30, 80}, 3, 80);
    window.cardsGrid = cards->gameObject();
    window.boxesSpacer = Spacer(l, "BoxesSpacer", "BOXES");
    RectTransform* boxes = Row(l, "BoxesPanel");
    Grid(boxes->gameObject(), {470, 500}, {30, 30}, 2);
    window.boxesPanel = boxes->gameObject();
    // Built while the row is still empty, so the free box takes the first cell and boxes added
    // later follow it.
    FreeBoxTile(window, boxes->transform());
    // One title stands over two panels, the badges and the currency.
    window.currencySpacer = Spacer(l, "CurrencySpacer", "CURRENCY & RARITY");
    RectTransform* badges = Row(l, "RarityBadgePanel");
    Grid(badges->gameObject(), {300, 400}, {30, 30}, 3);
    window.rarityBadgePanel = badges->gameObject();
    RectTransform* currency = Row(l, "CurrencyPanel");
    Grid(currency->gameObject(), {300, 420}, {30, 30}, 3);
    window.currencyPanel = currency->gameObject();
    window.gemsSpacer = Spacer(l, "GemsSpacer", "GEMS");
    RectTransform* gems = Row(l, "GemsPanel");
    Grid(gems->gameObject(), {300, 400}, {30, 30}, 3);
    window.gemsPanel = gems->gameObject();

    // Comes after the list, which it needs as its content. Clamped movement stops the list at its
    // ends without overshoot.
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    window.scrollRect = scroll;

    // The sticky title stands just above the list: its bottom edge is the
    // list's top, which a section title must reach to be named.
    RectTransform* sticky = RectTransform::For(GameObject::Create("StaticSpacer", c));
    // Both anchors lie on 0.84, the top of the viewport, and the height is zero, so the object is
    // a line on that edge. Moving the viewport's top means moving this too.
    sticky->SetAnchors({0, 0.84f}, {1, 0.84f});
    sticky->SetPivot({0.5f, 1});
    sticky->SetSizeDelta({0, 0});
    RectTransform* plate = RectTransform::For(GameObject::Create("Plate", sticky->transform()));
    // Anchored to that line with its pivot at the bottom, so the plate stands upwards from it and
    // covers none of the list. The side margins match a section's plate.
    plate->SetAnchors({0.03f, 1}, {0.97f, 1});
    plate->SetPivot({0.5f, 0});
    plate->SetSizeDelta({0, kSpacerHeight * 0.8f});
    UiParts::Picture(plate->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(255, 214, 90));
    window.staticSpacerTitle = UiParts::Line(plate->transform(), "Text", "", 44, BuilderPalette::Ink, {0.04f, 0},
                                             {0.96f, 1}, engine::TextAnchor::MiddleLeft);
    // The window receives the zero-height object, not the plate, so its position is the list's
    // edge itself.
    window.staticSpacer = sticky->gameObject();
}

} // namespace vellora
