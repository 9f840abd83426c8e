/*
 * Builds the free-box widget inside the shop window's content and wires it up. The FreeBoxUI goes
 * on the panel first, so that each child made afterwards can be stored in its fields, and the
 * window gets the widget's pointer. Areas are given as fractions of their parent, so the layout
 * stretches with the window.
 */
#include "content/ShopPrefab.h"

#include "champions/FreeBoxUI.h"
#include "content/BuilderPalette.h"
#include "content/UiParts.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopWindow.h"
#include "ui/buttons/ButtonScale.h"

namespace vellora {
namespace {

using engine::Color;
using engine::RectTransform;

// The anchors are fixed, so two of these under one parent cover exactly the same rectangle.
ButtonScale* WideButton(engine::Transform* parent, const char* name, const char* sprite, Color color,
                        const char* label) {
    RectTransform* rt = UiParts::Area(parent, name, {0.42f, 0.1f}, {0.94f, 0.4f});
    UiParts::Picture(rt->gameObject(), sprite, color);
    UiParts::Line(rt->transform(), "Label", label, 60, Color::white());
    return rt->gameObject()->AddComponent<ButtonScale>();
}

} // namespace

void ShopPrefab::WindowContent(ShopWindow& window, RectTransform* content) {
    RectTransform* panel = UiParts::Area(content->transform(), "FreeBox", {0.05f, 0.68f}, {0.95f, 0.98f});
    UiParts::Picture(panel->gameObject(), "window_panel", BuilderPalette::Paper);
    auto* widget = panel->gameObject()->AddComponent<FreeBoxUI>();
    window.freeBoxUI = widget;
    engine::Transform* p = panel->transform();

    UiParts::Line(p, "Title", "Free Box", 56, BuilderPalette::Ink, {0.42f, 0.78f}, {0.94f, 0.95f});

    RectTransform* chest = UiParts::Area(p, "BoxClickButton", {0.04f, 0.08f}, {0.38f, 0.92f});
    auto* icon = chest->gameObject()->AddComponent<engine::Image>();
    // Keeps the chest in proportion inside its area instead of stretching it.
    icon->preserveAspect = true;
    widget->freeBoxIcon = icon;
    widget->boxClickButton = chest->gameObject()->AddComponent<ButtonScale>();

    widget->readyInText = UiParts::Label(p, "ReadyInText", "", 48, BuilderPalette::Ink, {0.42f, 0.42f}, {0.94f, 0.78f},
                                         engine::TextAnchor::MiddleCenter);
    widget->openButton = WideButton(p, "OpenButton", "Button_Green", Color::white(), "Open");
    widget->notReadyButton = WideButton(p, "NotReadyButton", "Button_Gray", Color::white(), "Open");
    // Both buttons lie in the same place, so one has to be hidden; the widget starts out not
    // ready.
    widget->openButton->gameObject()->SetActive(false);
}

} // namespace vellora
