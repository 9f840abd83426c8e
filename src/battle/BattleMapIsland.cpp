/*
 * Shows one battle on a battle map and answers taps on it. Init fills in what depends on the
 * battle, then hands over to SetState, which switches the banners and the lock. The caller decides
 * the state; nothing here reads the player's progress or stars. The stored currentState later
 * selects the answer to a tap, so the picture and the answer follow the same value.
 */
#include "battle/BattleMapIsland.h"

#include <string>

#include "battle/BattleCatalog.h"
#include "battle/BattleStartWindow.h"
#include "champions/items/ItemCatalog.h"
#include "core/NumberFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/scene/Animator.h"
#include "production/locks/StarLockCatalog.h"
#include "stations/parts/LockedPanelUI.h"
#include "ui/PopUpInfoBarManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace vellora {
namespace {

constexpr engine::Animator::ParameterName kActive{"active"};

// The parameter and the object's active flag change together, so a banner that is switched off is
// also hidden. A missing banner is skipped.
void Flag(engine::Animator* banner, bool active) {
    if (!banner) return;
    banner->SetBool(kActive, active);
    banner->gameObject()->SetActive(active);
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

PopUpInfoBarManager* InfoBar() { return PopUpInfoBarManager::instance.get(); }

} // namespace

// The state goes last, because SetState reads battleID for the star count and the highest-battle
// check, and isBoss to choose the banner. Entries of the title, amount and icon lists may be null.
void BattleMapIsland::Init(int id, State state) {
    battleID = id;
    const std::string name = BattleCatalog::BattleIDToNameString(id);
    for (const auto& title : titles)
        if (title) title->text = name;
    // Without a sprite for this battle the island keeps the one it has.
    if (islandSprite)
        if (const engine::Sprite* sprite = BattleCatalog::GetIslandSprite(id)) islandSprite->sprite = sprite;
    const BattleCatalog::BattleConfig& battle = BattleCatalog::GetBattleConfig(id);
    isBoss = BattleCatalog::BattleHasBoss(id);
    for (const auto& amount : rewardAmounts)
        if (amount) amount->text = NumberFormat::Default(battle.Reward.second, false) + " x ";
    for (const auto& icon : rewardIcons)
        if (icon) icon->sprite = ItemCatalog::GetSpriteForItem(battle.Reward.first, false);
    if (button) button->SetClickFunction(engine::Bind(this, &BattleMapIsland::OnIslandClick));
    SetState(state);
}

void BattleMapIsland::SetState(State newState) {
    // A new island starts at None, so its first Init with another state passes this check. With an
    // unchanged state the banners and the lock stay as they are.
    if (newState == currentState) return;
    currentState = newState;
    auto banners = [this](bool activated, bool deactivated, bool completed) {
        Show(TitleBannerActivatedPanel.get(), activated);
        Show(TitleBannerDeactivatedPanel.get(), deactivated);
        Show(TitleBannerCompletedPanel.get(), completed);
    };
    // Shared by the three states that can't be fought yet. Only a boss still announces its reward
    // there, on the locked banner; a normal island shows no reward banner.
    auto lockedFlags = [this] {
        Flag(rewardBannerAnimation.get(), false);
        Flag(rewardBannerAnimationBossActive.get(), false);
        Flag(rewardBannerAnimationBossLocked.get(), isBoss);
    };
    switch (newState) {
    case State::Completed:
        banners(false, false, true);
        if (lockedPanel) lockedPanel->gameObject()->SetActive(false);
        Flag(rewardBannerAnimation.get(), false);
        Flag(rewardBannerAnimationBossActive.get(), false);
        Flag(rewardBannerAnimationBossLocked.get(), false);
        break;
    case State::Next: {
        banners(true, false, false);
        if (lockedPanel) lockedPanel->gameObject()->SetActive(false);
        Flag(rewardBannerAnimationBossLocked.get(), false);
        // The next battle may lie past the highest defined one: with 50 defined, battle 51 gets
        // the activated title but no reward banner.
        const bool defined = battleID <= BattleCatalog::HighestDefinedBattleID();
        Flag(rewardBannerAnimation.get(), !isBoss && defined);
        Flag(rewardBannerAnimationBossActive.get(), isBoss && defined);
        break;
    }
    case State::Unlocked:
        banners(false, true, false);
        if (lockedPanel) lockedPanel->gameObject()->SetActive(false);
        lockedFlags();
        break;
    case State::StarLocked:
        banners(false, true, false);
        if (lockedPanel) {
            lockedPanel->gameObject()->SetActive(true);
            lockedPanel->InitTypeStars(StarLockCatalog::StarsNeededForBattle(battleID), LockedPanelUI::State::locked);
        }
        lockedFlags();
        break;
    case State::ProgressLocked:
        banners(false, true, false);
        if (lockedPanel) {
            lockedPanel->gameObject()->SetActive(true);
            lockedPanel->InitTypeProgress();
        }
        lockedFlags();
        break;
    case State::None: break;
    }
}

void BattleMapIsland::ButtonSetActive(bool active) {
    if (button) button->SetActive(active);
}

void BattleMapIsland::OnIslandClick() {
    PopUpInfoBarManager* info = InfoBar();
    switch (currentState) {
    case State::Completed:
        if (info)
            info->Init(PopUpInfoBarManager::Message::BattleCompleted, 0, BattleCatalog::BattleIDToNameString(battleID));
        break;
    case State::Next:
        // A battle without a catalog entry, or a scene without the start window, leads to the
        // message instead.
        if (BattleCatalog::catalog().count(battleID) && BattleStartWindow::instance)
            BattleStartWindow::instance->Open();
        else if (info) info->Init(PopUpInfoBarManager::Message::BattleMoreSoon);
        break;
    case State::Unlocked:
        if (info) info->Init(PopUpInfoBarManager::Message::BattleCompletePrevious);
        break;
    case State::ProgressLocked:
        if (lockedPanel) lockedPanel->TriggeLockAnimation();
        if (info) info->Init(PopUpInfoBarManager::Message::BattleMapLocked);
        break;
    // None shares the star message, so an island that was never given another state still answers
    // a tap.
    case State::StarLocked:
    case State::None:
        if (info) info->InitStars(StarLockCatalog::StarsNeededForBattle(battleID));
        break;
    }
}

} // namespace vellora
