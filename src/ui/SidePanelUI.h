#pragma once
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec2.h"
#include "shop/AdOfferCatalog.h"
#include "shop/AdOfferManager.h"

namespace vellora {

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine
class WindowBase;

// The three banners at the right edge of the world screen that advertise
// rewarded-ad offers: currency, bottleneck boost and night skip. The offer
// manager decides when an offer comes and goes; the panel only presents. A
// banner slides in from beyond the right edge when its offer starts staying,
// bounces twice every few seconds, and slides out when the offer leaves; a
// tap opens the offer's dialog. Only the horizontal anchors move: the
// vertical placement is the template's.
//
// Its template is built by content/hud/HudPrefabs.cpp.
class SidePanelUI : public engine::Component, public engine::SingleInstance<SidePanelUI> {
public:
    // Holds the three banners; hidden while a restricted window is open.
    engine::Ref<engine::GameObject> contentContainer;

    engine::Ref<engine::RectTransform> currencyAdBanner;
    engine::Ref<engine::Image> currencyAdBackground;
    engine::Ref<engine::Button> currencyAdButton;
    engine::Ref<engine::Image> currencyAdIcon;

    engine::Ref<engine::RectTransform> bottleneckAdBanner;
    engine::Ref<engine::Image> bottleneckAdBackground;
    engine::Ref<engine::Button> bottleneckAdButton;
    engine::Ref<engine::Image> bottleneckAdIcon;

    engine::Ref<engine::RectTransform> nightSkipAdBanner;
    engine::Ref<engine::Button> nightSkipAdButton;

    // The currency banner's reward icons and the bottleneck banner's station
    // icons; exactly one of each banner shows.
    engine::Ref<engine::GameObject> goldPanel;
    engine::Ref<engine::GameObject> starTokenPanel;
    engine::Ref<engine::GameObject> gemPanel;
    engine::Ref<engine::GameObject> dockPanel;
    engine::Ref<engine::GameObject> carrierPanel;
    engine::Ref<engine::GameObject> factoryPanel;
    engine::Ref<engine::GameObject> exportPanel;

    // Shown only with better graphics.
    std::vector<engine::Ref<engine::GameObject>> decorativeAnimations;

    // Horizontal anchors (left, right) as fractions of the parent's width;
    // 1 is the screen's right edge.
    engine::Vec2 adPositionFinal{0.855f, 1.04f};
    engine::Vec2 adPositionStart{1.04f, 1.23f};
    engine::Vec2 adPositionBounce{0.84f, 1.03f};

    engine::RoutineHandle currencyAdRoutine;
    engine::RoutineHandle bottleneckAdRoutine;
    engine::RoutineHandle nightSkipAdRoutine;
    // The banner's offer is staying.
    bool currencyAdActive = false;
    bool bottleneckAdActive = false;
    bool nightSkipAdActive = false;

    // Windows that hide the banners while open; set when the panel wakes.
    std::vector<std::type_index> restrictedWindows;

    static constexpr float kEntryTime = 0.5f;
    static constexpr float kBounceTime = 0.25f;
    static constexpr float kPauseTime = 4.0f;
    static constexpr float kExitTime = 1.0f;
    static constexpr int kBounces = 2;

    // Handler of AdOfferManager::OnAdStateChangedEvent.
    void ProcessAdState(AdOfferManager::AdStateChange change);
    void ProcessAdState(AdOfferCatalog::Type type, AdOfferManager::State state);
    void UpdateDecorativeAnimations();
    // Stops the banner animations where they are and hides the banners; the
    // staying flags and the buttons stay as they are.
    void DisableOnWorldStart();
    // Hide every icon panel of the banner, then show the type's; a type of
    // another banner leaves them all hidden.
    void SetAdOfferIcon(AdOfferCatalog::Type type);
    void SetAdBottleneckIcon(AdOfferCatalog::Type type);

    void ReceiveWindowOpenEvent(WindowBase* window);
    void ReceiveWindowClosedEvent(WindowBase* window);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Exactly one flag is set; it names the staying flag that keeps the
    // banner on screen.
    engine::Routine AdBannerAnimation(engine::Ref<engine::RectTransform> banner, bool isCurrency, bool isBottleneck,
                                      bool isNight);
    bool& StayingFlag(bool isCurrency, bool isBottleneck);
    engine::RoutineHandle& RoutineOf(bool isCurrency, bool isBottleneck);
    void Place(engine::RectTransform* banner, engine::Vec2 from, engine::Vec2 to, float blend);

    bool subscribed_ = false;
};

} // namespace vellora
