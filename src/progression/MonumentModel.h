#pragma once
#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"

namespace vellora {

// One monument of a world, raised stage by stage. Its derived members come
// with the monuments.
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
    // The current stage is the last one.
    bool IsAtMaxStage() const { return CurrentStage == MaxStage; }
    // From the server time to the build's completion; zero or negative when done.
    engine::TimeSpan BuildCompleteIn() const;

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
