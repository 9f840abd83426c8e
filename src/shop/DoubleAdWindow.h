#pragma once
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class LoadingBarFillHelper;

// The double-income boost: each watched "IncomeDouble" ad adds time, the
// first use is free without an ad, and the fifth ad of the day earns the
// daily bonus box.
class DoubleAdWindow : public WindowBase, public engine::SingleInstance<DoubleAdWindow> {
public:
    static constexpr engine::Color MarkerGrey = engine::Color::FromBytes(41, 45, 48, 255);
    static constexpr engine::Color MarkerGreen = engine::Color::FromBytes(73, 192, 14, 255);
    static constexpr float BarSpanS = 36000.0f;
    static constexpr float MaxedFromS = 34200.0f;
    static constexpr int AdsForBonus = 5;

    engine::Ref<engine::Text> currentAdTime;
    engine::Ref<engine::Text> nextBonusIn;
    engine::Ref<LoadingBarFillHelper> boostTimeBar;
    engine::Ref<LoadingBarFillHelper> nextBoostTimeBar;
    engine::Ref<engine::Image> gainTime1;
    engine::Ref<engine::Image> gainTime2;
    engine::Ref<engine::Image> gainTime3;
    engine::Ref<engine::GameObject> rewardDisplayPanel;
    engine::Ref<engine::GameObject> bonusInProgressPanel;
    engine::Ref<engine::GameObject> bonusWaitForNextPanel;
    engine::Ref<engine::GameObject> buttonOverlay;
    engine::Ref<engine::GameObject> adButtonAdIcon;
    engine::Ref<engine::GameObject> adButtonFreeIcon;
    engine::Ref<engine::Button> bonusBoxButton;
    engine::Ref<engine::Button> claimBonusButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> adLoadingButton;
    engine::Ref<engine::Button> adMaxButton;
    engine::Ref<engine::Image> bonusBoxImage;
    std::vector<engine::Ref<engine::GameObject>> bonusChecks;

    void Open() override;
    // Refreshes the daily bonus panel from the day's watched double-income ads.
    void UpdateAdBonusPanel();
    void RefreshTimedElements();
    void RefreshAdButton();
    void AdClick();
    // One "BigBox", only while the bonus is available and earned.
    void ClaimBonus();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLocalTick();
    void OnWorldReset();
    void FreeDoubleGranted();
    engine::Routine SettleRewardDisplay();

    // The free first double waits for the title bar's animation.
    bool freeDoublePending_ = false;
    bool listeningToReset_ = false;
};

} // namespace vellora
