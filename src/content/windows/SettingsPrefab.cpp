/*
 * Builds the settings dialog inside a given panel and stores its switches, buttons and texts in
 * SettingsWindow. Content sizes the panel, fills it from top to bottom and ends with
 * DeveloperPanels, which hangs a strip below it. Small helpers build the repeated parts: card,
 * button, switch and icon. Where two controls share a place, the alternative starts hidden and has
 * to be swapped in later. Click listeners are attached here only for the mail, news and developer
 * buttons; the others are merely handed to the window.
 */
#include "content/windows/SettingsPrefab.h"

#include <string>
#include <string_view>

#include "content/BuilderPalette.h"
#include "content/news/NewsPrefab.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/SettingsWindow.h"
#include "ui/buttons/ButtonScale.h"
#include "ui/buttons/CustomToggleUI.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

// Raised so that the developer strip under it clears the footer, the top
// still below the title bar.
constexpr Vec2 kPanelSize{1000.0f, 1380.0f};
// The strip reaches 0.11 * 1380, about 152 units, below the panel. With the panel raised by 62, it
// ends about 90 units below where the unraised panel would end, so height, raise and strip have to
// be changed together.
constexpr float kPanelRaise = 62.0f;
// The developer strip's bottom, a fraction of the panel's height below it.
constexpr float kDevStripBottom = -0.11f;
constexpr Color kWhite = Color::white();
constexpr Color kDevStrip = Color::FromBytes(20, 24, 32, 235);
constexpr std::string_view kCardSprite = "button_grey";
constexpr std::string_view kOffSprite = "Button_BlueGray";
// Where a row's switch sits in its card.
constexpr Vec2 kSwitchMin{0.65f, 0.18f};
// Shared with the "N/A" button, which has to cover exactly the place of the zoom switch. The row's
// label ends at 0.63, just before it.
constexpr Vec2 kSwitchMax{0.95f, 0.82f};

// A tinted plate for grouping controls. It takes no taps itself, and children are anchored in
// fractions of the card, not of the dialog.
RectTransform* Card(Transform* parent, std::string_view name, Vec2 min, Vec2 max, Color color = BuilderPalette::Card) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), kCardSprite, color)->raycastTarget = false;
    return rt;
}

// A button that sinks while pressed, with a label (its text returned through `text`).
ButtonScale* PressButton(Transform* parent, std::string_view name, std::string_view sprite, std::string_view label,
                         float fontSize, Vec2 min, Vec2 max, engine::Text** text = nullptr) {
    // The picture keeps its tap detection, since the button is hit through it. Pass `text` only
    // when the label changes later; with the default null the label is simply not handed out.
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite);
    engine::Text* line = UiParts::Label(rt->transform(), "Label", label, fontSize, kWhite);
    if (text) *text = line;
    return rt->gameObject()->AddComponent<ButtonScale>();
}

// One half of a switch: its plate and word.
GameObject* SwitchFace(Transform* parent, std::string_view name, std::string_view sprite, std::string_view word) {
    // Fills the whole switch, so the two faces lie exactly over each other and only one may be
    // active.
    RectTransform* rt = UiParts::Area(parent, name, {0, 0}, {1, 1});
    UiParts::Picture(rt->gameObject(), sprite);
    UiParts::Line(rt->transform(), "Label", word, 40, kWhite);
    return rt->gameObject();
}

// Creates both faces and hides OFF, so a new switch reads ON until its real state is applied.
CustomToggleUI* Switch(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* toggle = rt->gameObject()->AddComponent<CustomToggleUI>();
    toggle->OnSwitch = SwitchFace(rt->transform(), "On", WindowPrefabs::ConfirmButtonSprite, "ON");
    toggle->OffSwitch = SwitchFace(rt->transform(), "Off", kOffSprite, "OFF");
    toggle->OffSwitch->SetActive(false);
    return toggle;
}

// A labelled card with its switch at the right end.
CustomToggleUI* SettingRow(Transform* parent, std::string_view name, std::string_view label, Vec2 min, Vec2 max) {
    // Returns the toggle, not the card; the card is the toggle's parent, which Content uses to add
    // a second control to the zoom row.
    RectTransform* card = Card(parent, name, min, max);
    UiParts::Line(card->transform(), "Label", label, 38, BuilderPalette::Ink, {0.06f, 0}, {0.63f, 1},
                  TextAnchor::MiddleLeft);
    return Switch(card->transform(), "Toggle", kSwitchMin, kSwitchMax);
}

// A picture in its own proportions that takes no taps. It is returned inactive, so an icon that
// should be visible from the start must be activated by the caller.
GameObject* Icon(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max,
                 Color color = kWhite) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// Developer panels in a strip under the dialog; only the backend shows them.
void DeveloperPanels(SettingsWindow& w, Transform* p) {
    using W = SettingsWindow;
    // The anchors are negative, so the three cards hang below the panel's lower edge as its
    // children and move along with it. Together they span its full width, with gaps of 0.01.
    RectTransform* ads = Card(p, "DevAdsPanel", {0.0f, kDevStripBottom}, {0.18f, -0.005f}, kDevStrip);
    UiParts::Line(ads->transform(), "Label", "No Ads", 28, kWhite, {0, 0.65f}, {1, 0.95f});
    w.adsToggle = Switch(ads->transform(), "AdsToggle", {0.1f, 0.1f}, {0.9f, 0.6f});
    w.devAdsPanel = ads->gameObject();

    RectTransform* dev = Card(p, "DevPanel", {0.19f, kDevStripBottom}, {0.62f, -0.005f}, kDevStrip);
    Transform* d = dev->transform();
    w.devCurrentViewText = UiParts::Line(d, "CurrentViewText", "", 24, kWhite, {0.02f, 0.72f}, {0.98f, 0.97f});
    // One row per button: object name, label and the window method it calls. The methods must take
    // no arguments and return nothing to fit the pointer type.
    struct Op {
        const char* name;
        const char* label;
        void (W::*op)();
    };
    static constexpr Op ops[] = {
        {"ViewButton", "View", &W::DEVUpdateCurrentViewDisplay},
        {"FreeViewButton", "Free view", &W::DEVRemoveViewConstrains},
        {"BattlePowerButton", "Battles", &W::DEVBattlePowerEvalClick},
        {"ChampBoxButton", "Box", &W::DEVNewChampBox},
        {"AdDebugButton", "Ad debug", &W::DEVApplovinDebugClick},
        {"ForgetButton", "Forget", &W::DEVPlayFabForget},
        {"NotificationButton", "Notify", &W::DEVTestNotification},
        {"SignOutButton", "Sign out", &W::GamePlatformSignOut},
    };
    // Four buttons to a line, the first four in the upper one. For i = 5, x is 0.02 + 1 * 0.245 =
    // 0.265 and y is 0.04, so the button ends at 0.49 and the next starts at 0.51. The bound 8
    // must match the number of rows in ops, and a ninth button would need a third line.
    for (int i = 0; i < 8; ++i) {
        const float x = 0.02f + (i % 4) * 0.245f, y = i < 4 ? 0.38f : 0.04f;
        PressButton(d, ops[i].name, kOffSprite, ops[i].label, 22, {x, y}, {x + 0.225f, y + 0.3f})
            ->onClick.AddListener(engine::Bind(&w, ops[i].op));
    }
    w.devPanel = dev->gameObject();

    RectTransform* stats = Card(p, "DevStatsPanel", {0.63f, kDevStripBottom}, {1.0f, -0.005f}, kDevStrip);
    Transform* s = stats->transform();
    w.devStatsTextLeft =
        UiParts::Label(s, "StatsTextLeft", "", 16, kWhite, {0.02f, 0.3f}, {0.5f, 0.98f}, TextAnchor::UpperLeft, false);
    w.devStatsTextRight =
        UiParts::Label(s, "StatsTextRight", "", 16, kWhite, {0.5f, 0.3f}, {0.98f, 0.98f}, TextAnchor::UpperLeft, false);
    // DEVUpdateStats takes a flag, so a lambda supplies it: true for this button, false for the
    // next. The lambda refers to the window itself, which therefore has to live as long as the
    // listener can be called.
    PressButton(s, "StatsLeftButton", kOffSprite, "Stats", 22, {0.02f, 0.03f}, {0.32f, 0.27f})
        ->onClick.AddListener(engine::Action<>(&w, [&w] { w.DEVUpdateStats(true); }));
    PressButton(s, "StatsRightButton", kOffSprite, "Stats", 22, {0.35f, 0.03f}, {0.65f, 0.27f})
        ->onClick.AddListener(engine::Action<>(&w, [&w] { w.DEVUpdateStats(false); }));
    PressButton(s, "CleanButton", kOffSprite, "Clean", 22, {0.68f, 0.03f}, {0.98f, 0.27f})
        ->onClick.AddListener(engine::Bind(&w, &W::DevCleanMemory));
    w.devStatsPanel = stats->gameObject();

    // Hidden only after everything in them is built and stored. The fields hold references, and
    // get() turns them into the plain pointers the loop needs.
    for (GameObject* panel : {w.devAdsPanel.get(), w.devPanel.get(), w.devStatsPanel.get()}) panel->SetActive(false);
}

} // namespace

// Expects a panel that has not been filled yet, since each call adds a full set of children. The
// fractions below refer to the size set here: a switch row of 0.44 by 0.09 becomes 440 by about
// 124 units.
void SettingsPrefab::Content(SettingsWindow& w, RectTransform* panel) {
    panel->SetSizeDelta(kPanelSize);
    panel->SetAnchoredPosition({0, kPanelRaise});
    Transform* p = panel->transform();

    // A thin line, 0.02 of the height or about 28 units, between the title and the first rows. It
    // has its own place, so showing it moves nothing else.
    RectTransform* publisher = UiParts::Area(p, "PublisherPanel", {0.05f, 0.885f}, {0.95f, 0.905f});
    UiParts::Line(publisher->transform(), "Label", "Publisher build", 24, BuilderPalette::Ink);
    w.publisherPanel = publisher->gameObject();
    w.publisherPanel->SetActive(false);

    // The switches: the device's on the left, graphics, zoom and cloud on the right.
    w.soundActiveToggle = SettingRow(p, "SoundRow", "Sound", {0.05f, 0.78f}, {0.49f, 0.87f});
    w.musicActiveToggle = SettingRow(p, "MusicRow", "Music", {0.05f, 0.68f}, {0.49f, 0.77f});
    w.vibrationActiveToggle = SettingRow(p, "VibrationRow", "Vibration", {0.05f, 0.58f}, {0.49f, 0.67f});
    w.betterGraphicsToggle = SettingRow(p, "GraphicsRow", "Graphics", {0.51f, 0.78f}, {0.95f, 0.87f});
    w.maxZoomToggle = SettingRow(p, "ZoomRow", "Max Zoom", {0.51f, 0.68f}, {0.95f, 0.77f});
    // Added to the zoom row's card, the toggle's parent, with the same anchors as the switch. As
    // the later child it covers the switch when shown, so a tap there no longer reaches the
    // toggle.
    ButtonScale* zoomOff = PressButton(w.maxZoomToggle->transform()->parent(), "MaxZoomDisabled", kOffSprite, "N/A", 40,
                                       kSwitchMin, kSwitchMax);
    w.maxZoomDisabled = zoomOff;
    zoomOff->gameObject()->SetActive(false);
    // The row gets a panel of its own, which it fills completely, so the whole cloud switch with
    // its card and label can be hidden through one object.
    RectTransform* cloudPanel = UiParts::Area(p, "DeactivateCloudPanel", {0.51f, 0.58f}, {0.95f, 0.67f});
    w.cloudActiveToggle = SettingRow(cloudPanel->transform(), "CloudRow", "Cloud Save", {0, 0}, {1, 1});
    w.deactivateCloudPanel = cloudPanel->gameObject();

    // The cloud copy: indicator, status and the sync button or the wait in its place.
    RectTransform* cloud = Card(p, "CloudPanel", {0.05f, 0.335f}, {0.95f, 0.565f});
    Transform* c = cloud->transform();
    GameObject* indicator = Icon(c, "SyncIndicator", "cloud_sync_symbol", {0.03f, 0.55f}, {0.16f, 0.9f});
    // Icon returns its object inactive, and this one should be seen from the start.
    indicator->SetActive(true);
    w.backendSyncIndicator = indicator->AddComponent<RotateConstantlyHelper>();
    w.nextCloudSaveText = UiParts::Label(c, "NextCloudSaveText", "", 30, BuilderPalette::Ink, {0.18f, 0.04f},
                                         {0.68f, 0.96f}, TextAnchor::MiddleLeft);
    w.syncNowButton = PressButton(c, "SyncNowButton", WindowPrefabs::ConfirmButtonSprite, "SYNC\nNOW", 38,
                                  {0.7f, 0.25f}, {0.97f, 0.75f});
    engine::Text* waitText = nullptr;
    // Same anchors as the sync button: the two replace each other, and the wait starts hidden. Its
    // label is empty here and is handed out so that the window can fill it in.
    w.syncWaitButton = PressButton(c, "SyncWaitButton", kOffSprite, "", 32, {0.7f, 0.25f}, {0.97f, 0.75f}, &waitText);
    w.syncWaitButtonText = waitText;
    w.syncWaitButton->gameObject()->SetActive(false);

    // The games service: its icons, the status sentence and the sign-in.
    RectTransform* platform = Card(p, "GamePlatformPanel", {0.05f, 0.25f}, {0.95f, 0.325f});
    Transform* g = platform->transform();
    const Vec2 iconMin{0.015f, 0.1f}, iconMax{0.1f, 0.9f};
    // The inactive icons use the same sprites at 45 percent opacity, so no separate pictures are
    // needed.
    const Color unlinked(1, 1, 1, 0.45f);
    // The four icons share one place and all start hidden, so at most one should be shown at a
    // time.
    w.GPlayActiveIcon = Icon(g, "GPlayActiveIcon", "games_service_android_symbol", iconMin, iconMax);
    w.GPlayInactiveIcon = Icon(g, "GPlayInactiveIcon", "games_service_android_symbol", iconMin, iconMax, unlinked);
    w.GCActiveIcon = Icon(g, "GCActiveIcon", "games_service_iphone_symbol", iconMin, iconMax);
    w.GCInactiveIcon = Icon(g, "GCInactiveIcon", "games_service_iphone_symbol", iconMin, iconMax, unlinked);
    w.gamePlatformText = UiParts::Label(g, "GamePlatformText", "", 30, BuilderPalette::Ink, {0.12f, 0}, {0.69f, 1},
                                        TextAnchor::MiddleLeft, false);
    engine::Text* signInText = nullptr;
    // Hidden and without a label until the window knows what to offer. The status text ends at
    // 0.69, so it never runs under the button.
    w.gamePlatformButton = PressButton(g, "GamePlatformButton", WindowPrefabs::ConfirmButtonSprite, "", 34,
                                       {0.71f, 0.12f}, {0.98f, 0.88f}, &signInText);
    w.gamePlatformButtonText = signInText;
    w.gamePlatformButton->gameObject()->SetActive(false);

    // The support id across the dialog, its caption and copy button above it.
    UiParts::Line(p, "SupportCaption", "Support ID", 30, BuilderPalette::Ink, {0.06f, 0.2f}, {0.7f, 0.24f},
                  TextAnchor::MiddleLeft, false);
    w.backendIDCopyButton = PressButton(p, "BackendIDCopyButton", WindowPrefabs::ConfirmButtonSprite, "COPY", 34,
                                        {0.76f, 0.198f}, {0.95f, 0.243f});
    // The id gets the full width on a line of its own, below the caption and the copy button,
    // whose lower edge at 0.198 stays just above it.
    w.backendIDText = UiParts::Line(p, "BackendIDText", "", 30, BuilderPalette::Ink, {0.06f, 0.152f}, {0.95f, 0.195f},
                                    TextAnchor::MiddleLeft);

    w.sendMailButton = PressButton(p, "SendMailButton", WindowPrefabs::ConfirmButtonSprite, "CONTACT US", 44,
                                   {0.05f, 0.04f}, {0.485f, 0.13f});
    w.sendMailButton->onClick.AddListener(engine::Bind(&w, &SettingsWindow::MailUsClick));
    w.newsMessagesButton = PressButton(p, "NewsMessagesButton", WindowPrefabs::ConfirmButtonSprite, "NEWS", 44,
                                       {0.515f, 0.04f}, {0.95f, 0.13f});
    w.newsMessagesButton->onClick.AddListener(engine::Bind(&w, &SettingsWindow::NewsMessagesClick));
    // The badge is built under the button, so it moves and hides together with it.
    NewsPrefab::BuildBadge(w.newsMessagesButton->transform());

    // The strip lies outside the panel's rectangle, so showing it later changes nothing in the
    // layout above.
    DeveloperPanels(w, p);
}

} // namespace vellora
