/*
 * Builds the full-screen layers that cover the game: loading screen, busy overlay, fade and
 * placeholder ad. Each build method first puts a canvas with its own sorting order on the root,
 * then creates the pictures and labels below it. Except for the placeholder, the root also gets
 * the component that drives the screen, and the method fills that component's pointers with the
 * parts it made. The placeholder has no such component and returns its countdown label to the
 * caller instead.
 */
#include "content/hud/ScreenPrefabs.h"

#include "content/BuilderPalette.h"
#include "content/hud/ScreenEffectPrefabs.h"
#include "content/UiParts.h"
#include "core/boot/LoadingScreenUI.h"
#include "core/loading/BlackScreenAnimation.h"
#include "core/loading/FullScreenLoadingAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

// Used for both the loading camera's clear colour and the background picture, so no seam shows
// between them. Change it here and both follow.
constexpr Color kSea = Color::FromBytes(22, 78, 122);
constexpr Color kDeepSea = Color::FromBytes(12, 46, 82);

// The canvas goes on the root before any child is made, and the sorting order decides which of
// these screens covers another.
void AddCanvas(GameObject& root, int sortingOrder) {
    root.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    UiParts::Area(&root);
}

// The consent question: a short text, the accept button and the two pages.
GameObject* BuildConsentDialog(engine::Transform* parent, LoadingScreenUI* screen) {
    // The dialog fills the whole screen although its panel is smaller, so that the dim around the
    // panel belongs to it and is shown and hidden with it.
    RectTransform* dialog = UiParts::Area(parent, "GDPRDialog", {0, 0}, {1, 1});
    // The dim keeps taps off the loading screen.
    UiParts::Picture(dialog->gameObject(), "", Color::FromBytes(0, 0, 0, 150));
    RectTransform* panel = UiParts::Area(dialog->transform(), "Panel", {0.07f, 0.27f}, {0.93f, 0.73f});
    UiParts::Picture(panel->gameObject(), "window_panel", Color::FromBytes(252, 246, 234));
    UiParts::Line(panel->transform(), "Title", "Your privacy", 76, BuilderPalette::Ink, {0.05f, 0.83f}, {0.95f, 0.96f});
    UiParts::Label(panel->transform(), "Text",
                   "We use your device's advertising identifier to show rewarded ads and to improve the game. "
                   "By tapping Accept you agree to our Privacy Policy and Terms of Service.",
                   44, BuilderPalette::Ink, {0.08f, 0.42f}, {0.92f, 0.82f}, TextAnchor::MiddleCenter, false);
    engine::Button* accept = UiParts::Button(panel->transform(), "AcceptButton", "button_green", Color::white(),
                                             "ACCEPT", 56, {0.25f, 0.22f}, {0.75f, 0.4f});
    // The three buttons call methods of the screen passed in, so that component has to exist
    // before the dialog is built.
    accept->onClick.AddListener(engine::Bind(screen, &LoadingScreenUI::AcceptGDPR));
    // The two links are buttons with a fully transparent picture and no caption of their own; the
    // blue line added as a child is all that is seen. They meet at the panel's middle, so the
    // tappable area of each is half the row and larger than its text.
    engine::Button* privacy = UiParts::Button(panel->transform(), "PrivacyButton", "", Color(0, 0, 0, 0), "", 0,
                                              {0.05f, 0.05f}, {0.5f, 0.18f});
    UiParts::Line(privacy->transform(), "Label", "Privacy Policy", 42, Color::FromBytes(40, 110, 190));
    privacy->onClick.AddListener(engine::Bind(screen, &LoadingScreenUI::VisitPrivacy));
    engine::Button* terms =
        UiParts::Button(panel->transform(), "TermsButton", "", Color(0, 0, 0, 0), "", 0, {0.5f, 0.05f}, {0.95f, 0.18f});
    UiParts::Line(terms->transform(), "Label", "Terms of Service", 42, Color::FromBytes(40, 110, 190));
    terms->onClick.AddListener(engine::Bind(screen, &LoadingScreenUI::VisitTerms));
    return dialog->gameObject();
}

} // namespace

void ScreenPrefabs::BuildLoadingScreen(GameObject& root) {
    AddCanvas(root, LoadingScreenSortingOrder);
    // Added early because the camera, the progress label and the dialog are stored in it below,
    // and the dialog's buttons are bound to it.
    auto* screen = root.AddComponent<LoadingScreenUI>();

    // It clears the screen before any world exists.
    GameObject* cameraObject = GameObject::Create("LoadingScreenCamera", root.transform());
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = kSea;
    camera->depth = -100.0f;
    screen->loadingScreenCamera = camera;

    // One sea over the whole screen, the same beyond its edges on any window
    // shape: no band of another colour across it.
    RectTransform* background = UiParts::Area(root.transform(), "Background", {0, 0}, {1, 1});
    UiParts::Picture(background->gameObject(), "", kSea);
    RectTransform* island = UiParts::Area(background->transform(), "Island", {0.1f, 0.5f}, {0.9f, 0.74f});
    auto* islandImage = island->gameObject()->AddComponent<engine::Image>();
    islandImage->sprite = engine::Sprite::Get("loading_island", engine::SpriteArt::Style::Island);
    islandImage->preserveAspect = true;
    islandImage->raycastTarget = false;

    // The parts are stacked by screen height without overlapping: name 0.76 to 0.89, island 0.5 to
    // 0.74, "Loading" 0.42 to 0.46, percentage 0.29 to 0.42. Moving one means checking its
    // neighbours.
    UiParts::Line(root.transform(), "GameName", "VELLORA", 190, Color::white(), {0.04f, 0.76f}, {0.96f, 0.89f});
    UiParts::Line(root.transform(), "Loading", "Loading", 60, Color::FromBytes(200, 225, 245), {0.1f, 0.42f},
                  {0.9f, 0.46f});
    screen->progressText =
        UiParts::Line(root.transform(), "ProgressText", "0 %", 200, Color::white(), {0.1f, 0.29f}, {0.9f, 0.42f});
    // Built last so that its dim and panel lie over everything else on this canvas.
    screen->GDPRDialog = BuildConsentDialog(root.transform(), screen);
}

void ScreenPrefabs::BuildBusyOverlay(GameObject& root) {
    AddCanvas(root, BusyOverlaySortingOrder);
    // The component is on the root and the panel is a child, so hiding the panel leaves the
    // component active and able to show it again.
    auto* busy = root.AddComponent<FullScreenLoadingAnimation>();
    RectTransform* panel = UiParts::Area(root.transform(), "FullScreenPanel", {0, 0}, {1, 1});
    // A raycast target over everything: no tap gets through while it shows.
    UiParts::Picture(panel->gameObject(), "", Color::FromBytes(0, 0, 0, 140));
    ScreenEffectPrefabs::Spinner(panel->transform(), "Spinner", {0.4f, 0.45f}, {0.6f, 0.55f});
    panel->gameObject()->SetActive(false);
    busy->fullScreenPanel = panel->gameObject();
}

void ScreenPrefabs::BuildFade(GameObject& root) {
    AddCanvas(root, FadeSortingOrder);
    RectTransform* image = UiParts::Area(root.transform(), "BlackScreen", {0, 0}, {1, 1});
    auto* target = image->gameObject()->AddComponent<engine::Image>();
    target->color = Color(0, 0, 0, 0);
    // Zero alpha only makes the picture invisible. Disabling it also keeps this full-screen image
    // from being drawn or taking taps until it is enabled.
    target->SetEnabled(false);
    root.AddComponent<BlackScreenAnimation>()->target = target;
}

engine::Text* ScreenPrefabs::BuildAdPlaceholder(GameObject& root) {
    AddCanvas(root, AdPlaceholderSortingOrder);
    RectTransform* panel = UiParts::Area(root.transform(), "Panel", {0, 0}, {1, 1});
    UiParts::Picture(panel->gameObject(), "", Color::FromBytes(0, 0, 0, 210));
    UiParts::Line(panel->transform(), "Title", "Ad", 220, Color::white(), {0.1f, 0.52f}, {0.9f, 0.64f});
    // Starts empty; nothing here counts down, so the caller writes the remaining time into the
    // returned label. The panel is left active, which means the placeholder shows as soon as it is
    // built.
    return UiParts::Line(panel->transform(), "Countdown", "", 140, Color::FromBytes(200, 225, 245), {0.1f, 0.4f},
                         {0.9f, 0.5f});
}

} // namespace vellora
