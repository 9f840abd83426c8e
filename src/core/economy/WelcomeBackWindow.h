#pragma once
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "engine/Vec2.h"
#include "ui/WindowBase.h"

namespace vellora {

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine
class LoadingBarFillHelper;

// Greets the player after the time away with how long it was, what the
// world earned meanwhile and the ways to collect it (plain, doubled after a
// rewarded ad, quadrupled for 30 gems); it also greets a brand-new player
// and the first visit of a world. Every open rebuilds the layout, the
// buttons and the texts from the idle income, so the window keeps nothing
// of its own but the layout it shows. Every way out of an earnings layout
// goes through Close, which grants once; the two greetings end the idle
// process without a grant (BaseClose).
class WelcomeBackWindow : public WindowBase, public engine::SingleInstance<WelcomeBackWindow> {
public:
    enum class WindowType {
        FullScreenOneButton = 0,
        FullScreenTwoButton = 1,
        FullScreenThreeButton = 2,
        HalfScreenOneButton = 3,
        HalfScreenTwoButton = 4,
        HalfScreenThreeButton = 5,
        InitialNewUser = 6,
        InitialNewWorld = 7,
    };
    enum class TimeBarType { None = 0, Bar = 1, BarAndOffer = 2 };
    using Layout = std::pair<WindowType, TimeBarType>;
    // A pair of vertical anchors (bottom, top) of a row.
    using RowAnchors = engine::Vec2;

    // Seconds after the window shows (after loading on a world load) until it can be closed.
    static constexpr float CloseAvailableDelay = 1.5f;
    // Seconds after the window shows until the greetings' tap-to-close hints appear.
    static constexpr float FirstWelcomeHintDelay = 4.0f;
    static constexpr float TimeFillSeconds = 1.5f;
    static constexpr float FreeTimeFillSeconds = 0.8f;

    // The layout of the last open.
    Layout currentType{WindowType::FullScreenOneButton, TimeBarType::None};
    // The last open came with a world load (first load or world switch).
    bool openedLoadingWorld = false;

    // The scene: panels, buttons, texts and rows the window drives.
    engine::Ref<engine::GameObject> fullScreenPanel;
    engine::Ref<engine::GameObject> halfScreenPanel;
    engine::Ref<engine::Button> fullScreenCloseButton;
    engine::Ref<engine::Button> halfScreenCloseButton;
    engine::Ref<engine::GameObject> firstWelcomePanel;
    engine::Ref<engine::Button> firstWelcomeCloseButton;
    engine::Ref<engine::GameObject> firstWelcomeTapToClose;
    engine::Ref<engine::GameObject> newWorldPanel;
    engine::Ref<engine::Button> newWorldCloseButton;
    engine::Ref<engine::GameObject> newWorldTapToClose;
    engine::Ref<engine::GameObject> newWorldLoadingOverlay;
    engine::Ref<engine::Text> newWorldNameText;
    engine::Ref<engine::Text> newWorldSubtitleText;
    engine::Ref<engine::Image> newWorldIcon;
    // The four sizing rows.
    engine::Ref<engine::RectTransform> idleTimeRow;
    engine::Ref<engine::RectTransform> earningsRow;
    engine::Ref<engine::RectTransform> loadingOverlayRow;
    engine::Ref<engine::RectTransform> timeBarRow;
    // The collect panels.
    engine::Ref<engine::RectTransform> simplePanel;
    engine::Ref<engine::Text> simpleCoinText;
    engine::Ref<engine::Button> simpleButton;
    engine::Ref<engine::GameObject> simpleLoadingIndicator;
    engine::Ref<engine::RectTransform> adPanel;
    engine::Ref<engine::Text> adCoinText;
    engine::Ref<engine::Button> adButton;
    // Lies over the ad button while no rewarded ad is loaded.
    engine::Ref<engine::Button> adNotLoadedButton;
    engine::Ref<engine::GameObject> adSparkle;
    engine::Ref<engine::GameObject> adShine;
    engine::Ref<engine::RectTransform> gemPanel;
    engine::Ref<engine::Text> gemCoinText;
    engine::Ref<engine::Button> gemButton;
    engine::Ref<engine::Text> gemPriceText;
    engine::Ref<engine::GameObject> gemSparkle;
    engine::Ref<engine::GameObject> gemShine;
    engine::Ref<engine::GameObject> loadingOverlay;
    engine::Ref<engine::Text> idleTimeDescriptionText;
    engine::Ref<engine::Text> idleTimeText;
    engine::Ref<engine::GameObject> notePanel;
    engine::Ref<engine::Text> noteText;
    engine::Ref<engine::GameObject> timeBarPanel;
    engine::Ref<LoadingBarFillHelper> timeFill;
    engine::Ref<LoadingBarFillHelper> freeTimeFill;
    // The rows' vertical anchors in the full-screen and the half-screen layouts.
    RowAnchors fullIdleTimeAnchors{0.68f, 0.9f};
    RowAnchors fullEarningsAnchors{0.28f, 0.54f};
    RowAnchors fullTimeBarAnchors{0.58f, 0.66f};
    RowAnchors halfIdleTimeAnchors{0.56f, 0.75f};
    RowAnchors halfEarningsAnchors{0.23f, 0.46f};
    RowAnchors halfTimeBarAnchors{0.48f, 0.545f};

    // Called by the idle income: shows the layout. On a world load the close
    // buttons and the time bar wait for the end of loading.
    void Open(bool loadingWorld, Layout type);
    // Builds the layout, the buttons and the texts, then shows the window.
    void Open() override;
    // Grants the pending idle coins, then hides.
    void Close() override;
    // Close of the first-welcome and new-world layouts: ends the idle
    // process without a grant, then hides.
    void BaseClose();

    // The three collect buttons.
    void CollectClick();
    void AdCollectClick();
    void GemCollectClick();
    // After the ad reward or the gem purchase: only the chosen panel stays
    // and the window closes 1 s later, which grants.
    void UpdateAfterIdleCashAdded();
    // The close buttons appear 1.5 s after the window shows.
    void MakeCloseAvailable();
    // Fills the time bar: the time away out of twelve hours, and the three free hours.
    void InitTimeBar();
    // The not-loaded cover of the ad button follows whether an ad is ready.
    void UpdateAdButton();

    // Horizontal anchors (left, right) of collect panel p of n.
    static engine::Vec2 CollectAnchors(int position, int count);
    static bool IsInitial(WindowType type) {
        return type == WindowType::InitialNewUser || type == WindowType::InitialNewWorld;
    }
    static bool IsFullScreen(WindowType type);
    // The window is open with a full-screen or a greeting layout, which the
    // footer and the title bar's management button leave alone.
    static bool OpenFullScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildLayout();
    void BuildButtons();
    void BuildTexts();
    void PlaceRows(bool full);
    void PlaceCollectPanel(engine::RectTransform* panel, int position, int count);
    void OnLoadingDone();
    void Hide();
    engine::Routine CloseAvailability();
    engine::Routine FirstWelcome();

    // The coin texts' size as the scene sets it; big amounts are shown smaller.
    float coinFontSize_ = 0.0f;
    engine::RoutineHandle closeAvailability_;
    engine::RoutineHandle firstWelcome_;
};

} // namespace vellora
