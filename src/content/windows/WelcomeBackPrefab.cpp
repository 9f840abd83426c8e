/*
 * Builds the window that greets a returning player as one tree holding its variants side by side:
 * a full-screen and a half-screen backdrop, the shared rows of idle time, time bar and earnings,
 * and two greeting cards. Build is registered as a template; it adds a WelcomeBackWindow to the
 * root and stores pointers to the parts in its fields, through which they can be filled and
 * switched. Siblings are created from back to front, so the order of the blocks in Build decides
 * what covers what. Small helpers make the repeated pieces.
 */
#include "content/windows/WelcomeBackPrefab.h"

#include <string>

#include "content/BuilderPalette.h"
#include "content/hud/HudPrefabs.h"
#include "content/hud/ScreenEffectPrefabs.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PulsateAnimation.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kGold = Color::FromBytes(255, 214, 92);
// Dark enough that no station or ship shows through the texts over it.
constexpr Color kDim = Color::FromBytes(8, 24, 44, 238);
constexpr Color kPanelBlue = Color::FromBytes(34, 66, 108);
constexpr Color kCard = Color::FromBytes(20, 44, 76, 235);
constexpr Color kSoft = Color::FromBytes(210, 225, 240);

constexpr std::string_view kPanel = "window_panel";
// A name whose generated disc comes out gold.
constexpr std::string_view kCoin = "coin_stack_symbol";
constexpr std::string_view kGem = "gem_symbol";
// Below the title bar the full-screen cross, then the greeting cards, which
// cover the rows.
constexpr float kCardTop = 0.82f;

// A tap-to-close hint that beats, hidden until the greeting shows it.
GameObject* TapHint(Transform* parent, Vec2 min, Vec2 max) {
    engine::Text* hint = UiParts::Line(parent, "TapToClose", "Tap anywhere to continue", 52, kWhite, min, max);
    hint->gameObject()->AddComponent<PulsateAnimation>();
    hint->gameObject()->SetActive(false);
    return hint->gameObject();
}

// Fits a sprite into the given part of the parent without distorting it: the rectangle is an upper
// limit and the picture keeps its own proportions. It takes no taps, so an icon laid on a button,
// as the gem is, leaves the whole button tappable.
engine::Image* Icon(Transform* parent, std::string_view name, std::string_view sprite, Vec2 min, Vec2 max,
                    Color color = kWhite) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Get(sprite);
    image->preserveAspect = true;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A translucent cover with a spinner that keeps taps off what lies below.
GameObject* BusyCover(Transform* parent, std::string_view name, Vec2 min, Vec2 max) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    // The picture is what catches the taps, so a cover has to be created after the things it
    // guards, or they would lie on top of it. It is returned active; hiding it is up to the holder
    // of the pointer.
    UiParts::Picture(rt->gameObject(), kPanel, Color::FromBytes(10, 20, 34, 190));
    ScreenEffectPrefabs::Spinner(rt->transform(), "Spinner", {0, 0}, {1, 1});
    return rt->gameObject();
}

// Hands the parts of one card from Collect to Build, which copies them into the window's fields.
// It is a plain bundle of pointers and frees nothing.
struct CollectPanel {
    RectTransform* panel = nullptr;
    engine::Text* coins = nullptr;
    engine::Button* button = nullptr;
};

// A card with the coins it grants over its button.
CollectPanel Collect(Transform* row, std::string_view name, std::string_view buttonSprite, std::string_view label) {
    CollectPanel p;
    // Each card spans the whole row, so the three made by Build start on top of each other. Their
    // places side by side have to come from new anchors on this panel, which is why the window
    // keeps it.
    p.panel = UiParts::Area(row, name, {0, 0}, {1, 1});
    UiParts::Picture(p.panel->gameObject(), kPanel, kCard);
    // From the top, the icon takes 0.66 to 0.94 of the card, the coins 0.42 to 0.66 and the button
    // 0.06 to 0.36. Build repeats the button's rectangle for parts that lie exactly over it, so
    // change them together.
    Icon(p.panel->transform(), "CoinIcon", kCoin, {0.3f, 0.66f}, {0.7f, 0.94f});
    p.coins = UiParts::Line(p.panel->transform(), "CoinText", "", 64, kGold, {0.03f, 0.42f}, {0.97f, 0.66f});
    p.button = UiParts::Button(p.panel->transform(), "Button", buttonSprite, kWhite, label, 38, {0.08f, 0.06f},
                               {0.92f, 0.36f});
    return p;
}

// Anchors are fractions of the direct parent, counted from its bottom left corner, so nested
// values multiply. The new player's card, for example, runs from 0.2 to 0.82 of the window; its
// title begins at 0.84 of the card, which is 0.2 + 0.62 * 0.84, about 0.72 of the window.
void Build(GameObject& root) {
    UiParts::Area(&root);
    auto* w = root.AddComponent<WelcomeBackWindow>();
    // This template does not use the frame that WindowPrefabs builds, so it sets the window's
    // panel and the close buttons itself.
    w->windowPanel = &root;
    // The full-screen rows below the cross.
    w->fullIdleTimeAnchors = {0.63f, kCardTop};
    // Each pair holds the bottom and top of a row, with a gap of 0.02 between rows: the earnings
    // end at 0.51, the bar runs from 0.53 to 0.61, the idle time starts at 0.63. The rows are
    // created further down at other heights, so the two placements are edited separately.
    w->fullTimeBarAnchors = {0.53f, 0.61f};
    w->fullEarningsAnchors = {0.25f, 0.51f};
    Transform* top = root.transform();

    // Full screen: the island barely shows through.
    RectTransform* full = UiParts::Area(top, "FullScreenPanel", {0, 0}, {1, 1});
    UiParts::Picture(full->gameObject(), "", kDim);
    w->fullScreenPanel = full->gameObject();
    // The cross below the title bar, which stays over the greeting.
    RectTransform* frame = UiParts::Area(full->transform(), "Frame", {0, 0}, {1, 1.0f - HudPrefabs::TitleBarHeight});
    // The cross hangs from the top right corner of its parent. Passing the shortened frame instead
    // of the panel keeps it out from under the title bar.
    w->fullScreenCloseButton = WindowPrefabs::CloseButton(frame->transform());

    // Half screen: a panel between the title bar's and the footer's strips.
    RectTransform* half = UiParts::Area(top, "HalfScreenPanel", {0.04f, 0.15f}, {0.96f, 0.83f});
    UiParts::Picture(half->gameObject(), kPanel, kPanelBlue);
    w->halfScreenPanel = half->gameObject();
    // Each backdrop has a cross of its own as a child, so the cross comes and goes with the
    // backdrop.
    w->halfScreenCloseButton = WindowPrefabs::CloseButton(half->transform());

    // The greeting and the idle time, over either panel.
    RectTransform* idle = UiParts::Area(top, "IdleTimeRow", {0, 0.7f}, {1, 0.86f});
    // The rows are children of the root, not of a backdrop, so hiding either backdrop leaves them
    // in place. The window keeps their transforms so that they can be moved.
    w->idleTimeRow = idle;
    UiParts::Line(idle->transform(), "Title", "WELCOME BACK!", 80, kWhite, {0.1f, 0.73f}, {0.9f, 1.0f});
    w->idleTimeDescriptionText =
        UiParts::Label(idle->transform(), "Description", "", 40, kSoft, {0.07f, 0.33f}, {0.93f, 0.73f});
    w->idleTimeText = UiParts::Line(idle->transform(), "IdleTime", "", 88, kGold, {0.07f, 0.0f}, {0.93f, 0.33f});

    // The time bar: the time away out of twelve hours, the first three free.
    RectTransform* barRow = UiParts::Area(top, "TimeBarRow", {0, 0.6f}, {1, 0.68f});
    w->timeBarRow = barRow;
    RectTransform* barPanel = UiParts::Area(barRow->transform(), "TimeBarPanel", {0, 0}, {1, 1});
    w->timeBarPanel = barPanel->gameObject();
    // The track spans 0.1 to 0.9 of the panel, while the labels under it use the panel's own
    // fractions. Three of twelve hours is a quarter of the track, at 0.1 + 0.8 * 0.25 = 0.3 of the
    // panel, inside the span of the "3h free" label.
    RectTransform* track = UiParts::Area(barPanel->transform(), "Track", {0.1f, 0.5f}, {0.9f, 0.92f});
    UiParts::Picture(track->gameObject(), "bar_track", Color::FromBytes(12, 22, 36));
    // Both fills begin with left and right anchors at 0 and so without width. The free part has
    // the full height and is made first; the time fill lies over it with only 0.64 of the height,
    // so the free stretch stays visible above and below.
    RectTransform* free = UiParts::Area(track->transform(), "FreeTimeFill", {0, 0}, {0, 1});
    UiParts::Picture(free->gameObject(), "", Color::FromBytes(120, 200, 120, 90));
    w->freeTimeFill = free->gameObject()->AddComponent<LoadingBarFillHelper>();
    RectTransform* time = UiParts::Area(track->transform(), "TimeFill", {0, 0.18f}, {0, 0.82f});
    UiParts::Picture(time->gameObject(), "bar_fill_yellow", kWhite);
    w->timeFill = time->gameObject()->AddComponent<LoadingBarFillHelper>();
    UiParts::Line(barPanel->transform(), "Start", "0h", 32, kSoft, {0.1f, 0.0f}, {0.24f, 0.45f},
                  TextAnchor::MiddleLeft);
    UiParts::Line(barPanel->transform(), "Free", "3h free", 32, Color::FromBytes(150, 230, 150), {0.2f, 0.0f},
                  {0.5f, 0.45f});
    UiParts::Line(barPanel->transform(), "End", "12h", 32, kSoft, {0.76f, 0.0f}, {0.9f, 0.45f},
                  TextAnchor::MiddleRight);

    // The earnings: up to three collect panels side by side.
    RectTransform* earnings = UiParts::Area(top, "EarningsRow", {0, 0.3f}, {1, 0.56f});
    w->earningsRow = earnings;
    CollectPanel simple = Collect(earnings->transform(), "SimplePanel", "button_green", "COLLECT");
    w->simplePanel = simple.panel;
    w->simpleCoinText = simple.coins;
    w->simpleButton = simple.button;
    // Matches the button's rectangle, so the coins above stay readable while the button is
    // blocked.
    w->simpleLoadingIndicator =
        BusyCover(simple.panel->transform(), "LoadingIndicator", {0.08f, 0.06f}, {0.92f, 0.36f});

    CollectPanel ad = Collect(earnings->transform(), "AdPanel", "button_purple", "2x AD");
    w->adPanel = ad.panel;
    w->adCoinText = ad.coins;
    w->adButton = ad.button;
    w->adShine = ScreenEffectPrefabs::Shine(ad.panel->transform(), "Shine", {0.1f, 0.5f}, {0.9f, 1.1f}, kGold);
    // As first sibling the shine is drawn behind the icon, the coins and the button, yet in front
    // of the card's own picture, which sits on the parent. In its order of creation it would lie
    // over them.
    w->adShine->transform()->SetAsFirstSibling();
    w->adSparkle = ScreenEffectPrefabs::Sparkle(ad.panel->transform(), "Sparkle", {0.62f, 0.8f}, {0.82f, 0.96f});
    // Takes the same rectangle as the ad button and was created after it, so it hides that button
    // while active.
    w->adNotLoadedButton = UiParts::Button(ad.panel->transform(), "NotLoadedButton", "button_grey", kWhite,
                                           "AD\nLOADING", 34, {0.08f, 0.06f}, {0.92f, 0.36f});

    // Collect gets no label here because three pieces share the button's width: the multiplier up
    // to 0.46, the price up to 0.72 and the gem up to 0.96.
    CollectPanel gem = Collect(earnings->transform(), "GemPanel", "button_blue", "");
    w->gemPanel = gem.panel;
    w->gemCoinText = gem.coins;
    w->gemButton = gem.button;
    UiParts::Line(gem.button->transform(), "Label", "4x", 40, kWhite, {0.04f, 0}, {0.46f, 1});
    // Right-aligned, so the number stays next to the gem, which begins where this text ends,
    // however many digits it has.
    w->gemPriceText = UiParts::Line(gem.button->transform(), "Price", "30", 40, kWhite, {0.44f, 0}, {0.72f, 1},
                                    TextAnchor::MiddleRight);
    Icon(gem.button->transform(), "GemIcon", kGem, {0.72f, 0.15f}, {0.96f, 0.85f});
    w->gemShine = ScreenEffectPrefabs::Shine(gem.panel->transform(), "Shine", {0.1f, 0.5f}, {0.9f, 1.1f},
                                             Color::FromBytes(140, 200, 255));
    w->gemShine->transform()->SetAsFirstSibling();
    w->gemSparkle = ScreenEffectPrefabs::Sparkle(gem.panel->transform(), "Sparkle", {0.62f, 0.8f}, {0.82f, 0.96f});

    // The note under the earnings.
    RectTransform* note = UiParts::Area(earnings->transform(), "NotePanel", {0.08f, -0.2f}, {0.92f, -0.04f});
    // Negative anchors put the note below the row while it stays the row's child and moves with
    // it. With the row at 0.3 to 0.56, a height of 0.26, the note runs from 0.3 - 0.2 * 0.26 =
    // 0.248 to about 0.29.
    w->notePanel = note->gameObject();
    w->noteText = UiParts::Label(note->transform(), "NoteText", "", 38, kSoft);
    w->noteText->italic = true;

    // Over the buttons while the world still loads.
    RectTransform* overlayRow = UiParts::Area(top, "LoadingOverlayRow", {0, 0.27f}, {1, 0.4f});
    w->loadingOverlayRow = overlayRow;
    // At the heights set here the card buttons lie between 0.3 + 0.26 * 0.06 = 0.316 and 0.3 +
    // 0.26 * 0.36 = 0.394, within this strip of 0.27 to 0.4. One cover thus blocks the whole row
    // of buttons.
    w->loadingOverlay = BusyCover(overlayRow->transform(), "LoadingOverlay", {0.04f, 0}, {0.96f, 1});

    // A new player: the card, closed by a tap anywhere.
    RectTransform* first = UiParts::Area(top, "FirstWelcomePanel", {0, 0}, {1, 1});
    // Fully transparent, but it gives the button on the same object a surface across the whole
    // screen.
    UiParts::Picture(first->gameObject(), "", Color(0, 0, 0, 0));
    w->firstWelcomePanel = first->gameObject();
    w->firstWelcomeCloseButton = first->gameObject()->AddComponent<engine::Button>();
    // The card covers the rows behind it; the hint goes below.
    RectTransform* card = UiParts::Area(first->transform(), "Card", {0.06f, 0.2f}, {0.94f, kCardTop});
    UiParts::Picture(card->gameObject(), kPanel, Color::FromBytes(252, 246, 234));
    UiParts::Line(card->transform(), "Title", "WELCOME!", 104, BuilderPalette::Ink, {0.05f, 0.84f}, {0.95f, 0.97f});
    RectTransform* islandArt = UiParts::Area(card->transform(), "Island", {0.15f, 0.5f}, {0.85f, 0.83f});
    auto* island = islandArt->gameObject()->AddComponent<engine::Image>();
    island->sprite = engine::Sprite::Get("welcome_island", engine::SpriteArt::Style::Island);
    island->preserveAspect = true;
    // The drawing leaves taps to what lies behind it, so it does not get in the way of closing the
    // card.
    island->raycastTarget = false;
    UiParts::Label(card->transform(), "Text",
                   "Your first island is waiting for you.\nShips bring goods to the docks, carriers take them to the "
                   "factory, and the export ship sells the products for coins.\nTap a ship to start!",
                   46, BuilderPalette::Ink, {0.08f, 0.05f}, {0.92f, 0.48f}, TextAnchor::MiddleCenter, false);
    w->firstWelcomeTapToClose = TapHint(first->transform(), {0.05f, 0.12f}, {0.95f, 0.18f});

    // The first visit of a world.
    RectTransform* world = UiParts::Area(top, "NewWorldPanel", {0, 0}, {1, 1});
    UiParts::Picture(world->gameObject(), "", Color(0, 0, 0, 0));
    w->newWorldPanel = world->gameObject();
    w->newWorldCloseButton = world->gameObject()->AddComponent<engine::Button>();
    RectTransform* worldCard = UiParts::Area(world->transform(), "Card", {0.06f, 0.2f}, {0.94f, kCardTop});
    UiParts::Picture(worldCard->gameObject(), kPanel, Color::FromBytes(252, 246, 234));
    // Unlike the new player's card, the texts start empty and are kept in the window, since they
    // differ from world to world.
    w->newWorldSubtitleText = UiParts::Line(worldCard->transform(), "Subtitle", "", 52, Color::FromBytes(40, 110, 170),
                                            {0.05f, 0.84f}, {0.95f, 0.95f});
    w->newWorldNameText =
        UiParts::Line(worldCard->transform(), "Name", "", 72, BuilderPalette::Ink, {0.04f, 0.74f}, {0.96f, 0.86f});
    w->newWorldIcon = Icon(worldCard->transform(), "Icon", "island_level_1", {0.2f, 0.26f}, {0.8f, 0.7f});
    w->newWorldLoadingOverlay = BusyCover(worldCard->transform(), "LoadingOverlay", {0.03f, 0.03f}, {0.97f, 0.22f});
    w->newWorldTapToClose = TapHint(world->transform(), {0.05f, 0.12f}, {0.95f, 0.18f});

    // A fresh window therefore starts with the full-screen backdrop and the rows showing; the
    // greetings and the half-screen panel wait to be switched on.
    w->firstWelcomePanel->SetActive(false);
    w->newWorldPanel->SetActive(false);
    w->halfScreenPanel->SetActive(false);
}

} // namespace

// The name follows the pattern of the other windows, class name plus "Prefab"; keep it in step
// with them.
void WelcomeBackPrefab::Register() { engine::Resources::RegisterTemplate("WelcomeBackWindowPrefab", Build); }

} // namespace vellora
