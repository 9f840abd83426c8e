#pragma once
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Animator;
class TextMesh;
} // namespace engine

// The lock on something not yet open: a star lock (a face for the stars
// needed: 1 to 5 stars, or one star with the number from 6 on), a coin lock
// (the price on a button that turns green when it can be paid) or a
// progress lock (a padlock). Its view moves it through locked, unlockable
// and unlocked.
//
//   lock->InitTypeStars(StarLockCatalog::StarsNeededForStation(...), LockedPanelUI::State::locked);
//   lock->InitTypeCoins(handler->UnlockCost(), LockedPanelUI::State::unlockable);
//
// Its template is built by content/PrefabParts.cpp.
class LockedPanelUI : public engine::Component {
public:
    enum class State { none = 0, locked = 1, unlockable = 2, unlocked = 3 };

    int currentAmount = 0;
    // Scene values; each may be absent.
    engine::Ref<engine::GameObject> progressPanel;
    engine::Ref<engine::Animator> lockAnimation;
    engine::Ref<engine::GameObject> coinsPanel;
    engine::Ref<engine::TextMesh> costText;
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> starsPanel;
    engine::Ref<engine::GameObject> panel_1_Star;
    engine::Ref<engine::GameObject> panel_2_Stars;
    engine::Ref<engine::GameObject> panel_3_Stars;
    engine::Ref<engine::GameObject> panel_4_Stars;
    engine::Ref<engine::GameObject> panel_5_Stars;
    engine::Ref<engine::GameObject> panel_n_Stars;
    engine::Ref<engine::TextMesh> amount;
    State currentState = State::none;

    void InitTypeStars(int amountStars);
    void InitTypeStars(int amountStars, State newState);
    void InitTypeCoins(double cost);
    void InitTypeCoins(double cost, State newState);
    void InitTypeProgress();
    void DeactivateAllTypes();
    void UpdateStateStars(State newState);
    void UpdateStateCoins(State newState);
    // Wiggles the padlock while it is shown.
    void TriggeLockAnimation();
    // The face for the stars pops, and `finishedFunction` runs 1 s later,
    // unless the panel is hidden before.
    void PlayUnlockAnimationStars(engine::Action<> finishedFunction);
    void PlayUnlockAnimationCoins() {}

    // The face shown for an amount: 1 to 5 their own, any other the numbered one.
    engine::GameObject* FaceFor(int amount) const;

private:
    void SetAmount(int amount);
    void HideFaces();
    void TriggerCurrentFace(const char* trigger);
    engine::Routine CallAfter(engine::Action<> finished);
};

} // namespace vellora
