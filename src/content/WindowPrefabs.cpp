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
#include "core/economy/WelcomeBackWindow.h"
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

enum class Layout { Dialog, FullScreen };

constexpr Color kTitleColor = Color::FromBytes(52, 40, 30);
constexpr Color kDim = Color::FromBytes(0, 0, 0, 150);
constexpr Vec2 kDialogSize{920.0f, 1080.0f};

RectTransform* Stretched(GameObject* go) {
    RectTransform* rt = RectTransform::For(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsets({0, 0}, {0, 0});
    return rt;
}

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
engine::Text* AddTitle(engine::Transform* parent, std::string_view title) {
    RectTransform* rt = RectTransform::For(GameObject::Create("Title", parent));
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({-300, 140});
    rt->SetAnchoredPosition({0, -36});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->text = std::string(title);
    text->fontSize = 68;
    text->bold = true;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = kTitleColor;
    text->raycastTarget = false;
    return text;
}

// Sinks a little deeper than other buttons, so the press shows on the small cross.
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
    text->raycastTarget = false;
    auto* button = rt->gameObject()->AddComponent<ButtonScale>();
    button->travelDistance = ButtonScale::TravelDistance::High;
    return button;
}

// The window's frame; returns the panel that holds its content.
RectTransform* BuildFrame(GameObject& root, WindowBase& window, std::string_view title, Layout layout) {
    Stretched(&root);
    window.windowPanel = &root;
    if (layout == Layout::FullScreen) {
        AddImage(&root, WindowPrefabs::FullScreenSprite);
        AddTitle(root.transform(), title);
        window.closeButton = AddCloseButton(root.transform());
        return RectTransform::For(&root);
    }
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
    return panel;
}

// A rectangle hanging from the top centre of its parent: its top edge `top`
// units below the parent's.
RectTransform* FromTop(std::string_view name, engine::Transform* parent, Vec2 size, float top) {
    RectTransform* rt = RectTransform::For(GameObject::Create(std::string(name), parent));
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, -top});
    return rt;
}

engine::Text* AddLabel(GameObject* go, float fontSize, bool bold, Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bold = bold;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// The confirm dialog, top to bottom: the picture, the title, the amount, the
// simple or the advanced description, and the confirm button with its text
// or its price (symbol and amount side by side).
void BuildConfirmWindow(GameObject& root) {
    auto* window = root.AddComponent<ConfirmWindow>();
    RectTransform* panel = BuildFrame(root, *window, "", Layout::Dialog);
    engine::Transform* p = panel->transform();
    window->titleText = p->Find("Title")->gameObject()->GetComponent<engine::Text>();
    window->titleText->fontSize = 60;

    RectTransform* picture = FromTop("TitleImage", p, {240, 240}, 190);
    window->titleImage = AddImage(picture->gameObject(), "");
    window->titleImage->preserveAspect = true;
    window->titleImage->raycastTarget = false;
    window->amountText = AddLabel(FromTop("AmountText", p, {800, 80}, 440)->gameObject(), 56, true, kTitleColor);

    RectTransform* simple = FromTop("SimplePanel", p, {800, 290}, 540);
    window->simplePanel = simple->gameObject();
    RectTransform* simpleText = Stretched(GameObject::Create("SimpleDescriptionText", simple->transform()));
    window->simpleDescriptionText = AddLabel(simpleText->gameObject(), 46, false, kTitleColor);

    RectTransform* advanced = FromTop("AdvancedPanel", p, {800, 290}, 540);
    window->advancedPanel = advanced->gameObject();
    RectTransform* advancedPicture = FromTop("AdvancedDescriptionImage", advanced->transform(), {120, 120}, 0);
    advancedPicture->SetAnchoredPosition({-150, 0});
    window->advancedDescriptionImage = AddImage(advancedPicture->gameObject(), "");
    window->advancedDescriptionImage->preserveAspect = true;
    window->advancedDescriptionImage->raycastTarget = false;
    RectTransform* imageText = FromTop("AdvancedImageText", advanced->transform(), {420, 120}, 0);
    imageText->SetAnchoredPosition({130, 0});
    window->advancedImageText =
        AddLabel(imageText->gameObject(), 56, true, kTitleColor, engine::TextAnchor::MiddleLeft);
    RectTransform* advancedText = FromTop("AdvancedDescriptionText", advanced->transform(), {800, 160}, 130);
    window->advancedDescriptionText = AddLabel(advancedText->gameObject(), 42, false, kTitleColor);

    RectTransform* confirm = RectTransform::For(GameObject::Create("ConfirmButton", p));
    confirm->SetAnchors({0.5f, 0}, {0.5f, 0});
    confirm->SetPivot({0.5f, 0});
    confirm->SetSizeDelta({560, 170});
    confirm->SetAnchoredPosition({0, 60});
    AddImage(confirm->gameObject(), WindowPrefabs::ConfirmButtonSprite);
    window->confirmButton = confirm->gameObject()->AddComponent<ButtonScale>();
    RectTransform* buttonText = Stretched(GameObject::Create("ButtonText", confirm->transform()));
    window->buttonText = AddLabel(buttonText->gameObject(), 64, true, Color::white());
    RectTransform* symbol = RectTransform::For(GameObject::Create("CurrencySymbol", confirm->transform()));
    symbol->SetSizeDelta({110, 110});
    symbol->SetAnchoredPosition({-110, 4});
    window->currencySymbol = AddImage(symbol->gameObject(), "");
    window->currencySymbol->preserveAspect = true;
    window->currencySymbol->raycastTarget = false;
    RectTransform* price = RectTransform::For(GameObject::Create("CurrencyAmountText", confirm->transform()));
    price->SetSizeDelta({300, 130});
    price->SetAnchoredPosition({110, 0});
    window->currencyAmountText =
        AddLabel(price->gameObject(), 72, true, Color::white(), engine::TextAnchor::MiddleLeft);
}

template <class T>
void Window(std::string_view className, std::string_view title, Layout layout = Layout::Dialog) {
    engine::Resources::RegisterTemplate(std::string(className) + "Prefab",
                                        [title = std::string(title), layout](GameObject& root) {
                                            BuildFrame(root, *root.AddComponent<T>(), title, layout);
                                        });
}

} // namespace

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
    Window<WelcomeBackWindow>("WelcomeBackWindow", "Welcome back");
    Window<NoAdWindow>("NoAdWindow", "No Ads");
    Window<MessagesWindow>("MessagesWindow", "News");
    engine::Resources::RegisterTemplate("ConfirmWindowPrefab", BuildConfirmWindow);
    Window<RateReviewWindow>("RateReviewWindow", "Rate us");
    Window<ManagementWindow>("ManagementWindow", "Management");
    Window<SettingsWindow>("SettingsWindow", "Settings");
}

void WindowPrefabs::BuildWindowManager(GameObject& root) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = CanvasSortingOrder;
    GameObject* panel = GameObject::Create("WindowParentPanel", root.transform());
    Stretched(panel);
    root.AddComponent<WindowManager>()->WindowParentPanel = panel->transform();
}

} // namespace vellora
