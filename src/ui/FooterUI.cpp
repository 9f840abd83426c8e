/*
 * Turns taps on the bottom bar into window and view changes, and keeps the bar's selection, locks,
 * badges and visibility in step with the game. Start subscribes to window, world, quest and
 * server-time events, which then drive LateInit, UpdateStates and the two Receive handlers, while
 * OnButtonClick handles the taps. Lock states are asked from ProgressLockCatalog at each use and
 * not stored here. The shared state is selected_: Select writes it, and the close handler reads it
 * to tell whether the selection must fall back to main.
 */
#include "ui/FooterUI.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "battle/BattleUI.h"
#include "battle/BattleWindow.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/ChampionManager.h"
#include "champions/CollectiblesWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "core/GameData.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "presentation/camera/ViewManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/StarUpWindow.h"
#include "shop/DoubleAdWindow.h"
#include "shop/PurchaseManager.h"
#include "shop/ShopWindow.h"
#include "ui/FooterButtonMain.h"
#include "ui/FooterButtonSimple.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/WindowManager.h"
#include "ui/WorldSwitchWindow.h"
#include "ui/layout/NotchHelper.h"

namespace vellora {
namespace {

using Type = FooterButtonType;
using Locked = FooterButtonLockedState;

// Up to this battle the progress locks re-check after every footer tap.
constexpr int kProgressEventUpToBattle = 2;

void Play(AudioManager::Type sound) { AudioManager::Play(sound); }

// Closes the other windows and opens the target unless it is open already.
template <class W>
void OpenOnly() {
    // The other windows are told to close first, so W opens with the rest already dismissed. A W
    // that is open and not sliding out is left as it is.
    if (WindowManager::instance) WindowManager::instance->CloseAllOther(typeid(W));
    // One sliding out to close is no longer what the footer shows: it comes back.
    if (W* window = W::instance.get(); window && (!window->IsOpen() || window->IsSlidingOut())) window->Open();
}

// Another listed world that is still new and has the stars to be entered.
bool AnyNewWorldToVisit() {
    for (const auto& [id, world] : GameData::Data().Worlds)
        if (id != GameData::CurrentWorldID() && WorldSwitchWindow::Lists(id) && world.IsNew() &&
            world.EnoughStarsToUnlock())
            return true;
    return false;
}

// Other worlds with a monument stage built and waiting to be claimed.
int WorldsWithFinishedMonumentStage() {
    int count = 0;
    for (const auto& [id, world] : GameData::Data().Worlds) {
        if (id == GameData::CurrentWorldID()) continue;
        for (const auto& [ord, monument] : world.Monuments)
            if (monument.InProgress && !monument.IsAtMaxStage() && monument.BuildCompleteIn().TotalSeconds() <= 0.0) {
                ++count;
                // One finished monument is enough for its world: two finished in one world and one
                // in another give 2, not 3.
                break;
            }
    }
    return count;
}

} // namespace

void FooterUI::Awake() {
    ClaimInstance(false, false);
    // Used in two ways: the open handler looks up the exact runtime type of the window in the
    // event, and Restricted asks the window manager whether one of these is open. A window type
    // that should hide the bar needs an entry here.
    restrictedWindows = {typeid(BoxWindow), typeid(GrantAnimationWindow), typeid(BattleWindow), typeid(StarUpWindow)};
}

// With editor false the deltaY argument is not read; the offset comes from NotchHelper.
void FooterUI::OnEnable() { SetDisplayType(NotchHelper::GetDisplayType(), 0.0f, false); }

// The subscriptions last from Start to OnDestroy and not just while the bar is visible, because
// the closed event has to reach the bar while it is hidden: that event is what shows it again.
void FooterUI::Start() {
    WindowManager::OnWindowOpenedEvent.Add(this, &FooterUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Add(this, &FooterUI::ReceiveWindowClosedEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &FooterUI::LateInit);
    QuestManager::OnQuestRemovedEvent.Add(this, &FooterUI::UpdateStates);
    ServerTimeManager::OnServerTimeUpdatedEvent.Add(this, &FooterUI::UpdateStates);
    subscribed_ = true;
}

void FooterUI::OnDestroy() {
    // If Start never ran there is nothing to remove, and clearing the flag makes a second call do
    // nothing. The removals must mirror the additions in Start, or a handler would stay registered
    // for a destroyed object.
    if (!subscribed_) return;
    subscribed_ = false;
    WindowManager::OnWindowOpenedEvent.Remove(this, &FooterUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Remove(this, &FooterUI::ReceiveWindowClosedEvent);
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &FooterUI::LateInit);
    QuestManager::OnQuestRemovedEvent.Remove(this, &FooterUI::UpdateStates);
    ServerTimeManager::OnServerTimeUpdatedEvent.Remove(this, &FooterUI::UpdateStates);
}

// The main button has another class, so it cannot be returned here and callers treat it apart. The
// null result makes the badge, count and highlight setters do nothing for main and none.
FooterButtonSimple* FooterUI::ButtonOf(ButtonType type) const {
    switch (type) {
    case Type::shop: return buttonShop.get();
    case Type::collectibles: return buttonCollectibles.get();
    case Type::map: return buttonMap.get();
    case Type::battle: return buttonBattle.get();
    case Type::none:
    case Type::main: break;
    }
    return nullptr;
}

// Main is set separately because ButtonOf gives null for it. The loop then passes true to the one
// button whose type matches and false to the others, so the selection stays exclusive.
void FooterUI::Select(ButtonType type) {
    selected_ = type;
    if (buttonMain) buttonMain->SetActive(type == Type::main);
    for (Type plain : {Type::shop, Type::collectibles, Type::map, Type::battle})
        if (FooterButtonSimple* button = ButtonOf(plain)) button->SetActive(plain == type);
}

void FooterUI::OnButtonClick(ButtonType type) {
    const Locked locked = ProgressLockCatalog::FooterLockedState(type);
    PopUpInfoBarManager* info = PopUpInfoBarManager::instance.get();
    ViewManager* view = ViewManager::instance.get();
    auto toMainIsland = [view] {
        if (view) view->SetViewMode(ViewManager::ViewMode::mainIsland, false);
    };
    switch (type) {
    case Type::shop:
    case Type::collectibles:
    case Type::map:
        // A locked tap only reports what is missing: selection, camera and windows stay as they
        // were. It leaves by break, so the progress check after the switch still runs.
        if (locked == Locked::locked) {
            if (!info) break;
            // Shop and collection are unlocked by reaching a quest, so the bar counts quests; the
            // map is unlocked by stars, so it shows the number for world 2.
            if (type == Type::shop) info->InitQuests(ProgressLockCatalog::QuestIDForShop);
            else if (type == Type::collectibles) info->InitQuests(ProgressLockCatalog::QuestIDForCollection);
            else info->InitStars(StarLockCatalog::StardNeededForWorld(2));
            break;
        }
        // Selecting comes before the windows close. With the shop open and a tap on collectibles,
        // selected_ is already collectibles when the shop's closed event is handled, so that event
        // does not throw the selection back to main.
        Select(type);
        toMainIsland();
        if (type == Type::shop) OpenOnly<ShopWindow>();
        else if (type == Type::collectibles) OpenOnly<CollectiblesWindow>();
        else OpenOnly<WorldSwitchWindow>();
        break;
    case Type::battle:
        if (locked == Locked::locked) {
            if (info) info->InitStars(StarLockCatalog::StarsNeededForBattle(0));
            break;
        }
        Select(type);
        // The battle map is a state of BattleUI and not a window opened through OpenOnly, so there
        // is no window to spare and all of them are closed.
        if (WindowManager::instance) WindowManager::instance->CloseAll();
        if (ViewManager::ViewIsMainIsland()) Play(AudioManager::Type::MapOpen);
        if (BattleUI::instance) BattleUI::instance->SetState(BattleUI::State::BattleMap);
        break;
    case Type::main: {
        // Both facts are read before Select and CloseAll, which would change them: after Select
        // the main button counts as selected, and after CloseAll the ad window may no longer be
        // open.
        const bool wasSelected = buttonMain && buttonMain->IsActive;
        DoubleAdWindow* doubleAd = DoubleAdWindow::instance.get();
        const bool doubleAdOpen = doubleAd && doubleAd->IsOpen();
        Select(type);
        if (WindowManager::instance) WindowManager::instance->CloseAll();
        // A tap on main while it is already selected offers the double ad, if allowed. A further
        // tap with that window open lets CloseAll close it, and doubleAdOpen keeps it from being
        // opened again at once.
        if (wasSelected && ProgressLockCatalog::CanShowAdsDouble() && !doubleAdOpen) {
            if (doubleAd) doubleAd->Open();
        } else {
            // The sound depends on the view the tap came from, so it is chosen before toMainIsland
            // switches the view.
            Play(ViewManager::ViewIsMainIsland() ? AudioManager::Type::WindowClose : AudioManager::Type::MapOpen);
        }
        toMainIsland();
        break;
    }
    case Type::none: break;
    }
    // Reached after each case, locked taps included, since the cases break and do not return. A
    // MaxBattleID of 2 still fires the event, 3 does not.
    if (GameData::Battle().MaxBattleID <= kProgressEventUpToBattle) ProgressLockCatalog::InvokeProgressEvent();
}

void FooterUI::UpdateStates() {
    if (buttonMain) buttonMain->UpdateEnabledState();
    for (Type plain : {Type::shop, Type::collectibles, Type::map, Type::battle})
        if (FooterButtonSimple* button = ButtonOf(plain))
            button->UpdateState(ProgressLockCatalog::FooterLockedState(plain));

    // The card offer is only queried once the shop can show such offers.
    const bool freeCards = ProgressLockCatalog::ShopCanShowCardOffers() && PurchaseManager::FreeCardOfferAvailable();
    // Either a ready box or a free card offer lights the badge, but neither does while the shop
    // itself cannot be shown.
    FreeBadgeSetActive(Type::shop, ProgressLockCatalog::CanShowShop() && (BoxManager::FreeBoxReady() || freeCards));
    const bool islandsUnlocked = ProgressLockCatalog::FooterLockedState(Type::map) == Locked::unlocked;
    NewBadgeSetActive(Type::map, islandsUnlocked && AnyNewWorldToVisit());
    // Set whatever the map's lock state is, unlike the new badge above.
    SetNotificationAmount(Type::map, WorldsWithFinishedMonumentStage());
    SetNotificationAmount(Type::collectibles,
                          ProgressLockCatalog::CanShowCollection() ? ChampionManager::CanUpgradeChampionAmount() : 0);
}

void FooterUI::LateInit() {
    if (buttonMain) buttonMain->Init(this, 0);
    for (Type plain : {Type::shop, Type::collectibles, Type::map, Type::battle}) {
        FooterButtonSimple* button = ButtonOf(plain);
        if (!button) continue;
        // Only collectibles starts with a real count. The map's count starts at 0 and is filled in
        // by the next UpdateStates.
        const int count = plain == Type::collectibles ? ChampionManager::CanUpgradeChampionAmount() : 0;
        button->Init(plain, ProgressLockCatalog::FooterLockedState(plain), this, false, count, false, false);
    }
}

void FooterUI::HighlightIcon(ButtonType type) {
    if (FooterButtonSimple* button = ButtonOf(type)) button->HighlightIcon();
}

void FooterUI::FreeBadgeSetActive(ButtonType type, bool active) {
    if (FooterButtonSimple* button = ButtonOf(type)) button->FreeBadgeSetActive(active);
}

void FooterUI::NewBadgeSetActive(ButtonType type, bool active) {
    if (FooterButtonSimple* button = ButtonOf(type)) button->NewBadgeSetActive(active);
}

void FooterUI::SetNotificationAmount(ButtonType type, int amount) {
    if (FooterButtonSimple* button = ButtonOf(type)) button->SetNotificationAmount(amount);
}

void FooterUI::SetDisplayType(DisplayType displayType, float deltaY, bool editor) {
    float d = 0.0f;
    switch (displayType) {
    case DisplayType::basic: break;
    case DisplayType::notch: d = editor ? deltaY : NotchHelper::notchDeltaY(); break;
    case DisplayType::curved: d = editor ? deltaY * 0.5f : NotchHelper::curvedDeltaY(); break;
    // These leave the anchors untouched, whereas basic goes on with d = 0 and so puts the
    // container back to its unshifted place.
    case DisplayType::none:
    default: return;
    }
    // Both vertical anchors move by the same d, so the container shifts up without changing its
    // height. A preview with deltaY 0.04 gives 0.04 to 1.04 for notch and, at half the offset,
    // 0.02 to 1.02 for curved.
    if (contentContainer) contentContainer->SetAnchors({0.0f, d}, {1.0f, 1.0f + d});
}

bool FooterUI::Restricted() const {
    if (WelcomeBackWindow::OpenFullScreen()) return true;
    return WindowManager::instance && WindowManager::instance->AnyOfTheseOpen(restrictedWindows);
}

// Judges only the window in the event and only ever hides the bar; showing it is left to the
// closed handler. The null test must come first, since typeid on a dereferenced null pointer
// throws.
void FooterUI::ReceiveWindowOpenEvent(WindowBase* window) {
    const bool restricted = window && std::find(restrictedWindows.begin(), restrictedWindows.end(),
                                                std::type_index(typeid(*window))) != restrictedWindows.end();
    if (restricted || WelcomeBackWindow::OpenFullScreen()) gameObject()->SetActive(false);
}

void FooterUI::ReceiveWindowClosedEvent(WindowBase* window) {
    // The window of the selected button closed by its own cross: the footer
    // shows what is open, the island.
    const bool ownWindow =
        window && ((selected_ == Type::shop && window == ShopWindow::instance.get()) ||
                   (selected_ == Type::collectibles && window == CollectiblesWindow::instance.get()) ||
                   (selected_ == Type::map && window == WorldSwitchWindow::instance.get()));
    // A window that is open again by the time its event is handled keeps its button selected.
    if (ownWindow && !window->IsOpen()) Select(Type::main);
    // Visibility is worked out from what is open now, not from the window that closed: if a battle
    // window closes while a star-up window is still open, the bar stays hidden.
    gameObject()->SetActive(!Restricted());
    UpdateStates();
}

void FooterUI::WriteNotificationAmount(engine::GameObject* object, engine::Text* text, int amount) {
    // Copied before the text is overwritten, as the bounce depends on the old value: writing 3
    // over "3" triggers nothing, 4 over "3" does. Without a text the old value counts as empty, so
    // each call bounces.
    const std::string before = text ? text->text : std::string();
    const std::string decimal = std::to_string(amount);
    if (text) text->text = amount <= 0 ? "0" : decimal;
    if (object) object->SetActive(amount > 0);
    if (decimal == before || !object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger("bounce");
}

} // namespace vellora
