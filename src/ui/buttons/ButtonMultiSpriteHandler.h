#pragma once
#include <string>

#include "engine/Action.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace engine {
class Sprite;
class SpriteRenderer;
class TextMesh;
} // namespace engine

// A scene button with an enabled and a disabled look, each with its own
// callback. A disabled button still takes clicks and runs the disabled
// callback (to explain why it is locked).
//
//   next->Init("NEXT", engine::Bind(this, &Map::Next), engine::Bind(this, &Map::ExplainLocked));
//   next->SetActive(true);
//   next->Enabled(mapUnlocked);
//
// Its template is built by content/battle/BattlePrefabs.cpp.
class ButtonMultiSpriteHandler : public ButtonHandler {
public:
    // Shown and hidden with the button.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::SpriteRenderer> buttonRenderer;
    engine::Ref<engine::TextMesh> title;
    bool switchSprites = true;
    bool switchColors = true;
    const engine::Sprite* enabledSprite = nullptr;
    const engine::Sprite* disabledSprite = nullptr;
    engine::Color enabledColor = engine::Color::black();
    engine::Color disabledColor = engine::Color::red();
    engine::Action<> triggeredFunctionEnabled;
    engine::Action<> triggeredFunctionDisabled;

    // Everything at once; the enabled callback becomes the click callback,
    // then SetActive(active) and Enabled(enabled).
    void Init(const std::string& titleText, engine::Action<> enabled, engine::Action<> disabled,
              const engine::Sprite* enabledSpriteIn, const engine::Sprite* disabledSpriteIn,
              engine::Color enabledColorIn, engine::Color disabledColorIn, bool active, bool enabledState);
    // The title and the two callbacks only.
    void Init(const std::string& titleText, engine::Action<> enabled, engine::Action<> disabled);

    // Shows the enabled or disabled look and makes its callback the click
    // callback. A missing sprite keeps the current one and is logged.
    void Enabled(bool enabled);

protected:
    // The container follows, then the collider and notActive.
    void ApplyActive(bool active) override;

private:
    void SetTitle(const std::string& text);
};

} // namespace vellora
