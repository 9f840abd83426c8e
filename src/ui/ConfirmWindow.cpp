/*
 * Fills one reusable dialog from a config record and runs that record's action when the player
 * confirms. Opening with a record writes the widgets first and then lets WindowBase show the
 * window, while the action waits in clickAction_ until Confirm reads it. Widgets that are not set
 * are skipped, so a template may leave some out.
 */
#include "ui/ConfirmWindow.h"

#include "core/LogHelper.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vellora {
namespace {
void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetSprite(engine::Image* image, const engine::Sprite* sprite) {
    if (image) image->sprite = sprite;
}
} // namespace

void ConfirmWindow::Open(const Config& config) {
    BuildUIFromConfig(config);
    WindowBase::Open();
}

void ConfirmWindow::Open() { LogHelper::LogError("Window opened without config \u2013 Does nothing!"); }

void ConfirmWindow::BuildUIFromConfig(const Config& config) {
    SetSprite(titleImage, config.titleImage);
    SetText(titleText, config.titleText);
    SetText(amountText, config.amountText);

    // Just one of the two panels ends up shown. The hidden one keeps what an earlier record wrote,
    // and its texts are written anew before it is shown again.
    if (config.simpleMode) {
        SetText(simpleDescriptionText, config.simpleDescriptionText);
        SetShown(simplePanel.get(), true);
        SetShown(advancedPanel.get(), false);
    } else {
        SetSprite(advancedDescriptionImage, config.advancedDescriptionImage);
        SetText(advancedDescriptionText, config.advancedDescriptionText);
        SetText(advancedImageText, config.advancedImageText);
        SetShown(simplePanel.get(), false);
        SetShown(advancedPanel.get(), true);
    }

    if (config.usesCurrency) {
        SetShown(buttonText.get(), false);
        SetShown(currencyAmountText.get(), true);
        SetShown(currencySymbol.get(), true);
        SetSprite(currencySymbol, config.currencySymbol);
        SetText(currencyAmountText, config.currencyAmountText);
        if (currencyAmountText) currencyAmountText->color = config.currencyColor;
    } else {
        SetShown(buttonText.get(), true);
        SetText(buttonText, config.buttonText);
        SetShown(currencyAmountText.get(), false);
        SetShown(currencySymbol.get(), false);
    }

    // Replaced even when the new action is empty, so an earlier record's action cannot run for
    // this one.
    clickAction_ = config.clickAction;
    if (!confirmButton) return;
    // The button is reused by each opening. Without this, a second opening would run the action
    // twice per press, and an old Close listener would shut a dialog that is meant to stay open.
    confirmButton->onClick.RemoveAllListeners();
    confirmButton->onClick.AddListener(engine::Bind(this, &ConfirmWindow::Confirm));
    if (config.confirmButtonCloses) confirmButton->onClick.AddListener(engine::Bind(this, &ConfirmWindow::Close));
}

// An empty action is skipped; the close, when asked for, still follows.
void ConfirmWindow::Confirm() {
    if (clickAction_) clickAction_();
}

} // namespace vellora
