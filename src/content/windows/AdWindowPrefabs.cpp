/*
 * Fills the panels of three ad dialogs with their pictures, labels and buttons, and stores each
 * part the window has to change later in that window's fields. Controls that replace one another
 * are stacked in the same rectangle, with the alternatives hidden at first, so a window changes
 * state by switching objects and not by moving them. Siblings created later lie over earlier ones,
 * which makes the order of creation part of the layout. Texts that depend on the offer or the time
 * start empty. No listeners are attached here.
 */
#include "content/windows/AdWindowPrefabs.h"

#include <string>

#include "champions/boxes/BoxCatalog.h"
#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/AdOfferWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/NoAdWindow.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kTrack = Color::FromBytes(60, 60, 70);

// The label must not be null, since its first character is read. An empty one creates no label at
// all; the ad buttons use that to add their own narrower line and leave room for an icon at the
// right.
ButtonScale* Button(Transform* parent, const char* name, const char* sprite, const char* label, Vec2 min, Vec2 max,
                    float fontSize = 56) {
    RectTransform* rt = UiParts::Area(parent, name, min, max);
    UiParts::Picture(rt->gameObject(), sprite);
    if (*label) UiParts::Line(rt->transform(), "Label", label, fontSize, kWhite);
    return rt->gameObject()->AddComponent<ButtonScale>();
}

// Both x anchors start at 0, so the bar has no width and reads as empty until its right edge is
// moved. It takes no tap.
LoadingBarFillHelper* Fill(Transform* track, const char* name, Color color) {
    RectTransform* f = UiParts::Area(track, name, {0, 0}, {0, 1});
    UiParts::Picture(f->gameObject(), "button_grey", color)->raycastTarget = false;
    return f->gameObject()->AddComponent<LoadingBarFillHelper>();
}

// Each marker is 0.3 wide. With the starts 0, 0.35 and 0.7 used below, three of them fill the row
// exactly and leave gaps of 0.05. They begin in the window's grey, and the image is returned so
// that the window can recolour it.
engine::Image* Marker(Transform* row, const char* name, const char* label, float x0) {
    RectTransform* rt = UiParts::Area(row, name, {x0, 0}, {x0 + 0.3f, 1});
    engine::Image* image = UiParts::Picture(rt->gameObject(), WindowPrefabs::PanelSprite, DoubleAdWindow::MarkerGrey);
    image->raycastTarget = false;
    UiParts::Line(rt->transform(), "Label", label, 40, kWhite);
    return image;
}

} // namespace

// The panel's children are placed in fractions of its size, from the banner at the top down to the
// refusal at the foot. The window keeps pointers to the parts, so it has to be the one shown with
// this panel.
void AdWindowPrefabs::AdOfferContent(AdOfferWindow& window, RectTransform* panel) {
    Transform* p = panel->transform();
    RectTransform* banner = UiParts::Area(p, "TitleBanner", {0.04f, 0.8f}, {0.84f, 0.95f});
    window.titleBanner = UiParts::Picture(banner->gameObject(), "title_bg_green");
    window.titleText = UiParts::Line(banner->transform(), "TitleText", "", 58, kWhite, {0.05f, 0}, {0.95f, 1});
    window.descriptionText = UiParts::Label(p, "DescriptionText", "", 44, BuilderPalette::Ink, {0.07f, 0.6f},
                                            {0.93f, 0.78f}, engine::TextAnchor::MiddleCenter, false);

    RectTransform* number = UiParts::Area(p, "NumberBackground", {0.15f, 0.38f}, {0.85f, 0.57f});
    window.numberBackground = UiParts::Picture(number->gameObject(), WindowPrefabs::PanelSprite);
    Transform* n = number->transform();
    // Created before the icon and the number, so the shine lies behind them and does not wash them
    // out.
    RectTransform* shine = UiParts::Area(n, "ShineAnimation", {0, 0}, {1, 1});
    UiParts::Picture(shine->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(255, 255, 255, 60))
        ->raycastTarget = false;
    window.shineAnimation = shine->gameObject();
    window.numberIcon = UiParts::Icon(n, "NumberIcon", "Icon_Gold", {0.04f, 0.12f}, {0.3f, 0.88f});
    window.numberText = UiParts::Line(n, "NumberText", "", 64, kWhite, {0.32f, 0}, {0.96f, 1});
    // The top anchor of 1.05 lets the star stick out a little above the plate.
    window.sparkleAnimation = UiParts::Icon(n, "SparkleAnimation", "Icon_Star", {0.86f, 0.7f}, {1.0f, 1.05f},
                                            Color::FromBytes(255, 255, 255, 200))
                                  ->gameObject();

    // Four states share this area: the ad button, its loading face, the free overlay and the night
    // overlay. The last three are hidden here, so a fresh window offers the ad.
    RectTransform* buttons = UiParts::Area(p, "AdButtons", {0.2f, 0.18f}, {0.8f, 0.33f});
    Transform* b = buttons->transform();
    // Built without a label of its own: "WATCH" ends at 0.64 and the ad mark starts at 0.66, so
    // the two do not touch.
    window.adButton = Button(b, "AdButton", "Button_Green", "", {0, 0}, {1, 1});
    UiParts::Line(window.adButton->transform(), "Label", "WATCH", 56, kWhite, {0.05f, 0}, {0.64f, 1});
    RectTransform* adIcon = UiParts::Area(window.adButton->transform(), "AdIcon", {0.66f, 0.15f}, {0.95f, 0.85f});
    UiParts::Picture(adIcon->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(30, 30, 40, 160))
        ->raycastTarget = false;
    UiParts::Line(adIcon->transform(), "Label", "AD", 40, kWhite);
    window.adLoadingButton = Button(b, "AdLoadingButton", "Button_Gray", "Loading ...", {0, 0}, {1, 1}, 48);
    window.adLoadingButton->gameObject()->SetActive(false);
    // The window gets both the overlay and the button inside it: the first is what is switched on
    // and off, the second is what is pressed.
    RectTransform* free = UiParts::Area(b, "FreeOverlay", {0, 0}, {1, 1});
    window.freeButton = Button(free->transform(), "FreeButton", "Button_Green", "COLLECT", {0, 0}, {1, 1});
    window.freeOverlay = free->gameObject();
    free->gameObject()->SetActive(false);
    RectTransform* night = UiParts::Area(b, "FreeNightOverlay", {0, 0}, {1, 1});
    window.freeNightButton = Button(night->transform(), "FreeNightButton", "Button_Purple", "WAKE UP", {0, 0}, {1, 1});
    window.freeNightOverlay = night->gameObject();
    night->gameObject()->SetActive(false);

    RectTransform* miss = UiParts::Area(p, "MissOutButton", {0.3f, 0.04f}, {0.7f, 0.14f});
    // The picture is invisible but must take raycasts, otherwise only a bare label would stand
    // where the player taps.
    UiParts::Picture(miss->gameObject(), "", Color::clear())->raycastTarget = true;
    UiParts::Line(miss->transform(), "Label", "No, thanks", 44, Color::FromBytes(120, 100, 80));
    window.missOutButton = miss->gameObject()->AddComponent<ButtonScale>();
}

// Built from top to bottom: the reward, the boost time with its bar, the gain markers, the ad
// button and the daily bonus. The overlay that blocks taps comes last because it has to lie over
// all of them.
void AdWindowPrefabs::DoubleAdContent(DoubleAdWindow& window, RectTransform* panel) {
    Transform* p = panel->transform();
    RectTransform* reward = UiParts::Area(p, "RewardDisplayPanel", {0.3f, 0.72f}, {0.7f, 0.83f});
    UiParts::Picture(reward->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(73, 192, 14));
    UiParts::Line(reward->transform(), "Label", "x2 INCOME", 56, kWhite);
    window.rewardDisplayPanel = reward->gameObject();

    window.currentAdTime =
        UiParts::Line(p, "CurrentAdTime", "", 48, BuilderPalette::Ink, {0.1f, 0.645f}, {0.9f, 0.71f});
    RectTransform* track = UiParts::Area(p, "BoostTimeBar", {0.08f, 0.575f}, {0.92f, 0.635f});
    UiParts::Picture(track->gameObject(), "button_grey", kTrack)->raycastTarget = false;
    // The lighter bar is created first, so the current time covers its left part and just the
    // stretch beyond it shows as what the next ad would add.
    window.nextBoostTimeBar = Fill(track->transform(), "NextFill", Color::FromBytes(150, 225, 110));
    window.boostTimeBar = Fill(track->transform(), "Fill", Color::FromBytes(73, 192, 14));

    // Uses the same left and right edges as the bar above, 0.08 and 0.92, so both rows line up.
    RectTransform* markers = UiParts::Area(p, "GainTimes", {0.08f, 0.49f}, {0.92f, 0.555f});
    window.gainTime1 = Marker(markers->transform(), "GainTime1", "+30 min", 0.0f);
    window.gainTime2 = Marker(markers->transform(), "GainTime2", "+1 h", 0.35f);
    window.gainTime3 = Marker(markers->transform(), "GainTime3", "+2 h", 0.7f);

    RectTransform* buttons = UiParts::Area(p, "AdButtons", {0.22f, 0.35f}, {0.78f, 0.47f});
    Transform* b = buttons->transform();
    window.adButton = Button(b, "AdButton", "Button_Green", "", {0, 0}, {1, 1});
    Transform* ad = window.adButton->transform();
    UiParts::Line(ad, "Label", "BOOST", 56, kWhite, {0.05f, 0}, {0.62f, 1});
    RectTransform* adIcon = UiParts::Area(ad, "AdIcon", {0.64f, 0.15f}, {0.95f, 0.85f});
    UiParts::Picture(adIcon->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(30, 90, 20))->raycastTarget =
        false;
    UiParts::Line(adIcon->transform(), "Label", "AD", 40, kWhite);
    window.adButtonAdIcon = adIcon->gameObject();
    // Stands exactly where the AD mark is. Both are handed over as separate objects, so the window
    // can show one in place of the other.
    RectTransform* freeIcon = UiParts::Area(ad, "FreeIcon", {0.64f, 0.15f}, {0.95f, 0.85f});
    UiParts::Picture(freeIcon->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(255, 190, 40))
        ->raycastTarget = false;
    UiParts::Line(freeIcon->transform(), "Label", "FREE", 36, kWhite);
    window.adButtonFreeIcon = freeIcon->gameObject();
    // The loading and maxed faces cover the ad button's whole area and start hidden. They are
    // created after it, so whichever is shown lies on top.
    window.adLoadingButton = Button(b, "AdLoadingButton", "Button_Gray", "Loading ...", {0, 0}, {1, 1}, 48);
    window.adMaxButton = Button(b, "AdMaxButton", "Button_Gray", "MAXED", {0, 0}, {1, 1});
    window.adLoadingButton->gameObject()->SetActive(false);
    window.adMaxButton->gameObject()->SetActive(false);

    // The daily bonus: the box, the five checks and the claim, or the wait.
    RectTransform* bonus = UiParts::Area(p, "BonusPanel", {0.05f, 0.05f}, {0.95f, 0.32f});
    UiParts::Picture(bonus->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(236, 224, 200));
    Transform* bt = bonus->transform();
    RectTransform* box = UiParts::Area(bt, "BonusBoxButton", {0.03f, 0.08f}, {0.3f, 0.92f});
    // The image is added by hand because its sprite comes from the box catalog as an object, not
    // by name.
    auto* boxImage = box->gameObject()->AddComponent<engine::Image>();
    boxImage->sprite = BoxCatalog::GetBoxSprite("BigBox");
    boxImage->preserveAspect = true;
    window.bonusBoxImage = boxImage;
    window.bonusBoxButton = box->gameObject()->AddComponent<ButtonScale>();

    RectTransform* progress = UiParts::Area(bt, "BonusInProgressPanel", {0.32f, 0}, {1, 1});
    Transform* pr = progress->transform();
    // The 5 is written into the text, while the slots follow AdsForBonus: changing the constant
    // means changing these words too.
    UiParts::Line(pr, "Title", "Daily bonus: watch 5 ads", 38, BuilderPalette::Ink, {0.02f, 0.7f}, {0.98f, 0.95f});
    // Slots are 0.15 wide and start every 0.19, so the fifth runs from 0.80 to 0.95. A sixth would
    // start at 0.99 and leave the panel, so the spacing holds for five at most.
    for (int i = 0; i < DoubleAdWindow::AdsForBonus; ++i) {
        const float x0 = 0.04f + 0.19f * static_cast<float>(i);
        RectTransform* slot = UiParts::Area(pr, "Slot" + std::to_string(i + 1), {x0, 0.38f}, {x0 + 0.15f, 0.66f});
        UiParts::Picture(slot->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(190, 180, 160))
            ->raycastTarget = false;
        RectTransform* check = UiParts::Area(slot->transform(), "Check", {0, 0}, {1, 1});
        UiParts::Picture(check->gameObject(), WindowPrefabs::PanelSprite, DoubleAdWindow::MarkerGreen)->raycastTarget =
            false;
        UiParts::Line(check->transform(), "Label", "v", 40, kWhite);
        check->gameObject()->SetActive(false);
        // Appended in slot order, so index 0 is "Slot1". The list is not cleared first; filling
        // the same window twice would double it.
        window.bonusChecks.push_back(check->gameObject());
    }
    window.claimBonusButton = Button(pr, "ClaimBonusButton", "Button_Green", "CLAIM", {0.25f, 0.05f}, {0.75f, 0.33f});
    window.bonusInProgressPanel = progress->gameObject();

    // Takes the same area as the progress panel and starts hidden, so the two are meant to be
    // switched against each other.
    RectTransform* wait = UiParts::Area(bt, "BonusWaitForNextPanel", {0.32f, 0}, {1, 1});
    UiParts::Line(wait->transform(), "Title", "Bonus claimed!", 42, BuilderPalette::Ink, {0.02f, 0.55f}, {0.98f, 0.9f});
    window.nextBonusIn =
        UiParts::Line(wait->transform(), "NextBonusIn", "", 38, BuilderPalette::Ink, {0.02f, 0.15f}, {0.98f, 0.5f});
    window.bonusWaitForNextPanel = wait->gameObject();
    wait->gameObject()->SetActive(false);

    // Takes every tap while the free double flies to the title bar.
    RectTransform* overlay = UiParts::Area(p, "ButtonOverlay", {0, 0}, {1, 1});
    // Transparent, but it takes raycasts and is the last child, so while active it stops taps
    // before they reach the buttons below. It has to start hidden, or the window could not be
    // used.
    UiParts::Picture(overlay->gameObject(), "", Color::clear())->raycastTarget = true;
    window.buttonOverlay = overlay->gameObject();
    overlay->gameObject()->SetActive(false);
}

// The retry button and the loading face share one rectangle. The loading face is a plain picture
// without a button component, so showing it in place of the retry leaves nothing to press during a
// new attempt. Its text is kept separately, so the words can change while it waits.
void AdWindowPrefabs::NoAdContent(NoAdWindow& window, RectTransform* panel) {
    Transform* p = panel->transform();
    window.infoText =
        UiParts::Label(p, "InfoText", "No video is available right now.\nPlease try again.", 52, BuilderPalette::Ink,
                       {0.08f, 0.42f}, {0.92f, 0.78f}, engine::TextAnchor::MiddleCenter, false)
            ->gameObject();
    window.retryButton = Button(p, "RetryButton", "Button_Green", "RETRY", {0.22f, 0.14f}, {0.78f, 0.3f}, 64);
    RectTransform* loading = UiParts::Area(p, "LoadingButton", {0.22f, 0.14f}, {0.78f, 0.3f});
    UiParts::Picture(loading->gameObject(), "Button_Gray");
    window.loadingButton = loading->gameObject();
    window.loadingText = UiParts::Line(loading->transform(), "LoadingText", "Loading", 56, kWhite);
    window.loadingButton->SetActive(false);
}

} // namespace vellora
