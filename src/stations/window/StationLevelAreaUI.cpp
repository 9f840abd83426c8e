/*
 * Shows a station's level, its progress to the next boost and the reward waiting there, and sends
 * reward icons flying to the title bar. Init stores the reward in currentLevelUpReward, which
 * StartMajorUpgradeAnimation reads later, so the animation does nothing until Init has found one.
 * The icon's hover flag is kept too and applied again on enabling.
 */
#include "stations/window/StationLevelAreaUI.h"

#include <algorithm>

#include "champions/rewards/LevelUpRewardCatalog.h"
#include "core/NumberFormat.h"
#include "core/boot/PrefabLoader.h"
#include "core/media/SpriteLoader.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/world/WorldObjects.h"
#include "ui/FlyingObjectAnimation.h"
#include "ui/TitleBarUI.h"

namespace vellora {

float StationLevelAreaUI::Fill(int level, int lastBoostLevel, int nextBoostLevel) {
    const int span = nextBoostLevel - lastBoostLevel;
    // Without a higher boost level ahead the bar is full, which also avoids dividing by zero.
    if (span <= 0) return 1.0f;
    // Between boosts at 10 and 25, level 16 gives 6 / 15 = 0.4; a target level of 30 gives 20 / 15
    // and is held at 1.
    return std::clamp(static_cast<float>(level - lastBoostLevel) / static_cast<float>(span), 0.0f, 1.0f);
}

void StationLevelAreaUI::Init(StationType stationType, int currentLevel, int targetLevel, int lastBoostLevel,
                              int nextBoostLevel, double nextBoostFactor, bool showNextMajorUpgradeIcon) {
    if (levelText) levelText->text = "LEVEL " + std::to_string(currentLevel);
    if (boostText)
        boostText->text =
            "x" + NumberFormat::Default(nextBoostFactor, false) + " boost at level " + std::to_string(nextBoostLevel);
    AdjustFiller(fillerCurrent.get(), Fill(currentLevel, lastBoostLevel, nextBoostLevel));
    AdjustFiller(fillerTarget.get(), Fill(targetLevel, lastBoostLevel, nextBoostLevel));
    const auto reward = LevelUpRewardCatalog::GetNextReward(stationType, nextBoostLevel, lastBoostLevel);
    if (reward.IsLegit()) {
        currentLevelUpReward = LevelUpReward{reward.RewardType, reward.RewardAmount, reward.RewardSprite(),
                                             reward.RewardTextColor(), true};
        if (rewardAmount) {
            rewardAmount->text = "+" + std::to_string(reward.RewardAmount);
            rewardAmount->color = reward.RewardTextColor();
        }
        if (rewardImage) rewardImage->sprite = reward.RewardSprite();
    } else {
        // Drops the reward of an earlier Init, so the panel hides and no outdated reward can fly.
        currentLevelUpReward.reset();
    }
    if (levelUpRewardPanel) levelUpRewardPanel->SetActive(currentLevelUpReward.has_value());
    NextMajorUpgradeIconSetActive(showNextMajorUpgradeIcon);
}

void StationLevelAreaUI::AdjustFiller(engine::RectTransform* filler, float fillAmount) {
    if (!filler) return;
    // The right edge is anchored at the fill's share of the parent's width, and zero offsets put
    // the edges exactly on the anchors, so the bar follows a resized parent.
    filler->SetAnchorMax({fillAmount, filler->anchorMax().y});
    filler->SetOffsets({0, 0}, {0, 0});
}

void StationLevelAreaUI::NextMajorUpgradeIconSetActive(bool active) {
    persistShowMajorUpgradIcon = active;
    if (nextMajorUpgradeIconAnimator) nextMajorUpgradeIconAnimator->SetBool("hover", active);
}

void StationLevelAreaUI::OnEnable() {
    // Writes the last requested value again, so the icon does not depend on the animator having
    // kept it while disabled.
    if (nextMajorUpgradeIconAnimator) nextMajorUpgradeIconAnimator->SetBool("hover", persistShowMajorUpgradIcon);
}

void StationLevelAreaUI::StartMajorUpgradeAnimation() {
    if (!currentLevelUpReward || !TitleBarUI::instance) return;
    std::string sprite;
    engine::GameObject* target = nullptr;
    if (currentLevelUpReward->RewardType == "Gems") {
        sprite = "Icon_GemBlue";
        target = TitleBarUI::instance->gemIcon.get();
    } else if (currentLevelUpReward->RewardType == "Tokens") {
        sprite = "Icon_StarToken";
        target = TitleBarUI::instance->starTokenIcon.get();
    } else {
        return;
    }
    // Checked once up front: without a target or a sprite no flight starts.
    if (!target || !SpriteLoader::GetSpriteByName(sprite, false)) return;
    // The amount is passed by value, so an Init for the next level can replace the stored reward
    // while icons still fly.
    StartCoroutine(FlyRewards(sprite, target, currentLevelUpReward->RewardAmount));
}

// Sends one icon per unit of the amount, IconInterval apart: 3 gives three flights, 0 gives none.
// The name is taken by value because the caller's string is gone once the routine first waits.
engine::Routine StationLevelAreaUI::FlyRewards(std::string spriteName, engine::GameObject* target, int amount) {
    // Read once, so all icons leave from the same place even if the window moves meanwhile.
    const engine::Vec3 from = rewardImage ? rewardImage->transform()->position() : transform()->position();
    // Held as a Ref and tested again in each pass, since the target may be destroyed during a
    // wait.
    const engine::Ref<engine::GameObject> destination = target;
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* panel =
            WorldObjects::instance ? WorldObjects::instance->backgroundAnimationsPanel.get() : nullptr;
        if (PrefabLoader::instance && destination) {
            if (engine::GameObject* icon =
                    PrefabLoader::instance->InstantiatePrefabByName("FlyingObjectPrefab", from, panel, true)) {
                icon->transform()->SetRotationZ(transform()->rotationZ());
                if (auto* flight = icon->GetComponent<FlyingObjectAnimation>()) {
                    flight->SetSprite(SpriteLoader::GetSpriteByName(spriteName, false));
                    flight->StartFlyingLinearly(true, destination.get(), 2.0f, 40.0f);
                }
            }
        }
        co_await engine::WaitSeconds{IconInterval};
    }
}

} // namespace vellora
