#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The install-attribution reporter of the scene; callers skip reporting while
// it is absent. Events go to ReportingEventsManager::Sent on the
// "attribution" channel until the attribution service is attached.
class AppsFlyerHelper : public engine::Component, public engine::SingleInstance<AppsFlyerHelper> {
public:
    // A progress event with its value.
    void ReportProgress(const std::string& progressType, int value);
    // "progress_manager": a champion's id, the report type, its level and stage.
    void ReportChampion(int id, const std::string& reportType, int level, int evolve);
    // "rv_error" with the error type, code, network and placement.
    void RewardedVideoError(const std::string& placement, const std::string& errorType, const std::string& errorCode,
                            const std::string& network);
    // "timer" once for every new whole play minute from 2, until 60 was reported.
    void ReportTimer();
    // "tutorial" with the step, its name, the progress and the session; step 14
    // also sends "tutorial_finish".
    void ReportTutorialStep(int step);

    // Names of the tutorial steps 1 to 14; empty for others.
    static std::string TutorialStepName(int step);

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
