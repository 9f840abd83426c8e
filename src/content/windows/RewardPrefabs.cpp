/*
 * Builds the reward views in code and registers them as templates under fixed names. A builder
 * receives a root object, adds the view's component, creates the children and stores them in the
 * component's fields; texts and pictures are mostly left to be filled later. Views nest by name:
 * the presentation instantiates an item card, which in turn instantiates a champion card, while
 * the box window only keeps the names of its templates. PreviewContent differs in that it fills a
 * dialog frame that already exists. Which object takes a tap depends on the order of the children
 * and on the images whose raycast target is switched off.
 */
#include "content/windows/RewardPrefabs.h"

#include "champions/boxes/BoxAnimationUI.h"
#include "champions/boxes/BoxPresentationElementUI.h"
#include "champions/boxes/BoxPreviewElementUI.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionCardFullUI.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/items/ItemCardUI.h"
#include "champions/rewards/SmallGrantAnimationWindow.h"
#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/ButtonScale.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kShade = Color::FromBytes(14, 16, 36, 250);
constexpr Color kPill = Color::FromBytes(30, 30, 40, 220);

// These names serve both for registering a template and for looking it up, so both sides have to
// keep using the same constant.
constexpr const char* kItemCard = "ItemCardPrefab";
constexpr const char* kPresentation = "BoxPresentationElementPrefab";
constexpr const char* kPreviewRow = "BoxPreviewElementPrefab";

// Takes the image out of tap detection, so that a tap goes on to whatever lies behind it, and
// returns it so that calls can be chained.
Image* Still(Image* image) {
    image->raycastTarget = false;
    return image;
}

// A tinted plate in a new child area that lets taps through. Callers use the returned image both
// for its colour and for reaching the object.
Image* Panel(Transform* parent, const char* name, Vec2 min, Vec2 max, Color color,
             std::string_view sprite = WindowPrefabs::PanelSprite) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    return Still(UiParts::Picture(rt->gameObject(), sprite, color));
}

// A picture kept in its proportions that never takes a tap.
Image* Picture(Transform* parent, const char* name, Vec2 min, Vec2 max) {
    // Unlike UiParts::Picture, which puts an image on the object it is given, this creates a child
    // for it first.
    Image* image = Still(UiParts::Picture(UiParts::Area(parent, name, min, max)->gameObject(), ""));
    image->preserveAspect = true;
    return image;
}

// A full-screen tap area over everything below it.
engine::Button* TapArea(Transform* parent, const char* name, Color color = Color::clear()) {
    // The image is what the button is hit through, so it is needed even when its colour is clear,
    // and it must not go through Still. Whether the area catches taps before or after other views
    // depends on when it is created among its siblings.
    RectTransform* rt = UiParts::Area(parent, name, {0, 0}, {1, 1});
    UiParts::Picture(rt->gameObject(), "", color);
    return rt->gameObject()->AddComponent<engine::Button>();
}

RisingNumbers* Number(Transform* parent, const char* name, float size, Vec2 min, Vec2 max,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    // The counter sits on the same object as the label, so the text is reached through the
    // returned component's object.
    engine::Text* label = UiParts::Line(parent, name, "0", size, kWhite, min, max, alignment);
    return label->gameObject()->AddComponent<RisingNumbers>();
}

// The card: the item face (coloured plate, icon) or a champion card, the
// plus-amount pill at the top, the price at the bottom and the bought mark.
void BuildItemCard(GameObject& root) {
    UiParts::Area(&root);
    auto* card = root.AddComponent<ItemCardUI>();
    Transform* t = root.transform();
    // An invisible image over the whole card gives cardClick a surface to be hit on. The plates
    // and pictures made below let taps through, so that the card answers as one button.
    Image* hit = UiParts::Picture(&root, "", Color::clear());
    hit->raycastTarget = true;
    card->cardClick = root.AddComponent<ButtonScale>();
    // A card shows without reacting to taps until its user enables the click.
    card->cardClick->interactable = false;

    RectTransform* face = UiParts::Area(t, "ItemContent", {0, 0}, {1, 1});
    card->itemContent = face->gameObject();
    card->backgroundColor = Still(UiParts::Picture(face->gameObject(), WindowPrefabs::PanelSprite));
    Panel(face->transform(), "Glow", {0.08f, 0.1f}, {0.92f, 0.82f}, Color::FromBytes(255, 255, 255, 60));
    card->icon = Picture(face->transform(), "Icon", {0.14f, 0.16f}, {0.86f, 0.78f});

    // The champion card's template is looked up by name. If nothing comes back, the card still
    // works as an item card and championCard stays unset.
    if (GameObject* champion = engine::Resources::Instantiate("ChampionCardFullPrefab", {}, t)) {
        UiParts::Area(champion);
        card->championCard = champion->GetComponent<ChampionCardFullUI>();
        // The card under the item card's own tap.
        champion->transform()->SetSiblingIndex(1);
        // As a child, the champion card lies in front of the root's image and would take the tap
        // away from cardClick.
        if (auto* image = champion->GetComponent<Image>()) image->raycastTarget = false;
        // The item face stays active, so a new card shows an item until it is switched to a
        // champion.
        champion->SetActive(false);
    }

    // Under the card, clear of the champion card's name and level.
    Image* pill = Panel(t, "AmountAddPanel", {0.15f, -0.14f}, {0.85f, -0.01f}, kPill);
    // The anchors run from -0.14 to -0.01 of the card's height, so the pill hangs outside the
    // card's rectangle. A layout holding cards with a visible pill needs that much free room below
    // each one.
    card->amountAddPanel = pill->gameObject();
    card->amountAddText = UiParts::Line(pill->transform(), "AmountAddText", "+0", 46, kWhite, {0.05f, 0}, {0.95f, 1});
    card->amountAddPanel->SetActive(false);

    Image* cost = Panel(t, "CostPanel", {0.1f, 0.0f}, {0.9f, 0.15f}, kWhite, "Button_Green");
    card->costPanel = cost->gameObject();
    // Object and image are kept separately: one shows or hides the price, the other lets the plate
    // itself be changed.
    card->costPanelImage = cost;
    card->costCurrencyIcon =
        UiParts::Icon(cost->transform(), "CostCurrencyIcon", "Icon_GemBlue", {0.06f, 0.1f}, {0.32f, 0.9f});
    card->costText = UiParts::Line(cost->transform(), "CostText", "", 44, kWhite, {0.34f, 0}, {0.96f, 1});
    card->costPanel->SetActive(false);

    // Created last, so the mark lies over either face of the card.
    Image* check = Panel(t, "CheckPanel", {0.25f, 0.35f}, {0.75f, 0.62f}, Color::FromBytes(60, 170, 80, 235));
    card->checkPanel = check->gameObject();
    UiParts::Line(check->transform(), "Label", "OWNED", 40, kWhite);
    card->checkPanel->SetActive(false);
}

// One presented element: title and explanation at the top, the card in the
// middle, the holding counting at the bottom.
void BuildPresentation(GameObject& root) {
    UiParts::Area(&root);
    auto* element = root.AddComponent<BoxPresentationElementUI>();
    Transform* t = root.transform();
    element->titleText = UiParts::Line(t, "TitleText", "", 84, Color::FromBytes(255, 214, 90), {0, 0.88f}, {1, 1});
    element->subTitleText = UiParts::Label(t, "SubTitleText", "", 42, kWhite, {0.04f, 0.7f}, {0.96f, 0.87f},
                                           engine::TextAnchor::MiddleCenter, false);
    // The space below this panel is needed by the card's pill. For a card that fills the panel,
    // the pill reaches down to 0.27 - 0.14 * 0.41, about 0.213, which still clears the top of the
    // currency panel at 0.16.
    RectTransform* cardPanel = UiParts::Area(t, "CardContentPanel", {0.25f, 0.27f}, {0.75f, 0.68f});
    element->cardContentPanel = cardPanel->gameObject();
    // The item card's template has to be registered by the time this builder runs; without it the
    // element has no card and itemCardUI stays unset.
    if (GameObject* card = engine::Resources::Instantiate(kItemCard, {}, cardPanel->transform()))
        element->itemCardUI = card->GetComponent<ItemCardUI>();
    Image* currency = Panel(t, "CurrencyPanel", {0.2f, 0.03f}, {0.8f, 0.16f}, kPill);
    element->currencyPanel = currency->gameObject();
    element->currencyIcon = Picture(currency->transform(), "CurrencyIcon", {0.04f, 0.08f}, {0.3f, 0.92f});
    element->currencyAmountText = Number(currency->transform(), "CurrencyAmountText", 72, {0.32f, 0}, {0.96f, 1});
}

// The box window over the whole screen: the chest, or the presented element
// or the result cards, the remaining count and the hint; one tap area over it
// all.
void BuildBoxWindow(GameObject& root) {
    UiParts::Area(&root);
    auto* window = root.AddComponent<BoxWindow>();
    // The root is its own panel, so hiding windowPanel hides the whole view, tap area included.
    window->windowPanel = &root;
    // Only names are stored here; no card or presentation exists until one is instantiated from
    // them.
    window->cardTemplate = kItemCard;
    window->presentationTemplate = kPresentation;
    Transform* t = root.transform();
    Still(UiParts::Picture(&root, "", kShade));

    RectTransform* intro = UiParts::Area(t, "IntroPanel", {0.12f, 0.3f}, {0.88f, 0.7f});
    window->introPanel = intro->gameObject();
    auto* chest = intro->gameObject()->AddComponent<BoxAnimationUI>();
    // The three pictures share one frame, each drawing its part in place.
    chest->boxTopBackground = Picture(intro->transform(), "BoxTopBackground", {0, 0}, {1, 1});
    // The order sets the depth: the back of the lid first, then the box, then the lid in front.
    // All three fill the intro panel, so they have to keep identical anchors to fit together.
    chest->boxBottom = Picture(intro->transform(), "BoxBottom", {0, 0}, {1, 1});
    chest->boxTop = Picture(intro->transform(), "BoxTop", {0, 0}, {1, 1});
    window->boxAnimation = chest;

    // Left empty here. It overlaps the intro panel, so the chest and the presented content are
    // shown in turn.
    window->contentPanel = UiParts::Area(t, "ContentPanel", {0.05f, 0.23f}, {0.95f, 0.88f})->gameObject();

    RectTransform* small = UiParts::Area(t, "SmallBoxPanel", {0.38f, 0.03f}, {0.62f, 0.16f});
    window->smallBoxPanel = small->gameObject();
    // smallBoxIcon is a list; this layout gives it a single picture.
    window->smallBoxIcon.push_back(Picture(small->transform(), "SmallBoxIcon", {0, 0}, {1, 1}));
    Image* count =
        Panel(small->transform(), "CountBadge", {0.62f, 0.6f}, {1.0f, 1.0f}, Color::FromBytes(220, 50, 50), "");
    window->cardAmountText = UiParts::Line(count->transform(), "CardAmountText", "0", 52, kWhite);

    RectTransform* hint = UiParts::Area(t, "TapToContinue", {0, 0.165f}, {1, 0.215f});
    window->tapToContinue = hint->gameObject();
    window->tapToContinueText = UiParts::Line(hint->transform(), "TapToContinueText", "", 60, kWhite);
    hint->gameObject()->SetActive(false);

    // Must stay the last child: it lies in front of everything else, so a tap anywhere on the
    // screen leads to NextClick. A button added after it would take the taps on its own area.
    window->backgroundButton = TapArea(t, "BackgroundButton");
    window->backgroundButton->onClick.AddListener(engine::Bind(window, &BoxWindow::NextClick));
}

void BuildPreviewRow(GameObject& root) {
    RectTransform* rt = UiParts::Area(&root);
    // The row brings no size of its own. In a 190 by 190 cell of RowGrid its icon gets 0.8 * 190 =
    // 152 by 0.54 * 190 = 103 units, so a square icon is limited by the height.
    rt->SetSizeDelta({0, 0});
    auto* row = root.AddComponent<BoxPreviewElementUI>();
    Panel(root.transform(), "Plate", {0, 0}, {1, 1}, Color::FromBytes(236, 224, 200));
    row->icon = Picture(root.transform(), "Icon", {0.1f, 0.42f}, {0.9f, 0.96f});
    row->amountText =
        UiParts::Label(root.transform(), "AmountText", "", 40, BuilderPalette::Ink, {0.02f, 0.02f}, {0.98f, 0.42f});
}

// A grid of rows in a new child between the anchors.
GameObject* RowGrid(Transform* parent, const char* name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* grid = rt->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Cells have a fixed size, so the width decides how many fit in a line: four need 4 * 190 + 3
    // * 16 = 808 units.
    grid->cellSize = {190, 190};
    grid->spacing = {16, 16};
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    return rt->gameObject();
}

// The reward window: a dim tap area behind a plate with the picture, the
// title, the amount, an optional subtitle and the claim button.
void BuildGrantWindow(GameObject& root) {
    UiParts::Area(&root);
    auto* window = root.AddComponent<GrantAnimationWindow>();
    window->windowPanel = &root;
    Transform* t = root.transform();
    // Created first, so that the plate and its claim button lie in front of it. The plate's own
    // image lets taps through, so a tap on bare plate still reaches this area.
    window->backgroundClick = TapArea(t, "BackgroundClick", Color::FromBytes(0, 0, 0, 170));

    RectTransform* plate = RectTransform::For(GameObject::Create("Panel", t));
    // The plate has a fixed size while its children are placed in fractions of it: the claim
    // button becomes 0.5 * 900 = 450 by 0.12 * 1000 = 120 units.
    plate->SetSizeDelta({900, 1000});
    Still(UiParts::Picture(plate->gameObject(), WindowPrefabs::PanelSprite));
    Transform* p = plate->transform();
    window->titleText = UiParts::Line(p, "TitleText", "", 72, BuilderPalette::Ink, {0.05f, 0.84f}, {0.95f, 0.96f});
    Panel(p, "Glow", {0.2f, 0.4f}, {0.8f, 0.82f}, Color::FromBytes(255, 220, 120, 120));
    window->mainImage = Picture(p, "MainImage", {0.25f, 0.43f}, {0.75f, 0.8f});
    window->optionalAmountText =
        UiParts::Line(p, "OptionalAmountText", "", 80, BuilderPalette::Ink, {0.05f, 0.3f}, {0.95f, 0.41f});
    window->subtitleText = UiParts::Label(p, "SubtitleText", "", 42, BuilderPalette::Ink, {0.08f, 0.18f}, {0.92f, 0.3f},
                                          engine::TextAnchor::MiddleCenter, false);
    RectTransform* claim = UiParts::Area(p, "ClaimButton", {0.25f, 0.04f}, {0.75f, 0.16f});
    UiParts::Picture(claim->gameObject(), WindowPrefabs::ConfirmButtonSprite);
    UiParts::Line(claim->transform(), "Label", "CLAIM", 60, kWhite);
    window->claimButton = claim->gameObject()->AddComponent<ButtonScale>();
    // The claim button starts hidden, and neither it nor the background gets a listener here.
    claim->gameObject()->SetActive(false);
}

// The pop-in: a small plate in the upper middle, no tap area.
void BuildSmallGrantWindow(GameObject& root) {
    // The anchors give the root 60 percent of its parent's width and 12 percent of its height. Its
    // plate and icons let taps through, so the game below stays usable while the pop-in is shown.
    RectTransform* rt = UiParts::Area(&root, {0.2f, 0.6f}, {0.8f, 0.72f});
    (void)rt;
    auto* window = root.AddComponent<SmallGrantAnimationWindow>();
    window->windowPanel = &root;
    Transform* t = root.transform();
    Still(UiParts::Picture(&root, WindowPrefabs::PanelSprite, kPill));
    window->centralIcon = Picture(t, "CentralIcon", {0.03f, 0.08f}, {0.33f, 0.92f});
    window->currencyIcon = Picture(t, "CurrencyIcon", {0.36f, 0.2f}, {0.52f, 0.8f});
    window->currencyAmount = Number(t, "CurrencyAmount", 64, {0.54f, 0}, {0.97f, 1}, engine::TextAnchor::MiddleLeft);
}

} // namespace

// Fills the content area of an existing dialog and hands the parts to the window; rows are left to
// be made from rowTemplate.
void RewardPrefabs::PreviewContent(BoxPreviewWindow& window, RectTransform* content) {
    Transform* t = content->transform();
    window.rowTemplate = kPreviewRow;
    // The title belongs to the dialog frame. A frame without a child of that name is accepted, and
    // windowTitle is then left as it was.
    if (Transform* title = t->Find("Title")) {
        window.windowTitle = title->gameObject()->GetComponent<engine::Text>();
        // The size is relative to the anchors: on a title stretched across the dialog, -300 makes
        // it 300 units narrower than its parent.
        RectTransform::For(title->gameObject())->SetSizeDelta({-300, 170});
        window.windowTitle->fontSize = 58;
    }
    window.boxIcon = Picture(t, "BoxIcon", {0.3f, 0.6f}, {0.7f, 0.82f});
    window.boxDescriptionText = UiParts::Label(t, "BoxDescriptionText", "", 38, BuilderPalette::Ink, {0.06f, 0.5f},
                                               {0.94f, 0.6f}, engine::TextAnchor::MiddleCenter, false);
    // Currencies and badges get separate grids, one above the other, so each group is centred by
    // itself.
    window.currencyContentPanel = RowGrid(t, "CurrencyContentPanel", {0.04f, 0.27f}, {0.96f, 0.49f});
    window.badgeContentPanel = RowGrid(t, "BadgeContentPanel", {0.04f, 0.04f}, {0.96f, 0.26f});
}

// Has to run before any of these names is instantiated. The champion card's template is not among
// them and must come from elsewhere.
void RewardPrefabs::Register() {
    engine::Resources::RegisterTemplate(kItemCard, BuildItemCard);
    engine::Resources::RegisterTemplate(kPresentation, BuildPresentation);
    engine::Resources::RegisterTemplate(kPreviewRow, BuildPreviewRow);
    engine::Resources::RegisterTemplate("BoxWindowPrefab", BuildBoxWindow);
    engine::Resources::RegisterTemplate("GrantAnimationWindowPrefab", BuildGrantWindow);
    engine::Resources::RegisterTemplate("SmallGrantAnimationWindowPrefab", BuildSmallGrantWindow);
}

} // namespace vellora
