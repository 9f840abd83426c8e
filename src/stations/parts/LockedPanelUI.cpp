/*
 * Shows one of three locks, for stars, coins or progress, by switching on its panel and hiding the
 * other two. The InitType methods choose the panel and fill in amount or price; the overloads with
 * a state then pass it to UpdateStateStars or UpdateStateCoins, which set the look and record it.
 * Both kinds share `currentState`, and the star animations find their face through
 * `currentAmount`, so the amount has to be set before a state or the unlock animation is
 * triggered.
 */
#include "stations/parts/LockedPanelUI.h"

#include <string>
#include <utility>

#include "core/NumberFormat.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/text/TextMesh.h"

namespace vellora {
namespace {

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

engine::GameObject* LockedPanelUI::FaceFor(int amount) const {
    switch (amount) {
    case 1: return panel_1_Star.get();
    case 2: return panel_2_Stars.get();
    case 3: return panel_3_Stars.get();
    case 4: return panel_4_Stars.get();
    case 5: return panel_5_Stars.get();
    // Also reached for 0 and below, so before an amount is set the triggers go to the numbered
    // face.
    default: return panel_n_Stars.get();
    }
}

void LockedPanelUI::HideFaces() {
    for (engine::GameObject* face : {panel_1_Star.get(), panel_2_Stars.get(), panel_3_Stars.get(), panel_4_Stars.get(),
                                     panel_5_Stars.get(), panel_n_Stars.get()})
        Show(face, false);
}

void LockedPanelUI::SetAmount(int amount) {
    if (amount == currentAmount) return;
    HideFaces();
    if (amount <= 0) return;
    Show(FaceFor(amount), true);
    // The parameter hides the label member of the same name, hence `this->`. Only the numbered
    // face needs text: 7 writes "7", while 3 just shows the face for three stars.
    if (amount >= 6 && this->amount) this->amount->text = std::to_string(amount);
    currentAmount = amount;
}

void LockedPanelUI::TriggerCurrentFace(const char* trigger) {
    if (engine::GameObject* face = FaceFor(currentAmount))
        if (auto* animator = face->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void LockedPanelUI::InitTypeStars(int amountStars) {
    Show(starsPanel.get(), true);
    Show(coinsPanel.get(), false);
    Show(progressPanel.get(), false);
    SetAmount(amountStars);
}

void LockedPanelUI::InitTypeStars(int amountStars, State newState) {
    // Comes first because the state's trigger is sent to the face of the amount set here.
    InitTypeStars(amountStars);
    UpdateStateStars(newState);
}

void LockedPanelUI::InitTypeCoins(double cost) {
    Show(starsPanel.get(), false);
    Show(coinsPanel.get(), true);
    Show(progressPanel.get(), false);
    if (costText) costText->text = NumberFormat::Default(cost, false);
}

void LockedPanelUI::InitTypeCoins(double cost, State newState) {
    InitTypeCoins(cost);
    UpdateStateCoins(newState);
}

void LockedPanelUI::InitTypeProgress() {
    Show(starsPanel.get(), false);
    Show(coinsPanel.get(), false);
    Show(progressPanel.get(), true);
}

void LockedPanelUI::DeactivateAllTypes() {
    Show(starsPanel.get(), false);
    Show(coinsPanel.get(), false);
    Show(progressPanel.get(), false);
}

void LockedPanelUI::UpdateStateStars(State newState) {
    // A repeated state is skipped so its trigger does not fire again. `none` is let through:
    // InitTypeStars shows the panel without touching `currentState`, so a fresh panel given `none`
    // would otherwise stay visible.
    if (newState != State::none && newState == currentState) return;
    switch (newState) {
    case State::none: Show(starsPanel.get(), false); break;
    case State::locked:
        Show(starsPanel.get(), true);
        TriggerCurrentFace("locked");
        break;
    case State::unlockable:
        Show(starsPanel.get(), true);
        TriggerCurrentFace("unlockable");
        break;
    case State::unlocked:
        HideFaces();
        TriggerCurrentFace("unlockable");
        Show(starsPanel.get(), false);
        break;
    // Returns instead of breaking, so an unknown value is not recorded as the current state.
    default: return;
    }
    currentState = newState;
}

void LockedPanelUI::UpdateStateCoins(State newState) {
    // As with the stars, `none` must get through to hide a panel that InitTypeCoins has just
    // shown.
    if (newState != State::none && newState == currentState) return;
    // Swaps the sprite on the button's own renderer; a missing button or renderer leaves the panel
    // usable without the colour change.
    auto buttonLook = [this](const char* sprite) {
        if (!buttonObject) return;
        if (auto* renderer = buttonObject->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = SpriteLoader::GetSpriteByName(sprite, false);
    };
    switch (newState) {
    case State::none: Show(coinsPanel.get(), false); break;
    case State::locked:
        buttonLook("Button_BlueGray");
        Show(coinsPanel.get(), true);
        break;
    case State::unlockable:
        buttonLook("Button_Green");
        Show(coinsPanel.get(), true);
        break;
    case State::unlocked: Show(coinsPanel.get(), false); break;
    default: return;
    }
    currentState = newState;
}

void LockedPanelUI::TriggeLockAnimation() {
    if (lockAnimation && lockAnimation->gameObject()->activeInHierarchy()) lockAnimation->SetTrigger("wiggle");
}

void LockedPanelUI::PlayUnlockAnimationStars(engine::Action<> finishedFunction) {
    // Sets a bool where the state changes use triggers, and leaves `currentState` as it is, so
    // moving on to unlocked is up to the caller.
    if (engine::GameObject* face = FaceFor(currentAmount))
        if (auto* animator = face->GetComponent<engine::Animator>()) animator->SetBool("unlock", true);
    // The wait belongs to the panel: hiding it drops the call.
    if (gameObject()->activeInHierarchy()) StartCoroutine(CallAfter(std::move(finishedFunction)));
}

// Takes the callback by value, so the coroutine owns it during the wait, after the caller's own
// copy may be gone.
engine::Routine LockedPanelUI::CallAfter(engine::Action<> finished) {
    co_await engine::WaitSeconds{1.0f};
    if (finished) finished();
}

} // namespace vellora
