#include "services/PlayFabUserData.h"

#include "core/GameData.h"
#include "core/time/ServerTimeManager.h"
#include "engine/StaticReset.h"
#include "engine/time/WallClock.h"
#include "services/PlayFabLogin.h"

namespace vellora {

bool PlayFabUserData::DevMode = false;
bool PlayFabUserData::AdTesterMode = false;
bool PlayFabUserData::PublisherMode = false;
bool PlayFabUserData::BackendAdDisabled = false;
bool PlayFabUserData::PurchaseReview = false;
engine::DateTime PlayFabUserData::LastUserDataTriggeredDate;
engine::DateTime PlayFabUserData::NextUserDataUpdate;
bool PlayFabUserData::UpdateUserDataInProgress = false;

namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] {
    PlayFabUserData::DevMode = false;
    PlayFabUserData::AdTesterMode = false;
    PlayFabUserData::PublisherMode = false;
    PlayFabUserData::BackendAdDisabled = false;
    PlayFabUserData::PurchaseReview = false;
    PlayFabUserData::LastUserDataTriggeredDate = {};
    PlayFabUserData::NextUserDataUpdate = {};
    PlayFabUserData::UpdateUserDataInProgress = false;
});
} // namespace

engine::DateTime PlayFabUserData::LastUserDataUpdatedDate() { return GameData::Data().PlayFabSyncTimeStamp; }
void PlayFabUserData::SetLastUserDataUpdatedDate(engine::DateTime value) {
    GameData::Data().PlayFabSyncTimeStamp = value;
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
