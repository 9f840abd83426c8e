/*
 * Exchanges the save with the backend through two cloud script calls and applies what the answers
 * ask for. The comparison call brings the server time, flags, store lists and perhaps a command,
 * and sets the time of the first upload; the update call sends the save as named text sections and
 * may bring back a command and gifts. Commands from both answers go through
 * InvocationStartingPoint, which picks the Override method that changes the shared save record
 * behind GameData::Data(). The helpers throw on a malformed section, and the two answer handlers
 * catch and log this, so the rest of the answer is still processed.
 */
#include "services/PlayFabUserData.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "core/economy/CurrencyManager.h"
#include "core/save/DataLoader.h"
#include "core/save/DoubleStringConverter.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveJsonReader.h"
#include "core/save/SaveJsonWriter.h"
#include "core/save/SaveNumberText.h"
#include "core/save/SaveRecordWriter.h"
#include "core/time/ServerTimeManager.h"
#include "engine/render/Color.h"
#include "engine/platform/Platform.h"
#include "engine/time/WallClock.h"
#include "production/world/WorldCatalog.h"
#include "services/LeaderboardManager.h"
#include "services/PlayFabLogin.h"
#include "services/PlayFabRemoteGift.h"
#include "shop/store/StorePurchases.h"

namespace vellora {

engine::Static<bool> PlayFabUserData::DevMode = false;
engine::Static<bool> PlayFabUserData::AdTesterMode = false;
engine::Static<bool> PlayFabUserData::PublisherMode = false;
engine::Static<bool> PlayFabUserData::BackendAdDisabled = false;
engine::Static<bool> PlayFabUserData::PurchaseReview = false;
// Stays empty until an answer carries a "RateReview" member that converts to text; a later answer
// without one leaves the previous code in place.
engine::Static<std::optional<std::string>> PlayFabUserData::RateReviewServerCode;
engine::Static<engine::DateTime> PlayFabUserData::LastUserDataTriggeredDate;
engine::Static<engine::DateTime> PlayFabUserData::NextUserDataUpdate;
// True from the moment an upload is sent until its answer or its error has been handled.
engine::Static<bool> PlayFabUserData::UpdateUserDataInProgress = false;

namespace {

using Json = PlayFabUserData::Json;

// The text of a record's "Value" member; a record without one is a failing
// command.
const std::string& ValueText(const Json& data, const std::string& key) {
    // at() throws when the section or its "Value" is missing, and that exception derives from
    // std::exception like the one thrown below, so the callers' handlers catch both. The returned
    // reference points into data and is valid only as long as data is.
    const Json& record = data.at(key);
    const Json& value = record.at("Value");
    if (!value.is_string()) throw std::runtime_error(key + ".Value is not a text");
    return value.get_ref<const std::string&>();
}

// An array, number or string that parses well is refused too, because the callers look up members
// by name. The what text only serves to name the broken section in the log.
Json ParseObject(const std::string& text, const std::string& what) {
    SaveJsonReader::Parsed parsed = SaveJsonReader::Parse(text);
    if (!parsed.Ok() || !parsed.value->is_object()) throw std::runtime_error(what + " is not a JSON object");
    return std::move(*parsed.value);
}

// "Data"."Value" read anew for each command: members as texts.
std::optional<std::string> GeneralMember(const Json& data, const char* member) {
    // The value is JSON text inside JSON, so it takes two steps: for
    // {"Data":{"Value":"{\"Gems\":120}"}} the inner text is parsed first, then "Gems" is found and
    // returned as "120". A missing "Data" section throws, while a missing member gives nullopt,
    // which the callers take as nothing to override.
    const Json general = ParseObject(ValueText(data, "Data"), "Data.Value");
    const Json* value = SaveJsonReader::Find(general, member);
    if (!value) return std::nullopt;
    return SaveJsonReader::ToText(*value);
}

// A missing member, an empty text and a text that ParseInt does not accept all end as nullopt, so
// the local value is left as it is.
std::optional<int> GeneralInt(const Json& data, const char* member) {
    const std::optional<std::string> text = GeneralMember(data, member);
    if (!text || text->empty()) return std::nullopt;
    return SaveJsonReader::ParseInt(*text);
}

// Currencies stay within what a balance can hold.
std::optional<int> GeneralBalance(const Json& data, const char* member) {
    const std::optional<int> value = GeneralInt(data, member);
    // Zero passes and sets an empty balance; a negative number is logged and treated as if the
    // member were absent.
    if (value && *value < 0) {
        LogHelper::LogWarning(std::string("Override ") + member + " ignored: " + std::to_string(*value));
        return std::nullopt;
    }
    return value;
}

std::optional<int> GeneralBattle(const Json& data, const char* member) {
    const std::optional<int> value = GeneralInt(data, member);
    // Accepts 1 up to and including MaxBattleIDLimit. Battle 0 is therefore refused, although 0 is
    // a valid balance in GeneralBalance.
    if (value && (*value < 1 || *value > PlayFabUserData::MaxBattleIDLimit)) {
        LogHelper::LogWarning(std::string("Override ") + member + " ignored: " + std::to_string(*value));
        return std::nullopt;
    }
    return value;
}

// The standalone path: the difference through the currency operations, so
// their events and quest reports run.
void MoveBalance(int current, int target, void (*add)(int), void (*reduce)(int)) {
    // Computed in 64 bits so that the subtraction cannot overflow an int. Going from 120 to 50
    // gives -70 and calls reduce(70); going from 50 to 120 calls add(70); equal values call
    // neither, so no event is raised for a change of nothing.
    const long long difference = static_cast<long long>(target) - current;
    if (difference > 0) add(static_cast<int>(difference));
    else if (difference < 0) reduce(static_cast<int>(-difference));
}

// A record as the save file writes it.
template <class T>
std::string RecordText(const T& record) {
    SaveJsonWriter writer;
    SaveRecordWriter::WriteValue(writer, record);
    return writer.Take();
}

// Only the exact round-trip form in UTC drives the server clock.
std::optional<engine::DateTime> StrictUtc(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::optional<engine::DateTime> parsed = engine::DateTime::ParseRoundTrip(value.get<std::string>());
    // A time of local or unspecified kind would shift the server clock by the device's offset, so
    // it is refused even when its form is right.
    if (!parsed || parsed->Kind() != engine::DateTimeKind::Utc) return std::nullopt;
    return parsed;
}

// Accepts the number as a JSON number or as text, since ToText brings both to one form before
// parsing. Missing or unreadable gives nullopt.
std::optional<int> IntText(const Json& result, const char* key) {
    auto it = result.find(key);
    if (it == result.end()) return std::nullopt;
    const std::optional<std::string> text = SaveJsonReader::ToText(*it);
    if (!text) return std::nullopt;
    return SaveJsonReader::ParseInt(*text);
}

bool IsLocalWorld(int worldID) { return GameData::Data().Worlds.contains(worldID); }

// "Invocation" and "Data" of an answer, when both are there.
bool Command(const Json& result, std::string& name, const Json*& data) {
    auto invocation = result.find("Invocation");
    auto commandData = result.find("Data");
    // An answer without a command is normal and returns false; a command whose members have the
    // wrong type throws instead, so that it gets logged.
    if (invocation == result.end() || commandData == result.end()) return false;
    if (!invocation->is_string()) throw std::runtime_error("Invocation is not a text");
    if (!commandData->is_object()) throw std::runtime_error("Data is not a JSON object");
    name = invocation->get<std::string>();
    // Points into result rather than copying, so result has to outlive every use of data. Both
    // callers keep it alive for the whole handler.
    data = &*commandData;
    return true;
}

} // namespace

// The date lives in the save record, not in a static of this class, so it is saved and loaded
// together with the progress it describes.
engine::DateTime PlayFabUserData::LastUserDataUpdatedDate() { return GameData::Data().PlayFabSyncTimeStamp; }
void PlayFabUserData::SetLastUserDataUpdatedDate(engine::DateTime value) {
    GameData::Data().PlayFabSyncTimeStamp = value;
}

int PlayFabUserData::DeveloperCode() { return SaveGameManager::PlayerPrefs::DevNoAdsMarker(); }
int PlayFabUserData::PublisherCode() { return VELLORA_PUBLISHER_CODE; }
int PlayFabUserData::AdTesterCode() { return VELLORA_AD_TESTER_CODE; }
int PlayFabUserData::AdsOffCode() { return VELLORA_ADS_OFF_CODE; }

// --- the upload record

PlayFabUserData::GeneralUploadData::GeneralUploadData() {
    const GameDataModel& save = GameData::Data();
    CurrentWorldID = save.CurrentWorldID;
    Gems = save.Gems;
    Tokens = save.Tokens;
    TokensEvent = save.TokensEvent;
    TotalCoins = DoubleStringConverter::ToText(save.TotalCoins);
    // Three stars give 30 and one star gives 10, which leaves room below the first star for the
    // value 1 set on the next line.
    StarsX10 = GameData::TotalStars() * 10;
    // Some progress without a star still ranks above a new player.
    if (StarsX10 == 0 && save.TotalCoins > WorldCatalog::GetWorldConfig(1).CoinsStartingAmount) StarsX10 = 1;
    MaxBattleID = save.Battle.MaxBattleID;
    MaxBattleIDEvent = save.BattleEvent.MaxBattleID;
}

// The override commands look up these same member names in the "Data" section, except StarsX10,
// which none of them reads. A renamed member has to be renamed in the matching Override method as
// well, or that override finds nothing and silently does nothing.
std::string PlayFabUserData::GeneralUploadData::ToJson() const {
    Json json = Json::object();
    json["CurrentWorldID"] = CurrentWorldID;
    json["Gems"] = Gems;
    json["Tokens"] = Tokens;
    json["TokensEvent"] = TokensEvent;
    json["TotalCoins"] = TotalCoins;
    json["StarsX10"] = StarsX10;
    json["MaxBattleID"] = MaxBattleID;
    json["MaxBattleIDEvent"] = MaxBattleIDEvent;
    return json.dump();
}

PlayFabUserData::UploadMap PlayFabUserData::BuildUploadData(bool complete) {
    GameDataModel& save = GameData::Data();
    const GameData::RecordScope scope(save);
    UploadMap map;
    // Room for the five fixed sections, the optional "Blocked" and one section for each world, so
    // the vector does not grow while it is filled.
    map.reserve(8 + save.Worlds.size());
    map.emplace_back("Data", GeneralUploadData().ToJson());
    map.emplace_back("Inventory", RecordText(save.Inventory));
    map.emplace_back("StorePersist", RecordText(save.StorePersist));
    map.emplace_back("Statistics", RecordText(save.Statistics));
    map.emplace_back("AdRevenue", SaveNumberText::Float(save.Statistics.AdRevenue));
    // Taken from the device clock, not from the server time. A world saved 11 hours ago is sent,
    // one saved exactly 12 hours ago is not, because the comparison below is strict.
    const engine::DateTime recent = engine::WallClock::Current().UtcNow().AddHours(-12);
    const bool fresh = ServerTimeManager::IsOnline();
    for (auto& [id, world] : save.Worlds) {
        if (!complete && !(world.SaveTimeStamp > recent)) continue;
        // Stamped before the record is turned into text, so the uploaded copy carries the same
        // sync time as the local one. Without a known server time the old stamp stays rather than
        // taking a device time.
        if (fresh) world.LastCloudSync = ServerTimeManager::ServerTime();
        // The key, for example "World3", is the one OverrideWorld searches for when the backend
        // sends a world back.
        map.emplace_back("World" + std::to_string(id), RecordText(world));
    }
    // The sections are still sent when cloud saving is disabled; the extra entry tells the backend
    // about the setting.
    if (SaveGameManager::PlayerPrefs::CloudSaveDisabled()) map.emplace_back("Blocked", "Blocked");
    return map;
}

// --- the calls

void PlayFabUserData::InitialDataComparison() {
    // Without a login nothing is reported as done. From here on each way out must end in
    // ReportDataComparisonDone: directly when there is no backend, otherwise from one of the two
    // callbacks.
    if (!PlayFabLogin::LoggedIn) return;
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) {
        PlayFabLogin::ReportDataComparisonDone();
        return;
    }
    IBackendClient::ExecuteCloudScriptRequest request;
    request.FunctionName = "initialDataComparison";
    nlohmann::json argument = nlohmann::json::object();
    argument["TotalCoins"] = GameData::Data().TotalCoins;
    const std::optional<std::string>& adId = PlayFabLogin::AdvertisingID;
    // The argument has both identifiers in every request; an unknown one is sent as JSON null
    // instead of being left out or sent as an empty text.
    argument["AdID"] = adId ? nlohmann::json(*adId) : nlohmann::json(nullptr);
    const std::string& deviceId = PlayFabLogin::DeviceID;
    argument["DeviceID"] = deviceId.empty() ? nlohmann::json(nullptr) : nlohmann::json(deviceId);
    request.FunctionParameter = std::move(argument);
    backend->ExecuteCloudScript(
        request,
        [](const IBackendClient::CloudScriptResult& answer) {
            // An answer that is not an object is handled as an error.
            if (!answer.FunctionResult.is_object()) {
                PlayFabLogin::ReportDataComparisonDone();
                LogHelper::LogError("PlayFab Data Comparison Error:\nthe answer is not a JSON object");
                return;
            }
            // Goes through text because the client's nlohmann::json is turned into this class's
            // own Json type.
            HandleDataComparison(Json::parse(answer.FunctionResult.dump()));
        },
        [](const IBackendClient::Error& error) {
            PlayFabLogin::ReportDataComparisonDone();
            LogHelper::LogError("PlayFab Data Comparison Error:\n" + error.Report());
        });
}

void PlayFabUserData::HandleDataComparison(const Json& result) {
    if (auto time = result.find("ServerTime"); time != result.end()) {
        if (const std::optional<engine::DateTime> serverTime = StrictUtc(*time)) {
            // The clock is set first because the upload time below and the handling further down
            // rely on ServerTime(). With a server time of 10:00:00 the first upload becomes due at
            // 10:00:35. If the time is missing or refused, NextUserDataUpdate keeps its old value.
            ServerTimeManager::SetServerTime(*serverTime);
            if (!ServerTimeManager::IsOnline()) ServerTimeManager::RefreshTime();
            NextUserDataUpdate = ServerTimeManager::ServerTime().AddSeconds(InitialUserDataUpdateTimeS);
        } else {
            LogHelper::LogWarning("The comparison's ServerTime is no UTC time and is ignored: " + time->dump());
        }
    }

    // A command that throws must not keep the flags, the store lists and the final
    // ReportDataComparisonDone below from running.
    try {
        std::string name;
        const Json* data = nullptr;
        if (Command(result, name, data)) {
            const bool cloudSaveDisabled = SaveGameManager::PlayerPrefs::CloudSaveDisabled();
            const bool coldStart = InitGame::instance && InitGame::instance->ColdStart;
            if (coldStart) {
                // During a cold start any command is applied directly, with one exception: a full
                // override is dropped when the player has cloud saving disabled. Narrower commands
                // still run in that case.
                if (!(cloudSaveDisabled && name == "OverrideALL")) {
                    if (DataLoader::instance) DataLoader::instance->NewPlayer = false;
                    InvocationStartingPoint(name, *data);
                }
            } else if (name == "OverrideALL" && !cloudSaveDisabled) {
                // Once the game is running, the full override is not applied here. It only leads
                // to a switch to the backend's world, and only if the save has that world. Other
                // commands in a comparison answer have no effect on a warm start.
                const std::optional<int> worldID = GetCurrentWorldIDFromBackendData(*data);
                if (worldID && IsLocalWorld(*worldID)) {
                    // Cleared before SwitchWorld is called, so that the switch does not start with
                    // the flag still set from the earlier load.
                    PlayFabLogin::ReadyToLoadMainScene = false;
                    if (DataLoader::instance) DataLoader::instance->NewPlayer = false;
                    if (InitGame::instance) InitGame::instance->SwitchWorld(*worldID);
                } else if (worldID) {
                    LogHelper::LogWarning("The backend's world " + std::to_string(*worldID) +
                                          " is no world of this save; no switch");
                }
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogError(std::string("PlayFab Invocation Exception\n") + e.what());
    }

    // Runs after the command and outside its try block, so the flags follow this answer even if
    // the command failed.
    SetBackendFlags(result);

    // The store-purchase component takes the backend's lists; anything else
    // under those keys is not a list of items. "SpecialOffers" is not used.
    if (auto catalog = result.find("Catalog"); catalog != result.end() && catalog->is_array())
        StorePurchases::Current().Initialize(*catalog);
    if (auto inventory = result.find("Inventory"); inventory != result.end() && inventory->is_array())
        StorePurchases::Current().SetInventory(*inventory);
    if (auto review = result.find("PurchaseReview"); review != result.end()) {
        const std::optional<std::string> version = SaveJsonReader::ToText(*review);
        // True only when the text equals the running app version exactly and the platform is an
        // iPhone. "1.2" does not match "1.2.0". An answer without the member leaves the flag
        // unchanged.
        PurchaseReview = version && *version == engine::Platform::Current().appVersion() &&
                         engine::Platform::Current().kind() == engine::PlatformKind::IPhone;
    }
    if (auto code = result.find("RateReview"); code != result.end())
        if (std::optional<std::string> text = SaveJsonReader::ToText(*code)) RateReviewServerCode = *text;

    if (auto board = result.find("StarLeaderboards"); board != result.end()) {
        Json object = *board;
        // The counts may arrive as an object or as a text holding one. A text that does not parse
        // is handed on as a null value instead of throwing.
        if (board->is_string()) {
            SaveJsonReader::Parsed parsed = SaveJsonReader::Parse(board->get<std::string>());
            object = parsed.Ok() ? std::move(*parsed.value) : Json();
        }
        if (!LeaderboardManager::SetPlayerAmountPerStar(object))
            LogHelper::LogError("PlayFab Star Leaderboard Exception\nthe star counts are no object of distinct counts");
    }

    // Last on purpose: whoever waits for the comparison finds the server time, the command's
    // changes, the flags and the store lists already in place.
    PlayFabLogin::ReportDataComparisonDone();
}

// Clears the four flags and then sets at most one. A code in "DevMode" goes before one in
// "AdMode", so an answer that matches both sets only the first. An empty optional never equals a
// number, so a missing or unreadable code switches nothing on, and an answer without codes ends
// with all four false.
void PlayFabUserData::SetBackendFlags(const Json& result) {
    DevMode = false;
    PublisherMode = false;
    AdTesterMode = false;
    BackendAdDisabled = false;
    const std::optional<int> dev = IntText(result, "DevMode");
    const std::optional<int> ad = IntText(result, "AdMode");
    if (dev == DeveloperCode()) DevMode = true;
    else if (dev == PublisherCode()) PublisherMode = true;
    else if (ad == AdTesterCode()) AdTesterMode = true;
    else if (ad == AdsOffCode()) BackendAdDisabled = true;
}

void PlayFabUserData::UpdateUserData(bool complete) {
    if (!PlayFabLogin::LoggedIn) return;
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) return;
    IBackendClient::ExecuteCloudScriptRequest request;
    request.FunctionName = "updateUserData";
    nlohmann::json sections = nlohmann::json::object();
    // BuildUploadData returns a temporary that lives until the loop ends, so its texts can be
    // moved out instead of copied.
    for (auto& [key, text] : BuildUploadData(complete)) sections[key] = std::move(text);
    request.FunctionParameter = {{"Data", std::move(sections)}};
    // Set before the call, since a client that answered at once would clear the flag inside
    // ExecuteCloudScript, and setting it afterwards would leave it true for good.
    UpdateUserDataInProgress = true;
    LastUserDataTriggeredDate = ServerTimeManager::ServerTime();
    backend->ExecuteCloudScript(
        request,
        [](const IBackendClient::CloudScriptResult& answer) {
            // An answer that is not an object becomes an empty one, so it still counts as a
            // finished upload with no command and no gifts. The comparison treats the same case as
            // an error.
            const Json result =
                answer.FunctionResult.is_object() ? Json::parse(answer.FunctionResult.dump()) : Json::object();
            HandleUpdateUserDataAnswer(result, answer.Logs);
        },
        [](const IBackendClient::Error& error) {
            LogHelper::LogError("PlayFab UserData Error " + error.Report());
            // Only the flag is reset. The sync date and NextUserDataUpdate keep their values, so a
            // failed upload is not recorded as a sync.
            UpdateUserDataInProgress = false;
        });
}

void PlayFabUserData::HandleUpdateUserDataAnswer(const Json& result, const std::vector<std::string>& logs) {
    try {
        std::string name;
        const Json* data = nullptr;
        // The command goes before the gifts: an OverrideStorePersist in the same answer is applied
        // first, and new gifts are then added to the record it leaves behind.
        if (Command(result, name, data)) InvocationStartingPoint(name, *data);
    } catch (const std::exception& e) {
        LogHelper::LogError(std::string("PlayFab Invocation Exception\n") + e.what());
    }
    if (auto gifts = result.find("RemoteGift"); gifts != result.end()) {
        // Has its own try block, so a broken gift list neither hides a command that worked nor
        // prevents the bookkeeping at the end.
        try {
            if (!gifts->is_string()) throw std::runtime_error("RemoteGift is not a text");
            PlayFabRemoteGift::InvokeRemoteGiftGranting(gifts->get<std::string>());
        } catch (const std::exception& e) {
            LogHelper::LogError(std::string("PlayFab Remote Gift Exception\n") + e.what());
        }
    }
    if (!logs.empty()) {
        std::string line = "UserData saved to PlayFab!";
        for (const std::string& log : logs) line += "\n" + log;
        LogHelper::Log(line);
    }
    // Reached even when the command or the gifts failed, because the save itself has arrived. With
    // a server time of 10:00 the next upload is due at 10:05.
    SetLastUserDataUpdatedDate(ServerTimeManager::ServerTime());
    NextUserDataUpdate = ServerTimeManager::ServerTime().AddSeconds(ContinouesUserDataUpdateTimeS);
    UpdateUserDataInProgress = false;
}

// --- the override commands

void PlayFabUserData::InvocationStartingPoint(const std::string& functionName, const Json& data) {
    if (!functionName.empty())
        LogHelper::Log("PlayFab User Update Remote Invocation " + functionName, engine::Color::red());
    // The order matters for the world names: "OverrideWorldsALL" is matched exactly before the
    // looser search that catches names such as "OverrideWorld3". A name that matches nothing is
    // logged above and otherwise ignored. Exceptions pass through to the caller.
    if (functionName == "OverrideALL") OverrideALL(data);
    else if (functionName == "OverrideTotalCoins") OverrideTotalCoins(data);
    else if (functionName == "OverrideWorldsALL") OverrideWorldsAll(data, false);
    else if (functionName.find("OverrideWorld") != std::string::npos && functionName.find("ALL") == std::string::npos)
        OverrideWorld(data, functionName, false);
    else if (functionName == "OverrideTokensEvent") OverrideTokensEvent(data, false);
    else if (functionName == "OverrideStatistics") OverrideStatistics(data);
    else if (functionName == "OverrideBattle") OverrideBattle(data);
    else if (functionName == "OverrideInventory") OverrideInventory(data);
    else if (functionName == "OverrideStorePersist") OverrideStorePersist(data);
    else if (functionName == "OverrideGems") OverrideGems(data, false);
    else if (functionName == "OverrideCurrentWorldID") OverrideCurrentWorldID(data);
    else if (functionName == "OverrideTokens") OverrideTokens(data, false);
}

void PlayFabUserData::OverrideALL(const Json& data) {
    // A failing part leaves the others to run.
    auto run = [](const char* what, auto&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            LogHelper::LogError(std::string("PlayFab Invocation Exception\n") + what + ": " + e.what());
        }
    };
    // The true flag makes the balances be written straight into the save, without the events and
    // quest reports of ordinary currency changes. The world records are updated before
    // CurrentWorldID is set.
    run("TotalCoins", [&] { OverrideTotalCoins(data); });
    run("Inventory", [&] { OverrideInventory(data); });
    run("Battle", [&] { OverrideBattle(data); });
    run("Worlds", [&] { OverrideWorldsAll(data, true); });
    run("Statistics", [&] { OverrideStatistics(data); });
    run("Gems", [&] { OverrideGems(data, true); });
    run("Tokens", [&] { OverrideTokens(data, true); });
    run("TokensEvent", [&] { OverrideTokensEvent(data, true); });
    run("CurrentWorldID", [&] { OverrideCurrentWorldID(data); });
    run("StorePersist", [&] { OverrideStorePersist(data); });
}

void PlayFabUserData::OverrideTotalCoins(const Json& data) {
    // Read as text because the upload also writes the coins as text. A missing or unreadable
    // amount returns quietly, while a readable one that is negative, infinite or not a number is
    // logged and refused.
    const std::optional<std::string> text = GeneralMember(data, "TotalCoins");
    if (!text) return;
    const std::optional<double> coins = SaveJsonReader::ParseDouble(*text);
    if (!coins) return;
    if (!std::isfinite(*coins) || *coins < 0.0) {
        LogHelper::LogWarning("Override TotalCoins ignored: " + *text);
        return;
    }
    GameData::Data().TotalCoins = *coins;
}

void PlayFabUserData::OverrideBattle(const Json& data) {
    // The two battle numbers are checked separately, so a refused or missing one does not stop the
    // other.
    if (const std::optional<int> id = GeneralBattle(data, "MaxBattleID")) GameData::Data().Battle.MaxBattleID = *id;
    if (const std::optional<int> id = GeneralBattle(data, "MaxBattleIDEvent"))
        GameData::Data().BattleEvent.MaxBattleID = *id;
}

void PlayFabUserData::OverrideGems(const Json& data, bool fromOverrieAll) {
    const std::optional<int> gems = GeneralBalance(data, "Gems");
    if (!gems) return;
    if (fromOverrieAll) GameData::Data().Gems = *gems;
    else MoveBalance(GameData::Data().Gems, *gems, &CurrencyManager::AddGems, &CurrencyManager::ReduceGems);
}

void PlayFabUserData::OverrideTokens(const Json& data, bool fromOverrideAll) {
    const std::optional<int> tokens = GeneralBalance(data, "Tokens");
    if (!tokens) return;
    GameDataModel& save = GameData::Data();
    // The currency operations take no play mode, so they are used only while the normal mode is
    // being played. In another mode the field is written directly, and the event balance is left
    // alone.
    if (fromOverrideAll || save.CurrentPlayMode != PlayMode::Normal) save.Tokens = *tokens;
    else MoveBalance(save.Tokens, *tokens, &CurrencyManager::AddTokens, &CurrencyManager::ReduceTokens);
}

void PlayFabUserData::OverrideTokensEvent(const Json& data, bool fromOverrideAll) {
    const std::optional<int> tokens = GeneralBalance(data, "TokensEvent");
    if (!tokens) return;
    GameDataModel& save = GameData::Data();
    // The mirror image of OverrideTokens: the same two operations are used, but only while the
    // event mode is active.
    if (fromOverrideAll || save.CurrentPlayMode != PlayMode::Event) save.TokensEvent = *tokens;
    else MoveBalance(save.TokensEvent, *tokens, &CurrencyManager::AddTokens, &CurrencyManager::ReduceTokens);
}

std::optional<int> PlayFabUserData::GetCurrentWorldIDFromBackendData(const Json& data) {
    return GeneralInt(data, "CurrentWorldID");
}

void PlayFabUserData::OverrideCurrentWorldID(const Json& data) {
    const std::optional<int> worldID = GetCurrentWorldIDFromBackendData(data);
    // Only a world of the save is taken; another is logged and ignored.
    if (worldID) GameData::Data().SetCurrentWorldID(*worldID);
}

void PlayFabUserData::OverrideInventory(const Json& data) {
    // A missing section means there is nothing to do. One that is present but malformed throws and
    // is logged by the handler that ran the command.
    if (!data.contains("Inventory")) return;
    SaveGameManager::UpdateInventory(ParseObject(ValueText(data, "Inventory"), "Inventory.Value"));
}

void PlayFabUserData::OverrideStatistics(const Json& data) {
    if (!data.contains("Statistics")) return;
    SaveGameManager::UpdateStatistics(ParseObject(ValueText(data, "Statistics"), "Statistics.Value"));
}

void PlayFabUserData::OverrideStorePersist(const Json& data) {
    if (!data.contains("StorePersist")) return;
    SaveGameManager::UpdateStorePersist(ParseObject(ValueText(data, "StorePersist"), "StorePersist.Value"),
                                        GameData::Data().StorePersist);
}

void PlayFabUserData::OverrideWorld(const Json& data, int worldID, bool) {
    // A section that cannot be applied is skipped without a word.
    try {
        const std::string key = "World" + std::to_string(worldID);
        auto world = GameData::Data().Worlds.find(worldID);
        // Updates a world the save already has and never adds one, so a section for an unknown
        // world is passed over.
        if (world == GameData::Data().Worlds.end() || !data.contains(key)) return;
        SaveGameManager::UpdateWorld(ParseObject(ValueText(data, key), key), world->second);
    } catch (const std::exception&) {
    }
}

void PlayFabUserData::OverrideWorld(const Json& data, std::string_view worldNameString, bool fromOverrieAll) {
    // Cuts the command name down to its number: "OverrideWorld12" leaves "12" and updates world
    // 12. If the rest is not a number, nothing happens.
    std::string rest(worldNameString);
    const size_t at = rest.find("OverrideWorld");
    if (at != std::string::npos) rest.erase(at, std::string_view("OverrideWorld").size());
    if (const std::optional<int> id = SaveJsonReader::ParseInt(rest)) OverrideWorld(data, *id, fromOverrieAll);
}

void PlayFabUserData::OverrideWorldsAll(const Json& data, bool fromOverrieAll) {
    // The ids are copied first so that no iterator into the world map is held while the records
    // are being updated.
    std::vector<int> ids;
    for (const auto& [id, world] : GameData::Data().Worlds) ids.push_back(id);
    for (int id : ids) OverrideWorld(data, id, fromOverrieAll);
}

} // namespace vellora
