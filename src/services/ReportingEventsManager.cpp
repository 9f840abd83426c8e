/*
 * Turns game milestones and currency changes into analytics events. Send adds an event to the
 * in-memory list Sent and then hands it to Forward, which translates it by channel into a call on
 * the analytics service. Many of the methods also, or only, report to AppsFlyerHelper, and skip
 * that part while it has no instance. Some also advance counters or marks in the save's
 * statistics, and the world reports use such marks to go out once per world. The bundle overloads
 * work out an item type and ID and pass them to the overloads that take an amount.
 */
#include "services/ReportingEventsManager.h"

#include <algorithm>
#include <cmath>

#include "champions/boxes/BoxCatalog.h"
#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/boot/GameServices.h"
#include "core/save/SaveJsonReader.h"
#include "core/time/ServerTimeManager.h"
#include "services/AppsFlyerHelper.h"

namespace vellora {

// Events are recorded here even when there is no analytics service, so WasSent tells that an event
// was raised, not that a service received it.
engine::Static<std::vector<ReportingEventsManager::Event>> ReportingEventsManager::Sent;

namespace {
// The reporter's whole amount, truncated toward zero; a broken one is 0.
int Whole(float value) { return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2.0e9f, 2.0e9f)) : 0; }

// to_string writes six decimals, which are trimmed here: 12.5 goes from "12.500000" to "12.5". For
// 100 the trimming stops at the point, so "100.000000" becomes "100." and then "100", with its own
// zeros kept.
std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
} // namespace

namespace {
IAnalytics* Analytics() { return GameServices::Current().analytics.get(); }

// Returns the first match, or an empty text when the key is absent.
std::string Parameter(const std::vector<std::pair<std::string, std::string>>& parameters, std::string_view key) {
    for (const auto& [k, v] : parameters)
        if (k == key) return v;
    return {};
}

// The recorded form of an event as the analytics service takes it.
void Forward(const ReportingEventsManager::Event& e) {
    IAnalytics* analytics = Analytics();
    if (!analytics) return;
    using Flow = IAnalytics::ResourceFlow;
    if (e.channel == "design") {
        // Only the name goes to the service here; parameters of a design event stay in Sent.
        analytics->DesignEvent(e.name);
    } else if (e.channel == "progress") {
        const std::string status = Parameter(e.parameters, "status");
        analytics->ProgressionEvent(status == "Start"  ? IAnalytics::ProgressionStatus::Start
                                    : status == "Fail" ? IAnalytics::ProgressionStatus::Fail
                                                       : IAnalytics::ProgressionStatus::Complete,
                                    e.name);
    } else if (e.channel == "resource") {
        // A source names its currency in a parameter, while the two sinks carry it in the event
        // name. So "gems_sink" with amount "50" becomes a Sink of 50 "Gems".
        const bool sink = e.name != "source";
        const std::string currency = e.name == "tokens_sink" ? "Tokens"
                                     : e.name == "gems_sink" ? "Gems"
                                                             : Parameter(e.parameters, "currency");
        // The amount was turned into text when it was recorded and is read back here; if it cannot
        // be read it counts as 0.
        const float amount =
            static_cast<float>(SaveJsonReader::ParseDouble(Parameter(e.parameters, "amount")).value_or(0.0));
        analytics->ResourceEvent(sink ? Flow::Sink : Flow::Source, currency, amount,
                                 Parameter(e.parameters, "itemType"), Parameter(e.parameters, "itemID"));
    }
}
} // namespace

void ReportingEventsManager::Send(std::string channel, std::string name,
                                  std::vector<std::pair<std::string, std::string>> parameters) {
    Sent.push_back(Event{std::move(channel), std::move(name), std::move(parameters)});
    // Forward gets a reference into the vector, so nothing called from it may add to Sent, since
    // growing the vector could invalidate that reference.
    Forward(Sent.back());
}

void ReportingEventsManager::ReportAd(IAnalytics::AdAction action, const std::string& placement, int64_t time) {
    if (action == IAnalytics::AdAction::Request && AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportRewardedVideoStart(placement);
    // A request is passed to AppsFlyer above and leaves no other trace. Only a received reward is
    // recorded, counted and sent on as an ad event.
    if (action != IAnalytics::AdAction::RewardReceived) return;
    if (IAnalytics* analytics = Analytics())
        analytics->AdEvent(action, IAnalytics::AdType::RewardedVideo, AdNetworkName, placement,
                           time > 0 ? std::optional<int64_t>(time) : std::nullopt);
    // Added directly instead of through Send, because the service already got its AdEvent above
    // and Forward has no branch for the "ad" channel.
    Sent.push_back(Event{"ad", IAnalytics::Name(action), {{"placement", placement}}});
    GameData::Data().Statistics.AdWatchCounter += 1;
    // The milestones read the new count.
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportRewardedVideoFinish(placement);
}

bool ReportingEventsManager::WasSent(std::string_view channel, std::string_view name) {
    return std::any_of(Sent.begin(), Sent.end(),
                       [&](const Event& e) { return e.channel == channel && e.name == name; });
}

void ReportingEventsManager::ReportBuildingUnlocked(StationType station, int dockOrd, int ord) {
    if (!AppsFlyerHelper::instance) return;
    // Dock 2 with order number 3 gives "delivery_2_3_unlock", while a factory at dock 2 gives
    // "factory_2_unlock". Other station types report nothing.
    if (station == StationType::Delivery)
        AppsFlyerHelper::instance->ReportProgress("delivery_" + std::to_string(dockOrd) + "_" + std::to_string(ord) +
                                                      "_unlock",
                                                  0);
    else if (station == StationType::Factory)
        AppsFlyerHelper::instance->ReportProgress("factory_" + std::to_string(dockOrd) + "_unlock", 0);
}

void ReportingEventsManager::ReportMajorLevel(StationType station, int dockOrd, int shipOrd, int step) {
    std::string name;
    // Only deliveries use shipOrd: dock 1, ship 2 at step 3 reports "delivery_1_2_level" with 3.
    // Carriers and factories are named by dock alone, and the export has a single name.
    switch (station) {
    case StationType::Delivery:
        name = "delivery_" + std::to_string(dockOrd) + "_" + std::to_string(shipOrd) + "_level";
        break;
    case StationType::Carrier: name = "carrier_" + std::to_string(dockOrd) + "_level"; break;
    case StationType::Factory: name = "factory_" + std::to_string(dockOrd) + "_level"; break;
    case StationType::Export: name = "export_level"; break;
    }
    LogHelper::Log("Major level " + name + " " + std::to_string(step));
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportProgress(name, step);
}

void ReportingEventsManager::ReportFactoryExpand(int dockOrd, int expand) {
    if (!AppsFlyerHelper::instance) return;
    AppsFlyerHelper::instance->ReportProgress("factory_" + std::to_string(dockOrd) + "_expand", expand);
}

void ReportingEventsManager::ReportOrderCompleted(const std::string& reward) {
    Send("design", "OrderCompleted:" + reward);
    GameData::Data().Statistics.OrderCounter += 1;
}

void ReportingEventsManager::ReportWorldStarted(int worldID) {
    GameDataModel& data = GameData::Data();
    // The mark holds the highest world reported so far. With the mark at 3, calls for worlds 1 to
    // 3 return here, and world 4 can still be reported.
    if (data.Statistics.MaxWorldStartReport >= worldID) return;
    const WorldModel* world = GameData::World(worldID);
    // Returning here leaves the mark untouched, so a world that is not in the save yet can be
    // reported by a later call.
    if (!world || !world->IsNew()) return;
    // Behind the checks above, so credibility is reset only when a world's start is really
    // reported, not on each call.
    GameData::SetCredibility(0);
    Send("design", "WorldStarted:World" + std::to_string(worldID));
    data.Statistics.MaxWorldStartReport = std::max(data.Statistics.MaxWorldStartReport, worldID);
    if (worldID == 1 && AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportTutorialStep(1);
}

void ReportingEventsManager::ReportWorldCompleted(int worldID) {
    StatisticsModel& statistics = GameData::Data().Statistics;
    // Uses its own mark, separate from the one for starts, so both events can go out once for the
    // same world.
    if (statistics.MaxWorldEndReport >= worldID) return;
    Send("design", "WorldCompleted:World" + std::to_string(worldID));
    statistics.MaxWorldEndReport = std::max(statistics.MaxWorldEndReport, worldID);
}

void ReportingEventsManager::ReportQuestStarted(int questID) {
    Send("design",
         "QuestStarted:World" + std::to_string(GameData::CurrentWorldID()) + ":Quest" + std::to_string(questID));
    Send("design", "MaxQuestID:" + std::to_string(GameData::MaxQuestID()));
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportQuest(questID, false);
}

void ReportingEventsManager::ReportQuestCompleted(int questID, engine::DateTime dateStarted, bool startTimeValid) {
    const bool online = ServerTimeManager::IsOnline();
    const std::string name =
        "QuestCompleted:World" + std::to_string(GameData::CurrentWorldID()) + ":Quest" + std::to_string(questID);
    // The duration needs both a valid start time and a known server time; otherwise the event goes
    // out without a value. A quest started at 10:00:00 and completed at 10:45:30 gets the value
    // "45.5", in minutes.
    if (startTimeValid && online)
        Send("design", name, {{"value", Text((ServerTimeManager::ServerTime() - dateStarted).TotalMinutes())}});
    else Send("design", name);
    AppsFlyerHelper* reporter = AppsFlyerHelper::instance.get();
    if (!reporter) return;
    // Pairs of quest ID and tutorial step: completing quest 1005 reports step 9. A quest that is
    // not in the table reports no tutorial step but is still reported as completed below.
    static constexpr std::pair<int, int> tutorialSteps[] = {{1001, 6}, {1005, 9}, {1023, 12}, {1025, 13}, {1041, 14}};
    for (const auto& [quest, step] : tutorialSteps)
        if (quest == questID) reporter->ReportTutorialStep(step);
    reporter->ReportQuest(questID, true);
}

void ReportingEventsManager::ReportStarEarned() {
    // Carries the total at the moment of the call, not the number of stars just gained.
    Send("design", "StarEarned:" + std::to_string(GameData::TotalStars()));
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportStar();
}

namespace {
void ReportChampion(int championID, const char* reportType) {
    const auto& champions = GameData::Champions();
    const auto it = champions.find(championID);
    // A champion that is not in the save's collection is skipped silently. Level and evolve stage
    // are read from the record at this moment, so the report shows whatever the caller has already
    // stored.
    if (it == champions.end() || !AppsFlyerHelper::instance) return;
    AppsFlyerHelper::instance->ReportChampion(championID, reportType, it->second.Level, it->second.EvolveStage);
}
} // namespace

void ReportingEventsManager::ReportChampionUnlock(int championID) { ReportChampion(championID, "unlock"); }
void ReportingEventsManager::ReportChampionEvolve(int championID) { ReportChampion(championID, "level_up"); }
void ReportingEventsManager::ReportChampionLevelUp(int championID) { ReportChampion(championID, "evolve_up"); }

void ReportingEventsManager::ReportFreeBox() {
    GameData::Data().Statistics.FreeBoxCounter += 1;
    Send("design", "FreeBox");
}

void ReportingEventsManager::ReportBattleStarted(int battleID) {
    Send("progress", "Battle" + std::to_string(battleID), {{"status", "start"}});
    // The two flags tell the three battle reports apart: false and true for a start, true and
    // false for a win, both false for a loss.
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportBattle(battleID, false, true);
}

void ReportingEventsManager::ReportBattleWon(int battleID) {
    Send("progress", "Battle" + std::to_string(battleID), {{"status", "complete"}});
    if (!AppsFlyerHelper::instance) return;
    AppsFlyerHelper::instance->ReportBattle(battleID, true, false);
    // Step 10 falls between the steps 9 and 12 that ReportQuestCompleted reports for quests 1005
    // and 1023.
    if (battleID == 1) AppsFlyerHelper::instance->ReportTutorialStep(10);
}

void ReportingEventsManager::ReportBattleLost(int battleID) {
    if (AppsFlyerHelper::instance) AppsFlyerHelper::instance->ReportBattle(battleID, false, false);
    Send("progress", "Battle" + std::to_string(battleID), {{"status", "fail"}});
}

void ReportingEventsManager::Resource::ReportGemsAdded(float amount, const std::string& itemType,
                                                       const std::string& itemID) {
    // AppsFlyer gets a whole number while the recorded event keeps the decimals: an amount of 2.75
    // is reported as 2 here and as "2.75" below.
    if (AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportHardCurrencyReceived(Whole(amount), itemType, itemID, "Gems");
    Send("resource", "source",
         {{"currency", "Gems"}, {"amount", Text(amount)}, {"itemType", itemType}, {"itemID", itemID}});
}

void ReportingEventsManager::Resource::ReportTokensAdded(float amount, const std::string& itemType,
                                                         const std::string& itemID) {
    if (AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportHardCurrencyReceived(Whole(amount), itemType, itemID, "Tokens");
    Send("resource", "source",
         {{"currency", "Tokens"}, {"amount", Text(amount)}, {"itemType", itemType}, {"itemID", itemID}});
}

void ReportingEventsManager::Resource::ReportPurchaseWithTokens(float amount, const std::string& itemType,
                                                                const std::string& itemID) {
    if (AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportHardCurrencySpend(Whole(amount), itemType, itemID, "Tokens");
    // No currency parameter is needed, because Forward takes "Tokens" from the event name.
    // Renaming the event here would break that.
    Send("resource", "tokens_sink", {{"amount", Text(amount)}, {"itemType", itemType}, {"itemID", itemID}});
}

void ReportingEventsManager::Resource::ReportPurchaseWithGems(float amount, const std::string& itemType,
                                                              const std::string& itemID) {
    if (AppsFlyerHelper::instance)
        AppsFlyerHelper::instance->ReportHardCurrencySpend(Whole(amount), itemType, itemID, "Gems");
    Send("resource", "gems_sink", {{"amount", Text(amount)}, {"itemType", itemType}, {"itemID", itemID}});
}

namespace {
bool IsChampionOffer(const ItemBundle& bundle) { return bundle.ID == "ChampionOffer"; }

std::string SpentItemID(const ItemBundle& bundle) {
    // Names the champion instead of the offer, so an offer with optRefID 7 is reported as
    // "Champion7". Other bundles keep their own ID.
    return IsChampionOffer(bundle) ? "Champion" + std::to_string(bundle.optRefID) : bundle.ID;
}
} // namespace

void ReportingEventsManager::Resource::ReportGemsAdded(const ItemBundle& bundle) {
    ReportGemsAdded(static_cast<float>(bundle.Amount), GemsSourceTypes::IAP, bundle.ID);
}

void ReportingEventsManager::Resource::ReportTokensAdded(const ItemBundle& bundle) {
    // Tokens from a bundle whose currency is "Gems" are counted as coming from the in-game shop;
    // with any other currency, or none, they count as an in-app purchase.
    const char* type = bundle.optCurrency == "Gems" ? TokensSourceTypes::VCShop : TokensSourceTypes::IAP;
    ReportTokensAdded(static_cast<float>(bundle.Amount), type, bundle.ID);
}

void ReportingEventsManager::Resource::ReportPurchaseWithGems(const ItemBundle& bundle) {
    const std::string_view id = bundle.ID;
    // The bundle's own ID is the fallback type, kept when none of the groups below matches.
    std::string type = bundle.ID;
    if (BoxCatalog::Boxes::IsBox(id)) type = GemsSinkTypes::Boxes;
    else if (id.starts_with("RarityBadge") || id.find("InstantCoins") != std::string_view::npos ||
             id.starts_with("Tokens"))
        type = GemsSinkTypes::VCShop;
    else if (IsChampionOffer(bundle)) type = GemsSinkTypes::ShopOffer;
    // A sink reports the price paid, unlike the two source overloads above, which report the
    // amount received.
    ReportPurchaseWithGems(static_cast<float>(bundle.optPrice), type, SpentItemID(bundle));
}

void ReportingEventsManager::Resource::ReportPurchaseWithTokens(const ItemBundle& bundle) {
    const std::string type = IsChampionOffer(bundle) ? GemsSinkTypes::ShopOffer : bundle.ID;
    ReportPurchaseWithTokens(static_cast<float>(bundle.optPrice), type, SpentItemID(bundle));
}

void ReportingEventsManager::ReportNotificationResponse(const std::string& id) {
    // Goes straight to the service and bypasses Send, so it is not added to Sent and WasSent does
    // not find it.
    if (IAnalytics* analytics = Analytics()) analytics->DesignEvent("NotificationResponse:" + id);
}

} // namespace vellora
