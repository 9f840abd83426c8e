/*
 * Turns game happenings into named analytics events with string parameters. The methods gather
 * values from GameData and AppLovinManager and pass them to Send, which hands them to the current
 * attribution service; finished rewarded videos and their milestones also go through
 * AttributionManager::FirebaseAdEvents. They share the Statistics record: ReportProgress raises
 * its Progress counter and ReportTimer stores the last reported minute, while AdWatchCounter is
 * only read. Balances and the ad counter must therefore be up to date before the matching report
 * is made.
 */
#include "services/AppsFlyerHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/time/ServerTimeManager.h"
#include "engine/time/WallClock.h"
#include "services/AttributionManager.h"
#include "services/attribution/IAttribution.h"
#include "shop/AppLovinManager.h"

namespace vellora {

namespace {
const StatisticsModel& Stats() { return GameData::Data().Statistics; }
std::string Progress() { return std::to_string(Stats().Progress); }
std::string Session() { return std::to_string(Stats().SessionID); }
std::string Level() { return std::to_string(GameData::CurrentWorldID()); }

// Without an AppLovinManager the delay reads 0 and the click false, so the video events can still
// be sent.
double AdLoadingDelay() { return AppLovinManager::instance ? AppLovinManager::instance->CurrentAdLoadingDelay : 0.0; }
bool AdClicked() { return AppLovinManager::instance && AppLovinManager::instance->CurrentAdClicked; }

// event goes to Send and appEvent to FirebaseAdEvents. The firstDay names must be both set or both
// null, because Milestones tests only firstDayEvent before using the two.
struct Milestone {
    int count;
    const char* event;
    const char* appEvent;
    const char* firstDayEvent;
    const char* firstDayAppEvent;
};
constexpr Milestone milestones[] = {
    {5, "rv_5", "RV_5", nullptr, nullptr},         {10, "rv_10", "RV_10", "rv_10_d0", "RV10_d0"},
    {20, "rv_20", "RV_20", "rv_20_d0", "RV20_d0"}, {30, "rv_30", "RV_30", nullptr, nullptr},
    {40, "rv_40", "RV_40", nullptr, nullptr},      {50, "rv_50", "RV_50", nullptr, nullptr},
    {60, "rv_60", "RV_60", nullptr, nullptr},
};

// The balance before the change: the caller has already applied it.
int AmountBefore(const std::string& currency, int change) {
    // Spending 30 of 100 gems leaves 70, and 70 + 30 gives back 100. Receiving 30 makes 130 and
    // passes -30, which again gives 100. A currency other than these two exact names yields 0.
    if (currency == "Gems") return GameData::Gems() + change;
    if (currency == "Tokens") return GameData::Tokens() + change;
    return 0;
}
} // namespace

std::string AppsFlyerHelper::TutorialStepName(int step) {
    static const char* const names[] = {
        "world1_unlocked",
        "ship1_sent_back",
        "carrier_dock_sent_back",
        "carrier_export_sent_back",
        "export_ship_sent",
        "quest1_done",
        "ship_level_upgraded",
        "ship_automated",
        "star1",
        "battle1_completed",
        "ship2_unlocked",
        "card_ugraded",
        "star2",
        "factory1_unlocked",
    };
    // Steps count from 1: step 1 is names[0] and step 14 is names[13]. Anything outside gives an
    // empty name, and the upper bound must follow the length of the array.
    if (step < 1 || step > 14) return {};
    return names[step - 1];
}

std::string AppsFlyerHelper::DoubleText(double value) {
    // Handled apart because to_chars would spell these values inf and nan.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char text[64];
    // Writes the shortest text that reads back as the same double, whatever the locale: 0.5 gives
    // "0.5" and 2.0 gives "2". No terminator is added, so the string is cut at result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void AppsFlyerHelper::Send(const std::string& name, const Parameters& parameters) {
    // Without a service the event is dropped, not queued; counters the caller has changed stay
    // changed.
    if (IAttribution* attribution = GameServices::Current().attribution.get()) attribution->SendEvent(name, parameters);
}

void AppsFlyerHelper::ReportProgress(const std::string& progressType, int value) {
    // Sent before the counter goes up: at Progress 7 this event says 7, and later events that
    // carry the counter say 8.
    Send("progress_simple", {{"progress", Progress()}});
    GameData::Data().Statistics.Progress += 1;
    Send("progress", {{"progress_type", progressType},
                      {"level_sub", std::to_string(value)},
                      {"level", Level()},
                      {"session_id", Session()}});
}

void AppsFlyerHelper::ReportQuest(int questID, bool completed) {
    Send("progress_quest", {{"quest_id", std::to_string(questID)},
                            {"status", completed ? "finish" : "start"},
                            {"level", Level()},
                            {"session_id", Session()}});
}

void AppsFlyerHelper::ReportBattle(int battleID, bool won, bool start) {
    Send("progress_battle", {{"battle_id", std::to_string(battleID)},
                             {"status", start ? "start" : (won ? "win" : "lose")},
                             {"level", Level()},
                             {"session_id", Session()}});
}

void AppsFlyerHelper::ReportStar() {
    Send("progress_star",
         {{"stars_count", std::to_string(GameData::TotalStars())}, {"level", Level()}, {"session_id", Session()}});
}

void AppsFlyerHelper::ReportChampion(int id, const std::string& reportType, int level, int evolve) {
    Send("progress_manager", {{"manager_name", std::to_string(id)},
                              {"manager_level_type", reportType},
                              {"manager_level", std::to_string(level)},
                              {"manager_evolve", std::to_string(evolve)},
                              {"level", Level()},
                              {"session_id", Session()}});
}

void AppsFlyerHelper::ReportTutorialStep(int step) {
    Send("tutorial", {{"step", std::to_string(step)},
                      {"step_name", TutorialStepName(step)},
                      {"progress", Progress()},
                      {"session_id", Session()}});
    // Step 14 is the last named step, so it also sends the finish event.
    if (step == 14) ReportTutorialFinish();
}

void AppsFlyerHelper::ReportTutorialFinish() {
    Send("tutorial_finish", {{"progress", Progress()}, {"session_id", Session()}});
}

void AppsFlyerHelper::ReportRewardedVideoStart(const std::string& placement) {
    Send("rv_start", {{"placement", placement},
                      {"delay", DoubleText(AdLoadingDelay())},
                      {"progress", Progress()},
                      {"session_id", Session()}});
}

void AppsFlyerHelper::ReportRewardedVideoFinish(const std::string& placement) {
    Send("rv_finish", {{"placement", placement},
                       {"click", AdClicked() ? "1" : "0"},
                       {"delay", DoubleText(AdLoadingDelay())},
                       {"progress", Progress()},
                       {"session_id", Session()}});
    AttributionManager::FirebaseAdEvents("rv_finish");
    Milestones();
}

void AppsFlyerHelper::Milestones() {
    const int count = Stats().AdWatchCounter;
    // Only an exact match counts: 10 videos send the rv_10 events, 11 send nothing. A count that
    // is jumped over is not made up for later.
    const auto it = std::find_if(std::begin(milestones), std::end(milestones),
                                 [count](const Milestone& m) { return m.count == count; });
    if (it == std::end(milestones)) return;
    const Parameters empty = {{"", ""}};
    Send(it->event, empty);
    AttributionManager::FirebaseAdEvents(it->appEvent);
    if (!it->firstDayEvent) return;
    const engine::DateTime started = GameData::Data().GameStartedTimeStamp;
    const double days = (engine::WallClock::Current().UtcNow() - started).TotalDays();
    // The first day is 24 hours from the start stamp, not a calendar day: 23 hours is about 0.96
    // and still reports, 25 hours is about 1.04 and stops.
    if (days > 1.0) return;
    Send(it->firstDayEvent, empty);
    AttributionManager::FirebaseAdEvents(it->firstDayAppEvent);
}

void AppsFlyerHelper::RewardedVideoError(const std::string& placement, const std::string& errorType,
                                         const std::string& errorCode, const std::string& network) {
    Send("rv_error", {{"ErrorType", errorType},
                      {"ErrorCode", errorCode},
                      {"network", network},
                      {"placement", placement},
                      {"progress", Progress()},
                      {"session_id", Session()}});
}

void AppsFlyerHelper::ReportTimer() {
    StatisticsModel& stats = GameData::Data().Statistics;
    // Whole minutes of play: the counter holds hours.
    const double minutes = std::floor(stats.ScreenTimeH.ToDouble() * 60.0);
    // A stored 0.06 hours is 3.6 minutes and reports as 3, once. Writing the first test as a
    // negation also rejects NaN. The limit of 60 looks at the last reported minute, so a jump from
    // 59 to 75 still sends 75 and then reporting ends.
    if (!(minutes >= 2.0) || minutes <= stats.ReportedPlayMinute || stats.ReportedPlayMinute >= 60) return;
    // The cap keeps the conversion within the range of int.
    stats.ReportedPlayMinute = static_cast<int>(std::min(minutes, 1.0e9));
    Send("timer",
         {{"time", std::to_string(stats.ReportedPlayMinute)}, {"progress", Progress()}, {"session_id", Session()}});
}

void AppsFlyerHelper::ReportHardCurrencySpend(int value, const std::string& itemType, const std::string& itemID,
                                              const std::string& currency) {
    Send("spendhard", {{"placement", itemType},
                       {"item", itemID},
                       {"value", std::to_string(value)},
                       {"amount", std::to_string(AmountBefore(currency, value))},
                       {"currency", currency},
                       {"progress", Progress()},
                       {"session_id", Session()}});
}

void AppsFlyerHelper::ReportHardCurrencyReceived(int value, const std::string& itemType, const std::string& itemID,
                                                 const std::string& currency) {
    Send("gethard", {{"placement", itemType},
                     {"item", itemID},
                     {"value", std::to_string(value)},
                     {"amount", std::to_string(AmountBefore(currency, -value))},
                     {"currency", currency},
                     {"progress", Progress()},
                     {"session_id", Session()}});
}

void AppsFlyerHelper::ReportWorld(int worldID, bool completed) {
    // Only entering a world is reported, with the ID passed in and not the current world's.
    if (completed) return;
    Send("progress_prestige", {{"level", std::to_string(worldID)}, {"session_id", Session()}});
}

void AppsFlyerHelper::BuildingUnlocked(int buildingCount) {
    // Shares its event name with ReportProgress but carries other keys, and leaves the Progress
    // counter alone. Here the world ID travels as progress_sub.
    Send("progress",
         {{"level_count", std::to_string(buildingCount)}, {"progress_type", "building"}, {"progress_sub", Level()}});
}

} // namespace vellora
