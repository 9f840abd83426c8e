/*
 * Registers the game's window templates under their names and builds the canvas they are shown on.
 * Registering only stores a builder; when that builder runs with a new root, it adds the window
 * component, lays the frame around it and writes the frame's objects into the window's fields. The
 * frame comes in two shapes, a dialog over a dimmed backdrop or a full screen, and holds a title
 * and a close button but no content of the window's own. The window manager gets a stretched panel
 * as the parent for windows.
 */
#include "content/WindowPrefabs.h"

#include <string>

#include "battle/BattleFinishedWindow.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleWindow.h"
#include "champions/BoxPreviewWindow.h"
#include "champions/BoxWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/CollectiblesWindow.h"
#include "champions/GrantAnimationWindow.h"
#include "champions/SmallGrantAnimationWindow.h"
#include "content/WelcomeBackPrefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "progression/MessagesWindow.h"
#include "progression/MonumentWindow.h"
#include "progression/StarUpWindow.h"
#include "services/RateReviewWindow.h"
#include "shop/AdOfferWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/NoAdWindow.h"
#include "shop/ShopWindow.h"
#include "stations/CarrierWindow.h"
#include "stations/DeliveryWindow.h"
#include "stations/ExportOrderWindow.h"
#include "stations/ExportWindow.h"
#include "stations/FactoryWindow.h"
#include "stations/ManagementWindow.h"
#include "ui/ConfirmWindow.h"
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

// Dialog is the default of Window<>. FullScreen puts title and close button straight on the root
// and makes no backdrop.
enum class Layout { Dialog, FullScreen };

constexpr Color kTitleColor = Color::FromBytes(52, 40, 30);
constexpr Color kDim = Color::FromBytes(0, 0, 0, 150);
constexpr Vec2 kDialogSize{920.0f, 1080.0f};

// Anchors at the parent's corners with zero offsets make the rectangle follow the parent's size,
// whatever it is.
RectTransform* Stretched(GameObject* go) {
    RectTransform* rt = RectTransform::For(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({0, 0}, {0, 0});
    return rt;
}

// An empty sprite name leaves the image without a sprite, so only the colour shows; the backdrop
// is made that way. A named sprite is sliced, so its corners keep their shape when the panel is
// stretched.
Image* AddImage(GameObject* go, std::string_view sprite, Color color = Color::white()) {
    auto* img = go->AddComponent<Image>();
    if (!sprite.empty()) {
        img->sprite = engine::Sprite::Get(sprite);
        img->type = Image::Type::Sliced;
    }
    img->color = color;
    return img;
}

// A label along the top edge of its parent.
void AddTitle(engine::Transform* parent, std::string_view title) {
    RectTransform* rt = RectTransform::For(GameObject::Create("Title", parent));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The width counts from the stretched anchors: in a dialog 920 wide the title gets 920 - 300 =
    // 620, which leaves 150 free on either side. The close button takes 120 + 28 = 148 from the
    // right edge, so the two just miss each other.
    rt->SetSizeDelta({-300, 140});
    rt->SetAnchoredPosition({0, -36});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->text = std::string(title);
    text->fontSize = 68;
    text->bold = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = kTitleColor;
    text->raycastTarget = false;
}

// Sits in the parent's top right corner. No click listener is attached here; the caller hands the
// button to the window.
engine::Button* AddCloseButton(engine::Transform* parent) {
    RectTransform* rt = RectTransform::For(GameObject::Create("CloseButton", parent));
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({120, 120});
    rt->SetAnchoredPosition({-28, -28});
    AddImage(rt->gameObject(), WindowPrefabs::CloseButtonSprite, Color::FromBytes(230, 80, 60));
    RectTransform* cross = Stretched(GameObject::Create("Label", rt->transform()));
    auto* text = cross->gameObject()->AddComponent<engine::Text>();
    text->text = "X";
    text->fontSize = 64;
    text->bold = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // The letter lies over the button's picture, so it must not catch the tap meant for it.
    text->raycastTarget = false;
    return rt->gameObject()->AddComponent<engine::Button>();
}

// Fills windowPanel and closeButton in both layouts, but backgroundClosePanel only for a dialog.
// Code that uses the backdrop has to expect a full-screen window without one.
void BuildFrame(GameObject& root, WindowBase& window, std::string_view title, Layout layout) {
    Stretched(&root);
    window.windowPanel = &root;
    if (layout == Layout::FullScreen) {
        AddImage(&root, WindowPrefabs::FullScreenSprite);
        AddTitle(root.transform(), title);
        window.closeButton = AddCloseButton(root.transform());
        return;
    }
    // Created before the panel, so that as the earlier sibling it is drawn behind the dialog and
    // takes only the taps beside it.
    GameObject* background = GameObject::Create("BackgroundClosePanel", root.transform());
    Stretched(background);
    AddImage(background, "", kDim);
    background->AddComponent<engine::Button>();
    background->SetActive(false); // shown with the window
    window.backgroundClosePanel = background;

    RectTransform* panel = RectTransform::For(GameObject::Create("Panel", root.transform()));
    panel->SetSizeDelta(kDialogSize);
    AddImage(panel->gameObject(), WindowPrefabs::PanelSprite);
    AddTitle(panel->transform(), title);
    window.closeButton = AddCloseButton(panel->transform());
}

// T has to derive from WindowBase, since BuildFrame fills the base's fields. The template name is
// the class name plus "Prefab", for example "DeliveryWindowPrefab". The title is copied into a
// string because the lambda outlives the string_view it came from.
template <class T>
void Window(std::string_view className, std::string_view title, Layout layout = Layout::Dialog) {
    engine::Resources::RegisterTemplate(std::string(className) + "Prefab",
                                        [title = std::string(title), layout](GameObject& root) {
                                            BuildFrame(root, *root.AddComponent<T>(), title, layout);
                                        });
}

} // namespace

// The names are plain strings that the compiler does not check against the class beside them, so
// renaming a window means changing both.
void WindowPrefabs::Register() {
    Window<DeliveryWindow>("DeliveryWindow", "Delivery");
    Window<CarrierWindow>("CarrierWindow", "Carriers");
    Window<FactoryWindow>("FactoryWindow", "Factory");
    Window<ExportWindow>("ExportWindow", "Export");
    Window<CollectiblesWindow>("CollectiblesWindow", "Champions", Layout::FullScreen);
    Window<ChampionAssignWindow>("ChampionAssignWindow", "Assign Champion");
    Window<ChampionUpgradeWindow>("ChampionUpgradeWindow", "Champion");
    Window<ShopWindow>("ShopWindow", "Shop", Layout::FullScreen);
    Window<WorldSwitchWindow>("WorldSwitchWindow", "Islands", Layout::FullScreen);
    Window<BattleWindow>("BattleWindow", "Battle");
    Window<BattleFinishedWindow>("BattleFinishedWindow", "Battle finished");
    Window<BattleStartWindow>("BattleStartWindow", "Battle");
    Window<MonumentWindow>("MonumentWindow", "Monument");
    Window<ExportOrderWindow>("ExportOrderWindow", "Export Orders");
    Window<DoubleAdWindow>("DoubleAdWindow", "Double Income");
    Window<BoxPreviewWindow>("BoxPreviewWindow", "Box");
    Window<StarUpWindow>("StarUpWindow", "Star Up");
    Window<GrantAnimationWindow>("GrantAnimationWindow", "Reward");
    Window<SmallGrantAnimationWindow>("SmallGrantAnimationWindow", "Reward");
    Window<BoxWindow>("BoxWindow", "Box");
    Window<AdOfferWindow>("AdOfferWindow", "Offer");
    // This window registers its template through its own class instead of Window<>.
    WelcomeBackPrefab::Register();
    Window<NoAdWindow>("NoAdWindow", "No Ads");
    Window<MessagesWindow>("MessagesWindow", "News");
    Window<ConfirmWindow>("ConfirmWindow", "Confirm");
    Window<RateReviewWindow>("RateReviewWindow", "Rate us");
    Window<ManagementWindow>("ManagementWindow", "Management");
    Window<SettingsWindow>("SettingsWindow", "Settings");
}

// Expects a bare root. The canvas goes on the root itself and the windows' parent is a child
// stretched over it, so a window that stretches to its parent covers the whole canvas.
void WindowPrefabs::BuildWindowManager(GameObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = CanvasSortingOrder;
    GameObject* panel = GameObject::Create("WindowParentPanel", root.transform());
    Stretched(panel);
    root.AddComponent<WindowManager>()->WindowParentPanel = panel->transform();
}

} // namespace vellora
