#pragma once
#include <vector>

#include "champions/rewards/GrantAnimationConfig.h"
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

// The reward window: one grant (picture, title, optional subtitle and
// amount, optionally a claim button) or a list of grants one after another.
// Closing runs the shown grant's close action once.
//
//   auto config = ItemCatalog::GrantAnimationConfigForItem("Gems");
//   config.optionalAmount = 5;
//   config.executeOnCloseAction = [] { CurrencyManager::AddGems(5); };
//   GrantAnimationWindow::instance->Open(config); // closes itself after 2.2 s
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class GrantAnimationWindow : public WindowBase, public engine::SingleInstance<GrantAnimationWindow> {
public:
    using Config = GrantAnimationConfig;

    static constexpr float kSelfCloseS = 2.2f;
    static constexpr float kBackgroundLockS = 0.5f;
    static constexpr float kSlideShowS = 1.5f;

    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> subtitleText;
    engine::Ref<engine::Text> optionalAmountText;
    engine::Ref<engine::Button> backgroundClick;
    engine::Ref<engine::Button> claimButton;

    // Without a config there is nothing to show: logged.
    void Open() override;
    void Open(const Config& config);
    // One after another: every 1.5 s with `autoPlay`, else one per tap;
    // with `openBoxes` a box key is opened in the box window in between.
    void Open(std::vector<Config> configs, bool autoPlay, bool openBoxes);
    void Close() override;

    // The "x" + count, the coin amount, or nothing.
    static std::string AmountText(const Config& config);
    // Desktop only: logs what the config lacks.
    static void Evaluate(const Config& config);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    void BuildUIFromConfig(const Config& config);
    void HandleBackgroundClick();
    void HandleNextClick() { nextClicked_ = true; }
    engine::Routine CloseAfter(float delay);
    engine::Routine Unlock(float delay);
    static engine::Routine ShowList(engine::Ref<GrantAnimationWindow> window, std::vector<Config> configs,
                                    bool autoPlay, bool openBoxes);

    engine::Action<> executeOnCloseAction_;
    bool nextClicked_ = false;
    engine::RoutineHandle selfClose_;
    engine::RoutineHandle unlock_;
    engine::RoutineHandle list_;
};

} // namespace vellora
