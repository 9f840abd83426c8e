/*
 * Presents ad offers as sliding banners by pairing a staying flag with a coroutine for each
 * banner. ProcessAdState picks the banner from the offer type; for a staying offer it dresses the
 * banner, restarts its coroutine and raises the flag, and for another state it disables the button
 * and lowers the flag. AdBannerAnimation polls that flag between frames and slides out by itself,
 * so the two meet in the member flags rather than in calls. Window events switch the shared
 * container and leave the animations alone. Ad events are followed while the component is enabled,
 * the others from Start until OnDestroy.
 */
#include "ui/SidePanelUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>

#include "battle/BattleWindow.h"
#include "champions/boxes/BoxWindow.h"
#include "champions/rewards/GrantAnimationWindow.h"
#include "core/boot/InitGame.h"
#include "core/device/PlatformHelper.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/WelcomeBackWindow.h"
#include "core/media/SpriteLoader.h"
#include "engine/Mathf.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/StarUpWindow.h"
#include "shop/AdOfferWindow.h"
#include "ui/WindowManager.h"

namespace vellora {
namespace {

using Type = AdOfferCatalog::Type;

enum class Banner { None, Currency, Bottleneck, NightSkip };

// Works on the numeric order of the offer types, so reordering the enum moves offers to other
// banners: 5 gives Bottleneck, 8 gives NightSkip. A negative value or one above 8 gives None,
// which ProcessAdState ignores.
Banner BannerOf(Type type) {
    const int t = static_cast<int>(type);
    if (t >= 0 && t <= 3) return Banner::Currency;
    if (t >= 4 && t <= 7) return Banner::Bottleneck;
    if (t == 8) return Banner::NightSkip;
    return Banner::None;
}

// An unset reference is skipped, so a template may leave a panel out.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

void SidePanelUI::Awake() {
    if (!ClaimInstance()) return;
    // The list is matched against a window's exact class, so a class derived from one of these
    // needs its own entry.
    restrictedWindows = {typeid(WelcomeBackWindow), typeid(BoxWindow), typeid(GrantAnimationWindow),
                         typeid(BattleWindow), typeid(StarUpWindow)};
}

void SidePanelUI::OnEnable() { AdOfferManager::OnAdStateChangedEvent.Add(this, &SidePanelUI::ProcessAdState); }

void SidePanelUI::OnDisable() { AdOfferManager::OnAdStateChangedEvent.Remove(this, &SidePanelUI::ProcessAdState); }

void SidePanelUI::Start() {
    WindowManager::OnWindowOpenedEvent.Add(this, &SidePanelUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Add(this, &SidePanelUI::ReceiveWindowClosedEvent);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this, &SidePanelUI::UpdateDecorativeAnimations);
    InitGame::OnLoadingDoneEvent.Add(this, &SidePanelUI::DisableOnWorldStart);
    // Tells OnDestroy that there is something to remove; a panel destroyed before its Start has no
    // subscriptions here.
    subscribed_ = true;
    // The event reports later changes, so the present setting is applied once by hand.
    UpdateDecorativeAnimations();
}

void SidePanelUI::OnDestroy() {
    if (!subscribed_) return;
    subscribed_ = false;
    WindowManager::OnWindowOpenedEvent.Remove(this, &SidePanelUI::ReceiveWindowOpenEvent);
    WindowManager::OnWindowClosedEvent.Remove(this, &SidePanelUI::ReceiveWindowClosedEvent);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this, &SidePanelUI::UpdateDecorativeAnimations);
    InitGame::OnLoadingDoneEvent.Remove(this, &SidePanelUI::DisableOnWorldStart);
}

void SidePanelUI::ProcessAdState(AdOfferManager::AdStateChange change) { ProcessAdState(change.type, change.state); }

void SidePanelUI::ProcessAdState(Type type, AdOfferManager::State state) {
    const Banner banner = BannerOf(type);
    if (banner == Banner::None) return;
    const bool isCurrency = banner == Banner::Currency, isBottleneck = banner == Banner::Bottleneck;
    const bool isNight = banner == Banner::NightSkip;
    engine::Button* button = isCurrency     ? currencyAdButton.get()
                             : isBottleneck ? bottleneckAdButton.get()
                                            : nightSkipAdButton.get();
    // A reference to the member, not a copy: the assignments below are what the running animation
    // reads.
    bool& staying = StayingFlag(isCurrency, isBottleneck);

    if (state != AdOfferManager::State::Staying) {
        // The running animation sees the cleared flag and slides the banner out.
        if (button) button->interactable = false;
        staying = false;
        return;
    }

    if (!isNight) {
        engine::Image* background = isCurrency ? currencyAdBackground.get() : bottleneckAdBackground.get();
        engine::Image* icon = isCurrency ? currencyAdIcon.get() : bottleneckAdIcon.get();
        if (background) background->color = AdOfferCatalog::GetBackgroundColorByType(type);
        if (icon) {
            const std::optional<std::string> sprite = AdOfferCatalog::GetAdIconByType(type);
            // Without an icon name the sprite is cleared, so that the previous offer's icon does
            // not stay on the reused banner.
            icon->sprite = sprite ? SpriteLoader::GetSpriteByName(*sprite) : nullptr;
        }
    }
    engine::RoutineHandle& routine = RoutineOf(isCurrency, isBottleneck);
    // The old animation must end before its handle is overwritten. Otherwise two coroutines would
    // move the same banner, and the older one could no longer be stopped through the member.
    StopCoroutine(routine);
    engine::RectTransform* rect = isCurrency     ? currencyAdBanner.get()
                                  : isBottleneck ? bottleneckAdBanner.get()
                                                 : nightSkipAdBanner.get();
    // Starting before the flag is raised below works because the animation first reads the flag
    // after its entry, which waits at least one frame.
    routine = StartCoroutine(AdBannerAnimation(rect, isCurrency, isBottleneck, isNight));
    if (button) {
        // The button is reused from offer to offer; without this a tap would also open the dialogs
        // of earlier ones. The listener captures the type by value, so it outlives this call.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Action<>(this, [type] {
            if (AdOfferWindow::instance) AdOfferWindow::instance->Open(type);
        }));
        button->interactable = true;
    }
    staying = true;
    if (isCurrency) SetAdOfferIcon(type);
    if (isBottleneck) SetAdBottleneckIcon(type);
    if (SaveGameManager::PlayerPrefs::VibrationEnabled()) engine::Platform::Current().Vibrate();
}

void SidePanelUI::SetAdOfferIcon(Type type) {
    Show(goldPanel, false);
    Show(starTokenPanel, false);
    Show(gemPanel, false);
    // Both coin offers share the gold panel.
    switch (type) {
    case Type::FreeCoins:
    case Type::AdCoins: Show(goldPanel, true); break;
    case Type::AdTokens: Show(starTokenPanel, true); break;
    case Type::AdGems: Show(gemPanel, true); break;
    default: break;
    }
}

void SidePanelUI::SetAdBottleneckIcon(Type type) {
    Show(dockPanel, false);
    Show(carrierPanel, false);
    Show(factoryPanel, false);
    Show(exportPanel, false);
    switch (type) {
    case Type::AdBottleneckDeliveries: Show(dockPanel, true); break;
    case Type::AdBottleneckCarriers: Show(carrierPanel, true); break;
    case Type::AdBottleneckFactories: Show(factoryPanel, true); break;
    case Type::AdBottleneckExport: Show(exportPanel, true); break;
    default: break;
    }
}

void SidePanelUI::UpdateDecorativeAnimations() {
    const bool better = PlatformHelper::Performance::BetterGraphicsEnabled();
    for (const auto& go : decorativeAnimations) Show(go, better);
}

void SidePanelUI::DisableOnWorldStart() {
    // A stopped coroutine never reaches its own exit, so the handles are cleared and the banners
    // hidden here.
    for (engine::RoutineHandle* routine : {&currencyAdRoutine, &bottleneckAdRoutine, &nightSkipAdRoutine}) {
        StopCoroutine(*routine);
        *routine = {};
    }
    for (engine::RectTransform* banner : {currencyAdBanner.get(), bottleneckAdBanner.get(), nightSkipAdBanner.get()})
        if (banner) banner->gameObject()->SetActive(false);
}

void SidePanelUI::ReceiveWindowOpenEvent(WindowBase* window) {
    if (!window || !contentContainer) return;
    // The dereferenced window yields its dynamic type, which is compared with the list entry by
    // entry.
    if (std::find(restrictedWindows.begin(), restrictedWindows.end(), std::type_index(typeid(*window))) !=
        restrictedWindows.end())
        contentContainer->SetActive(false);
}

void SidePanelUI::ReceiveWindowClosedEvent(WindowBase* /*window*/) {
    if (!contentContainer) return;
    // One closing window is not enough to show the banners, since another restricted one may still
    // be open. The manager is therefore asked again; without a manager the banners show.
    const bool restricted = WindowManager::instance && WindowManager::instance->AnyOfTheseOpen(restrictedWindows);
    contentContainer->SetActive(!restricted);
}

// Both arguments false means the night-skip banner. RoutineOf follows the same rule, so the flag
// and the handle belong to the same banner.
bool& SidePanelUI::StayingFlag(bool isCurrency, bool isBottleneck) {
    return isCurrency ? currencyAdActive : isBottleneck ? bottleneckAdActive : nightSkipAdActive;
}

engine::RoutineHandle& SidePanelUI::RoutineOf(bool isCurrency, bool isBottleneck) {
    return isCurrency ? currencyAdRoutine : isBottleneck ? bottleneckAdRoutine : nightSkipAdRoutine;
}

// The two vectors hold left and right anchors, not a point. Halfway from adPositionStart to
// adPositionFinal the left anchor is (1.04 + 0.855) / 2 = 0.9475 and the right one (1.23 + 1.04) /
// 2 = 1.135. The vertical anchors are read back and written unchanged.
void SidePanelUI::Place(engine::RectTransform* banner, engine::Vec2 from, engine::Vec2 to, float blend) {
    const engine::Vec2 x = engine::Vec2::Lerp(from, to, engine::Mathf::Clamp01(blend));
    banner->SetAnchorMin({x.x, banner->anchorMin().y});
    banner->SetAnchorMax({x.y, banner->anchorMax().y});
    // The banner fills its anchor box exactly.
    banner->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
}

engine::Routine SidePanelUI::AdBannerAnimation(engine::Ref<engine::RectTransform> banner, bool isCurrency,
                                               bool isBottleneck, bool /*isNight*/) {
    if (!banner) co_return;
    // Bound by reference so that a change made by ProcessAdState during a wait is seen here; a
    // copy would keep the banner on screen.
    const bool& staying = StayingFlag(isCurrency, isBottleneck);
    const float third = kBounceTime / 3.0f;

    // Placed before it is activated, so it does not flash at the position where an earlier run
    // left it.
    Place(banner.get(), adPositionStart, adPositionStart, 0.0f);
    banner->gameObject()->SetActive(true);
    // The entry runs to its end even when the offer leaves meanwhile.
    for (float t = 0.0f; t < kEntryTime; t += engine::Time::deltaTime()) {
        Place(banner.get(), adPositionStart, adPositionFinal, t / kEntryTime);
        co_await engine::NextFrame{};
        // The banner may be destroyed during a wait, so it is checked again before it is next
        // used.
        if (!banner) co_return;
    }

    int bounces = 0;
    // One round is two bounces of 0.25 s, then a pause of 4 s that resets the count. The inner
    // loops test the flag too, so a leaving offer does not wait for the pause to end.
    while (staying) {
        if (bounces < kBounces) {
            for (float t = 0.0f; t < kBounceTime && staying; t += engine::Time::deltaTime()) {
                // The move out takes a third of the bounce, about 0.083 s, and the way back the
                // rest. At t = 0.125 the banner is (0.125 - 0.083) / 0.167, about a quarter, of
                // the way back.
                if (t < third) Place(banner.get(), adPositionFinal, adPositionBounce, t / third);
                else Place(banner.get(), adPositionBounce, adPositionFinal, (t - third) / (kBounceTime - third));
                co_await engine::NextFrame{};
                if (!banner) co_return;
            }
            // The loop ends before its blend reaches 1 or when the flag drops; either way the
            // banner snaps to rest, where the exit slide begins.
            Place(banner.get(), adPositionFinal, adPositionFinal, 0.0f);
            ++bounces;
        } else {
            bounces = 0;
            for (float t = 0.0f; t < kPauseTime && staying; t += engine::Time::deltaTime())
                co_await engine::NextFrame{};
            if (!banner) co_return;
        }
    }

    // The exit does not look at the flag. An offer that starts staying meanwhile stops this
    // coroutine in ProcessAdState and begins a new entry.
    for (float t = 0.0f; t < kExitTime; t += engine::Time::deltaTime()) {
        Place(banner.get(), adPositionFinal, adPositionStart, t / kExitTime);
        co_await engine::NextFrame{};
        if (!banner) co_return;
    }
    banner->gameObject()->SetActive(false);
    RoutineOf(isCurrency, isBottleneck) = {};
}

} // namespace vellora
