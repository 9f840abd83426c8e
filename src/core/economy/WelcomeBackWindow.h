#pragma once
#include <utility>

#include "engine/scene/SingleInstance.h"
#include "engine/time/TimerHandle.h"
#include "ui/WindowBase.h"

namespace vellora {

// Greets the player after the time away with what the world earned, and a
// brand-new player or the first visit of a world. For now the state the idle
// income drives: the layout it was opened with and the three ways out; the
// panels, texts and time bar come with the window's content.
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

    // The layout of the last open.
    Layout currentType{WindowType::FullScreenOneButton, TimeBarType::None};
    // The last open came with a world load (first load or world switch).
    bool openedLoadingWorld = false;

    void Open(bool loadingWorld, Layout type);
    // Grants the pending idle coins, then hides.
    void Close() override;
    // Close of the first-welcome and new-world layouts: ends the idle
    // process without a grant, then hides.
    void BaseClose();

    // The three collect buttons.
    void CollectClick();
    void AdCollectClick();
    void GemCollectClick();
    // After the ad reward or the gem purchase: closes 1 s later, which grants.
    void UpdateAfterIdleCashAdded();

protected:
    void Awake() override;

private:
    void Hide();

    engine::TimerHandle closeIn_;
};

} // namespace vellora
