#pragma once
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "production/locks/FooterButtonType.h"
#include "ui/layout/DisplayType.h"

namespace vellora {

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class FooterButtonMain;
class FooterButtonSimple;
class WindowBase;

// The bar of five buttons along the bottom of the world screen: home, shop,
// cards, islands and battle, one of them selected. A tap selects a button,
// brings the camera back to the main island and opens the button's window
// or view; a button whose feature is still locked says in the info bar what
// is missing. The bar hides while a box, grant, battle or star-up window is
// open or the greeting covers the screen, and re-reads its locks, badges and
// counts whenever a window closes.
//
//   FooterUI::instance->OnButtonClick(FooterUI::ButtonType::main);   // back to the main island
//   FooterUI::instance->HighlightIcon(FooterUI::ButtonType::shop);
//
// Its template is built by content/hud/HudPrefabs.cpp.
class FooterUI : public engine::Component, public engine::SingleInstance<FooterUI> {
public:
    using ButtonType = FooterButtonType;

    engine::Ref<FooterButtonSimple> buttonShop;
    // Also where card and badge rewards fly to.
    engine::Ref<FooterButtonSimple> buttonCollectibles;
    engine::Ref<FooterButtonSimple> buttonMap;
    engine::Ref<FooterButtonSimple> buttonBattle;
    engine::Ref<FooterButtonMain> buttonMain;
    // Moved up on notched and curved screens.
    engine::Ref<engine::RectTransform> contentContainer;
    // Open, any of these hides the bar.
    std::vector<std::type_index> restrictedWindows;

    void OnButtonClick(ButtonType type);
    // Locks, badges and counts read afresh.
    void UpdateStates();
    // Every button back to its first state after a world was built, main selected.
    void LateInit();
    void HighlightIcon(ButtonType type);
    void FreeBadgeSetActive(ButtonType type, bool active);
    void NewBadgeSetActive(ButtonType type, bool active);
    void SetNotificationAmount(ButtonType type, int amount);
    // Anchors for the screen's shape; `editor` previews a notch of deltaY.
    void SetDisplayType(DisplayType displayType, float deltaY, bool editor);

    void ReceiveWindowOpenEvent(WindowBase* window);
    void ReceiveWindowClosedEvent(WindowBase* window);

    // The plain button of a type; null for main and none.
    FooterButtonSimple* ButtonOf(ButtonType type) const;
    // A button's notification count: "0" and hidden at 0 or less, else the
    // amount shown; a changed text makes the object's animation controller bounce.
    static void WriteNotificationAmount(engine::GameObject* object, engine::Text* text, int amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Selects one button and deselects the other four.
    void Select(ButtonType type);
    bool Restricted() const;

    bool subscribed_ = false;
    ButtonType selected_ = ButtonType::none; // by a tap
};

} // namespace vellora
