#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Static.h"
#include "engine/time/DateTime.h"

namespace vellora {

// The backend's player data: the data comparison after each login (server
// time, override command, flags, review code, star counts), the cloud copy of
// the save every 300 s and on request, and the override commands that write
// the backend's copy back into the save record.
class PlayFabUserData {
public:
    PlayFabUserData() = delete;
    using Json = nlohmann::ordered_json;
    // Keys in the order they are sent.
    using UploadMap = std::vector<std::pair<std::string, std::string>>;

    // Seconds from the comparison's server time to the first automatic upload,
    // from a successful upload to the next, and at least between two requests.
    static constexpr int InitialUserDataUpdateTimeS = 35;
    static constexpr int ContinouesUserDataUpdateTimeS = 300;
    static constexpr int ManualUserDataUpdateTimeS = 60;
    // Battle progress the catalog can hold.
    static constexpr int MaxBattleIDLimit = 136;

    static engine::Static<bool> DevMode;
    static engine::Static<bool> AdTesterMode;
    static engine::Static<bool> PublisherMode;
    // Ads switched off for this player.
    static engine::Static<bool> BackendAdDisabled;
    // The backend's store-review flag.
    static engine::Static<bool> PurchaseReview;
    static engine::Static<std::optional<std::string>> RateReviewServerCode;

    // The save record's last sync time.
    static engine::DateTime LastUserDataUpdatedDate();
    static void SetLastUserDataUpdatedDate(engine::DateTime value);
    // Server time of the last upload request: the 60 s rule compares it with
    // the server time, so a device clock that is off cannot bend it.
    static engine::Static<engine::DateTime> LastUserDataTriggeredDate;
    // Server time of the next automatic upload.
    static engine::Static<engine::DateTime> NextUserDataUpdate;
    static engine::Static<bool> UpdateUserDataInProgress;

    // The "Data" section of the upload.
    struct GeneralUploadData {
        int CurrentWorldID = 0;
        int Gems = 0;
        int Tokens = 0;
        int TokensEvent = 0;
        std::string TotalCoins;
        int StarsX10 = 0;
        int MaxBattleID = 0;
        int MaxBattleIDEvent = 0;
        // From the live save record.
        GeneralUploadData();
        std::string ToJson() const;
    };

    // Calls "initialDataComparison"; its end (answer or error) opens the
    // start-up gate. Nothing when not logged in.
    static void InitialDataComparison();
    // Handles one comparison answer (the function's result).
    static void HandleDataComparison(const Json& result);
    // Sends the save to the backend (every world when complete, else the
    // worlds saved within the last 12 h); nothing when not logged in.
    static void UpdateUserData(bool complete);
    static UploadMap BuildUploadData(bool complete);
    // Handles one upload answer (the function's result and its log lines).
    static void HandleUpdateUserDataAnswer(const Json& result, const std::vector<std::string>& logs);

    // Runs one override command on the save record; first match wins. Throws
    // std::exception for a command whose data is malformed (the caller logs it).
    static void InvocationStartingPoint(const std::string& functionName, const Json& data);
    static std::optional<int> GetCurrentWorldIDFromBackendData(const Json& data);

    static void OverrideALL(const Json& data);
    static void OverrideTotalCoins(const Json& data);
    static void OverrideWorldsAll(const Json& data, bool fromOverrieAll);
    static void OverrideWorld(const Json& data, std::string_view worldNameString, bool fromOverrieAll);
    static void OverrideWorld(const Json& data, int worldID, bool fromOverrieAll);
    static void OverrideBattle(const Json& data);
    static void OverrideInventory(const Json& data);
    static void OverrideStatistics(const Json& data);
    static void OverrideGems(const Json& data, bool fromOverrieAll);
    static void OverrideTokens(const Json& data, bool fromOverrideAll);
    static void OverrideTokensEvent(const Json& data, bool fromOverrideAll);
    static void OverrideCurrentWorldID(const Json& data);
    static void OverrideStorePersist(const Json& data);

    // The flags from "DevMode" and "AdMode" (all four cleared first).
    static void SetBackendFlags(const Json& result);
    // The access codes (build settings); the first developer code is the
    // device's developer no-ads marker.
    static int DeveloperCode();
    static int PublisherCode();
    static int AdTesterCode();
    static int AdsOffCode();
};

} // namespace vellora
