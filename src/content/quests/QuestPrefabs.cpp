/*
 * Builds the quest interface in code: the quest card, the star-up bar, the bar that holds both on
 * the island screen, and the full-screen star-up window. Card and window are registered as
 * templates, while BuildQuestBar creates its objects directly and passes the card template's name
 * to QuestUI. Each builder creates the rectangles, stores them in the fields of the progression
 * components and binds the taps; those components drive the content afterwards. Sibling order
 * matters throughout, because later children are drawn over earlier ones and are hit first. Parts
 * that depend on state start hidden or without a sprite.
 */
#include "content/quests/QuestPrefabs.h"

#include "champions/boxes/BoxCatalog.h"
#include "content/tutorial/TutorialPrefabs.h"
#include "content/UiParts.h"
#include "content/windows/WindowPrefabs.h"
#include "engine/render/Color.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestElementUI.h"
#include "progression/quests/QuestProgressBarUI.h"
#include "progression/quests/QuestUI.h"
#include "progression/quests/StarUpAnimationUI.h"
#include "progression/quests/StarUpWindow.h"
#include "ui/RisingNumbers.h"
#include "ui/RotateConstantlyHelper.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;

constexpr Color kWhite = Color::white();
constexpr Color kDark = Color::FromBytes(52, 40, 30);
constexpr Color kDone = Color::FromBytes(150, 225, 130);
// The fourth byte is opacity: 220 of 255 lets some of the background through. Besides both
// progress tracks it also tints the leaderboard line.
constexpr Color kTrack = Color::FromBytes(6, 20, 40, 220);
constexpr Color kShade = Color::FromBytes(10, 14, 34, 235);
constexpr Color kGold = Color::FromBytes(255, 214, 90);

// Returns the same image so it can wrap a creation call. Used on decoration lying over something
// tappable, which would otherwise swallow the tap.
Image* Still(Image* image) {
    image->raycastTarget = false;
    return image;
}

Image* Plate(Transform* parent, const char* name, Vec2 min, Vec2 max, std::string_view sprite, Color color) {
    return Still(UiParts::Picture(UiParts::Area(parent, name, min, max)->gameObject(), sprite, color));
}

// A picture kept in its proportions that never takes a tap; its sprite is set later when unnamed.
Image* Picture(Transform* parent, const char* name, std::string_view sprite, Vec2 min, Vec2 max) {
    // Without a sprite name the image is set up by hand. The proportions are locked right away,
    // since the sprite put in later need not match the shape of the area.
    if (!sprite.empty()) return UiParts::Icon(parent, name, sprite, min, max);
    Image* image = Still(UiParts::Picture(UiParts::Area(parent, name, min, max)->gameObject(), ""));
    image->preserveAspect = true;
    return image;
}

// A fill of the star-up bar; its length is its maximum x anchor.
RectTransform* Fill(Transform* parent, const char* name, std::string_view sprite) {
    // Both x anchors start at 0, so the fill has no width. Moving the maximum to 0.4 would cover
    // 40 percent of the track.
    RectTransform* rt = UiParts::Area(parent, name, {0, 0}, {0, 1});
    Still(UiParts::Picture(rt->gameObject(), sprite));
    rt->gameObject()->SetActive(false);
    return rt;
}

// The card, back to front: the reward preview strip (sliding out below the
// card), the plate and its done plate, the quest's icons, the description,
// the progress bar with its value and the reward box.
void BuildCard(GameObject& root) {
    UiParts::Area(&root);
    auto* card = root.AddComponent<QuestElementUI>();
    Transform* t = root.transform();
    card->animator = root.AddComponent<engine::Animator>();
    card->animator->AddDriver({engine::Animator::DriverKind::Pulse, "active", 0.04f, 1.2f});
    // The click handler sits on the card's root, which has no picture of its own; the plate below
    // it is what touches land on.
    root.AddComponent<ButtonScale>()->onClick.AddListener(engine::Bind(card, &QuestElementUI::OnQuestClick));

    // Created first so that it lies behind the plate and seems to slide out from under it.
    // `sliderPositionUp` is a vertical range, not a point: x is the bottom anchor and y the top
    // one.
    RectTransform* strip = UiParts::Area(t, "RewardPreview", {0.06f, QuestElementUI::sliderPositionUp.x},
                                         {0.94f, QuestElementUI::sliderPositionUp.y});
    Still(UiParts::Picture(strip->gameObject(), WindowPrefabs::PanelSprite, Color::FromBytes(255, 236, 190)));
    UiParts::Line(strip->transform(), "Label", "REWARD", 30, kDark, {0.06f, 0.05f}, {0.6f, 0.8f});
    card->rewardPreviewIcon = Picture(strip->transform(), "Box", "", {0.6f, 0.05f}, {0.95f, 0.8f});
    card->rewardPreviewSlider = strip;
    strip->gameObject()->SetActive(false);

    // The plate takes the card's taps.
    UiParts::Picture(UiParts::Area(t, "Plate", {0, 0}, {1, 1})->gameObject(), WindowPrefabs::PanelSprite);
    // Covers the normal plate exactly but sits below the icons and texts made after it. As it
    // ignores touches, a finished card can still be tapped through to the plate.
    card->completedBackground =
        Plate(t, "CompletedBackground", {0, 0}, {1, 1}, WindowPrefabs::PanelSprite, kDone)->gameObject();
    card->completedBackground->SetActive(false);

    card->questIcon = Picture(t, "Icon", "", {0.02f, 0.42f}, {0.2f, 0.96f});
    // Overlaps the lower right corner of the main icon, and is created after it so that it shows
    // in front.
    card->additionalIcon = Picture(t, "AdditionalIcon", "", {0.11f, 0.36f}, {0.22f, 0.6f});
    card->questDescription =
        UiParts::Label(t, "Description", "", 22, kDark, {0.22f, 0.35f}, {0.98f, 0.98f}, TextAnchor::MiddleLeft);

    Image* track = Plate(t, "Slider", {0.03f, 0.06f}, {0.76f, 0.32f}, "LoadingBar_Track_black", kTrack);
    // Empty at first, like the star-up fills: the right anchor is at 0, and 0.5 would mean half
    // the track.
    RectTransform* filler = UiParts::Area(track->transform(), "Filler", {0, 0}, {0, 1});
    card->sliderFiller = Still(UiParts::Picture(filler->gameObject(), "LoadingBar_FillerYellow"));
    engine::Text* value = UiParts::Line(track->transform(), "ValueText", "", 24, kWhite);
    card->sliderText = value->gameObject()->AddComponent<RisingNumbers>();

    RectTransform* reward = UiParts::Area(t, "RewardButton", {0.78f, 0.02f}, {0.98f, 0.36f});
    // This picture keeps taking touches, unlike the other images on the card. Being in front of
    // the plate, it sends a tap on the box to the reward preview instead of the quest click.
    card->rewardIcon = UiParts::Picture(reward->gameObject(), "");
    card->rewardIcon->preserveAspect = true;
    auto* rewardButton = reward->gameObject()->AddComponent<ButtonScale>();
    rewardButton->onClick.AddListener(engine::Bind(card, &QuestElementUI::OnRewardPreviewClick));
    card->rewardButton = rewardButton;
    // The tutorial points at the box of the first finished quests.
    TutorialPrefabs::WindowArrow(reward->transform(), TutorialCatalog::TutorialElementType::CollectQuest);
}

// The star-up bar: its track (the tap), the fills, the separators and the
// star at its end.
void BuildStarUpBar(Transform* parent) {
    // The component sits on the root and the visible parts under Content, so hiding `mainContent`
    // does not deactivate the component's own object.
    GameObject* root = GameObject::Create("StarUpBar", parent);
    root->SetActive(false);
    UiParts::Area(root, {0.37f, QuestPrefabs::StarUpBarBottom}, {0.63f, QuestPrefabs::StarUpBarTop});
    auto* bar = root->AddComponent<QuestProgressBarUI>();

    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    bar->mainContent = content->gameObject();
    UiParts::Picture(content->gameObject(), "LoadingBar_Track_black", kTrack);
    bar->barOnClick = content->gameObject()->AddComponent<ButtonScale>();
    Transform* c = content->transform();
    // The three fills overlap from the same left edge, so their order decides what is seen: yellow
    // covers the cut green, which covers the full green. The separators come after them and stay
    // visible on top.
    bar->fillerGreenFull = Fill(c, "FillerGreenFull", "LoadingBar_FillerGreen");
    bar->fillerGreenCut = Fill(c, "FillerGreenCut", "LoadingBar_FillerGreen");
    bar->fillerYellowCut = Fill(c, "FillerYellowCut", "LoadingBar_FillerYellow");
    bar->seperatorPanel = UiParts::Area(c, "Separators", {0, 0}, {1, 1});
    // Anchors outside 0 to 1 let the star stick out of the bar: from -0.8 to 1.8 it gets 2.6 times
    // the bar's height.
    Picture(c, "Star", "Icon_Star", {0.97f, -0.8f}, {1.09f, 1.8f});
    root->SetActive(true);
}

// Over the whole screen: the title, the star with its turning shine, the
// box it drops, the leaderboard line and the tap hint; one tap area on top.
void BuildStarUpWindow(GameObject& root) {
    // Works as a template, so it runs for each window created. The root serves as the window's
    // panel and carries the shade, which ignores touches because the tap area handles them.
    UiParts::Area(&root);
    auto* window = root.AddComponent<StarUpWindow>();
    window->windowPanel = &root;
    Transform* t = root.transform();
    Still(UiParts::Picture(&root, "", kShade));

    RectTransform* content = UiParts::Area(t, "Content", {0, 0}, {1, 1});
    // The window and its animation component share this one animator, so both must keep pointing
    // to the same object.
    window->mainAnimator = content->gameObject()->AddComponent<engine::Animator>();
    auto* animation = content->gameObject()->AddComponent<StarUpAnimationUI>();
    animation->animator = window->mainAnimator;
    Transform* c = content->transform();
    UiParts::Line(c, "Title", "STAR UP!", 110, kGold, {0.05f, 0.76f}, {0.95f, 0.85f});

    // As with the card's strip, `kStarAlone` and `kBoxRest` hold the bottom anchor in x and the
    // top anchor in y.
    RectTransform* star =
        UiParts::Area(c, "Star", {0.2f, StarUpAnimationUI::kStarAlone.x}, {0.8f, StarUpAnimationUI::kStarAlone.y});
    // Added before the star's picture so it turns behind it. It spans 1.2 times the star's area
    // and the picture only 0.76, which leaves a rim of rays showing.
    RectTransform* shine =
        Picture(star->transform(), "Shine", "banner_shine_white", {-0.1f, -0.1f}, {1.1f, 1.1f})->rectTransform();
    Still(shine->gameObject()->GetComponent<Image>())->color = Color(1, 1, 1, 0.35f);
    shine->gameObject()->AddComponent<RotateConstantlyHelper>()->speed = 0.5f;
    Picture(star->transform(), "Picture", "Icon_Star", {0.12f, 0.12f}, {0.88f, 0.88f});
    // A second animator, apart from the one on Content: the pulse acts on the star's own object,
    // and so carries shine and picture along together.
    auto* pulse = star->gameObject()->AddComponent<engine::Animator>();
    pulse->AddDriver({engine::Animator::DriverKind::Pulse, "", 0.06f, 1.4f});
    animation->star = star;

    RectTransform* box =
        UiParts::Area(c, "Box", {0.3f, StarUpAnimationUI::kBoxRest.x}, {0.7f, StarUpAnimationUI::kBoxRest.y});
    Image* boxImage = Still(UiParts::Picture(box->gameObject(), ""));
    boxImage->sprite = BoxCatalog::GetBoxSprite(BoxCatalog::Boxes::StarUpBox);
    boxImage->preserveAspect = true;
    box->gameObject()->SetActive(false);
    animation->box = box;

    // Starts hidden, as do the box and the tap hint. All three are stored in fields so they can be
    // revealed later.
    RectTransform* line = UiParts::Area(c, "LeaderboardContent", {0.06f, 0.25f}, {0.94f, 0.31f});
    Still(UiParts::Picture(line->gameObject(), "button_grey", kTrack));
    engine::Text* rank = UiParts::Line(line->transform(), "LeaderboardText", "", 46, kWhite);
    window->leaderBoardText = rank->gameObject()->AddComponent<RisingNumbers>();
    window->leaderboardContentElement = line->gameObject();
    line->gameObject()->SetActive(false);

    RectTransform* hint = UiParts::Area(c, "TapToProceed", {0, 0.16f}, {1, 0.22f});
    UiParts::Line(hint->transform(), "Text", "Tap to continue", 60, kWhite);
    window->tapToProceedPanel = hint->gameObject();
    hint->gameObject()->SetActive(false);

    // A child of the root rather than of Content, and created last, so it lies over everything and
    // stays outside the content's animation. It is active from the start, so ButtonClick can
    // arrive while the tap hint is still hidden.
    RectTransform* tap = UiParts::Area(t, "TapArea", {0, 0}, {1, 1});
    UiParts::Picture(tap->gameObject(), "", Color::clear());
    tap->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
        engine::Bind(window, &StarUpWindow::ButtonClick));
}

} // namespace

// Has to run before either template is requested by name. The card's name is shared with
// BuildQuestBar through `CardTemplate`, while the window's is a plain string that whoever opens it
// must match exactly.
void QuestPrefabs::Register() {
    engine::Resources::RegisterTemplate(CardTemplate, BuildCard);
    engine::Resources::RegisterTemplate("StarUpWindowPrefab", BuildStarUpWindow);
}

GameObject* QuestPrefabs::BuildQuestBar(Transform* islandHud) {
    // Built inactive, so the bar wakes with its fields set.
    GameObject* root = GameObject::Create("QuestBar", islandHud);
    root->SetActive(false);
    UiParts::Area(root, {0, 0}, {1, 1});
    auto* bar = root->AddComponent<QuestUI>();
    bar->cardTemplate = CardTemplate;
    RectTransform* content = UiParts::Area(root->transform(), "Content", {0, 0}, {1, 1});
    bar->contentContainer = content;
    // The star-up bar first, so the cards' reward strips slide out over it.
    BuildStarUpBar(content->transform());
    bar->questsParentPanel = UiParts::Area(content->transform(), "Quests", {0.015f, CardsBottom}, {0.985f, CardsTop});
    // Must stay last. The star-up bar was activated earlier under a parent that was still
    // inactive, so this call is what really wakes both it and QuestUI, with all the fields above
    // in place.
    root->SetActive(true);
    return root;
}

} // namespace vellora
