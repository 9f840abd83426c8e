#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The install-attribution reporter of the main scene: each operation one
// event of a name and text parameters in order, to the installed attribution
// layer; the ad finish and its milestones also go to the app analytics.
// Callers skip reporting while it is absent.
class AppsFlyerHelper : public engine::Component, public engine::SingleInstance<AppsFlyerHelper> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // "progress_simple", then the progress count + 1, then "progress".
    void ReportProgress(const std::string& progressType, int value);
    void ReportQuest(int questID, bool completed);
    void ReportBattle(int battleID, bool won, bool start);
    void ReportStar();
    // "progress_manager": a champion's id, the report type, its level and stage.
    void ReportChampion(int id, const std::string& reportType, int level, int evolve);
    // "tutorial" with the step, its name, the progress and the session; step 14
    // also sends "tutorial_finish".
    void ReportTutorialStep(int step);
    void ReportTutorialFinish();
    void ReportRewardedVideoStart(const std::string& placement);
    // "rv_finish", the app event, then the milestone of the ad count (already
    // counting this ad): 5, 10, 20, 30 … 60, and for 10 and 20 within the
    // first day also its first-day pair.
    void ReportRewardedVideoFinish(const std::string& placement);
    // "rv_error" with the error type, code, network and placement.
    void RewardedVideoError(const std::string& placement, const std::string& errorType, const std::string& errorCode,
                            const std::string& network);
    // "timer" once for every new whole play minute from 2, until 60 was reported.
    void ReportTimer();
    // "spendhard" / "gethard": amount is the balance before the change.
    void ReportHardCurrencySpend(int value, const std::string& itemType, const std::string& itemID,
                                 const std::string& currency);
    void ReportHardCurrencyReceived(int value, const std::string& itemType, const std::string& itemID,
                                    const std::string& currency);
    void ReportWorld(int worldID, bool completed);
    void BuildingUnlocked(int buildingCount);

    // The conversion-data listener; none of them does anything.
    virtual void onConversionDataSuccess(const std::string&) {}
    virtual void onConversionDataFail(const std::string&) {}
    virtual void onAppOpenAttribution(const std::string&) {}
    virtual void onAppOpenAttributionFailure(const std::string&) {}

    // Names of the tutorial steps 1 to 14; empty for others.
    static std::string TutorialStepName(int step);
    // A double as its shortest text that reads back the same ("1.5", "0", "2.25").
    static std::string DoubleText(double value);

protected:
    void Awake() override { ClaimInstance(); }

private:
    static void Send(const std::string& name, const Parameters& parameters);
    void Milestones();
};

} // namespace vellora
