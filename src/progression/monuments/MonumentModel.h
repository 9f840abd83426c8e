#pragma once
#include <string>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"
#include "progression/monuments/MonumentCatalog.h"

namespace vellora {

// One monument of a world, raised stage by stage on the server clock. Only
// the five properties are saved; the rest is derived from the tables.
class MonumentModel {
public:
    // The stage count comes from the world's configuration (0 for a monument
    // the configuration does not list).
    MonumentModel(int worldID, int monumentOrd);

    // Fields.
    int WorldID = 0;
    int MaxStage = 0;
    // Properties.
    int MonumentOrd = 0;
    int CurrentStage = 0; // stages completed and claimed
    bool InProgress = false;
    engine::DateTime BuildCompleteAt; // server time the running stage completes
    int StageAdsRemaining = 0;

    // Derived, not saved.
    // The row of the stage after the current one, or null.
    const MonumentCatalog::MonumentStageConfig* NextCatalogConfig() const;
    // The next row's minutes; without one the longest of the table.
    int TimeForNextStageM() const;
    // The next row's box, or no key and 0.
    ItemManager::Reward NextReward() const;
    bool HasNextReward() const;
    double UpgradeCost() const;
    // The current stage is the last one.
    bool IsAtMaxStage() const { return CurrentStage == MaxStage; }
    // From the server time to the build's completion; negative once due.
    engine::TimeSpan BuildCompleteIn() const;
    // "DONE" once due, else the time left ("3h 12min").
    std::string BuildCompleteInString() const;
    int FinishGemCost() const;
    int StarsNeededForUnlock() const;
    int QuestsNeededForUnlock() const;
    bool EnoughQuestsForMonumentUnlock() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("WorldID", self.WorldID, SaveMemberKind::Field, SaveMerge::Kept);
        v("MaxStage", self.MaxStage, SaveMemberKind::Field, SaveMerge::Kept);
        v("MonumentOrd", self.MonumentOrd, SaveMemberKind::Property, SaveMerge::Special);
        v("CurrentStage", self.CurrentStage, SaveMemberKind::Property, SaveMerge::Special);
        v("InProgress", self.InProgress, SaveMemberKind::Property, SaveMerge::Read);
        v("BuildCompleteAt", self.BuildCompleteAt, SaveMemberKind::Property, SaveMerge::Read);
        v("StageAdsRemaining", self.StageAdsRemaining, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
