/*
 * Sends reward particles flying to icons in the title bar or footer. Each play method pairs an
 * emitter with a sprite and a target looked up at the time of the call, and does without the
 * flight when its emitter is not bound. Badges add a sound, the generic variant takes its sprite
 * by name, and a bundle runs several such calls one after another through a coroutine.
 */
#include "ui/BackgroundAnimationUI.h"

#include <string>
#include <utility>

#include "core/LogHelper.h"
#include "core/media/AudioManager.h"
#include "core/media/SpriteLoader.h"
#include "ui/FooterButtonSimple.h"
#include "ui/FooterUI.h"
#include "ui/ParticlesTargetMovementAnimation.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

// The member pointer selects which icon of the bar to read, so one null check serves all four
// getters. The result is null while no title bar exists.
engine::GameObject* TitleBarIcon(engine::Ref<engine::GameObject> TitleBarUI::*icon) {
    TitleBarUI* bar = TitleBarUI::instance.get();
    return bar ? (bar->*icon).get() : nullptr;
}

} // namespace

engine::GameObject* BackgroundAnimationUI::goldIcon() { return TitleBarIcon(&TitleBarUI::goldIcon); }
engine::GameObject* BackgroundAnimationUI::starIcon() { return TitleBarIcon(&TitleBarUI::starIcon); }
engine::GameObject* BackgroundAnimationUI::starTokenIcon() { return TitleBarIcon(&TitleBarUI::starTokenIcon); }
engine::GameObject* BackgroundAnimationUI::gemIcon() { return TitleBarIcon(&TitleBarUI::gemIcon); }
// The footer's cards button.
engine::GameObject* BackgroundAnimationUI::collectiblesIcon() {
    // The footer and its button may each be absent; either case ends in a null target.
    FooterUI* footer = FooterUI::instance.get();
    FooterButtonSimple* cards = footer ? footer->buttonCollectibles.get() : nullptr;
    return cards ? cards->gameObject() : nullptr;
}

const engine::Sprite* BackgroundAnimationUI::goldSprite() { return SpriteLoader::GetSpriteByName("Icon_Gold", false); }
const engine::Sprite* BackgroundAnimationUI::starTokenSprite() {
    return SpriteLoader::GetSpriteByName("Icon_StarToken", false);
}
const engine::Sprite* BackgroundAnimationUI::gemSprite() {
    return SpriteLoader::GetSpriteByName("Icon_GemBlue", false);
}

void BackgroundAnimationUI::PlayCoinAnimationTitleBar(int amount) {
    // The sprite and target are looked up only when the emitter exists. A null icon is passed on
    // to the emitter unchanged.
    if (auto* e = coinParticleTargetMovement.get()) e->InitAndPlay(goldSprite(), amount, goldIcon());
}

void BackgroundAnimationUI::PlayStarTokenAnimationTitleBar(int amount) {
    if (auto* e = starTokenParticleTargetMovement.get()) e->InitAndPlay(starTokenSprite(), amount, starTokenIcon());
}

void BackgroundAnimationUI::PlayGemAnimationTitleBar(int amount) {
    if (auto* e = gemParticleTargetMovement.get()) e->InitAndPlay(gemSprite(), amount, gemIcon());
}

// Shared by the five badge methods, which differ only in the emitter they pass, from _1 for common
// to _5 for legendary. This overload is given no sprite. The sound plays even when the emitter is
// missing.
void BackgroundAnimationUI::PlayBadge(ParticlesTargetMovementAnimation* emitter, int amount) {
    if (emitter) emitter->InitAndPlay(amount, collectiblesIcon());
    AudioManager::Play(AudioManager::Type::BadgeAdded);
}

void BackgroundAnimationUI::PlayCommonBadgeAnimationFooter(int amount) {
    PlayBadge(ParticleTargetMovementMajorLevel_1.get(), amount);
}
void BackgroundAnimationUI::PlayGreatBadgeAnimationFooter(int amount) {
    PlayBadge(ParticleTargetMovementMajorLevel_2.get(), amount);
}
void BackgroundAnimationUI::PlayRareBadgeAnimationFooter(int amount) {
    PlayBadge(ParticleTargetMovementMajorLevel_3.get(), amount);
}
void BackgroundAnimationUI::PlayEpicBadgeAnimationFooter(int amount) {
    PlayBadge(ParticleTargetMovementMajorLevel_4.get(), amount);
}
void BackgroundAnimationUI::PlayLegendaryBadgeAnimationFooter(int amount) {
    PlayBadge(ParticleTargetMovementMajorLevel_5.get(), amount);
}

void BackgroundAnimationUI::PlayGenericTargetedAnimation(std::string_view spriteName, int amount,
                                                         engine::GameObject* target) {
    const engine::Sprite* sprite = SpriteLoader::GetSpriteByName(spriteName, false);
    // An unknown name is logged and ends the call before the emitter is touched, so particles
    // already in flight are not disturbed by it.
    if (!sprite) {
        LogHelper::LogError("Sprite " + std::string(spriteName) + " not found. Background animation not started.");
        return;
    }
    if (auto* e = genericParticleTargetMovement.get()) e->InitAndPlay(sprite, amount, target);
}

void BackgroundAnimationUI::PlayAnimationBundle(std::vector<engine::Action<>> actions) {
    // An empty bundle starts no coroutine.
    if (actions.empty()) return;
    StartCoroutine(Bundle(std::move(actions)));
}

// The list is taken by value on purpose: the coroutine's frame then owns the actions across every
// wait, whereas a reference could dangle once the caller has returned.
engine::Routine BackgroundAnimationUI::Bundle(std::vector<engine::Action<>> actions) {
    for (const engine::Action<>& action : actions) {
        action();
        // Spaces the starts of the actions: with three, they run at zero, one and two intervals.
        // The wait also follows the last action, so the routine ends one interval after it.
        co_await engine::WaitSeconds{kBundleInterval};
    }
}

} // namespace vellora
