/*
 * Builds the news inbox's interface in code: the template for one message, the scrolling window
 * content, and two ways of showing an unread count. Register ties the template's builder to a
 * name, and WindowContent hands the window only that name, so registration has to come before the
 * first message is created from it. The builders lay out rectangles as fractions of their parent
 * and store the pieces in the public fields of the view components. Those components then fill in
 * texts and switch parts on or off. Both unread views end with UpdateUI, which needs their fields
 * set first.
 */
#include "content/news/NewsPrefab.h"

#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "engine/Action.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/news/MessagesWindow.h"
#include "progression/news/NewsMessageUI.h"
#include "progression/news/NewsMessagesButtonUI.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;

// Colours both a message's title bar and the main screen's news button, so a change here shows in
// both.
constexpr Color kTitle = Color::FromBytes(40, 120, 200);
constexpr Color kWhite = Color::white();
constexpr Color kStore = Color::FromBytes(70, 170, 80);

// A red disc with a short text; hidden until a count is shown.
GameObject* Disc(Transform* parent, engine::Text*& text, engine::Vec2 min, engine::Vec2 max) {
    // The caller gets the hidden root back and the label through `text`. What becomes of the root
    // differs: messages and badges keep it as the part to toggle, while the news button switches
    // it on for good.
    RectTransform* rt = UiParts::Area(parent, "Notification", min, max);
    UiParts::Icon(rt->transform(), "Disc", "notification_red", {0, 0}, {1, 1});
    text = UiParts::Line(rt->transform(), "Amount", "0", 32, kWhite);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// Runs for each message made from the template, so texts start empty. From the top, the plate is
// split into title (0.8 to 1), date (0.7 to 0.79), body (0.2 to 0.7) and store button (0.03 to
// 0.18).
void BuildMessage(GameObject& root) {
    UiParts::Area(&root);
    auto* message = root.AddComponent<NewsMessageUI>();
    RectTransform* plate = UiParts::Area(root.transform(), "Plate", {0.02f, 0.03f}, {0.98f, 0.97f});
    UiParts::Picture(plate->gameObject(), "", BuilderPalette::Paper)->raycastTarget = false;
    Transform* t = plate->transform();
    RectTransform* title = UiParts::Area(t, "Title", {0, 0.8f}, {1, 1});
    message->titleColor = UiParts::Picture(title->gameObject(), "button_grey", kTitle);
    message->titleColor->raycastTarget = false;
    message->titleText =
        UiParts::Line(title->transform(), "TitleText", "", 40, kWhite, {0.04f, 0}, {0.86f, 1}, TextAnchor::MiddleLeft);
    engine::Text* badgeText = nullptr;
    message->notificationIcon = Disc(title->transform(), badgeText, {0.88f, 0.1f}, {0.98f, 0.9f});
    message->notificationIconText = badgeText;
    message->dateText = UiParts::Line(t, "DateText", "", 28, BuilderPalette::Ink, {0.04f, 0.7f}, {0.96f, 0.79f},
                                      TextAnchor::MiddleRight, false);
    message->messageText = UiParts::Label(t, "MessageText", "", 32, BuilderPalette::Ink, {0.04f, 0.2f}, {0.96f, 0.7f},
                                          TextAnchor::UpperLeft, false);
    // The Android and iOS buttons share one rectangle, so at most one should be visible at a time.
    // Neither is hidden here; both objects are stored on the message for that choice.
    engine::Button* android =
        UiParts::Button(t, "AndroidStoreButton", "button_grey", kStore, "UPDATE", 36, {0.3f, 0.03f}, {0.7f, 0.18f});
    android->onClick.AddListener(engine::Bind(message, &NewsMessageUI::AndroidStoreButtonOnClick));
    message->androidStoreButton = android->gameObject();
    engine::Button* ios =
        UiParts::Button(t, "IOSStoreButton", "button_grey", kStore, "UPDATE", 36, {0.3f, 0.03f}, {0.7f, 0.18f});
    ios->onClick.AddListener(engine::Bind(message, &NewsMessageUI::IOSStoreButtonOnClick));
    message->iosStoreButton = ios->gameObject();
}

} // namespace

void NewsPrefab::Register() { engine::Resources::RegisterTemplate(MessageTemplate, &BuildMessage); }

void NewsPrefab::WindowContent(MessagesWindow& window, RectTransform* content) {
    Transform* c = content->transform();
    window.newsMessagesPrefab = MessageTemplate;
    RectTransform* viewport = UiParts::Area(c, "Viewport", {0.03f, 0.03f}, {0.97f, 0.97f});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // The clear picture draws nothing but gives touches a surface, so a drag can also start in the
    // gaps between messages.
    UiParts::Picture(viewport->gameObject(), "", Color::clear());
    RectTransform* list = RectTransform::For(GameObject::Create("Content", viewport->transform()));
    // Anchored and pivoted at the top edge, the list grows downward: at a height of 900 its top
    // still meets the viewport's top. It starts with no height of its own.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    window.newsContentPanel = list;
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = list;
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // A message counts as seen once its top edge lies above the list's foot:
    // the foot marker plus one at the full-screen window's foot, height 0.
    window.topStop = UiParts::Area(viewport->transform(), "TopStop", {0.5f, 0}, {0.5f, 0})->gameObject();
    // Both stops are points, as their minimum and maximum anchors are equal. They hang on the
    // viewport and the window, not on the list, so they stay put while messages scroll past.
    window.bottomStop = UiParts::Area(window.transform(), "BottomStop", {0.5f, 0}, {0.5f, 0})->gameObject();
    RectTransform* upToDate = UiParts::Area(c, "UpToDate", {0.05f, 0.4f}, {0.95f, 0.6f});
    UiParts::Label(upToDate->transform(), "Text", "You are up to date!\nNo news for now.", 44, kWhite);
    window.upToDate = upToDate->gameObject();
}

void NewsPrefab::BuildNewsButton(Transform* parent, float top) {
    // The view stays on an always shown holder: a hidden owner hears no events.
    RectTransform* holder = UiParts::Area(parent, "NewsButton", {0.855f, top - 0.05f}, {0.985f, top});
    auto* view = holder->gameObject()->AddComponent<NewsMessagesButtonUI>();
    RectTransform* rt = UiParts::Area(holder->transform(), "Button", {0, 0}, {1, 1});
    UiParts::Picture(rt->gameObject(), "button_grey", kTitle);
    UiParts::Line(rt->transform(), "Label", "NEWS", 30, kWhite, {0, 0}, {1, 0.6f});
    engine::Text* text = nullptr;
    // Here the view's icon is the whole button, so the disc has to be on from the start and
    // appears or vanishes with it.
    Disc(rt->transform(), text, {0.62f, 0.55f}, {1.02f, 1.1f})->SetActive(true);
    view->iconText = text;
    view->icon = rt->gameObject();
    rt->gameObject()->AddComponent<ButtonScale>()->onClick.AddListener(
        engine::Bind(view, &NewsMessagesButtonUI::OnClick));
    view->UpdateUI();
}

// Only the disc becomes the view's icon, so hiding the badge leaves the host button usable. The
// view itself sits on that button.
void NewsPrefab::BuildBadge(Transform* button) {
    engine::Text* text = nullptr;
    GameObject* disc = Disc(button, text, {0.86f, 0.55f}, {1.0f, 1.15f});
    // Adding the component can make this view the shared instance. The comparison that follows
    // gives up only such a claim and leaves an instance held by another view alone.
    auto* view = button->gameObject()->AddComponent<NewsMessagesButtonUI>();
    // The main screen's button is the one the read marks refresh at once.
    if (NewsMessagesButtonUI::instance.get() == view) NewsMessagesButtonUI::instance = nullptr;
    view->iconText = text;
    view->icon = disc;
    view->UpdateUI();
}

} // namespace vellora
