#pragma once
#include "engine/Static.h"
#include "engine/time/DateTime.h"

namespace vellora {

// The backend's player data: the switches it sends with the login data
// comparison and the cloud copy of the save. The cloud upload is a stand-in
// that succeeds at once while logged in; the backend client fills it later.
class PlayFabUserData {
public:
    PlayFabUserData() = delete;

    // Seconds from the comparison's server time to the first automatic upload,
    // from a successful upload to the next, and at least between two requests.
    static constexpr int InitialUserDataUpdateTimeS = 35;
    static constexpr int ContinouesUserDataUpdateTimeS = 300;
    static constexpr int ManualUserDataUpdateTimeS = 60;

    static engine::Static<bool> DevMode;
    static engine::Static<bool> AdTesterMode;
    static engine::Static<bool> PublisherMode;
    // Ads switched off for this player.
    static engine::Static<bool> BackendAdDisabled;
    // The backend's store-review flag.
    static engine::Static<bool> PurchaseReview;

    // The save record's last sync time.
    static engine::DateTime LastUserDataUpdatedDate();
    static void SetLastUserDataUpdatedDate(engine::DateTime value);
    // UTC time of the last upload request.
    static engine::Static<engine::DateTime> LastUserDataTriggeredDate;
    // Server time of the next automatic upload.
    static engine::Static<engine::DateTime> NextUserDataUpdate;
    static engine::Static<bool> UpdateUserDataInProgress;

    // After a login: the server time, the first upload 35 s later, then the
    // comparison counts as done, answered or not. The comparison itself
    // comes with the cloud sync.
    static void InitialDataComparison();
    // Sends the save to the backend (every world when complete, else the
    // worlds saved within the last 12 h); nothing when not logged in.
    static void UpdateUserData(bool complete);
};

} // namespace vellora
