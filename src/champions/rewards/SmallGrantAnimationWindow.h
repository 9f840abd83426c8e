#pragma once
#include "engine/Action.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Image;
class Sprite;
} // namespace engine
class RisingNumbers;

// A small pop-in of a granted amount: the icon pops up, the amount counts
// up, and about 0.63 s later the window closes by itself.
//
//   SmallGrantAnimationWindow::instance->OpenCoins(coins, presentSprite, [] { CurrencyManager::AddCoins(coins); });
//
// Its template is built by content/windows/RewardPrefabs.cpp.
class SmallGrantAnimationWindow : public WindowBase, public engine::SingleInstance<SmallGrantAnimationWindow> {
public:
    engine::Ref<engine::Image> centralIcon;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<RisingNumbers> currencyAmount;

    using WindowBase::Open;
    // `runOnClose` runs just before the window closes itself.
    void Open(double amount, const engine::Sprite* iconSprite, const engine::Sprite* currencySprite,
              engine::Action<> runOnClose);
    void OpenCoins(double amount, const engine::Sprite* sourceSprite, engine::Action<> runOnClose);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    engine::Routine PopIn(engine::Action<> runOnClose);

    engine::RoutineHandle currentAnimation_;
};

} // namespace vellora
