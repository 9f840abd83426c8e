/*
 * Builds the tutorial's dialog under the HUD and the highlight arrows that windows put above their
 * own controls. The dialog is assembled in two siblings: a hidden panel with the pictures, text
 * and tap area, and a controller object whose TutorialDialogUI receives references to those parts.
 * The controller is activated last, once its fields are filled. An arrow is placed from its
 * target's anchors, so the target must have its final anchors before the arrow is requested.
 */
#include "content/tutorial/TutorialPrefabs.h"

#include "content/hud/HudPrefabs.h"
#include "content/UiParts.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TutorialCharacterUI.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "progression/tutorial/TutorialElementUI.h"

namespace vellora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;

// The portrait's four pictures share one frame, so the generated parts line up.
TutorialCharacterUI* Portrait(Transform* parent, const char* name, Vec2 min, Vec2 max) {
    // Each part fills the whole portrait area and keeps its proportions, so pictures of the same
    // size overlap exactly. Creation order sets the layers: body, head, hat, then arm in front.
    // None takes a tap, which leaves the dialog's tap area reachable through the speaker.
    engine::RectTransform* rt = UiParts::Area(parent, name, min, max);
    auto* portrait = rt->gameObject()->AddComponent<TutorialCharacterUI>();
    auto part = [&](const char* partName) {
        engine::RectTransform* p = UiParts::Area(rt->transform(), partName, {0, 0}, {1, 1});
        auto* image = p->gameObject()->AddComponent<engine::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        return p->gameObject();
    };
    portrait->body = part("Body");
    portrait->head = part("Head");
    portrait->hat = part("Hat");
    portrait->arm = part("Arm");
    return portrait;
}

} // namespace

void TutorialPrefabs::BuildTutorialDialog(Transform* hud) {
    GameObject* panel = GameObject::Create("TutorialDialog", hud);
    panel->SetActive(false);
    UiParts::Area(panel, {0, 0}, {1, 1});

    // Anywhere on the screen advances the dialog.
    engine::RectTransform* clickArea = UiParts::Area(panel->transform(), "MainClick", {0, 0}, {1, 1});
    // Fully transparent: the picture gives the button a surface to be tapped without darkening the
    // world.
    UiParts::Picture(clickArea->gameObject(), "", Color(0, 0, 0, 0.0f));
    auto* mainClick = clickArea->gameObject()->AddComponent<engine::Button>();

    // The text box above the footer, the speaker standing on its left end.
    const float bottom = HudPrefabs::FooterHeight + 0.012f;
    // The label starts at 0.31 of the box, which is 0.03 + 0.31 * 0.94 = 0.321 of the panel, just
    // right of the portraits that end at 0.32.
    engine::RectTransform* box = UiParts::Area(panel->transform(), "TextBox", {0.03f, bottom}, {0.97f, bottom + 0.15f});
    UiParts::Picture(box->gameObject(), "popup_info_panel")->raycastTarget = false;
    engine::Text* text = UiParts::Label(box->transform(), "Text", "", 38.0f, Color::FromBytes(40, 40, 48),
                                        {0.31f, 0.1f}, {0.95f, 0.9f}, engine::TextAnchor::MiddleLeft, false);
    engine::Image* arrow =
        UiParts::Icon(box->transform(), "ArrowIcon", "Icon_UpgradeArrow_1", {0.92f, 0.04f}, {0.985f, 0.3f});
    arrow->transform()->SetLocalScale({1.0f, -1.0f, 1.0f}); // pointing down: more follows
    arrow->gameObject()->SetActive(false);
    // Shares the arrow's corner of the box; both start hidden, so neither shows until it is
    // switched on.
    engine::Image* close = UiParts::Icon(box->transform(), "CloseIcon", "done_green", {0.92f, 0.04f}, {0.985f, 0.3f});
    UiParts::Line(close->transform(), "Cross", "X", 34, Color::white());
    close->gameObject()->SetActive(false);

    TutorialCharacterUI* coolGuy = Portrait(panel->transform(), "CoolGuy", {0.0f, bottom}, {0.32f, bottom + 0.26f});
    // Both speakers stand in the same place, so the second starts hidden.
    TutorialCharacterUI* richGuy = Portrait(panel->transform(), "RichGuy", {0.0f, bottom}, {0.32f, bottom + 0.26f});
    richGuy->gameObject()->SetActive(false);

    GameObject* controller = GameObject::Create("TutorialDialogController", hud);
    // Inactive before the component is added, so it is not live while its references are still
    // empty.
    controller->SetActive(false);
    auto* dialog = controller->AddComponent<TutorialDialogUI>();
    dialog->mainPanel = panel;
    dialog->textField = text;
    dialog->mainClick = mainClick;
    dialog->arrowIcon = arrow->gameObject();
    dialog->closeIcon = close->gameObject();
    dialog->coolGuy = coolGuy;
    dialog->richGuy = richGuy;
    controller->SetActive(true);
}

void TutorialPrefabs::WindowArrow(Transform* target, TutorialCatalog::TutorialElementType type) {
    // The last child of the target's parent, so nothing built beside the target covers it.
    if (!target || !target->parent()) return;
    // Anchors are fractions of the parent, and the arrow gets the same parent, so the numbers
    // carry over directly. A target from {0.4, 0.2} to {0.6, 0.3} gives height 0.06 and middle
    // 0.5: the arrow spans {0.47, 0.3} to {0.53, 0.36}. Offsets of the target are not counted.
    engine::RectTransform* targetRect = engine::RectTransform::For(target->gameObject());
    const Vec2 min = targetRect->anchorMin();
    const Vec2 max = targetRect->anchorMax();
    const float middle = (min.x + max.x) / 2.0f;
    const float height = (max.y - min.y) * 0.6f;
    engine::RectTransform* rt = UiParts::Area(target->parent(), "TutorialArrow", {middle - height / 2.0f, max.y},
                                              {middle + height / 2.0f, max.y + height});
    auto* element = rt->gameObject()->AddComponent<TutorialElementUI>();
    element->type = type;
    engine::Image* arrow = UiParts::Icon(rt->transform(), "Arrow", "tutorial_arrow", {0, 0}, {1, 1});
    arrow->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
    arrow->gameObject()->SetActive(false);
    // The element sits on the holder, which stays active; just the child picture is switched.
    element->activationObject = arrow->gameObject();
}

} // namespace vellora
