/*
 * Builds the export order screen out of code: templates for a buyer avatar, a product cell and an
 * offer card, and the standing content of the window. Register puts the builders into
 * engine::Resources under their template names, and WindowContent later fills a frame's panel and
 * leaves pointers to the created parts in the window's fields. Both the card builder and
 * WindowContent instantiate the avatar template, so Register has to run first. Rects are given as
 * min and max corners in fractions of the parent, with y growing upwards.
 */
#include "content/windows/ExportOrderWindowPrefab.h"

#include <string>
#include <string_view>

#include "content/UiParts.h"
#include "core/loading/LoadingBarFillHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "stations/orders/ExportOrderAvatarUI.h"
#include "stations/orders/ExportOrderIncomingUI.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/orders/ExportOrderWindowProductUI.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Color kInk = Color::FromBytes(12, 45, 74);
constexpr Color kWhite = Color::white();
constexpr Color kGreen = Color::FromBytes(70, 170, 80);
constexpr Color kRed = Color::FromBytes(215, 80, 60);
constexpr Color kPurple = Color::FromBytes(140, 80, 200);
constexpr Color kGrey = Color::FromBytes(130, 140, 150);
constexpr Color kCard = Color::FromBytes(250, 244, 228);
constexpr Color kTrack = Color::FromBytes(30, 40, 55);
// Pictures filled in when an offer or order is shown.
constexpr std::string_view kPlaceholder = "icon_exportOrder";

// Every button shares one sprite, so the colour and the label are what tell them apart.
engine::Button* Button(Transform* parent, std::string_view name, Color color, std::string_view label, float size,
                       Vec2 min, Vec2 max) {
    return UiParts::Button(parent, name, "button_grey", color, label, size, min, max);
}

// A bar: a dark track with a fill that grows from the left.
LoadingBarFillHelper* Bar(Transform* parent, std::string_view name, Vec2 min, Vec2 max, Color fill) {
    RectTransform* track = UiParts::Area(parent, name, min, max);
    // Track and fill take no raycasts, so a bar never catches a touch meant for something behind
    // it.
    UiParts::Picture(track->gameObject(), "button_grey", kTrack)->raycastTarget = false;
    // Both x anchors are 0, so the fill starts with no width and the bar looks empty. With a max x
    // of 0.4 it would cover 40 percent of the track.
    RectTransform* f = UiParts::Area(track->transform(), "Fill", {0, 0}, {0, 1});
    UiParts::Picture(f->gameObject(), "button_grey", fill)->raycastTarget = false;
    // The helper sits on the fill, not on the track: hiding its game object would leave the dark
    // track on screen.
    return f->gameObject()->AddComponent<LoadingBarFillHelper>();
}

// Stacks three layers on the root in drawing order: border, background, icon. The background is
// inset by 0.07 on each side, which leaves a ring of the border visible, and the icon by 0.12,
// inside the background.
void BuildAvatar(GameObject& root) {
    UiParts::Area(&root);
    auto* avatar = root.AddComponent<ExportOrderAvatarUI>();
    RectTransform* border = UiParts::Area(root.transform(), "Border", {0, 0}, {1, 1});
    // Round plates without letters: nothing peeks out behind the buyer.
    const engine::Sprite* round = engine::Sprite::Get("avatar_round", engine::SpriteArt::Style::Disc);
    avatar->border = UiParts::Picture(border->gameObject(), "", Color(0, 0, 0, 1));
    avatar->border->sprite = round;
    // The avatar's rect is rarely square, because the places that use it size it in fractions of
    // their own panel; without this the disc would stretch into an oval.
    avatar->border->preserveAspect = true;
    avatar->border->raycastTarget = false;
    RectTransform* back = UiParts::Area(root.transform(), "Background", {0.07f, 0.07f}, {0.93f, 0.93f});
    avatar->backgroundColor = UiParts::Picture(back->gameObject(), "");
    avatar->backgroundColor->sprite = round;
    avatar->backgroundColor->preserveAspect = true;
    avatar->backgroundColor->raycastTarget = false;
    avatar->icon = UiParts::Icon(root.transform(), "Icon", kPlaceholder, {0.12f, 0.12f}, {0.88f, 0.88f});
}

// Shows progress with two copies of the same picture in the same rect: a faint one at 35 percent
// opacity and a solid one above it that is revealed by its fill. Both rects must stay equal, or
// the copies no longer line up.
void BuildProduct(GameObject& root) {
    UiParts::Area(&root);
    auto* product = root.AddComponent<ExportOrderWindowProductUI>();
    Transform* t = root.transform();
    product->transparentProduct =
        UiParts::Icon(t, "TransparentProduct", kPlaceholder, {0.1f, 0.38f}, {0.9f, 1.0f}, Color(1, 1, 1, 0.35f));
    product->filledProduct = UiParts::Icon(t, "FilledProduct", kPlaceholder, {0.1f, 0.38f}, {0.9f, 1.0f});
    // A vertical fill uncovers the solid picture along its height; at half fill, half of it is
    // solid and the rest shows the faint copy.
    product->filledProduct->type = engine::Image::Type::Filled;
    product->filledProduct->fill.method = engine::SpriteFill::Method::Vertical;
    // The text runs from -0.1 to 1.1, so it is 1.2 times as wide as the cell and reaches into the
    // space beside it. Cells packed without a gap can have their texts touch.
    product->volumeText = UiParts::Label(t, "VolumeText", "VOLUME", 30, kInk, {-0.1f, 0.0f}, {1.1f, 0.36f});
    product->progressText = UiParts::Line(t, "ProgressText", "", 36, kInk, {0.0f, 0.55f}, {1.0f, 0.8f});
    product->checkMark = UiParts::Icon(t, "CheckMark", "done_green", {0.55f, 0.75f}, {1.05f, 1.1f})->gameObject();
    // The check mark and the progress text start hidden, so a new cell shows just the picture and
    // the volume until other code activates them.
    product->checkMark->SetActive(false);
    product->progressText->gameObject()->SetActive(false);
}

void BuildCard(GameObject& root) {
    UiParts::Area(&root);
    auto* card = root.AddComponent<ExportOrderIncomingUI>();
    // The 3 percent inset on each side leaves a gap between cards that stand side by side, without
    // any spacing in the row itself.
    RectTransform* plate = UiParts::Area(root.transform(), "Plate", {0.03f, 0.0f}, {0.97f, 1.0f});
    UiParts::Picture(plate->gameObject(), "button_grey", kCard)->raycastTarget = false;
    Transform* t = plate->transform();
    GameObject* avatar = engine::Resources::Instantiate(ExportOrderWindowPrefab::AvatarTemplate, {}, t);
    // BuildAvatar leaves its root without a set place, so each user positions the instance itself.
    UiParts::Area(avatar, {0.04f, 0.74f}, {0.28f, 0.97f});
    // Found on the instance's root because BuildAvatar adds the component there and not on a
    // child.
    card->avatar = avatar->GetComponent<ExportOrderAvatarUI>();
    card->messageText = UiParts::Label(t, "MessageText", "", 34, kInk, {0.31f, 0.74f}, {0.96f, 0.97f},
                                       engine::TextAnchor::MiddleLeft, false);
    RectTransform* products = UiParts::Area(t, "Products", {0.02f, 0.36f}, {0.98f, 0.72f});
    // The row stays empty at this point; the card keeps the parent and the template name from
    // which cells can be made.
    card->productParentPanel = products;
    card->exportOrderWindowProductPrefab = ExportOrderWindowPrefab::ProductTemplate;
    UiParts::Line(t, "RewardTitle", "REWARD", 32, kInk, {0.05f, 0.23f}, {0.35f, 0.34f});
    card->rewardIcon = UiParts::Icon(t, "RewardIcon", kPlaceholder, {0.36f, 0.22f}, {0.5f, 0.35f});
    card->rewardAmountText = UiParts::Line(t, "RewardAmountText", "", 44, kInk, {0.52f, 0.22f}, {0.96f, 0.35f},
                                           engine::TextAnchor::MiddleLeft);
    // The buttons along the foot: reject at the left, accept and the ad ones at the right.
    card->rejectButton = Button(t, "RejectButton", kRed, "REJECT", 34, {0.04f, 0.04f}, {0.32f, 0.18f});
    card->acceptButton = Button(t, "AcceptButton", kGreen, "ACCEPT", 34, {0.35f, 0.04f}, {0.64f, 0.18f});
    card->paymentDoubleButton = Button(t, "DoubleButton", kPurple, "x2 AD", 34, {0.67f, 0.04f}, {0.96f, 0.18f});
    // Same rect as DoubleButton: the two are alternatives for one place, and both are left active
    // by this builder.
    card->adDoubleLoadingButton = Button(t, "DoubleLoadingButton", kGrey, "x2 AD", 34, {0.67f, 0.04f}, {0.96f, 0.18f});
    // Spans 0.35 to 0.96, the room of the accept and double buttons together, so it replaces that
    // pair and cannot be shown beside it. Its loading twin below has the same rect.
    card->acceptWithAdButton =
        Button(t, "AcceptWithAdButton", kPurple, "ACCEPT (AD)", 34, {0.35f, 0.04f}, {0.96f, 0.18f});
    card->adAcceptLoadingButton =
        Button(t, "AcceptLoadingButton", kGrey, "ACCEPT (AD)", 34, {0.35f, 0.04f}, {0.96f, 0.18f});
    // Created last so that it lies over the whole plate, buttons included, and dims it when
    // switched on.
    RectTransform* rejected = UiParts::Area(t, "RejectedPanel", {0, 0}, {1, 1});
    UiParts::Picture(rejected->gameObject(), "button_grey", Color(0.1f, 0.1f, 0.1f, 0.55f));
    UiParts::Line(rejected->transform(), "Text", "REJECTED", 64, kWhite, {0, 0.4f}, {1, 0.6f});
    card->rejectedPanel = rejected->gameObject();
    rejected->gameObject()->SetActive(false);
}

} // namespace

// The avatar goes in before the card, whose builder instantiates it by name.
void ExportOrderWindowPrefab::Register() {
    engine::Resources::RegisterTemplate(AvatarTemplate, &BuildAvatar);
    engine::Resources::RegisterTemplate(ProductTemplate, &BuildProduct);
    engine::Resources::RegisterTemplate(CardTemplate, &BuildCard);
}

// Expects the templates to be registered already. The offline, current order and waiting panels
// overlap and all are left active, so which one is seen depends on the code that uses the window's
// pointers.
void ExportOrderWindowPrefab::WindowContent(ExportOrderWindow& window, RectTransform* content) {
    Transform* c = content->transform();
    window.exportOrderWindowProductPrefab = ProductTemplate;
    window.incomingOrderPrefab = CardTemplate;
    window.incomingOrderAvatarPrefab = AvatarTemplate;

    // Credibility against what the next island needs; texts on the window's
    // pale ground are dark.
    UiParts::Line(c, "CredibilityTitle", "CREDIBILITY", 34, kInk, {0.05f, 0.93f}, {0.4f, 0.99f},
                  engine::TextAnchor::MiddleLeft);
    window.credibilityBar = Bar(c, "CredibilityBar", {0.4f, 0.94f}, {0.75f, 0.98f}, kGreen);
    window.credibilityAmountText = UiParts::Line(c, "CredibilityAmountText", "", 34, kInk, {0.76f, 0.93f},
                                                 {0.97f, 0.99f}, engine::TextAnchor::MiddleLeft);

    RectTransform* offline = UiParts::Area(c, "OfflinePanel", {0.05f, 0.3f}, {0.95f, 0.7f});
    UiParts::Label(offline->transform(), "Text", "No connection.\nNew orders come once the game is online again.", 44,
                   kInk);
    window.offlinePanel = offline->gameObject();

    // The order in progress.
    RectTransform* order = UiParts::Area(c, "CurrentOrderPanel", {0.03f, 0.06f}, {0.97f, 0.91f});
    window.currentOrderPanel = order;
    Transform* o = order->transform();
    // The plate comes first among the panel's children so that everything added afterwards is
    // drawn on top of it.
    UiParts::Picture(UiParts::Area(o, "Plate", {0, 0}, {1, 1})->gameObject(), "button_grey", kCard)->raycastTarget =
        false;
    GameObject* avatar = engine::Resources::Instantiate(AvatarTemplate, {}, o);
    UiParts::Area(avatar, {0.04f, 0.76f}, {0.26f, 0.97f});
    window.currentOrderAvatar = avatar->GetComponent<ExportOrderAvatarUI>();
    window.rewardTitleText = UiParts::Line(o, "RewardTitleText", "REWARD", 40, kInk, {0.3f, 0.88f}, {0.96f, 0.97f});
    window.rewardIcon = UiParts::Icon(o, "RewardIcon", kPlaceholder, {0.34f, 0.76f}, {0.5f, 0.88f});
    window.rewardAmountText = UiParts::Line(o, "RewardAmountText", "", 56, kInk, {0.52f, 0.76f}, {0.96f, 0.88f},
                                            engine::TextAnchor::MiddleLeft);
    window.currentOrderProductParentPanel = UiParts::Area(o, "Products", {0.02f, 0.38f}, {0.98f, 0.72f});
    RectTransform* transport = UiParts::Area(o, "TransportingBar", {0.08f, 0.2f}, {0.92f, 0.33f});
    // Holding the parent lets the title, bar and check be hidden in one step.
    window.transportingBarParent = transport->gameObject();
    window.inDeliveryTitle =
        UiParts::Line(transport->transform(), "InDeliveryTitle", "IN DELIVERY", 40, kInk, {0, 0.5f}, {1, 1})
            ->gameObject();
    window.transportingBar = Bar(transport->transform(), "Bar", {0.0f, 0.05f}, {1.0f, 0.42f}, kGreen);
    // Overlaps the middle of the title, so the two are kept as separate objects that can be
    // switched one against the other.
    window.inDeliveryCheck =
        UiParts::Icon(transport->transform(), "InDeliveryCheck", "done_green", {0.4f, 0.45f}, {0.6f, 1.0f})
            ->gameObject();
    window.claimButton = Button(o, "ClaimButton", kGreen, "CLAIM", 52, {0.25f, 0.04f}, {0.75f, 0.16f});
    // Shares its rect with ClaimButton, so just one of them can be usable at a time.
    window.cancelButton = Button(o, "CancelButton", kRed, "CANCEL ORDER", 40, {0.25f, 0.04f}, {0.75f, 0.16f});
    // A child of the content, not of the order panel, so hiding the order does not hide it. It
    // ends at 0.055, just below the order panel's edge at 0.06.
    RectTransform* waitNext = UiParts::Area(c, "NewOrderWaitForProgressPanel", {0.05f, 0.0f}, {0.95f, 0.055f});
    UiParts::Line(waitNext->transform(), "Text", "New offers come once this order is done.", 30, kInk);
    window.newOrderWaitForProgressPanel = waitNext;

    // The offers and the wait for them.
    RectTransform* wait = UiParts::Area(c, "CurrentOrderWaitPanel", {0.03f, 0.02f}, {0.97f, 0.91f});
    window.currentOrderWaitPanel = wait;
    Transform* w = wait->transform();
    RectTransform* select = UiParts::Area(w, "NewOrderSelectPanel", {0, 0}, {1, 1});
    window.newOrderSelectPanel = select;
    Transform* s = select->transform();
    window.newOrderAvatarParentPanel = UiParts::Area(s, "Avatars", {0.1f, 0.86f}, {0.9f, 0.99f});
    RectTransform* viewport = UiParts::Area(s, "Viewport", {0, 0}, {1, 0.84f});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // Draws nothing, but gives the viewport a surface to hit. The card plates take no raycasts, so
    // a drag starting on one needs this to reach the ScrollRect.
    UiParts::Picture(viewport->gameObject(), "", Color::clear());
    RectTransform* cards = RectTransform::For(GameObject::Create("Content", viewport->transform()));
    // The anchors stretch the strip to the viewport's height but pin its x to the left edge, so
    // its width comes from the size delta alone. It starts at 0 and has to be set once cards are
    // added: a delta of {1500, 0} gives a strip 1500 wide. The pivot at x 0 makes it grow to the
    // right.
    cards->SetAnchors({0, 0}, {0, 1});
    cards->SetPivot({0, 0.5f});
    cards->SetSizeDelta({0, 0});
    window.newOrderParentPanel = cards;
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = cards;
    scroll->vertical = false;
    // Clamped stops the strip at its first and last card instead of letting it be pulled past the
    // edge.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    window.newOrderScroll = scroll;
    // The arrows overlap the viewport and are created after it, which keeps them above the cards.
    window.previousButton = Button(s, "PreviousButton", kInk, "<", 60, {0.0f, 0.5f}, {0.1f, 0.58f});
    window.previousButtonImage = window.previousButton->GetComponent<engine::Image>();
    window.nextButton = Button(s, "NextButton", kInk, ">", 60, {0.9f, 0.5f}, {1.0f, 0.58f});
    window.nextButtonImage = window.nextButton->GetComponent<engine::Image>();

    // Fills the same area as the offer selection, under the same parent, so hiding the waiting
    // panel hides both.
    RectTransform* timer = UiParts::Area(w, "NewOrderTimerPanel", {0, 0}, {1, 1});
    window.newOrderTimerPanel = timer;
    Transform* tm = timer->transform();
    UiParts::Line(tm, "Title", "NEW ORDERS IN", 52, kInk, {0.05f, 0.7f}, {0.95f, 0.78f});
    window.waitTimeText = UiParts::Line(tm, "WaitTimeText", "", 80, kInk, {0.05f, 0.58f}, {0.95f, 0.7f});
    // The label is empty because the gem picture and the price text are added as children, side by
    // side: the gem ends at 0.3 and the price starts at 0.32.
    window.newOrderNowGemButton = Button(tm, "GemButton", kGreen, "", 44, {0.2f, 0.38f}, {0.8f, 0.5f});
    UiParts::Icon(window.newOrderNowGemButton->transform(), "Gem", "Icon_GemBlue", {0.1f, 0.1f}, {0.3f, 0.9f});
    window.newOrderNowGemPriceText = UiParts::Line(window.newOrderNowGemButton->transform(), "PriceText", "", 56,
                                                   kWhite, {0.32f, 0}, {0.9f, 1}, engine::TextAnchor::MiddleLeft);
    window.newOrderNowAdButton = Button(tm, "AdButton", kPurple, "NEW ORDERS (AD)", 40, {0.2f, 0.22f}, {0.8f, 0.34f});
    window.newOrderNowAdLoadingButton =
        Button(tm, "AdLoadingButton", kGrey, "NEW ORDERS (AD)", 40, {0.2f, 0.22f}, {0.8f, 0.34f});
}

} // namespace vellora
