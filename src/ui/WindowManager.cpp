/*
 * Fills the window panel with hidden window copies and tracks which windows are open. The windows
 * report their own opening and closing; WindowOpened and WindowClosed first bring the list up to
 * date and then raise the event, so a listener already sees the new state. The list holds
 * references that turn empty when a window is destroyed: the queries skip those, and the next
 * report removes them. Closing from here goes through each window's Close, which comes back as a
 * report and changes the list, so the bulk closes work on a copy.
 */
#include "ui/WindowManager.h"

#include "core/boot/PrefabLoader.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

#include "battle/BattleFinishedWindow.h"
#include "battle/BattleStartWindow.h"
#include "battle/BattleWindow.h"
#include "champions/boxes/BoxPreviewWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionAssignWindow.h"
#include "champions/ChampionUpgradeWindow.h"
#include "champions/CollectiblesWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "champions/rewards/SmallGrantAnimationWindow.h"
#include "core/LogHelper.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "progression/news/MessagesWindow.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/quests/StarUpWindow.h"
#include "services/RateReviewWindow.h"
#include "shop/AdOfferWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/NoAdWindow.h"
#include "shop/ShopWindow.h"
#include "stations/carrier/CarrierWindow.h"
#include "stations/delivery/DeliveryWindow.h"
#include "stations/orders/ExportOrderWindow.h"
#include "stations/export/ExportWindow.h"
#include "stations/factory/FactoryWindow.h"
#include "stations/management/ManagementWindow.h"
#include "ui/ConfirmWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowBase.h"
#include "ui/WorldSwitchWindow.h"

namespace vellora {

void WindowManager::Init() {
    engine::Transform* parent = WindowParentPanel ? WindowParentPanel : transform();
    // A copy of the child list, so destroying the children cannot disturb the walk over them.
    const std::vector<engine::Transform*> old = parent->children();
    for (engine::Transform* child : old) engine::Object::Destroy(child->gameObject());

    // Inside the manager the plain name means the field, so the class has to be written with its
    // full namespace. The string becomes the template name, here "DeliveryWindowPrefab".
    LoadWindow<::vellora::DeliveryWindow>(DeliveryWindow, "DeliveryWindow", false);
    LoadWindow<::vellora::CarrierWindow>(CarrierWindow, "CarrierWindow", false);
    LoadWindow<::vellora::FactoryWindow>(FactoryWindow, "FactoryWindow", false);
    LoadWindow<::vellora::ExportWindow>(ExportWindow, "ExportWindow", false);
    LoadWindow<::vellora::CollectiblesWindow>(CollectiblesWindow, "CollectiblesWindow", false);
    LoadWindow<::vellora::ChampionAssignWindow>(ChampionAssignWindow, "ChampionAssignWindow", false);
    LoadWindow<::vellora::ChampionUpgradeWindow>(ChampionUpgradeWindow, "ChampionUpgradeWindow", false);
    LoadWindow<::vellora::ShopWindow>(ShopWindow, "ShopWindow", false);
    LoadWindow<::vellora::WorldSwitchWindow>(WorldSwitchWindow, "WorldSwitchWindow", false);
    LoadWindow<::vellora::BattleWindow>(BattleWindow, "BattleWindow", false);
    LoadWindow<::vellora::BattleFinishedWindow>(BattleFinishedWindow, "BattleFinishedWindow", false);
    LoadWindow<::vellora::BattleStartWindow>(BattleStartWindow, "BattleStartWindow", false);
    LoadWindow<::vellora::MonumentWindow>(MonumentWindow, "MonumentWindow", false);
    LoadWindow<::vellora::ExportOrderWindow>(ExportOrderWindow, "ExportOrderWindow", false);
    LoadWindow<::vellora::DoubleAdWindow>(DoubleAdWindow, "DoubleAdWindow", false);
    LoadWindow<::vellora::BoxPreviewWindow>(BoxPreviewWindow, "BoxPreviewWindow", false);
    LoadWindow<::vellora::StarUpWindow>(StarUpWindow, "StarUpWindow", false);
    LoadWindow<::vellora::GrantAnimationWindow>(GrantAnimationWindow, "GrantAnimationWindow", false);
    LoadWindow<::vellora::SmallGrantAnimationWindow>(SmallGrantAnimationWindow, "SmallGrantAnimationWindow", false);
    LoadWindow<::vellora::BoxWindow>(BoxWindow, "BoxWindow", false);
    LoadWindow<::vellora::AdOfferWindow>(AdOfferWindow, "AdOfferWindow", false);
    LoadWindow<::vellora::WelcomeBackWindow>(WelcomeBackWindow, "WelcomeBackWindow", false);
    LoadWindow<::vellora::NoAdWindow>(NoAdWindow, "NoAdWindow", false);
    LoadWindow<::vellora::MessagesWindow>(MessagesWindow, "MessagesWindow", false);
    LoadWindow<::vellora::ConfirmWindow>(ConfirmWindow, "ConfirmWindow", false);
    LoadWindow<::vellora::RateReviewWindow>(RateReviewWindow, "RateReviewWindow", false);
    LoadWindow<::vellora::ManagementWindow>(ManagementWindow, "ManagementWindow", false);
    LoadWindow<::vellora::SettingsWindow>(SettingsWindow, "SettingsWindow", false);
}

// Defined in this source file, so only code here can use it. The field is passed by reference and
// filled in place.
template <class T>
void WindowManager::LoadWindow(engine::Ref<T>& window, std::string_view name, bool nameIsCustom) {
    const std::string templateName = nameIsCustom ? std::string(name) : std::string(name) + "Prefab";
    engine::GameObject* copy = InstantiateWindowTemplate(templateName);
    // A missing template leaves this one field untouched, and Init goes on with the next window.
    if (!copy) return;
    // Hidden directly and not through DeactivateWindow, which would ask for the closing sound and
    // report a window that was never listed as open.
    copy->SetActive(false);
    window = copy->GetComponent<T>();
}

engine::GameObject* WindowManager::InstantiateWindowTemplate(std::string_view templateName) {
    engine::Transform* parent = WindowParentPanel ? WindowParentPanel : transform();
    return PrefabLoader::LoadAndInstantiate(templateName, parent->gameObject());
}

// Null is ignored, so a window field left empty by a missing template may be passed. Open is
// virtual, so a derived window fills its content first where it overrides it.
void WindowManager::Open(WindowBase* window) {
    if (window) window->Open();
}

// Destroyed windows stay in the list until the next report, so the list's plain size could be too
// high: three entries with one destroyed give 2.
int WindowManager::AmountWindowsOpened() const {
    return static_cast<int>(std::count_if(openWindows_.begin(), openWindows_.end(),
                                          [](const engine::Ref<WindowBase>& w) { return static_cast<bool>(w); }));
}

std::vector<WindowBase*> WindowManager::OpenWindows() const {
    std::vector<WindowBase*> windows;
    for (const auto& w : openWindows_)
        if (w) windows.push_back(w.get());
    return windows;
}

// The list is taken before the first close, so a window that a listener opens along the way stays
// open.
void WindowManager::CloseAll() { CloseListed(OpenWindows()); }

void WindowManager::CloseAllOther(std::type_index type) {
    std::vector<WindowBase*> others = OpenWindows();
    // On a dereferenced window typeid gives its run-time class. With typeid(ShopWindow) the shop
    // stays open, while a class derived from it would be closed like the others.
    std::erase_if(others, [type](WindowBase* w) { return std::type_index(typeid(*w)) == type; });
    CloseListed(others);
}

void WindowManager::CloseListed(const std::vector<WindowBase*>& windows) {
    // Held weakly: a listener may destroy a window before its turn.
    std::vector<engine::Ref<WindowBase>> held(windows.begin(), windows.end());
    for (const auto& w : held)
        if (w) w->Close();
}

// Compares run-time classes in the same way; an empty list of types gives false.
bool WindowManager::AnyOfTheseOpen(const std::vector<std::type_index>& types) const {
    for (const auto& w : openWindows_) {
        if (!w) continue;
        if (std::find(types.begin(), types.end(), std::type_index(typeid(*w.get()))) != types.end()) return true;
    }
    return false;
}

bool WindowManager::IsPointerOverGameObject() const {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system no UI can be hit, so the pointer counts as being over the world.
    if (!events) return false;
    if (events->IsPointerOverUI()) return true;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // Only a touch in its Began phase is tested by a raycast of its own, at the touch's
        // position. In later phases the answer of IsPointerOverUI stands alone.
        if (touch.phase == engine::TouchPhase::Began) return !events->RaycastAllUI(touch.position).empty();
    }
    return false;
}

void WindowManager::WindowOpened(WindowBase* window) {
    std::erase_if(openWindows_, [](const engine::Ref<WindowBase>& w) { return !w; });
    // A window opened again while open keeps its single entry and its place: opening A, B and A
    // again leaves A, B. One close is then enough to take it off the list.
    const bool listed = std::any_of(openWindows_.begin(), openWindows_.end(),
                                    [window](const engine::Ref<WindowBase>& w) { return w.get() == window; });
    if (!listed) openWindows_.push_back(window);
    // Raised for a repeated opening too, so listeners must not take each event for one more open
    // window.
    OnWindowOpenedEvent.Raise(window);
}

void WindowManager::WindowClosed(WindowBase* window) {
    // The count is the list's length: a window that was not listed cannot
    // lower it below the windows still on screen.
    std::erase_if(openWindows_, [](const engine::Ref<WindowBase>& w) { return !w; });
    // Found by identity, not by class, so another open window of the same class stays listed.
    const auto it = std::find_if(openWindows_.begin(), openWindows_.end(),
                                 [window](const engine::Ref<WindowBase>& w) { return w.get() == window; });
    if (it != openWindows_.end()) openWindows_.erase(it);
    else
        LogHelper::LogError(
            "Closing a Window even though it is not supposed to be open! --> You have a Bug somewhere!");
    // Comes after the removal, so when the last window closes a listener reads a count of zero. It
    // is also raised for a window that was not listed.
    OnWindowClosedEvent.Raise(window);
}

} // namespace vellora
