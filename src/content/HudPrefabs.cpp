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
#include "ui/RisingNumbers.h"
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

constexpr Color kBar = Color::FromBytes(14, 36, 64, 235);
constexpr Color kPill = Color::FromBytes(6, 20, 40, 200);
constexpr Color kWhite = Color::white();
constexpr std::string_view kPillSprite = "button_grey";

// A rounded dark pill behind a figure.
RectTransform* Pill(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    engine::Image* image = UiParts::Picture(rt->gameObject(), kPillSprite, kPill);
    image->raycastTarget = false;
    return rt;
}

// A figure counted by RisingNumbers.
RisingNumbers* Figure(Transform* parent, std::string_view name, float fontSize, Vec2 min, Vec2 max,
                      TextAnchor alignment = TextAnchor::MiddleLeft) {
    engine::Text* text = UiParts::Line(parent, name, "", fontSize, kWhite, min, max, alignment);
    return text->gameObject()->AddComponent<RisingNumbers>();
}

// A currency: its icon over the pill's left end, its figure in the rest.
struct Currency {
    GameObject* icon = nullptr;
    RisingNumbers* figure = nullptr;
};
Currency CurrencyPill(Transform* content, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max,
                      float iconSize, float fontSize) {
    RectTransform* pill = Pill(content, name, min, max);
    RectTransform* icon = RectTransform::For(GameObject::Create(std::string(name) + "Icon", pill->transform()));
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetSizeDelta({iconSize, iconSize});
    icon->SetAnchoredPosition({iconSize * 0.35f, 0});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    RisingNumbers* figure = Figure(pill->transform(), "Text", fontSize, {0, 0}, {1, 1});
    RectTransform::For(figure->gameObject())->SetOffsets({iconSize * 0.9f, 0}, {-10, 0});
    return {icon->gameObject(), figure};
}

ButtonScale* RoundButton(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    engine::Image* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    return rt->gameObject()->AddComponent<ButtonScale>();
}

} // namespace

void HudPrefabs::BuildHud(GameObject& root) {
    root.AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;
    UiParts::Area(&root);
    BuildTitleBar(root.transform());
}

GameObject* HudPrefabs::BuildTitleBar(Transform* hud) {
    // Built inactive, so the bar wakes with its fields set.
    GameObject* root = GameObject::Create("TitleBar", hud);
    root->SetActive(false);
    UiParts::Area(root, {0, 1.0f - TitleBarHeight}, {1, 1});
    auto* bar = root->AddComponent<TitleBarUI>();

    RectTransform* background = UiParts::Area(root->transform(), "Background", {0, 0}, {1, 1});
    UiParts::Picture(background->gameObject(), "", kBar)->raycastTarget = false;
    bar->barBackground = background;
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    bar->contentContainer = content;
    Transform* c = content->transform();

    // The coins, largest, with the income per second and the boost below.
    Currency coins = CurrencyPill(c, "Coins", "Icon_Gold", {0.015f, 0.36f}, {0.43f, 0.93f}, 128, 66);
    bar->goldIcon = coins.icon;
    bar->goldDisplay = coins.figure;
    bar->idleDisplay = Figure(c, "IdleText", 40, {0.13f, 0.03f}, {0.31f, 0.35f});
    RectTransform* boost = Pill(c, "BoostPanel", {0.31f, 0.05f}, {0.43f, 0.33f});
    bar->boostPanel = boost->gameObject();
    bar->boostDisplay = Figure(boost->transform(), "BoostText", 38, {0, 0}, {1, 1}, TextAnchor::MiddleCenter);
    boost->gameObject()->SetActive(false);

    // Stars, star tokens and gems side by side.
    Currency stars = CurrencyPill(c, "Stars", "star_symbol", {0.445f, 0.36f}, {0.595f, 0.86f}, 80, 40);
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
    settings->onClick.AddListener(engine::Bind(bar, &TitleBarUI::SettingsOnClick));
    bar->settings = settings->gameObject();
    ButtonScale* management = RoundButton(c, "ManagementButton", "management_symbol", {0.915f, 0.03f}, {0.995f, 0.5f});
    management->onClick.AddListener(engine::Bind(bar, &TitleBarUI::ManagementOnClick));
    bar->management = management->gameObject();
    // Locked: the button shaded under a padlock, with the two stars it waits for.
    RectTransform* locked = UiParts::Area(management->transform(), "LockedOverlay", {0, 0}, {1, 1});
    engine::Image* shade = locked->gameObject()->AddComponent<engine::Image>();
    shade->sprite = engine::Sprite::Get("lock_shade", engine::SpriteArt::Style::Glow);
    shade->preserveAspect = true;
    shade->color = Color(0, 0, 0, 0.75f);
    RectTransform* padlock = UiParts::Area(locked->transform(), "Padlock", {0.2f, 0.2f}, {0.8f, 0.8f});
    engine::Image* padlockImage = padlock->gameObject()->AddComponent<engine::Image>();
    padlockImage->sprite = SpriteLoader::GetSpriteByName("padlock");
    padlockImage->preserveAspect = true;
    padlockImage->raycastTarget = false;
    RectTransform* star = UiParts::Area(locked->transform(), "Star", {0.45f, -0.05f}, {1.05f, 0.55f});
    engine::Image* starImage = star->gameObject()->AddComponent<engine::Image>();
    starImage->sprite = SpriteLoader::GetSpriteByName("star_symbol");
    starImage->preserveAspect = true;
    starImage->raycastTarget = false;
    UiParts::Line(star->transform(), "Needed", "2", 30, Color::FromBytes(70, 40, 0), {0, 0}, {1, 0.9f});
    auto* lockedButton = locked->gameObject()->AddComponent<ButtonScale>();
    lockedButton->onClick.AddListener(engine::Bind(bar, &TitleBarUI::ManagementLockedOnClick));
    bar->managementLockedOverlay = locked->gameObject();

    root->SetActive(true);
    return root;
}

} // namespace vellora
