#pragma once
#include <string>

#include "engine/Action.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

// The one dialog that asks the player to confirm a spending or a use. It has
// no logic of its own: the caller describes the dialog, including what the
// confirm button does, and the window lays it out. Cancelling is the close
// button or a tap beside the dialog.
//
//   ConfirmWindow::Config config;
//   config.titleImage = gemSprite;
//   config.titleText = "INSTANT FINISH";
//   config.amountText = "NOW";
//   config.simpleMode = true;
//   config.simpleDescriptionText = "Do you want to finish building stage 2 instantly?";
//   config.usesCurrency = true;
//   config.currencySymbol = gemSprite;
//   config.currencyAmountText = "30";
//   config.clickAction = engine::Bind(this, &MonumentWindow::FinishNow);
//   config.confirmButtonCloses = true;
//   ConfirmWindow::instance->Open(config);
//
// Its template is built by content/windows/WindowPrefabs.cpp.
class ConfirmWindow : public WindowBase, public engine::SingleInstance<ConfirmWindow> {
public:
    // What the dialog shows; a new record is empty with both modes off.
    struct Config {
        const engine::Sprite* titleImage = nullptr;
        std::string titleText;
        // Under the title: a number of items, "NOW", hours of coins ...
        std::string amountText;
        // The simple panel (one text); otherwise the advanced panel.
        bool simpleMode = false;
        std::string simpleDescriptionText;
        // Set by builders that want the advanced panel; the window decides
        // by simpleMode alone.
        bool advancedMode = false;
        const engine::Sprite* advancedDescriptionImage = nullptr;
        std::string advancedDescriptionText;
        // Beside the advanced picture, e.g. the coin value.
        std::string advancedImageText;
        // The confirm button shows a price (symbol and amount), not a text.
        bool usesCurrency = false;
        engine::Action<> clickAction;
        // The confirm button also closes the dialog, after clickAction.
        bool confirmButtonCloses = false;
        std::string buttonText;
        const engine::Sprite* currencySymbol = nullptr;
        std::string currencyAmountText;
        // White, or red when the player cannot pay.
        engine::Color currencyColor = engine::Color::white();

        // A hook for checking a record; nothing to check yet.
        void Evaluate() const {}
    };

    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> simplePanel;
    engine::Ref<engine::Text> simpleDescriptionText;
    engine::Ref<engine::GameObject> advancedPanel;
    engine::Ref<engine::Image> advancedDescriptionImage;
    engine::Ref<engine::Text> advancedDescriptionText;
    engine::Ref<engine::Text> advancedImageText;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Image> currencySymbol;
    engine::Ref<engine::Text> currencyAmountText;

    // Lays the record out, then shows the dialog.
    void Open(const Config& config);
    // Without a record there is nothing to show: logged, stays hidden.
    void Open() override;

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    void BuildUIFromConfig(const Config& config);
    void Confirm();

    // The open record's action, read when the button is pressed.
    engine::Action<> clickAction_;
};

} // namespace vellora
