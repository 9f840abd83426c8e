/*
 * Registers a named template for each of the game's windows and builds the frame they share.
 * Window<T> stores a builder that adds the window component to the root, lets BuildFrame lay out
 * the backdrop, title and cross for the chosen Layout, and then passes the remaining panel to a
 * content function from another prefab class. BuildFrame also fills the WindowBase fields, so it
 * needs the component first. The confirm dialog calls BuildFrame from its own builder, and the
 * welcome-back window registers itself separately. BuildWindowManager makes the canvas and the
 * parent panel given to the WindowManager.
 */
#include "content/windows/WindowPrefabs.h"

#include <string>

#include "battle/BattleFinishedWindow.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleWindow.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/CollectiblesWindow.h"
#include "content/windows/AdWindowPrefabs.h"
#include "content/battle/BattlePrefabs.h"
#include "content/BuilderPalette.h"
#include "content/windows/ChampionCardPrefabs.h"
#include "content/hud/HudPrefabs.h"
#include "content/windows/ManagementPrefab.h"
#include "content/world/MonumentPrefabs.h"
#include "content/quests/QuestPrefabs.h"
#include "content/news/NewsPrefab.h"
#include "content/windows/RewardPrefabs.h"
#include "content/windows/SettingsPrefab.h"
#include "content/windows/ShopPrefab.h"
#include "content/windows/StationWindowPrefabs.h"
#include "content/UiParts.h"
#include "content/windows/WelcomeBackPrefab.h"
#include "content/windows/WorldSwitchPrefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "progression/news/MessagesWindow.h"
#include "progression/monuments/MonumentWindow.h"
#include "services/RateReviewWindow.h"
#include "shop/AdOfferWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/NoAdWindow.h"
#include "shop/ShopWindow.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "content/windows/ExportOrderWindowPrefab.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/management/ManagementWindow.h"
#include "ui/ConfirmWindow.h"
#include "ui/buttons/ButtonScale.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowManager.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vec2;

// Station windows cover the lower half only, so their focused station stays
// in sight; a tap on the world above closes them. An arena window is only
// its panels, which its content places: the world shows between them.
enum class Layout { Dialog, FullScreen, Station, Arena };

// 150 of 255 is about 59 percent black, so the game can still be made out behind a dialog.
constexpr Color kDim = Color::FromBytes(0, 0, 0, 150);
// In canvas units, not a fraction of the screen. The fractions used inside a dialog therefore give
// fixed sizes: 0.1 of the width is 92 units, 0.1 of the height 108.
constexpr Vec2 kDialogSize{920.0f, 1080.0f};
// Above a full-screen window's content: its title and close cross.
constexpr float kFullScreenTitleSpace = 190.0f;
// The top of a station window's panel, a fraction of the screen's height:
// just below the middle, where the camera puts the focused station.
constexpr float kStationPanelTop = 0.455f;

// Makes the object cover its parent exactly and follow its size. The anchors go to opposite
// corners, and zero offsets remove any margin left between them and the edges.
RectTransform* Stretched(GameObject* go) {
    RectTransform* rt = RectTransform::For(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({0, 0}, {0, 0});
    return rt;
}

Image* AddImage(GameObject* go, std::string_view sprite, Color color = Color::white()) {
    auto* img = go->AddComponent<Image>();
    // Without a sprite name the image stays a plain rectangle of the given colour. A named sprite
    // is sliced, so its corners keep their shape when a panel is stretched to the window's size.
    if (!sprite.empty()) {
        img->sprite = engine::Sprite::Get(sprite);
        img->type = Image::Type::Sliced;
    }
    img->color = color;
    return img;
}

// A label along the top edge of its parent.
engine::Text* AddTitle(engine::Transform* parent, std::string_view title) {
    RectTransform* rt = RectTransform::For(GameObject::Create("Title", parent));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The width is the parent's less 300, so 150 units stay free on each side. That clears the
    // standard cross, which reaches 28 + 120 = 148 units in from the right edge. In a dialog 920
    // wide the title gets 620.
    rt->SetSizeDelta({-300, 140});
    // The pivot is on the top edge, so the title covers 36 to 176 units below the top. This fits
    // within the 190 units a full-screen window keeps free above its content.
    rt->SetAnchoredPosition({0, -36});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->text = std::string(title);
    text->fontSize = 68;
    text->bold = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = BuilderPalette::Ink;
    text->raycastTarget = false;
    return text;
}

// The window's frame; returns the panel that holds its content.
RectTransform* BuildFrame(GameObject& root, WindowBase& window, std::string_view title, Layout layout) {
    RectTransform* whole = Stretched(&root);
    // The root itself counts as the panel in every layout, so the backdrop and the frame belong to
    // it as well as the content.
    window.windowPanel = &root;
    // No title, cross or background is made for an arena, and the close fields are not set here.
    // The content function gets the whole root and has to bring its own controls.
    if (layout == Layout::Arena) return whole;
    if (layout == Layout::FullScreen) {
        // The picture sits on the root and so reaches behind the title bar and the footer too;
        // only the frame inside it is shortened.
        AddImage(&root, WindowPrefabs::FullScreenSprite);
        // Between the title bar and the footer, which stay over the window:
        // the title and the cross, the content below them.
        RectTransform* frame = UiParts::Area(root.transform(), "Frame", {0, HudPrefabs::FooterHeight},
                                             {1, 1.0f - HudPrefabs::TitleBarHeight});
        AddTitle(frame->transform(), title);
        window.closeButton = WindowPrefabs::CloseButton(frame->transform());
        RectTransform* content = UiParts::Area(frame->transform(), "Content", {0, 0}, {1, 1});
        // The anchors still span the frame, and the second offset pulls the top edge down by the
        // title's space. Contents can thus use fractions from 0 to 1 without running into the
        // title or the cross.
        content->SetOffsets({0, 0}, {0, -kFullScreenTitleSpace});
        return content;
    }
    // Shared by dialogs and station windows. It is created before the panel and so lies behind it:
    // a tap on the panel stays there, and one beside it reaches this button.
    GameObject* background = GameObject::Create("BackgroundClosePanel", root.transform());
    Stretched(background);
    // A station's background is invisible, so the world above stays bright, but it is still an
    // image that can receive the closing tap.
    AddImage(background, "", layout == Layout::Station ? Color(0, 0, 0, 0) : kDim);
    background->AddComponent<engine::Button>();
    background->SetActive(false); // shown with the window
    window.backgroundClosePanel = background;

    if (layout == Layout::Station) {
        // Starts just above the footer and leaves 0.01 of the width free on either side. This
        // branch returns before AddTitle, so the title is left to the station's content.
        RectTransform* panel = UiParts::Area(root.transform(), "Panel", {0.01f, HudPrefabs::FooterHeight + 0.005f},
                                             {0.99f, kStationPanelTop});
        AddImage(panel->gameObject(), WindowPrefabs::PanelSprite);
        // A smaller cross, kept clear of the level block below it.
        ButtonScale* close = WindowPrefabs::CloseButton(panel->transform());
        // Changes the standard cross after it was built. Its pivot is the top right corner, so it
        // now ends 14 + 96 = 110 units below the panel's top instead of 28 + 120 = 148.
        RectTransform* rt = RectTransform::For(close->gameObject());
        rt->SetSizeDelta({96, 96});
        rt->SetAnchoredPosition({-18, -14});
        window.closeButton = close;
        return panel;
    }
    RectTransform* panel = RectTransform::For(GameObject::Create("Panel", root.transform()));
    panel->SetSizeDelta(kDialogSize);
    // The title and the cross become children of this panel and share its space with the content.
    // Unlike the full-screen layout, nothing is reserved for them, so a dialog's content has to
    // stay below the title, which ends 176 units from the top.
    AddImage(panel->gameObject(), WindowPrefabs::PanelSprite);
    AddTitle(panel->transform(), title);
    window.closeButton = WindowPrefabs::CloseButton(panel->transform());
    return panel;
}

// The confirm dialog, top to bottom: the picture, the title, the amount, the
// simple or the advanced description, and the confirm button with its text
// or its price (symbol and amount side by side).
void BuildConfirmWindow(GameObject& root) {
    // Uses BuildFrame directly instead of Window<T>, and fills in the fields of the dialog itself.
    auto* window = root.AddComponent<ConfirmWindow>();
    engine::Transform* p = BuildFrame(root, *window, "", Layout::Dialog)->transform();
    // Finds the label that AddTitle made by its object name, so the frame must be built first and
    // the name "Title" must stay the same in both places. The text is left blank and set later
    // through this field.
    window->titleText = p->Find("Title")->gameObject()->GetComponent<engine::Text>();
    window->titleText->fontSize = 60;

    // Makes an empty picture slot for a sprite chosen later. It keeps the sprite's proportions and
    // takes no taps, so the currency symbol does not block the confirm button under it.
    auto picture = [](engine::Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
        Image* image = UiParts::Picture(UiParts::Area(parent, name, min, max)->gameObject(), "");
        image->preserveAspect = true;
        image->raycastTarget = false;
        return image;
    };
    // The top at 0.825 is 0.175 * 1080 = 189 units below the panel's edge, just under the title's
    // end at 176. The slot is nearly square, about 239 by 243 units.
    window->titleImage = picture(p, "TitleImage", {0.37f, 0.6f}, {0.63f, 0.825f});
    window->amountText = UiParts::Line(p, "AmountText", "", 56, BuilderPalette::Ink, {0.065f, 0.52f}, {0.935f, 0.595f});

    // This panel and the advanced one have the same rectangle because they stand in for each
    // other. Move both together, or the text will jump between the two forms.
    RectTransform* simple = UiParts::Area(p, "SimplePanel", {0.065f, 0.23f}, {0.935f, 0.5f});
    window->simplePanel = simple->gameObject();
    window->simpleDescriptionText =
        UiParts::Label(simple->transform(), "SimpleDescriptionText", "", 46, BuilderPalette::Ink, {0, 0}, {1, 1},
                       engine::TextAnchor::MiddleCenter, false);

    RectTransform* advanced = UiParts::Area(p, "AdvancedPanel", {0.065f, 0.23f}, {0.935f, 0.5f});
    window->advancedPanel = advanced->gameObject();
    engine::Transform* a = advanced->transform();
    window->advancedDescriptionImage = picture(a, "AdvancedDescriptionImage", {0.2f, 0.58f}, {0.35f, 1});
    // Starts to the right of the image, which ends at 0.35, and is left-aligned to stay close to
    // it. The description takes the full width below, up to 0.55.
    window->advancedImageText = UiParts::Line(a, "AdvancedImageText", "", 56, BuilderPalette::Ink, {0.38f, 0.58f},
                                              {1, 1}, engine::TextAnchor::MiddleLeft);
    window->advancedDescriptionText = UiParts::Label(a, "AdvancedDescriptionText", "", 42, BuilderPalette::Ink, {0, 0},
                                                     {1, 0.55f}, engine::TextAnchor::MiddleCenter, false);

    RectTransform* confirm = UiParts::Area(p, "ConfirmButton", {0.2f, 0.055f}, {0.8f, 0.215f});
    UiParts::Picture(confirm->gameObject(), WindowPrefabs::ConfirmButtonSprite);
    window->confirmButton = confirm->gameObject()->AddComponent<ButtonScale>();
    engine::Transform* c = confirm->transform();
    // The text has the whole button, and the symbol and amount after it share the same surface.
    // They are two forms of one label, so the unused one has to be hidden or left blank.
    window->buttonText = UiParts::Line(c, "ButtonText", "", 64, Color::white());
    window->currencySymbol = picture(c, "CurrencySymbol", {0.2f, 0.15f}, {0.4f, 0.85f});
    window->currencyAmountText = UiParts::Line(c, "CurrencyAmountText", "", 72, Color::white(), {0.45f, 0.1f},
                                               {0.95f, 0.9f}, engine::TextAnchor::MiddleLeft);
}

// A plain function pointer typed by the window class, so each content function gets its concrete
// window without a cast. Pairing a window with the content of another class does not compile.
template <class T>
using Content = void (*)(T& window, RectTransform* content);

template <class T>
void Window(std::string_view className, std::string_view title, Layout layout = Layout::Dialog,
            Content<T> content = nullptr) {
    // The template's name is the class name plus "Prefab": "ShopWindow" becomes
    // "ShopWindowPrefab". The name is passed as text and not derived from T, so the two must be
    // kept in step by hand. The title is copied into a string because the lambda outlives this
    // call, while a string_view would only point at the caller's characters.
    engine::Resources::RegisterTemplate(std::string(className) + "Prefab",
                                        [title = std::string(title), layout, content](GameObject& root) {
                                            // The order matters: the component must exist before
                                            // BuildFrame writes its fields, and the content
                                            // function needs the panel that BuildFrame returns.
                                            T& window = *root.AddComponent<T>();
                                            RectTransform* panel = BuildFrame(root, window, title, layout);
                                            // Content is optional; without it the window has only
                                            // its frame.
                                            if (content) content(window, panel);
                                        });
}

} // namespace

// Anchor and pivot are both the top right corner, so the cross keeps its distance from that corner
// whatever the parent's size. It does nothing on its own: the caller has to store the returned
// button in the window, and may resize it, as the station frame does.
ButtonScale* WindowPrefabs::CloseButton(engine::Transform* parent) {
    RectTransform* rt = RectTransform::For(GameObject::Create("CloseButton", parent));
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({120, 120});
    rt->SetAnchoredPosition({-28, -28});
    UiParts::Picture(rt->gameObject(), "close_button", Color::FromBytes(230, 80, 60));
    UiParts::Line(rt->transform(), "Label", "X", 64, Color::white());
    auto* button = rt->gameObject()->AddComponent<ButtonScale>();
    button->travelDistance = ButtonScale::TravelDistance::High;
    return button;
}

// The single list of window templates; a new window needs an entry here. The Register calls in
// between belong to the prefab classes whose content functions are used by the windows, and
// WelcomeBackPrefab brings its complete window.
void WindowPrefabs::Register() {
    ChampionCardPrefabs::Register();
    RewardPrefabs::Register();
    WorldSwitchPrefabs::Register();
    Window<DeliveryWindow>("DeliveryWindow", "Delivery", Layout::Station, StationWindowPrefabs::DeliveryContent);
    Window<CarrierWindow>("CarrierWindow", "Carriers", Layout::Station, StationWindowPrefabs::CarrierContent);
    Window<FactoryWindow>("FactoryWindow", "Factory", Layout::Station, StationWindowPrefabs::FactoryContent);
    Window<ExportWindow>("ExportWindow", "Export", Layout::Station, StationWindowPrefabs::ExportContent);
    Window<CollectiblesWindow>("CollectiblesWindow", "Champions", Layout::FullScreen,
                               ChampionCardPrefabs::CollectiblesContent);
    Window<ChampionAssignWindow>("ChampionAssignWindow", "Assign Champion", Layout::FullScreen,
                                 ChampionCardPrefabs::AssignContent);
    Window<ChampionUpgradeWindow>("ChampionUpgradeWindow", "Champion", Layout::FullScreen,
                                  ChampionCardPrefabs::UpgradeContent);
    ShopPrefab::Register();
    Window<ShopWindow>("ShopWindow", "Shop", Layout::FullScreen, ShopPrefab::WindowContent);
    Window<WorldSwitchWindow>("WorldSwitchWindow", "Islands", Layout::FullScreen, WorldSwitchPrefabs::WindowContent);
    BattlePrefabs::Register();
    // The one window without a shared frame, so its content also has to supply any way out of it.
    Window<BattleWindow>("BattleWindow", "Battle", Layout::Arena, BattlePrefabs::WindowContent);
    Window<BattleFinishedWindow>("BattleFinishedWindow", "Battle", Layout::Dialog, BattlePrefabs::FinishedContent);
    Window<BattleStartWindow>("BattleStartWindow", "Battle", Layout::Dialog, BattlePrefabs::StartContent);
    Window<MonumentWindow>("MonumentWindow", "Monument", Layout::Dialog, MonumentPrefabs::WindowContent);
    ExportOrderWindowPrefab::Register();
    Window<ExportOrderWindow>("ExportOrderWindow", "Export Orders", Layout::FullScreen,
                              ExportOrderWindowPrefab::WindowContent);
    Window<DoubleAdWindow>("DoubleAdWindow", "Double Income", Layout::Dialog, AdWindowPrefabs::DoubleAdContent);
    Window<BoxPreviewWindow>("BoxPreviewWindow", "", Layout::Dialog, RewardPrefabs::PreviewContent);
    QuestPrefabs::Register();
    Window<AdOfferWindow>("AdOfferWindow", "", Layout::Dialog, AdWindowPrefabs::AdOfferContent);
    WelcomeBackPrefab::Register();
    Window<NoAdWindow>("NoAdWindow", "No Video", Layout::Dialog, AdWindowPrefabs::NoAdContent);
    NewsPrefab::Register();
    Window<MessagesWindow>("MessagesWindow", "News", Layout::FullScreen, NewsPrefab::WindowContent);
    // Registered by hand, so the "Prefab" ending that Window<T> would add is written out.
    engine::Resources::RegisterTemplate("ConfirmWindowPrefab", BuildConfirmWindow);
    // Falls back to the defaults: a dialog frame with title and cross and no content function.
    Window<RateReviewWindow>("RateReviewWindow", "Rate us");
    ManagementPrefab::Register();
    Window<ManagementWindow>("ManagementWindow", "Management", Layout::FullScreen, ManagementPrefab::Content);
    Window<SettingsWindow>("SettingsWindow", "Settings", Layout::Dialog, SettingsPrefab::Content);
}

// Sets up the root that holds the windows. The canvas gets a fixed sorting order, which decides
// whether windows are drawn above or below other canvases.
void WindowPrefabs::BuildWindowManager(GameObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = CanvasSortingOrder;
    GameObject* panel = GameObject::Create("WindowParentPanel", root.transform());
    // Stretched over the canvas, so the fractions in a window placed under it refer to the whole
    // screen.
    Stretched(panel);
    // The manager gets its parent panel right after it is added, so the panel has to be created
    // first.
    root.AddComponent<WindowManager>()->WindowParentPanel = panel->transform();
}

} // namespace vellora
