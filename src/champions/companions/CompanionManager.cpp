/*
 * Applies the companion rules to the owned records in GameData and keeps a small number of ambient
 * walks running. The rules are static and need no instance; they change the records in place, and
 * collected cards and level-ups are reported to the quests. The walks are driven by events: each
 * Loop call starts at most one, borrowing a sequence from the world's background and an animal
 * from the pool. The running count rises when a walk starts and falls when the companion reports
 * back, or drops to zero on a world reset.
 */
#include "champions/companions/CompanionManager.h"

#include <algorithm>

#include "champions/companions/CompanionAnimationSequenceUI.h"
#include "champions/companions/CompanionCatalog.h"
#include "champions/companions/CompanionModel.h"
#include "champions/companions/CompanionUI.h"
#include "core/boot/InitGame.h"
#include "core/boot/InitGameObjectManager.h"
#include "core/device/PlatformHelper.h"
#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "core/GameData.h"
#include "presentation/animals/AnimalHandler.h"
#include "presentation/animals/AnimalPool.h"
#include "presentation/world/WorldBackgroundUI.h"
#include "production/world/WorldObjects.h"
#include "progression/quests/QuestManager.h"

namespace vellora {
namespace {

// Gives a pointer into the owned map, so changes made through it land in the player's record; null
// when the companion is not owned.
CompanionModel* Owned(int companionID) {
    auto& owned = GameData::Companions();
    const auto it = owned.find(companionID);
    return it == owned.end() ? nullptr : &it->second;
}

} // namespace

void CompanionManager::UnlockCompanion(int companionID) {
    auto& notUnlocked = CompanionCatalog::NotUnlockedCompanions();
    const auto it = notUnlocked.find(companionID);
    if (it == notUnlocked.end() || Owned(companionID)) return;
    // Copied into the owned map before the erase, which destroys the entry that it refers to.
    // Doing both keeps the two maps' sizes matched, so NotUnlockedCompanions need not rebuild.
    GameData::Companions().insert_or_assign(companionID, it->second);
    notUnlocked.erase(it);
}

void CompanionManager::AddCardsToCompanion(int companionID, int cardsAmount) {
    CompanionModel* companion = Owned(companionID);
    if (cardsAmount <= 0 || !companion) return;
    const int64_t max = CompanionCatalog::MaxCardsToCollect(companion->Rarity);
    const int64_t cumulated = companion->CumulatedAmount();
    // Clips the grant to what is still missing: a Common companion with 3700 of 3725 cards that is
    // given 50 receives 25. One already past the cap receives 0 and loses nothing.
    if (cardsAmount + cumulated >= max) cardsAmount = static_cast<int>(std::max<int64_t>(0, max - cumulated));
    companion->Amount += cardsAmount;
    QuestManager::ReportCardsCollected(cardsAmount);
}

bool CompanionManager::CanLevelUpCompanion(int companionID) {
    const CompanionModel* companion = Owned(companionID);
    // Level 9 is the last that can rise. The cost getters look one level ahead of the current one.
    return companion && companion->Level <= CompanionCatalog::maxLevel - 1 &&
           companion->Amount >= companion->NextLevelAmount() && GameData::Tokens() >= companion->NextLevelCost();
}

void CompanionManager::LevelUpCompanion(int companionID) {
    if (!CanLevelUpCompanion(companionID)) return;
    CompanionModel* companion = Owned(companionID);
    // Both costs are read from the current Level, so it must rise last. A Common companion at
    // level 1 with 30 cards pays 30 tokens and 25 cards, and reaches level 2 with 5 left.
    CurrencyManager::ReduceTokens(companion->NextLevelCost());
    companion->Amount -= companion->NextLevelAmount();
    companion->Level += 1;
    QuestManager::ReportCardUggraded(1);
    IdleCashManager::CalculateIdleCashPerSecond(0);
}

int CompanionManager::maxCompanions() { return PlatformHelper::Performance::BetterGraphicsEnabled() ? 5 : 2; }

void CompanionManager::OnEnable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Add(this, &CompanionManager::Loop);
    CurrencyManager::OnCoinsChangedEvent.Add(this, &CompanionManager::Loop);
    InitGame::OnGlobalWorldResetEvent.Add(this, &CompanionManager::WorldReset);
}

void CompanionManager::OnDisable() {
    InitGameObjectManager::OnGameObjectsInitializedEvent.Remove(this, &CompanionManager::Loop);
    CurrencyManager::OnCoinsChangedEvent.Remove(this, &CompanionManager::Loop);
    InitGame::OnGlobalWorldResetEvent.Remove(this, &CompanionManager::WorldReset);
}

void CompanionManager::Loop() {
    if (amountActiveCompanions < static_cast<float>(maxCompanions())) StartAnimationSequence();
}

void CompanionManager::StartAnimationSequence() {
    WorldBackgroundUI* background = WorldObjects::instance ? WorldObjects::instance->GetWorldBackgroundUI() : nullptr;
    CompanionAnimationSequenceUI* sequence = background ? background->GetRandomAnimaionSequence() : nullptr;
    // The sequence is taken before the animal, so from here on each early exit has to give it
    // back.
    if (!sequence) return;
    AnimalHandler* animal = AnimalPool::instance ? AnimalPool::instance->GetRandomAnimal() : nullptr;
    CompanionUI* companion = animal ? animal->GetComponent<CompanionUI>() : nullptr;
    if (!companion) {
        // Back at once, so that an empty pool does not drain the world's sequences.
        if (animal) AnimalPool::instance->ReturnAnimal(animal);
        background->ReturnAnimationSequence(sequence);
        return;
    }
    companion->StartAnimationSequence(sequence, engine::Bind(this, &CompanionManager::ReportCompanionDone));
    amountActiveCompanions += 1.0f;
}

// Held at zero because a walk reported after WorldReset cleared the count would make it negative
// and let extra walks past the limit.
void CompanionManager::ReportCompanionDone() { amountActiveCompanions = std::max(0.0f, amountActiveCompanions - 1.0f); }

void CompanionManager::WorldReset() { amountActiveCompanions = 0.0f; }

} // namespace vellora
