/*
 * Builds the HUD's object tree from code: one canvas with the title bar and the side panel as
 * children. Each of the two gets its view component first, then the pictures, figures and buttons,
 * whose pointers are stored in the view's fields as they are made. Both roots are switched off
 * while this happens and on again at the end. Positions are mostly anchor fractions of the parent
 * area, so the layout follows the screen size; only the currency icons and text insets use fixed
 * sizes. The content of the figures and the showing of banners and tags are left to the views.
 */
#include "content/HudPrefabs.h"

#include <string>
#include <string_view>

#include "content/UiParts.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/AdOfferCatalog.h"
#include "ui/RisingNumbers.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/SidePanelUI.h"
#include "ui/TitleBarUI.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

// An alpha of 235 out of 255 leaves the bar about 92 percent opaque; the pills at 200 are about 78
// percent.
constexpr Color kBar = Color::FromBytes(14, 36, 64, 235);
constexpr Color kPill = Color::FromBytes(6, 20, 40, 200);
constexpr Color kWhite = Color::white();
constexpr std::string_view kPillSprite = "button_grey";

// A rounded dark pill behind a figure.
RectTransform* Pill(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    engine::Image* image = UiParts::Picture(rt->gameObject(), kPillSprite, kPill);
    // Pure decoration must not catch taps, so that they reach whatever lies behind it.
    image->raycastTarget = false;
    return rt;
}

// A figure counted by RisingNumbers.
RisingNumbers* Figure(Transform* parent, std::string_view name, float fontSize, Vec2 min, Vec2 max,
                      TextAnchor alignment = TextAnchor::MiddleLeft) {
    // The text starts empty, and the returned RisingNumbers sits on the same object, so the caller
    // can still reach the object for further layout.
    engine::Text* text = UiParts::Line(parent, name, "", fontSize, kWhite, min, max, alignment);
    return text->gameObject()->AddComponent<RisingNumbers>();
}

// A currency: its icon over the pill's left end, its figure in the rest.
struct Currency {
    GameObject* icon = nullptr;
    RisingNumbers* figure = nullptr;
};
// The icon has a fixed square size while the pill stretches with its anchors. The icon is made a
// child of the pill, so hiding or moving the pill takes both along.
Currency CurrencyPill(Transform* content, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max,
                      float iconSize, float fontSize) {
    RectTransform* pill = Pill(content, name, min, max);
    RectTransform* icon = RectTransform::For(GameObject::Create(std::string(name) + "Icon", pill->transform()));
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetSizeDelta({iconSize, iconSize});
    // The icon's centre lies 0.35 of its size inside the pill's left end. At size 128 that is
    // 44.8, so the icon sticks out 19.2 to the left and ends at 108.8 on the right.
    icon->SetAnchoredPosition({iconSize * 0.35f, 0});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    RisingNumbers* figure = Figure(pill->transform(), "Text", fontSize, {0, 0}, {1, 1});
    // Starts the figure just past the icon: at size 128 it begins at 115.2, leaving 6.4 after the
    // icon's right edge. The -10 keeps the digits off the pill's right end.
    RectTransform::For(figure->gameObject())->SetOffsets({iconSize * 0.9f, 0}, {-10, 0});
    return {icon->gameObject(), figure};
}

// Unlike the decorative pictures, this image keeps its raycast target on, because it is the
// surface that the button is tapped on.
ButtonScale* RoundButton(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    engine::Image* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    return rt->gameObject()->AddComponent<ButtonScale>();
}

} // namespace

// Child order is drawing order, so the side panel, built second, lies over the title bar where the
// two meet.
void HudPrefabs::BuildHud(GameObject& root) {
    root.AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;
    UiParts::Area(&root);
    BuildTitleBar(root.transform());
    BuildSidePanel(root.transform());
}

GameObject* HudPrefabs::BuildTitleBar(Transform* hud) {
    // Built inactive, so the bar wakes with its fields set.
    GameObject* root = GameObject::Create("TitleBar", hud);
    root->SetActive(false);
    // With a height of 0.095 the strip covers the screen from 0.905 up to the top edge.
    UiParts::Area(root, {0, 1.0f - TitleBarHeight}, {1, 1});
    auto* bar = root->AddComponent<TitleBarUI>();

    RectTransform* background = UiParts::Area(root->transform(), "Background", {0, 0}, {1, 1});
    // The plate lets taps through, so only the bar's buttons react and the gaps between them don't
    // block the world.
    UiParts::Picture(background->gameObject(), "", kBar)->raycastTarget = false;
    bar->barBackground = background;
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    bar->contentContainer = content;
    Transform* c = content->transform();

    // The coins, largest, with the income per second and the boost below.
    Currency coins = CurrencyPill(c, "Coins", "Icon_Gold", {0.015f, 0.36f}, {0.43f, 0.93f}, 128, 66);
    bar->goldIcon = coins.icon;
    bar->goldDisplay = coins.figure;
    // The lower row ends at 0.35, just under the coin pill's foot at 0.36, and the income text
    // stops at 0.31, where the boost panel begins.
    bar->idleDisplay = Figure(c, "IdleText", 40, {0.13f, 0.03f}, {0.31f, 0.35f});
    RectTransform* boost = Pill(c, "BoostPanel", {0.31f, 0.05f}, {0.43f, 0.33f});
    bar->boostPanel = boost->gameObject();
    bar->boostDisplay = Figure(boost->transform(), "BoostText", 38, {0, 0}, {1, 1}, TextAnchor::MiddleCenter);
    // The panel starts hidden together with its text; the stored boostPanel is the handle for
    // showing it.
    boost->gameObject()->SetActive(false);

    // Stars, star tokens and gems side by side.
    Currency stars = CurrencyPill(c, "Stars", "star_symbol", {0.445f, 0.36f}, {0.595f, 0.86f}, 80, 40);
    // The three pills keep a gap of 0.01 between them: 0.595 to 0.605 and 0.755 to 0.765. Widening
    // one means shifting its neighbours.
    bar->starIcon = stars.icon;
    bar->starDisplay = stars.figure;
    Currency tokens = CurrencyPill(c, "Tokens", "Icon_StarToken", {0.605f, 0.36f}, {0.755f, 0.86f}, 80, 40);
    bar->starTokenIcon = tokens.icon;
    bar->tokenDisplay = tokens.figure;
    Currency gems = CurrencyPill(c, "Gems", "Icon_GemBlue", {0.765f, 0.36f}, {0.905f, 0.86f}, 80, 40);
    bar->gemIcon = gems.icon;
    bar->gemDisplay = gems.figure;

    // The two buttons at the right end, the management one under its lock below 2 stars.
    ButtonScale* settings = RoundButton(c, "SettingsButton", "settings_symbol", {0.915f, 0.5f}, {0.995f, 0.97f});
    // The listener is bound to the bar itself, which is why the component has to exist before the
    // buttons are made.
    settings->onClick.AddListener(engine::Bind(bar, &TitleBarUI::SettingsOnClick));
    bar->settings = settings->gameObject();
    ButtonScale* management = RoundButton(c, "ManagementButton", "management_symbol", {0.915f, 0.03f}, {0.995f, 0.5f});
    management->onClick.AddListener(engine::Bind(bar, &TitleBarUI::ManagementOnClick));
    bar->management = management->gameObject();
    // Locked: the button shaded under a padlock, with the two stars it waits for.
    RectTransform* locked = UiParts::Area(management->transform(), "LockedOverlay", {0, 0}, {1, 1});
    // The shade covers the whole button and keeps its raycast target on. While the overlay is
    // active, a tap therefore lands on the overlay's own button and not on the management button
    // beneath it.
    engine::Image* shade = locked->gameObject()->AddComponent<engine::Image>();
    shade->sprite = engine::Sprite::Get("lock_shade", engine::SpriteArt::Style::Glow);
    shade->preserveAspect = true;
    shade->color = Color(0, 0, 0, 0.75f);
    RectTransform* padlock = UiParts::Area(locked->transform(), "Padlock", {0.2f, 0.2f}, {0.8f, 0.8f});
    engine::Image* padlockImage = padlock->gameObject()->AddComponent<engine::Image>();
    padlockImage->sprite = SpriteLoader::GetSpriteByName("padlock");
    padlockImage->preserveAspect = true;
    padlockImage->raycastTarget = false;
    // The star hangs 5 percent over the button's lower right corner, and as a later child it is
    // drawn over the padlock.
    RectTransform* star = UiParts::Area(locked->transform(), "Star", {0.45f, -0.05f}, {1.05f, 0.55f});
    engine::Image* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->sprite = SpriteLoader::GetSpriteByName("star_symbol");
    starImage->preserveAspect = true;
    starImage->raycastTarget = false;
    // The "2" is fixed text, so it must be changed by hand if the number of stars needed changes.
    // The top anchor of 0.9 sets the digit slightly below the star's middle.
    UiParts::Line(star->transform(), "Needed", "2", 30, Color::FromBytes(70, 40, 0), {0, 0}, {1, 0.9f});
    auto* lockedButton = locked->gameObject()->AddComponent<ButtonScale>();
    lockedButton->onClick.AddListener(engine::Bind(bar, &TitleBarUI::ManagementLockedOnClick));
    // The overlay is left active here, so the button looks locked until the overlay is switched
    // off.
    bar->managementLockedOverlay = locked->gameObject();

    root->SetActive(true);
    return root;
}

namespace {

// One offer banner: a plate hanging over the right edge (its right part
// stays off screen), the offer's icon on a turning star in the part that
// shows, and a tag along its foot. Built hidden; its animation shows it.
struct AdBanner {
    // The pointers refer to parts living in the scene; this struct only carries them to the side
    // panel's fields and owns nothing.
    RectTransform* banner = nullptr;
    engine::Image* background = nullptr;
    ButtonScale* button = nullptr;
    engine::Image* icon = nullptr;
    GameObject* shine = nullptr;
};

// Height and gap are fractions of the content area, so banners keep their share of the screen
// height.
constexpr float kBannerHeight = 0.085f;
constexpr float kBannerGap = 0.012f;
// The part of the plate on screen at rest, from its left edge.
constexpr float kBannerShown = 0.76f;
constexpr Color kTag = Color::FromBytes(6, 20, 40, 215);

AdBanner BuildAdBanner(Transform* content, std::string_view name, int slot, AdOfferCatalog::Type look,
                       const SidePanelUI& panel) {
    // Slots count downwards from 0. One step is 0.085 + 0.012 = 0.097, so slot 2 starts 0.194
    // below slot 0.
    const float top = HudPrefabs::SidePanelTop - slot * (kBannerHeight + kBannerGap);
    AdBanner b;
    b.banner =
        UiParts::Area(content, name, {panel.adPositionStart.x, top - kBannerHeight}, {panel.adPositionStart.y, top});
    RectTransform* plate = UiParts::Area(b.banner->transform(), "Background", {0, 0}, {1, 1});
    b.background = plate->gameObject()->AddComponent<engine::Image>();
    b.background->sprite = SpriteLoader::GetSpriteByName("ad_banner_white");
    // Slicing keeps the plate's corners undistorted when it is stretched to the banner's shape.
    b.background->type = engine::Image::Type::Sliced;
    b.background->color = AdOfferCatalog::GetBackgroundColorByType(look);
    b.button = b.banner->gameObject()->AddComponent<ButtonScale>();
    // The button starts inert, so the banner takes no press until it is made interactable.
    b.button->interactable = false;

    // The shine spans 0 to 0.76 and the icon 0.1 to 0.66, so both are centred on 0.38, the middle
    // of the visible part. Made before the icon, the shine is drawn behind it.
    RectTransform* shine = UiParts::Area(b.banner->transform(), "Shine", {0.0f, 0.12f}, {kBannerShown, 1.08f});
    engine::Image* glow = shine->gameObject()->AddComponent<engine::Image>();
    glow->sprite = SpriteLoader::GetSpriteByName("banner_shine_white");
    glow->preserveAspect = true;
    glow->color = Color(1, 1, 1, 0.5f);
    glow->raycastTarget = false;
    shine->gameObject()->AddComponent<RotateConstantlyHelper>()->speed = 1.0f;
    b.shine = shine->gameObject();

    RectTransform* icon = UiParts::Area(b.banner->transform(), "Icon", {0.1f, 0.3f}, {kBannerShown - 0.1f, 0.95f});
    b.icon = icon->gameObject()->AddComponent<engine::Image>();
    // An offer type without an icon name falls back to an empty name here, so the optional is
    // never read while it holds no value.
    b.icon->sprite = SpriteLoader::GetSpriteByName(AdOfferCatalog::GetAdIconByType(look).value_or(""));
    b.icon->preserveAspect = true;
    b.icon->raycastTarget = false;
    b.banner->gameObject()->SetActive(false);
    return b;
}

// A tag naming what the offer gives, along the banner's foot.
GameObject* BannerTag(const AdBanner& b, std::string_view name, std::string_view label) {
    RectTransform* tag = Pill(b.banner->transform(), name, {0.04f, 0.03f}, {kBannerShown - 0.02f, 0.3f});
    // Pill has already put an image on the tag, so the lookup finds it; the tag is a little denser
    // than a normal pill, with alpha 215 in place of 200.
    tag->gameObject()->GetComponent<engine::Image>()->color = kTag;
    UiParts::Line(tag->transform(), "Text", label, 22, kWhite);
    return tag->gameObject();
}

} // namespace

GameObject* HudPrefabs::BuildSidePanel(Transform* hud) {
    // Built inactive, so the panel wakes with its fields set.
    GameObject* root = GameObject::Create("SidePanel", hud);
    root->SetActive(false);
    UiParts::Area(root, {0, 0}, {1, 1});
    // The panel component has to exist before the banners, because its adPositionStart gives their
    // horizontal anchors: x is the left edge and y the right one.
    auto* panel = root->AddComponent<SidePanelUI>();
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    panel->contentContainer = content->gameObject();
    Transform* c = content->transform();
    using Type = AdOfferCatalog::Type;

    // The type given here sets only the starting colour and icon. Background and icon are handed
    // to the panel as well, so it can restyle the banner for another offer.
    const AdBanner currency = BuildAdBanner(c, "CurrencyAdBanner", 0, Type::AdCoins, *panel);
    panel->currencyAdBanner = currency.banner;
    panel->currencyAdBackground = currency.background;
    panel->currencyAdButton = currency.button;
    panel->currencyAdIcon = currency.icon;
    // The tags of one banner lie on exactly the same spot, so at most one of them should be active
    // at a time.
    panel->goldPanel = BannerTag(currency, "GoldPanel", "COINS");
    panel->starTokenPanel = BannerTag(currency, "StarTokenPanel", "TOKENS");
    panel->gemPanel = BannerTag(currency, "GemPanel", "GEMS");

    const AdBanner bottleneck = BuildAdBanner(c, "BottleneckAdBanner", 1, Type::AdBottleneckDeliveries, *panel);
    panel->bottleneckAdBanner = bottleneck.banner;
    panel->bottleneckAdBackground = bottleneck.background;
    panel->bottleneckAdButton = bottleneck.button;
    panel->bottleneckAdIcon = bottleneck.icon;
    panel->dockPanel = BannerTag(bottleneck, "DockPanel", "DOCKS");
    panel->carrierPanel = BannerTag(bottleneck, "CarrierPanel", "CARRIERS");
    panel->factoryPanel = BannerTag(bottleneck, "FactoryPanel", "FACTORIES");
    panel->exportPanel = BannerTag(bottleneck, "ExportPanel", "EXPORT");
    // The tags begin hidden. The night tag made further down isn't in this list and shows whenever
    // its banner does.
    for (GameObject* tag :
         {panel->goldPanel.get(), panel->starTokenPanel.get(), panel->gemPanel.get(), panel->dockPanel.get(),
          panel->carrierPanel.get(), panel->factoryPanel.get(), panel->exportPanel.get()})
        tag->SetActive(false);

    // The night skip keeps its look: no offer changes it.
    const AdBanner night = BuildAdBanner(c, "NightSkipAdBanner", 2, Type::NightSkip, *panel);
    // Only the banner and its button are stored; background and icon are not, as nothing has to
    // restyle them.
    panel->nightSkipAdBanner = night.banner;
    panel->nightSkipAdButton = night.button;
    BannerTag(night, "Tag", "SKIP NIGHT");

    // The turning stars of the three banners are passed as one list, so the panel can treat them
    // together.
    panel->decorativeAnimations = {currency.shine, bottleneck.shine, night.shine};
    root->SetActive(true);
    return root;
}

} // namespace vellora
