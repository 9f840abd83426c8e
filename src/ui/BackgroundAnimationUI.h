#pragma once
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "engine/time/Routine.h"

namespace vellora {

namespace engine {
class Sprite;
}
class ParticlesTargetMovementAnimation;

// The reward flights: nine particle emitters whose bursts fly granted coins,
// star tokens and gems to their icons in the title bar, rarity badges to the
// footer's cards button, and any sprite to any object. Destinations are read
// at each play; a play whose destination does not exist (yet) bursts in
// place. Lives on the "BackgroundAnimation" template, which the world
// builder creates once per run.
//
//   BackgroundAnimationUI::instance->PlayCoinAnimationTitleBar(25);
//   BackgroundAnimationUI::instance->PlayAnimationBundle({coins, gems});   // 0.7 s apart
//
// Its template is built by content/hud/FlightPrefabs.cpp.
class BackgroundAnimationUI : public engine::Component, public engine::SingleInstance<BackgroundAnimationUI> {
public:
    static constexpr float kBundleInterval = 0.7f;

    engine::Ref<ParticlesTargetMovementAnimation> coinParticleTargetMovement;
    engine::Ref<ParticlesTargetMovementAnimation> starTokenParticleTargetMovement;
    engine::Ref<ParticlesTargetMovementAnimation> gemParticleTargetMovement;
    engine::Ref<ParticlesTargetMovementAnimation> genericParticleTargetMovement;
    // Badges of the rarities Common, Great, Rare, Epic and Legendary.
    engine::Ref<ParticlesTargetMovementAnimation> ParticleTargetMovementMajorLevel_1;
    engine::Ref<ParticlesTargetMovementAnimation> ParticleTargetMovementMajorLevel_2;
    engine::Ref<ParticlesTargetMovementAnimation> ParticleTargetMovementMajorLevel_3;
    engine::Ref<ParticlesTargetMovementAnimation> ParticleTargetMovementMajorLevel_4;
    engine::Ref<ParticlesTargetMovementAnimation> ParticleTargetMovementMajorLevel_5;
    // The emitters' parent: flying objects placed here share their units
    // and are drawn above the HUD.
    engine::Ref<engine::GameObject> flightSpace;

    // The destinations, null while their bar does not exist.
    static engine::GameObject* goldIcon();
    static engine::GameObject* starIcon();
    static engine::GameObject* starTokenIcon();
    static engine::GameObject* gemIcon();
    static engine::GameObject* collectiblesIcon();
    // "Icon_Gold", "Icon_StarToken" and "Icon_GemBlue" (the placeholder when missing).
    static const engine::Sprite* goldSprite();
    static const engine::Sprite* starTokenSprite();
    static const engine::Sprite* gemSprite();

    // Bursts of `amount` particles (at most 1000) to their icons.
    void PlayCoinAnimationTitleBar(int amount);
    void PlayStarTokenAnimationTitleBar(int amount);
    void PlayGemAnimationTitleBar(int amount);
    // To the footer's cards button, each with the BadgeAdded sound.
    void PlayCommonBadgeAnimationFooter(int amount);
    void PlayGreatBadgeAnimationFooter(int amount);
    void PlayRareBadgeAnimationFooter(int amount);
    void PlayEpicBadgeAnimationFooter(int amount);
    void PlayLegendaryBadgeAnimationFooter(int amount);
    // The named sprite to any object; nothing (logged) when no sprite comes back.
    void PlayGenericTargetedAnimation(std::string_view spriteName, int amount, engine::GameObject* target);
    // Runs the actions one after another, kBundleInterval apart, the first at once.
    void PlayAnimationBundle(std::vector<engine::Action<>> actions);

protected:
    void Awake() override { ClaimInstance(false, false); }

private:
    void PlayBadge(ParticlesTargetMovementAnimation* emitter, int amount);
    engine::Routine Bundle(std::vector<engine::Action<>> actions);
};

} // namespace vellora
