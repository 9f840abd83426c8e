/*
 * Builds the object trees of the HUD: title bar, side panel of offer banners and footer on one
 * canvas, and the quest bar, time display, order button and news button on another. Small helpers
 * make the recurring pieces, such as pills, counted figures, badges and footer buttons, and the
 * Build methods place them by anchors given as fractions of the parent and store them in the
 * fields of the UI component that runs them. Several roots are built inactive and switched on at
 * the end, so fields must be set before that last step. Siblings created later lie over earlier
 * ones, so creation order is also drawing order.
 */
#include "content/hud/HudPrefabs.h"

#include <string>
#include <string_view>

#include "content/news/NewsPrefab.h"
#include "content/UiParts.h"
#include "content/tutorial/TutorialPrefabs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "stations/orders/ExportOrderButtonUI.h"
#include "ui/FooterButtonMain.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "shop/AdOfferCatalog.h"
#include "ui/RisingNumbers.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/SidePanelUI.h"
#include "ui/DaylightTimeDisplayUI.h"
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
    // The pill is decoration; left as a tap target it would catch taps for whatever lies under it.
    image->raycastTarget = false;
    return rt;
}

// A figure counted by RisingNumbers.
RisingNumbers* Figure(Transform* parent, std::string_view name, float fontSize, Vec2 min, Vec2 max,
                      TextAnchor alignment = TextAnchor::MiddleLeft) {
    engine::Text* text = UiParts::Line(parent, name, "", fontSize, kWhite, min, max, alignment);
    // RisingNumbers goes on the text's own object, so a caller can get from the figure back to its
    // rectangle, as CurrencyPill does to shift it.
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
    // Anchored to the middle of the pill's left edge with a centred pivot, so the icon keeps its
    // size in canvas units however wide the pill is.
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetPivot({0.5f, 0.5f});
    icon->SetSizeDelta({iconSize, iconSize});
    // At size 128 the centre lies 44.8 units inside the edge, so the icon reaches from -19.2 to
    // 108.8 and stands out 19.2 units on the left. At size 80 it reaches from -12 to 68.
    icon->SetAnchoredPosition({iconSize * 0.35f, 0});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    RisingNumbers* figure = Figure(pill->transform(), "Text", fontSize, {0, 0}, {1, 1});
    // The figure starts just past the icon: 115.2 units in for size 128, where the icon ends at
    // 108.8, and 72 for size 80, where it ends at 68. A factor below 0.85 would let the two
    // overlap. The -10 keeps the digits off the pill's right end.
    RectTransform::For(figure->gameObject())->SetOffsets({iconSize * 0.9f, 0}, {-10, 0});
    return {icon->gameObject(), figure};
}

ButtonScale* RoundButton(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    // This picture stays a tap target, unlike those of the pills, because it is the surface the
    // ButtonScale beside it is pressed on. The caller adds the listener.
    engine::Image* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = SpriteLoader::GetSpriteByName(sprite);
    image->preserveAspect = true;
    return rt->gameObject()->AddComponent<ButtonScale>();
}

// The footer's parts.
constexpr Color kTab = Color::FromBytes(120, 180, 255);
constexpr Color kDimmed = Color(1, 1, 1, 0.55f);
constexpr Color kLockShade = Color(0, 0, 0, 0.6f);
constexpr Color kNextAd = Color(1, 1, 1, 0.45f);
constexpr std::string_view kTabSprite = "footer_button_blue";

engine::Animator* Animated(GameObject* go, std::initializer_list<engine::Animator::Driver> drivers) {
    auto* animator = go->AddComponent<engine::Animator>();
    for (const engine::Animator::Driver& d : drivers) animator->AddDriver(d);
    return animator;
}

// The selected button's raised tab.
GameObject* Tab(Transform* button, std::string_view name) {
    // The tab is returned active; the callers decide which state a new button shows.
    RectTransform* rt = UiParts::Area(button, name, {0.04f, 0.06f}, {0.96f, 0.96f});
    UiParts::Picture(rt->gameObject(), kTabSprite, kTab)->raycastTarget = false;
    return rt->gameObject();
}

// A word on a coloured plate along the top of a button.
GameObject* Badge(Transform* button, std::string_view name, std::string_view sprite, std::string_view word) {
    RectTransform* rt = UiParts::Area(button, name, {0.12f, 0.8f}, {0.88f, 1.0f});
    UiParts::Picture(rt->gameObject(), sprite)->raycastTarget = false;
    UiParts::Line(rt->transform(), "Label", word, 26, kWhite);
    // Hidden from the start, so a button shows no badge until its component switches one on.
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// The count in a red disc at the top right, bouncing when it changes.
struct Count {
    GameObject* object = nullptr;
    engine::Text* text = nullptr;
};
Count Notification(Transform* button) {
    RectTransform* rt = UiParts::Area(button, "Notification", {0.66f, 0.64f}, {0.94f, 0.98f});
    UiParts::Icon(rt->transform(), "Disc", "notification_red", {0, 0}, {1, 1});
    engine::Text* text = UiParts::Line(rt->transform(), "Amount", "0", 32, kWhite);
    Animated(rt->gameObject(), {{engine::Animator::DriverKind::Bounce, "bounce", 0.35f, 0.3f}});
    // The "0" is never seen in a fresh button, since the disc is hidden along with its text. Both
    // the object and the text are returned because the owner has to show the one and write the
    // other.
    rt->gameObject()->SetActive(false);
    return {rt->gameObject(), text};
}

// A plain button: its tab, the four icons of which its type shows one, the
// title, the lock and unlockable looks, the count and the two badges.
FooterButtonSimple* PlainButton(Transform* content, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(content, name, min, max);
    GameObject* go = rt->gameObject();
    UiParts::Picture(go, "", Color::clear()); // takes the tap anywhere on the button
    auto* b = go->AddComponent<FooterButtonSimple>();
    Transform* t = rt->transform();
    b->buttonEnabled = Tab(t, "ButtonEnabled");
    b->buttonEnabled->SetActive(false);
    // This state gets a rectangle but no picture: an unselected button is just its icon and title
    // without the raised tab.
    b->buttonDisabled = GameObject::Create("ButtonDisabled", t);
    UiParts::Area(b->buttonDisabled.get());

    constexpr Vec2 iconMin{0.2f, 0.34f}, iconMax{0.8f, 0.95f};
    // Makes one of the four icons and writes its object and animator straight into the button's
    // fields through the two references. The four share one rectangle and are hidden here, so
    // showing two at once would draw them over each other.
    auto icon = [&](std::string_view panelName, std::string_view sprite, engine::Ref<GameObject>& panel,
                    engine::Ref<engine::Animator>& animator) {
        engine::Image* image = UiParts::Icon(t, panelName, sprite, iconMin, iconMax);
        panel = image->gameObject();
        animator = Animated(panel.get(), {{engine::Animator::DriverKind::Bounce, "highlight", 0.25f, 0.5f},
                                          {engine::Animator::DriverKind::Pulse, "enabled", 0.04f, 1.6f}});
        panel->SetActive(false);
    };
    icon("ShopPanel", "Icon_Shop", b->shopPanel, b->shopAnimator);
    icon("CollectiblesPanel", "Icon_Cards", b->collectiblesPanel, b->collectiblesAnimator);
    icon("MapPanel", "Icon_Islands", b->mapPanel, b->mapAnimator);
    icon("BattlePanel", "Icon_Battle", b->battlePanel, b->battleAnimator);
    b->title = UiParts::Line(t, "Title", "", 34, kWhite, {0.0f, 0.04f}, {1.0f, 0.34f});

    // Locked: the icon shaded under a padlock, which wiggles when tapped.
    RectTransform* locked = UiParts::Area(t, "LockedPanel", iconMin, iconMax);
    // Created after the icons and over the same rectangle, so the shade darkens whichever icon is
    // shown, and the padlock follows the shade to stay bright.
    UiParts::Shade(locked->transform(), "Shade", {0, 0}, {1, 1}, kLockShade);
    UiParts::Icon(locked->transform(), "Padlock", "padlock", {0.22f, 0.18f}, {0.78f, 0.82f});
    b->lockedPanel = locked->gameObject();
    b->lockAnimator = Animated(locked->gameObject(), {{engine::Animator::DriverKind::Shake, "wiggle", 14.0f, 0.5f}});
    locked->gameObject()->SetActive(false);
    // Unlockable: a beckoning mark at the icon's corner.
    RectTransform* unlockable = UiParts::Area(t, "UnlockablePanel", {0.62f, 0.62f}, {0.9f, 0.96f});
    UiParts::Icon(unlockable->transform(), "Disc", "unlockable_yellow", {0, 0}, {1, 1});
    UiParts::Line(unlockable->transform(), "Mark", "!", 40, kWhite);
    Animated(unlockable->gameObject(), {{engine::Animator::DriverKind::Pulse, "", 0.12f, 1.0f}});
    b->unlockablePanel = unlockable->gameObject();
    unlockable->gameObject()->SetActive(false);

    // The count and the badges are made after the lock, so they stay readable on a locked button
    // too.
    const Count count = Notification(t);
    b->notificationObject = count.object;
    b->notificationAmount = count.text;
    b->freeBadgeObject = Badge(t, "FreeBadge", "badge_button_green", "FREE");
    b->newBadgeObject = Badge(t, "NewBadge", "badge_button_orange", "NEW");

    go->AddComponent<ButtonScale>()->onClick.AddListener(engine::Bind(b, &FooterButtonSimple::OnClick));
    return b;
}

// The home button: selected with the double income's two bars and time
// left, selected before that feature, or dimmed.
FooterButtonMain* MainButton(Transform* content, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(content, name, min, max);
    GameObject* go = rt->gameObject();
    UiParts::Picture(go, "", Color::clear());
    auto* m = go->AddComponent<FooterButtonMain>();
    Transform* t = rt->transform();

    GameObject* enabled = Tab(t, "PanelEnabled");
    UiParts::Icon(enabled->transform(), "Icon", "Icon_Home", {0.3f, 0.4f}, {0.7f, 0.98f});
    RectTransform* track = UiParts::Area(enabled->transform(), "AdBar", {0.08f, 0.06f}, {0.92f, 0.36f});
    UiParts::Picture(track->gameObject(), "footer_bar_black")->raycastTarget = false;
    auto fill = [](Transform* parent, std::string_view fillName, std::string_view sprite, Color color) {
        // Both anchors start at x = 0, so the bar has no width until its LoadingBarFillHelper is
        // given a value, while the vertical anchors hold it to the full height of the track.
        RectTransform* f = UiParts::Area(parent, fillName, {0, 0}, {0, 1});
        UiParts::Picture(f->gameObject(), sprite, color)->raycastTarget = false;
        return f->gameObject()->AddComponent<LoadingBarFillHelper>();
    };
    // The fainter bar must be created before the bright one. They use the same sprite and
    // rectangle, so in the other order the 0.45 alpha bar would tint the running time instead of
    // showing just where it reaches beyond it. The time text comes last to lie over both.
    m->adNextSlider = fill(track->transform(), "AdNextSlider", "footer_bar_green", kNextAd);
    m->adSlider = fill(track->transform(), "AdSlider", "footer_bar_green", kWhite);
    m->adTimeText = UiParts::Line(track->transform(), "AdTimeText", "", 30, kWhite);
    m->panelEnabled = enabled;
    enabled->SetActive(false);

    GameObject* preAds = Tab(t, "PanelEnabledPreAds");
    UiParts::Icon(preAds->transform(), "Icon", "Icon_Home", {0.25f, 0.12f}, {0.75f, 0.92f});
    // Unlike the other two panels, this one is left active, so a new home button looks selected
    // without the income bars until its component picks a state.
    m->panelEnabledPreAds = preAds;

    RectTransform* disabled = UiParts::Area(t, "PanelDisabled", {0, 0}, {1, 1});
    UiParts::Icon(disabled->transform(), "Icon", "Icon_Home", {0.28f, 0.16f}, {0.72f, 0.88f}, kDimmed);
    m->panelDisabled = disabled->gameObject();
    disabled->gameObject()->SetActive(false);

    const Count count = Notification(t);
    m->notificationObject = count.object;
    m->notificationAmount = count.text;
    go->AddComponent<ButtonScale>()->onClick.AddListener(engine::Bind(m, &FooterButtonMain::OnClick));
    return m;
}

} // namespace

void HudPrefabs::BuildHud(GameObject& root) {
    // One sorting order covers everything built below, so within the HUD the order of the
    // following calls decides what lies on top.
    root.AddComponent<engine::Canvas>()->sortingOrder = CanvasSortingOrder;
    UiParts::Area(&root);
    BuildTitleBar(root.transform());
    BuildSidePanel(root.transform());
    BuildFooter(root.transform());
    // Last, so it lies over the rest of the HUD.
    TutorialPrefabs::BuildTutorialDialog(root.transform());
}

GameObject* HudPrefabs::BuildExportOrderButton(Transform* parent) {
    GameObject* root = GameObject::Create("ExportOrderButton", parent);
    // Inactive while it is put together, so that ExportOrderButtonUI wakes with its plates, bars
    // and icons already set.
    root->SetActive(false);
    // Hangs just under the quest bar, with a gap of 0.005 of the screen's height, and is 0.075
    // high. BuildIslandHud passes the same top edge to the news button, so both must be changed to
    // keep them level.
    const float top = QuestPrefabs::Bottom - 0.005f;
    UiParts::Area(root, {0.015f, top - 0.075f}, {0.245f, top});
    auto* view = root->AddComponent<ExportOrderButtonUI>();
    auto* button = root->AddComponent<ButtonScale>();
    button->onClick.AddListener(engine::Bind(view, &ExportOrderButtonUI::OnClick));
    // Four plates, one shown: waiting, running, offers ready, reward ready.
    const std::pair<const char*, Color> looks[] = {{"ButtonInactive", Color::FromBytes(90, 100, 115)},
                                                   {"ButtonActive", Color::FromBytes(40, 120, 200)},
                                                   {"ButtonReady", Color::FromBytes(60, 170, 80)},
                                                   {"ButtonClaim", Color::FromBytes(235, 160, 30)}};
    GameObject* plates[4] = {};
    for (int i = 0; i < 4; ++i) {
        RectTransform* plate = UiParts::Area(root->transform(), looks[i].first, {0, 0}, {1, 1});
        UiParts::Picture(plate->gameObject(), "button_grey", looks[i].second);
        plates[i] = plate->gameObject();
        // Leaves the first plate, ButtonInactive, as the starting look. The plates fill the same
        // rectangle, so one left active by mistake could hide the one that is meant.
        plate->gameObject()->SetActive(i == 0);
    }
    // The indices follow the order of the looks table: moving a row there without changing these
    // four lines would swap the states' colours.
    view->buttonInactive = plates[0];
    view->buttonActive = plates[1];
    view->buttonReady = plates[2];
    view->buttonClaim = plates[3];
    Transform* c = root->transform();
    UiParts::Icon(c, "Icon", "icon_exportOrder", {0.02f, 0.08f}, {0.3f, 0.92f});
    UiParts::Line(c, "Title", "ORDERS", 28, kWhite, {0.3f, 0.6f}, {0.98f, 0.96f});

    RectTransform* newIn = UiParts::Area(c, "NewInPanel", {0.3f, 0.04f}, {0.98f, 0.5f});
    view->newInText = UiParts::Line(newIn->transform(), "Text", "", 24, kWhite);
    view->newInPanel = newIn->gameObject();
    // The order's fill and, over it, the drones' trip.
    RectTransform* fill = UiParts::Area(c, "FillPanel", {0.32f, 0.06f}, {0.96f, 0.2f});
    UiParts::Picture(fill->gameObject(), "button_grey", kPill)->raycastTarget = false;
    // Both bars span the whole panel and are cut by their fill amount instead of being resized.
    // Transport is created second and covers the order's fill: with the order at 0.6 and the trip
    // at 0.25, the first quarter shows yellow and green follows up to 0.6. Both start empty.
    auto bar = [&](std::string_view name, Color color) {
        RectTransform* rt = UiParts::Area(fill->transform(), name, {0, 0}, {1, 1});
        engine::Image* image = UiParts::Picture(rt->gameObject(), "", color);
        image->type = engine::Image::Type::Filled;
        image->fill.method = engine::SpriteFill::Method::Horizontal;
        image->fill.amount = 0.0f;
        image->raycastTarget = false;
        return image;
    };
    view->fillIndicator = bar("FillIndicator", Color::FromBytes(120, 230, 90));
    view->fillTransport = bar("FillTransport", Color::FromBytes(255, 210, 70));
    view->fillPanel = fill->gameObject();
    // IN PROGRESS and its kin sit above the bar.
    RectTransform::For(newIn->gameObject())->SetAnchors({0.3f, 0.26f}, {0.98f, 0.6f});

    // Anchors beyond 1 are meant: the check mark stands out over the plate's right edge by 0.02 of
    // its width and over its top by 0.05 of its height, and the notification disc a little
    // further.
    view->checkIcon = UiParts::Icon(c, "CheckIcon", "done_green", {0.78f, 0.55f}, {1.02f, 1.05f})->gameObject();
    view->lockIcon = UiParts::Icon(c, "LockIcon", "padlock", {0.5f, 0.04f}, {0.8f, 0.52f})->gameObject();
    engine::Image* note = UiParts::Icon(c, "NotificationIcon", "notification_red", {0.82f, 0.6f}, {1.06f, 1.1f});
    view->notificationAnimator =
        Animated(note->gameObject(), {{engine::Animator::DriverKind::Bounce, "bounce", 0.2f, 0.4f}});
    view->notificationIcon = note->gameObject();
    // Hides the parts that depend on the order's state in one place, once their fields are filled.
    // Icon, title and the first plate remain as the bare button.
    for (engine::GameObject* go : {view->checkIcon.get(), view->lockIcon.get(), view->notificationIcon.get(),
                                   view->fillPanel.get(), view->newInPanel.get()})
        go->SetActive(false);
    root->SetActive(true);
    return root;
}

void HudPrefabs::BuildIslandHud(GameObject& root) {
    // A canvas of its own with its own sorting order, so these parts can be layered and shown
    // apart from the title bar and footer.
    root.AddComponent<engine::Canvas>()->sortingOrder = IslandHudSortingOrder;
    UiParts::Area(&root);
    QuestPrefabs::BuildQuestBar(root.transform());
    BuildTimeDisplay(root.transform());
    BuildExportOrderButton(root.transform());
    NewsPrefab::BuildNewsButton(root.transform(), QuestPrefabs::Bottom - 0.005f);
}

GameObject* HudPrefabs::BuildTimeDisplay(Transform* parent) {
    GameObject* root = GameObject::Create("TimeDisplay", parent);
    root->SetActive(false);
    // The root spans the screen but carries no picture, so it catches no taps; just the small
    // panel inside does.
    UiParts::Area(root, {0, 0}, {1, 1});
    auto* display = root->AddComponent<DaylightTimeDisplayUI>();
    // Measured down from the title bar's lower edge, so the display moves along when
    // TitleBarHeight changes. The panel is 0.032 high and reaches from 0.39 to 0.61, centred on
    // the screen.
    const float top = 1.0f - TitleBarHeight - 0.006f;
    RectTransform* panel = UiParts::Area(root->transform(), "Panel", {0.39f, top - 0.032f}, {0.61f, top});
    UiParts::Picture(panel->gameObject(), kPillSprite, kPill);
    panel->gameObject()->AddComponent<ButtonScale>()->onClick.AddListener(
        engine::Bind(display, &DaylightTimeDisplayUI::PanelOnClick));
    display->mainPanel = panel->gameObject();
    display->timeText = UiParts::Line(panel->transform(), "TimeText", "", 40, kWhite);
    // The panel is hidden but the root is switched on, so the component wakes and can show the
    // panel itself. Hiding the root instead would put the component to sleep with it.
    panel->gameObject()->SetActive(false);
    root->SetActive(true);
    return root;
}

GameObject* HudPrefabs::BuildFooter(Transform* hud) {
    // Built inactive, so the bar wakes with its fields set.
    GameObject* root = GameObject::Create("Footer", hud);
    root->SetActive(false);
    UiParts::Area(root, {0, 0}, {1, FooterHeight});
    auto* footer = root->AddComponent<FooterUI>();

    RectTransform* background = UiParts::Area(root->transform(), "Background", {0, 0}, {1, 1});
    UiParts::Picture(background->gameObject(), "", kBar); // keeps taps off the world below
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    footer->contentContainer = content;
    Transform* c = content->transform();
    // The five buttons share the width without gaps: four of 0.19 and the home button's 0.24 make
    // 1. A change to one width has to be taken from its neighbours' edges.
    footer->buttonShop = PlainButton(c, "ButtonShop", {0.0f, 0}, {0.19f, 1});
    footer->buttonCollectibles = PlainButton(c, "ButtonCollectibles", {0.19f, 0}, {0.38f, 1});
    footer->buttonMain = MainButton(c, "ButtonMain", {0.38f, 0}, {0.62f, 1});
    footer->buttonMap = PlainButton(c, "ButtonMap", {0.62f, 0}, {0.81f, 1});
    footer->buttonBattle = PlainButton(c, "ButtonBattle", {0.81f, 0}, {1.0f, 1});

    root->SetActive(true);
    return root;
}

GameObject* HudPrefabs::BuildTitleBar(Transform* hud) {
    // Built inactive, so the bar wakes with its fields set.
    GameObject* root = GameObject::Create("TitleBar", hud);
    root->SetActive(false);
    UiParts::Area(root, {0, 1.0f - TitleBarHeight}, {1, 1});
    auto* bar = root->AddComponent<TitleBarUI>();

    RectTransform* background = UiParts::Area(root->transform(), "Background", {0, 0}, {1, 1});
    // Here the background lets taps through, while the footer's background keeps them.
    UiParts::Picture(background->gameObject(), "", kBar)->raycastTarget = false;
    bar->barBackground = background;
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    bar->contentContainer = content;
    Transform* c = content->transform();

    // The coins, largest, with the income per second and the boost below.
    Currency coins = CurrencyPill(c, "Coins", "Icon_Gold", {0.015f, 0.36f}, {0.41f, 0.93f}, 128, 54);
    bar->goldIcon = coins.icon;
    bar->goldDisplay = coins.figure;
    // The income text ends at 0.29, where the boost pill begins, and the pill ends at 0.41 with
    // the coins above it. When the boost is hidden its place stays empty, since nothing here moves
    // the text over.
    bar->idleDisplay = Figure(c, "IdleText", 40, {0.13f, 0.03f}, {0.29f, 0.35f});
    RectTransform* boost = Pill(c, "BoostPanel", {0.29f, 0.05f}, {0.41f, 0.33f});
    bar->boostPanel = boost->gameObject();
    bar->boostDisplay = Figure(boost->transform(), "BoostText", 38, {0, 0}, {1, 1}, TextAnchor::MiddleCenter);
    boost->gameObject()->SetActive(false);

    // Stars, star tokens and gems side by side, each icon standing out over
    // its pill's left end into the gap before it.
    Currency stars = CurrencyPill(c, "Stars", "star_symbol", {0.435f, 0.36f}, {0.58f, 0.86f}, 80, 40);
    bar->starIcon = stars.icon;
    bar->starDisplay = stars.figure;
    Currency tokens = CurrencyPill(c, "Tokens", "Icon_StarToken", {0.605f, 0.36f}, {0.75f, 0.86f}, 80, 40);
    bar->starTokenIcon = tokens.icon;
    bar->tokenDisplay = tokens.figure;
    Currency gems = CurrencyPill(c, "Gems", "Icon_GemBlue", {0.775f, 0.36f}, {0.905f, 0.86f}, 80, 40);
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
    // The shade is left as a tap target so that the overlay, lying over the management button,
    // receives the tap in its place.
    engine::Image* shade = locked->gameObject()->AddComponent<engine::Image>();
    shade->sprite = engine::Sprite::Get("lock_shade", engine::SpriteArt::Style::Glow);
    shade->preserveAspect = true;
    shade->color = Color(0, 0, 0, 0.75f);
    UiParts::Icon(locked->transform(), "Padlock", "padlock", {0.2f, 0.2f}, {0.8f, 0.8f});
    engine::Image* star = UiParts::Icon(locked->transform(), "Star", "star_symbol", {0.45f, -0.05f}, {1.05f, 0.55f});
    UiParts::Line(star->transform(), "Needed", "2", 30, Color::FromBytes(70, 40, 0), {0, 0}, {1, 0.9f});
    // The overlay has its own button and listener, so a tap while locked goes to
    // ManagementLockedOnClick instead of opening anything. Hiding the overlay is what gives the
    // button beneath its taps back, with no listener to add or remove.
    auto* lockedButton = locked->gameObject()->AddComponent<ButtonScale>();
    lockedButton->onClick.AddListener(engine::Bind(bar, &TitleBarUI::ManagementLockedOnClick));
    bar->managementLockedOverlay = locked->gameObject();

    root->SetActive(true);
    return root;
}

namespace {

// One offer banner: a plate hanging over the right edge (its right part
// stays off screen), the offer's icon on a turning star in the part that
// shows, and a tag along its foot. Built hidden; its animation shows it.
struct AdBanner {
    // Plain pointers to parts that belong to the banner's object tree. The struct just carries
    // them from BuildAdBanner to the panel's fields and is dropped after that.
    RectTransform* banner = nullptr;
    engine::Image* background = nullptr;
    ButtonScale* button = nullptr;
    engine::Image* icon = nullptr;
    GameObject* shine = nullptr;
};

// Height and gap are fractions of the screen's height; together they set a step of 0.097 from one
// banner to the next.
constexpr float kBannerHeight = 0.085f;
constexpr float kBannerGap = 0.012f;
// The part of the plate on screen at rest, from its left edge.
constexpr float kBannerShown = 0.76f;
constexpr Color kTag = Color::FromBytes(6, 20, 40, 215);

AdBanner BuildAdBanner(Transform* content, std::string_view name, int slot, AdOfferCatalog::Type look,
                       const SidePanelUI& panel) {
    // Slots count downwards from SidePanelTop: slot 0 starts at it, slot 1 lies 0.097 lower and
    // slot 2 0.194 lower. Slots are fixed, so a hidden banner leaves its place empty.
    const float top = HudPrefabs::SidePanelTop - slot * (kBannerHeight + kBannerGap);
    AdBanner b;
    // adPositionStart is a horizontal range, not a point: x is the left anchor and y the right
    // one. Reading it from the panel makes the banner begin where the panel's own value puts it,
    // so the figures are not written down twice.
    b.banner =
        UiParts::Area(content, name, {panel.adPositionStart.x, top - kBannerHeight}, {panel.adPositionStart.y, top});
    RectTransform* plate = UiParts::Area(b.banner->transform(), "Background", {0, 0}, {1, 1});
    b.background = plate->gameObject()->AddComponent<engine::Image>();
    b.background->sprite = SpriteLoader::GetSpriteByName("ad_banner_white");
    b.background->type = engine::Image::Type::Sliced;
    b.background->color = AdOfferCatalog::GetBackgroundColorByType(look);
    b.button = b.banner->gameObject()->AddComponent<ButtonScale>();
    // The button starts out refusing taps, in line with the banner being built hidden; it has to
    // be enabled before an offer can be taken.
    b.button->interactable = false;

    // Spans 0 to 0.76 of the plate, the part that shows, so the star turns around 0.38 instead of
    // the plate's true middle. It reaches a little over the plate's top, and it comes before the
    // icon to lie behind it.
    RectTransform* shine = UiParts::Area(b.banner->transform(), "Shine", {0.0f, 0.12f}, {kBannerShown, 1.08f});
    engine::Image* glow = shine->gameObject()->AddComponent<engine::Image>();
    glow->sprite = SpriteLoader::GetSpriteByName("banner_shine_white");
    glow->preserveAspect = true;
    glow->color = Color(1, 1, 1, 0.5f);
    glow->raycastTarget = false;
    shine->gameObject()->AddComponent<RotateConstantlyHelper>()->speed = 1.0f;
    b.shine = shine->gameObject();

    // From 0.1 to 0.66, which puts the icon's middle at 0.38 as well, right over the star. Both
    // follow kBannerShown, so they stay lined up when it changes.
    RectTransform* icon = UiParts::Area(b.banner->transform(), "Icon", {0.1f, 0.3f}, {kBannerShown - 0.1f, 0.95f});
    b.icon = icon->gameObject()->AddComponent<engine::Image>();
    b.icon->sprite = SpriteLoader::GetSpriteByName(AdOfferCatalog::GetAdIconByType(look).value_or(""));
    b.icon->preserveAspect = true;
    b.icon->raycastTarget = false;
    b.banner->gameObject()->SetActive(false);
    return b;
}

// A tag naming what the offer gives, along the banner's foot.
GameObject* BannerTag(const AdBanner& b, std::string_view name, std::string_view label) {
    RectTransform* tag = Pill(b.banner->transform(), name, {0.04f, 0.03f}, {kBannerShown - 0.02f, 0.3f});
    // Replaces the pill's colour with the tag's more opaque one. This relies on Pill having put
    // its image on the very object it returns, as the result is used without a check.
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
    auto* panel = root->AddComponent<SidePanelUI>();
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    panel->contentContainer = content->gameObject();
    Transform* c = content->transform();
    using Type = AdOfferCatalog::Type;

    // The offer type given here just sets the starting colour and icon. The background and icon
    // are handed to the panel below, so they can be changed for another offer of this banner.
    const AdBanner currency = BuildAdBanner(c, "CurrencyAdBanner", 0, Type::AdCoins, *panel);
    panel->currencyAdBanner = currency.banner;
    panel->currencyAdBackground = currency.background;
    panel->currencyAdButton = currency.button;
    panel->currencyAdIcon = currency.icon;
    // The three tags lie in the same place on the banner's foot, so at most one should be shown at
    // a time.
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
    // The seven tags of the two changing banners start hidden, leaving the choice of the right one
    // to the panel. A new tag has to join this list, or it would be drawn over its neighbours.
    for (GameObject* tag :
         {panel->goldPanel.get(), panel->starTokenPanel.get(), panel->gemPanel.get(), panel->dockPanel.get(),
          panel->carrierPanel.get(), panel->factoryPanel.get(), panel->exportPanel.get()})
        tag->SetActive(false);

    // The night skip keeps its look: no offer changes it.
    const AdBanner night = BuildAdBanner(c, "NightSkipAdBanner", 2, Type::NightSkip, *panel);
    // Just the banner and its button are handed over, because this banner's colour, icon and tag
    // stay as they are built.
    panel->nightSkipAdBanner = night.banner;
    panel->nightSkipAdButton = night.button;
    // Not stored and not in the hidden list above, so the tag appears and disappears together with
    // its banner.
    BannerTag(night, "Tag", "SKIP NIGHT");

    // The three turning stars are gathered in one list so the panel can treat them as a group. A
    // further banner's shine has to be added here to be included.
    panel->decorativeAnimations = {currency.shine, bottleneck.shine, night.shine};
    // Waking comes last, after the banners, tags and shines are stored, since the panel may use
    // them as soon as it is active.
    root->SetActive(true);
    return root;
}

} // namespace vellora
