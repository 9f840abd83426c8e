#pragma once
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/scene/Transform.h"

namespace vellora {

class WindowBase;
class DeliveryWindow;
class CarrierWindow;
class FactoryWindow;
class ExportWindow;
class CollectiblesWindow;
class ChampionAssignWindow;
class ChampionUpgradeWindow;
class ShopWindow;
class WorldSwitchWindow;
class BattleWindow;
class BattleFinishedWindow;
class BattleStartWindow;
class MonumentWindow;
class ExportOrderWindow;
class DoubleAdWindow;
class BoxPreviewWindow;
class StarUpWindow;
class GrantAnimationWindow;
class SmallGrantAnimationWindow;
class BoxWindow;
class AdOfferWindow;
class WelcomeBackWindow;
class NoAdWindow;
class MessagesWindow;
class ConfirmWindow;
class RateReviewWindow;
class ManagementWindow;
class SettingsWindow;

// Creates every window once, hidden, and keeps the list of open windows in
// the order they were opened. A single instance of the main scene.
//
//   WindowManager::instance->CloseAllOther(typeid(ShopWindow));
//   if (WindowManager::instance->AnyWindowOpen()) return;   // world taps wait
//   WindowManager::OnWindowClosedEvent.Add(this, &FooterUI::OnWindowClosed);
//
// Its template is built by content/windows/WindowPrefabs.cpp.
class WindowManager : public engine::Component, public engine::SingleInstance<WindowManager> {
public:
    // The windows as Init created them; empty where the template is missing.
    engine::Ref<::vellora::DeliveryWindow> DeliveryWindow;
    engine::Ref<::vellora::CarrierWindow> CarrierWindow;
    engine::Ref<::vellora::FactoryWindow> FactoryWindow;
    engine::Ref<::vellora::ExportWindow> ExportWindow;
    engine::Ref<::vellora::CollectiblesWindow> CollectiblesWindow;
    engine::Ref<::vellora::ChampionAssignWindow> ChampionAssignWindow;
    engine::Ref<::vellora::ChampionUpgradeWindow> ChampionUpgradeWindow;
    engine::Ref<::vellora::ShopWindow> ShopWindow;
    engine::Ref<::vellora::WorldSwitchWindow> WorldSwitchWindow;
    engine::Ref<::vellora::BattleWindow> BattleWindow;
    engine::Ref<::vellora::BattleFinishedWindow> BattleFinishedWindow;
    engine::Ref<::vellora::BattleStartWindow> BattleStartWindow;
    engine::Ref<::vellora::MonumentWindow> MonumentWindow;
    engine::Ref<::vellora::ExportOrderWindow> ExportOrderWindow;
    engine::Ref<::vellora::DoubleAdWindow> DoubleAdWindow;
    engine::Ref<::vellora::BoxPreviewWindow> BoxPreviewWindow;
    engine::Ref<::vellora::StarUpWindow> StarUpWindow;
    engine::Ref<::vellora::GrantAnimationWindow> GrantAnimationWindow;
    engine::Ref<::vellora::SmallGrantAnimationWindow> SmallGrantAnimationWindow;
    engine::Ref<::vellora::BoxWindow> BoxWindow;
    engine::Ref<::vellora::AdOfferWindow> AdOfferWindow;
    engine::Ref<::vellora::WelcomeBackWindow> WelcomeBackWindow;
    engine::Ref<::vellora::NoAdWindow> NoAdWindow;
    engine::Ref<::vellora::MessagesWindow> MessagesWindow;
    engine::Ref<::vellora::ConfirmWindow> ConfirmWindow;
    engine::Ref<::vellora::RateReviewWindow> RateReviewWindow;
    engine::Ref<::vellora::ManagementWindow> ManagementWindow;
    engine::Ref<::vellora::SettingsWindow> SettingsWindow;

    // Where the windows are created; unset means under the manager itself.
    engine::Transform* WindowParentPanel = nullptr;

    // Raised after a window was shown (also when it was open already) and
    // after it was hidden.
    static inline engine::Event<WindowBase*> OnWindowOpenedEvent;
    static inline engine::Event<WindowBase*> OnWindowClosedEvent;

    // Empties the window panel, then creates the windows from their
    // "<Class>Prefab" templates, hidden, in a fixed order.
    void Init();

    void Open(WindowBase* window);
    // Closes every open window, oldest first.
    void CloseAll();
    // Closes every open window whose exact class is not `type`.
    void CloseAllOther(std::type_index type);
    // Whether an open window's exact class is one of `types`.
    bool AnyOfTheseOpen(const std::vector<std::type_index>& types) const;

    bool AnyWindowOpen() const { return AmountWindowsOpened() > 0; }
    // Always the length of OpenWindows.
    int AmountWindowsOpened() const;
    // Oldest first.
    std::vector<WindowBase*> OpenWindows() const;

    // The pointer is over a UI element (or the first touch, as it begins,
    // hits one), so world taps must not go through.
    bool IsPointerOverGameObject() const;

    // Only ActivateWindow and DeactivateWindow call these.
    void WindowOpened(WindowBase* window);
    void WindowClosed(WindowBase* window);

protected:
    void Awake() override { ClaimInstance(); }

private:
    template <class T>
    void LoadWindow(engine::Ref<T>& window, std::string_view name, bool nameIsCustom);
    // Creates a copy of a window template under the window panel; null
    // (logged) when there is no template of that name.
    engine::GameObject* InstantiateWindowTemplate(std::string_view templateName);
    // Closes the windows of a copy of the list, so that closes and opens
    // made by the listeners do not disturb the walk.
    void CloseListed(const std::vector<WindowBase*>& windows);

    std::vector<engine::Ref<WindowBase>> openWindows_;
};

} // namespace vellora
