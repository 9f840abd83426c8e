/*
 * Drives a station's level badge. Init stores the tap callback and writes level, arrows and
 * markers through UpdateContent, which can be called again whenever these change; progress arcs
 * are set separately through SetArc. The boost look is worked out from BoostManager and the
 * graphics setting, once in the Init that takes a station and again on each event subscribed to in
 * Start. Scene references may be absent, so they are tested before use.
 */
#include "stations/parts/LevelButtonUI.h"

#include <string>
#include <utility>

#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/media/SpriteLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/MessageRegistry.h"
#include "engine/text/TextMesh.h"
#include "production/boosts/BoostManager.h"
#include "production/locks/ProgressLockCatalog.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

// The constant exists for its initializer, which registers the tap handler under the name
// "OnButtonClick" during static initialization.
[[maybe_unused]] const bool messages =
    engine::MessageRegistry::Register<LevelButtonUI>("OnButtonClick", &LevelButtonUI::OnButtonClick);

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

void LevelButtonUI::Init(engine::Action<> onClick, StationType station, int level, bool canLevelUpSingle,
                         bool canLevelUpMax, int amountFiller, bool canExpand, bool canPurchase, bool isAutomated) {
    // Must precede UpdateAdBoostVisuals, which does nothing while no station is set.
    this->station = station;
    UpdateAdBoostVisuals();
    // UpdateContent sets this marker too, but only after CanPurchaseAutomation, which skips a
    // hidden marker. Showing it here first lets the animator get its flag within this same call.
    Show(automateObject.get(), !isAutomated);
    this->onClick = std::move(onClick);
    // Mind the order of the flags: this Init takes canPurchase before isAutomated, UpdateContent
    // the other way round, and the compiler accepts a swap of two bools.
    UpdateContent(level, UpgradeFor(canLevelUpSingle, canLevelUpMax), canExpand, isAutomated, canPurchase);
    SetAmountFiller(amountFiller);
}

void LevelButtonUI::Init(engine::Action<> onClick, int level, PossibleUpgrade possibleUpgrade, int amountFiller,
                         bool canExpand, bool isAutomated, bool canPurchase) {
    this->onClick = std::move(onClick);
    UpdateContent(level, possibleUpgrade, canExpand, isAutomated, canPurchase);
    SetAmountFiller(amountFiller);
}

void LevelButtonUI::UpdateContent(int level, PossibleUpgrade possibleUpgrade, bool canExpand, bool isAutomated,
                                  bool canPurchase) {
    if (levelText) levelText->text = std::to_string(level);
    this->possibleUpgrade = possibleUpgrade;
    Show(expandObject.get(), canExpand);
    // Before the marker below changes: it follows the marker as it was shown.
    CanPurchaseAutomation(canPurchase);
    Show(automateObject.get(), !isAutomated);
    // At most one arrow shows, and `none` hides both. UpgradeFor lets large win when both single
    // and several levels can be bought.
    Show(upgradeArrowLarge.get(), possibleUpgrade == PossibleUpgrade::large);
    Show(upgradeArrowSmall.get(), possibleUpgrade == PossibleUpgrade::small);
}

void LevelButtonUI::UpdateContent(int level, bool canLevelUpSingle, bool canLevelUpMax, bool canExpand,
                                  bool isAutomated, bool canPurchase) {
    UpdateContent(level, UpgradeFor(canLevelUpSingle, canLevelUpMax), canExpand, isAutomated, canPurchase);
}

void LevelButtonUI::CanPurchaseAutomation(bool canPurchase) {
    // The animator is left alone unless the marker is really visible, parents included.
    if (!automateObject || !automateObject->activeInHierarchy() || !automatedAnimator) return;
    automatedAnimator->SetBool("active", canPurchase && ProgressLockCatalog::CanShowCanAutomateAnimation());
}

void LevelButtonUI::SetAmountFiller(int amountFiller) {
    // Only visibility changes here, the stored progress stays. An amount of 2 shows arcs 1 and 3.
    Show(radialFillObject1.get(), amountFiller > 0);
    Show(radialFillObject3.get(), amountFiller > 1);
    Show(radialFillObject2.get(), amountFiller > 2);
}

void LevelButtonUI::SetArc(float& fill, engine::SpriteRenderer* renderer, float val) {
    // Written so that NaN fails the first comparison and becomes 0. The value is stored even
    // without a renderer, so ArcAngleOf still answers.
    fill = val > 0.0f ? (val < 1.0f ? val : 1.0f) : 0.0f;
    // The arc shows what its angle leaves closed.
    if (renderer) renderer->fill.amount = 1.0f - ArcAngle(fill) / 360.0f;
}

float LevelButtonUI::ArcAngleOf(int arc) const {
    switch (arc) {
    case 1: return ArcAngle(fill1);
    case 2: return ArcAngle(fill2);
    case 3: return ArcAngle(fill3);
    default: return 360.0f;
    }
}

void LevelButtonUI::SetActive(bool active) {
    if (active == isActive) return;
    if (auto* button = GetComponent<ButtonHandler>()) button->SetActive(active);
    Show(globalContainer.get(), active);
    isActive = active;
}

void LevelButtonUI::OnButtonClick() {
    if (onClick) onClick();
    else LogHelper::LogError("Click Event not set for LevelButtonUI");
}

void LevelButtonUI::UpdateAdBoostVisuals() {
    if (!station) return;
    const bool boosted = BoostManager::SpecificBottleneckInUse(*station);
    // The better look needs both a running boost and the graphics setting; the outline shows only
    // then, while the purple sprite needs just the boost.
    const bool better = boosted && PlatformHelper::Performance::BetterGraphicsEnabled();
    boostViewType = !boosted ? BoostViewType::not_boosted
                    : better ? BoostViewType::boosted_betterGraphics
                             : BoostViewType::boosted;
    if (buttonSprite)
        buttonSprite->sprite =
            SpriteLoader::GetSpriteByName(boosted ? "Button_Station_purple" : "Button_Station", false);
    Show(buttonOutline.get(), better);
}

void LevelButtonUI::Start() {
    BoostManager::OnTemporaryBoostActivatedEvent.Add(this, &LevelButtonUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Add(this, &LevelButtonUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Add(this, &LevelButtonUI::UpdateAdBoostVisuals);
    subscribed_ = true;
}

void LevelButtonUI::OnDestroy() {
    // Without Start there is nothing to remove. Otherwise the three events, which do not belong to
    // the badge, must drop it before it is gone, or they would call a destroyed object.
    if (!subscribed_) return;
    BoostManager::OnTemporaryBoostActivatedEvent.Remove(this, &LevelButtonUI::UpdateAdBoostVisuals);
    BoostManager::OnTemporaryBoostEndedEvent.Remove(this, &LevelButtonUI::UpdateAdBoostVisuals);
    PlatformHelper::Performance::OnGraphicsSettingsChangedEvent.Remove(this, &LevelButtonUI::UpdateAdBoostVisuals);
}

} // namespace vellora
