#include "services/PlayFabUserData.h"

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/time/ServerTimeManager.h"
#include "core/LogHelper.h"
#include "engine/time/WallClock.h"
#include "services/PlayFabLogin.h"

namespace vellora {

engine::Static<bool> PlayFabUserData::DevMode = false;
engine::Static<bool> PlayFabUserData::AdTesterMode = false;
engine::Static<bool> PlayFabUserData::PublisherMode = false;
engine::Static<bool> PlayFabUserData::BackendAdDisabled = false;
engine::Static<bool> PlayFabUserData::PurchaseReview = false;
engine::Static<engine::DateTime> PlayFabUserData::LastUserDataTriggeredDate;
engine::Static<engine::DateTime> PlayFabUserData::NextUserDataUpdate;
engine::Static<bool> PlayFabUserData::UpdateUserDataInProgress = false;

engine::DateTime PlayFabUserData::LastUserDataUpdatedDate() { return GameData::Data().PlayFabSyncTimeStamp; }
void PlayFabUserData::SetLastUserDataUpdatedDate(engine::DateTime value) {
    GameData::Data().PlayFabSyncTimeStamp = value;
}

void PlayFabUserData::InitialDataComparison() {
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) {
        PlayFabLogin::ReportDataComparisonDone();
        return;
    }
    backend->GetServerTime(
        [](engine::DateTime serverTime) {
            ServerTimeManager::SetServerTime(serverTime);
            NextUserDataUpdate = serverTime.AddSeconds(InitialUserDataUpdateTimeS);
            PlayFabLogin::ReportDataComparisonDone();
        },
        [](const IBackendClient::Error& error) {
            LogHelper::LogWarning("The data comparison failed: " + error.Report());
            PlayFabLogin::ReportDataComparisonDone();
        });
}

void PlayFabUserData::UpdateUserData(bool) {
    if (!PlayFabLogin::LoggedIn) return;
    UpdateUserDataInProgress = true;
    LastUserDataTriggeredDate = engine::WallClock::Current().UtcNow();
    // Stand-in: the upload succeeds at once; the snapshot goes nowhere yet.
    SetLastUserDataUpdatedDate(ServerTimeManager::ServerTime());
    NextUserDataUpdate = ServerTimeManager::ServerTime().AddSeconds(ContinouesUserDataUpdateTimeS);
    UpdateUserDataInProgress = false;
}

} // namespace vellora
