/*
 * Leads the player through an opened box, one tap at a time: intro, one presentation per element,
 * then a summary of all cards. NextClick changes the state and ActionForState draws it, directly
 * or after the opening animation. Elements are credited as they are presented, through Grant,
 * whose counter granted_ keeps any of them from being credited twice. If the application is paused
 * or quits midway, the same counter lets the rest be credited at once. Badge flights collected on
 * the way play when the summary is closed.
 */
#include "champions/boxes/BoxWindow.h"

#include <utility>

#include "champions/boxes/BoxAnimationUI.h"
#include "champions/boxes/BoxManager.h"
#include "champions/boxes/BoxPresentationElementUI.h"
#include "champions/items/ItemCardUI.h"
#include "core/media/AudioManager.h"
#include "core/save/DataLoader.h"
#include "engine/scene/Resources.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/BackgroundAnimationUI.h"

namespace vellora {

void BoxWindow::Open() {
    const auto& content = BoxManager::CurrentBoxContent;
    // A copy: granting an element must not change the list being shown.
    elements_ = content.elements;
    boxID_ = content.boxID;
    // -1 means that nothing is presented yet; the first tap moves it to 0. granted_ is both the
    // number of elements credited and the index of the next one.
    iterator_ = -1;
    granted_ = 0;
    itemCount_ = static_cast<int>(elements_.size());
    SetBoxSprites();
    animationsAfterClose_.clear();
    currentState_ = State::Intro;
    WindowBase::Open();
    if (boxAnimation) boxAnimation->ResetBox();
    AudioManager::Play(AudioManager::Type::BoxDrop);
    Pause();
    ActionForState();
}

void BoxWindow::SetBoxSprites() {
    const engine::Sprite* base = BoxCatalog::GetBoxAnimationSprites(boxID_)[0];
    for (auto& image : smallBoxIcon)
        if (image) image->sprite = base;
    if (boxAnimation) boxAnimation->SetBoxSprites(boxID_);
}

void BoxWindow::SetInteractable(bool interactable) {
    if (backgroundButton) backgroundButton->interactable = interactable;
}

// Locks taps and hides the hint, then starts a timer for each. The earlier timers are stopped
// first; otherwise one left over from the previous tap could unlock the button or show the hint
// too soon.
void BoxWindow::Pause() {
    SetInteractable(false);
    if (tapToContinue) tapToContinue->SetActive(false);
    StopCoroutine(unlock_);
    unlock_ = StartCoroutine(Unlock(kTapLockS));
    StopCoroutine(previousTap_);
    previousTap_ = StartCoroutine(ShowHint(kHintS));
}

engine::Routine BoxWindow::Unlock(float delay) {
    co_await engine::WaitSeconds{delay};
    SetInteractable(true);
}

engine::Routine BoxWindow::ShowHint(float delay) {
    co_await engine::WaitSeconds{delay};
    if (tapToContinue) tapToContinue->SetActive(true);
}

void BoxWindow::ClearContent() {
    if (!contentPanel) return;
    // Out of sight at once; destroyed at the end of the frame.
    for (engine::Transform* child : contentPanel->transform()->children()) child->gameObject()->SetActive(false);
    contentPanel->DestroyChildren();
}

// Credits everything from granted_ up to and including index. With granted_ at 2, Grant(4) credits
// elements 2, 3 and 4 and leaves granted_ at 5; calling it again does nothing. An empty box passes
// -1 from the summary, which the first test turns away.
void BoxWindow::Grant(int index) {
    if (index < granted_ || index >= static_cast<int>(elements_.size())) return;
    for (int i = granted_; i <= index; ++i) BoxManager::ProcessLootToInventory(elements_[i]);
    granted_ = index + 1;
}

// Saves only if something was still to be credited. A closed window is left alone, although its
// element list is still filled.
void BoxWindow::GrantRemaining() {
    if (!IsOpen() || granted_ >= static_cast<int>(elements_.size())) return;
    Grant(static_cast<int>(elements_.size()) - 1);
    // The pause or quit may have saved before this window heard of it.
    if (DataLoader::instance) DataLoader::instance->TriggerSaveExternally();
}

void BoxWindow::OnApplicationPause(bool paused) {
    if (paused) GrantRemaining();
}

void BoxWindow::OnApplicationQuit() {
    // Only where a save follows; without one the record may already be gone.
    if (DataLoader::instance) GrantRemaining();
}

// Sets the panels to a common state first, and each case then changes what differs. It also
// grants, so it is more than a redraw; the counter in Grant makes a repeated call harmless to the
// holdings.
void BoxWindow::ActionForState() {
    if (contentPanel) contentPanel->SetActive(true);
    if (smallBoxPanel) smallBoxPanel->SetActive(true);
    if (introPanel) introPanel->SetActive(false);
    if (cardAmountText) cardAmountText->text = std::to_string(itemCount_);
    switch (currentState_) {
    case State::Intro:
        if (introPanel) introPanel->SetActive(true);
        if (tapToContinueText) tapToContinueText->text = "Tap to open!";
        if (contentPanel) contentPanel->SetActive(false);
        if (smallBoxPanel) smallBoxPanel->SetActive(false);
        break;
    case State::Presentation: {
        if (tapToContinueText) tapToContinueText->text = "Tap to continue!";
        ClearContent();
        if (iterator_ < 0 || iterator_ >= static_cast<int>(elements_.size())) break;
        const BoxCatalog::LootReturnElement element = elements_[iterator_];
        engine::GameObject* go = engine::Resources::Instantiate(presentationTemplate, {},
                                                                contentPanel ? contentPanel->transform() : nullptr);
        auto* shown = go ? go->GetComponent<BoxPresentationElementUI>() : nullptr;
        // The order of these calls matters. Init has to read the holding before Grant changes it,
        // and UpdateAfterGrant then counts up to the new one. Grant does not depend on the view,
        // so the element is credited even if no view could be created.
        if (shown) shown->Init(element, false);
        Grant(iterator_);
        if (shown) shown->UpdateAfterGrant();
        break;
    }
    case State::Summary: {
        if (tapToContinueText) tapToContinueText->text = "Tap to close!";
        if (smallBoxPanel) smallBoxPanel->SetActive(false);
        ClearContent();
        // Whatever was not presented (a box without a presentation) is granted too.
        Grant(static_cast<int>(elements_.size()) - 1);
        for (int i = 0; i < static_cast<int>(elements_.size()); ++i) {
            engine::GameObject* go =
                engine::Resources::Instantiate(cardTemplate, {}, contentPanel ? contentPanel->transform() : nullptr);
            auto* card = go ? go->GetComponent<ItemCardUI>() : nullptr;
            if (!card) continue;
            card->InitForLootbox(elements_[i]);
            // Hidden until its turn. PlaceCard runs on the window, not on the card, and shows the
            // card when its delay is over.
            go->SetActive(false);
            StartCoroutine(PlaceCard(card, i + 1));
        }
        break;
    }
    }
}

// Positions start at 1 and fill rows of three from the top; r counts rows from 1 and c columns
// from 0. Position 5 gives r = 2 and c = 1, so x runs from about 0.347 to 0.653 and y from 0.36 to
// 0.64. Cards are 0.28 high with gaps of 0.08, so three rows fill the panel exactly and position
// 10 would fall below it.
void BoxWindow::CardAnchors(int p, engine::Vec2& min, engine::Vec2& max) {
    const int r = (p + 2) / 3;
    const int c = (p - 1) % 3;
    const float w = 0.92f / 3.0f;
    const float q = 1.04f / 3.0f;
    const float fr = static_cast<float>(r), fc = static_cast<float>(c);
    min = {fc * q, 1.0f - (fr * 0.28f + (fr - 1.0f) * 0.08f)};
    max = {(fc + 1.0f) * w + fc * 0.04f, 1.0f - (fr - 1.0f) * 0.36f};
}

engine::Routine BoxWindow::PlaceCard(engine::Ref<ItemCardUI> card, int position) {
    // Staggers the cards: position 1 appears after 0.1 seconds, position 2 after 0.3 and position
    // 3 after 0.5.
    co_await engine::WaitSeconds{static_cast<float>(position) * 0.2f - 0.1f};
    // The card can be destroyed during any wait, for example by ClearContent, so it is tested
    // again after each one.
    if (!card) co_return;
    AudioManager::Play(AudioManager::Type::Pop);
    card->gameObject()->SetActive(true);
    auto* rt = engine::RectTransform::For(card->gameObject());
    engine::Vec2 min, max;
    CardAnchors(position, min, max);
    rt->SetAnchors(min, max);
    rt->SetOffsets({0, 0}, {0, 0});
    float t = 0.0f;
    while (t < kCardScaleS) {
        // Shrinks from 1.5 to 1 in a straight line, passing 1.25 halfway. The last frame seldom
        // lands exactly on the end, so the scale is set to 1 after the loop.
        const float s = 1.5f + (1.0f - 1.5f) * (t / kCardScaleS);
        if (card) card->transform()->SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (card) card->transform()->SetLocalScale({1, 1, 1});
}

void BoxWindow::NextClick() {
    switch (currentState_) {
    case State::Intro:
        if (boxAnimation) boxAnimation->OpenBox();
        AudioManager::Play(AudioManager::Type::BoxOpen);
        SetInteractable(false);
        if (!elements_.empty()) {
            // The state changes at once, but its content is drawn only when Opening calls
            // ActionForState. An empty box skips the presentation.
            currentState_ = State::Presentation;
            iterator_ = 0;
            AudioManager::PlayIn(AudioManager::Type::BoxItem, kOpeningS);
        } else {
            currentState_ = State::Summary;
        }
        // Counts the elements still in the box: with three of them the display reads 2, 1 and 0 as
        // they are presented in turn.
        itemCount_ -= 1;
        StopCoroutine(previousTap_);
        // The unlock timer started by Open may still be running and would allow taps during the
        // opening animation. Opening takes over the unlocking instead.
        StopCoroutine(unlock_);
        StartCoroutine(Opening());
        break;
    case State::Presentation:
        Pause();
        if (iterator_ + 1 < static_cast<int>(elements_.size())) {
            AudioManager::Play(AudioManager::Type::BoxItem);
            iterator_ += 1;
        } else {
            currentState_ = State::Summary;
        }
        itemCount_ -= 1;
        ActionForState();
        break;
    case State::Summary:
        if (BackgroundAnimationUI::instance)
            BackgroundAnimationUI::instance->PlayAnimationBundle(std::exchange(animationsAfterClose_, {}));
        animationsAfterClose_.clear();
        Close();
        AudioManager::Play(AudioManager::Type::ItemClaim);
        break;
    }
}

// Keeps taps locked through the animation and for kTapLockS after the first content appears, so a
// hasty tap cannot skip that content.
engine::Routine BoxWindow::Opening() {
    SetInteractable(false);
    co_await engine::WaitSeconds{kOpeningS};
    ActionForState();
    co_await engine::WaitSeconds{kTapLockS};
    SetInteractable(true);
}

// The actions wait here until the tap that closes the summary; opening another box discards any
// left over.
void BoxWindow::AddAnimationToExecutionStack(engine::Action<> action) {
    animationsAfterClose_.push_back(std::move(action));
}

} // namespace vellora
