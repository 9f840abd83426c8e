/*
 * Keeps two looks and two callbacks and switches between them by feeding the chosen callback into
 * the click callback that ButtonHandler runs. Being enabled and being active are separate: the
 * first picks look and callback, the second decides whether the button shows and takes clicks.
 */
#include "ui/buttons/ButtonMultiSpriteHandler.h"

#include <utility>

#include "core/LogHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace vellora {

void ButtonMultiSpriteHandler::Init(const std::string& titleText, engine::Action<> enabled, engine::Action<> disabled,
                                    const engine::Sprite* enabledSpriteIn, const engine::Sprite* disabledSpriteIn,
                                    engine::Color enabledColorIn, engine::Color disabledColorIn, bool active,
                                    bool enabledState) {
    SetTitle(titleText);
    triggeredFunctionEnabled = std::move(enabled);
    triggeredFunctionDisabled = std::move(disabled);
    enabledSprite = enabledSpriteIn;
    disabledSprite = disabledSpriteIn;
    enabledColor = enabledColorIn;
    disabledColor = disabledColorIn;
    externClickFunction = triggeredFunctionEnabled;
    SetActive(active);
    // Runs last because it reads the sprites, colors and callbacks stored above; with false it
    // replaces the enabled callback just set as the click callback.
    Enabled(enabledState);
}

// Leaves the click callback as it was, so the new callbacks take effect only at the next call of
// Enabled.
void ButtonMultiSpriteHandler::Init(const std::string& titleText, engine::Action<> enabled, engine::Action<> disabled) {
    SetTitle(titleText);
    triggeredFunctionEnabled = std::move(enabled);
    triggeredFunctionDisabled = std::move(disabled);
}

void ButtonMultiSpriteHandler::Enabled(bool enabled) {
    if (switchSprites) {
        const engine::Sprite* sprite = enabled ? enabledSprite : disabledSprite;
        if (!sprite)
            LogHelper::LogError(enabled ? "Enabled sprite for button is missing."
                                        : "Disabled sprite for button is missing.");
        else if (buttonRenderer) buttonRenderer->sprite = sprite;
    }
    if (switchColors && title) title->color = enabled ? enabledColor : disabledColor;
    // Copied, not moved, so both callbacks survive for later switches in either direction.
    externClickFunction = enabled ? triggeredFunctionEnabled : triggeredFunctionDisabled;
}

void ButtonMultiSpriteHandler::ApplyActive(bool active) {
    if (container) container->SetActive(active);
    ButtonHandler::ApplyActive(active);
}

void ButtonMultiSpriteHandler::SetTitle(const std::string& text) {
    if (title) title->text = text;
}

} // namespace vellora
