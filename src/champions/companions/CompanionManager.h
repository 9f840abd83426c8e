#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The companion rules (unlock, cards, level-ups) and, as the main scene's
// component, the ambient walks: after every world build and every change of
// the coins a walk starts while fewer than the limit run, when the world has
// a free sequence and the animal pool a free animal.
class CompanionManager : public engine::Component, public engine::SingleInstance<CompanionManager> {
public:
    // Moves a companion of the catalog the player lacks into the owned ones.
    static void UnlockCompanion(int companionID);
    // Capped at the rarity's total; reported to the quests.
    static void AddCardsToCompanion(int companionID, int cardsAmount);
    static bool CanLevelUpCompanion(int companionID);
    static void LevelUpCompanion(int companionID);

    // Walks running.
    float amountActiveCompanions = 0.0f;
    // 5 with better graphics, else 2.
    static int maxCompanions();

    void Loop();
    void StartAnimationSequence();
    void ReportCompanionDone();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    // A world switch sends the animals home and ends their walks.
    void WorldReset();
};

} // namespace vellora
