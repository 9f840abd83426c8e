/*
 * Starts, counts down, ends and evaluates the boosts in the list that GameData::Boosts() shares
 * with the rest of the game. Ads add an entry or extend one, ProcessBoostTime runs the timers down
 * and hands finished entries to RemoveBoost, and the remaining methods turn the entries into
 * factors. Idle cash is recalculated after a bottleneck boost starts and after a boost is removed,
 * before the matching event is raised. Pointers into the list must not be kept across an add or a
 * removal.
 */
#include "production/boosts/BoostManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/LogHelper.h"
#include "services/NotificationManager.h"
#include "shop/DoubleAdWindow.h"
#include "ui/TitleBarUI.h"

namespace vellora {

using Target = BoostCatalog::Target;

// A boost with world 0 applies in every world.
bool BoostManager::IncludeXInWorld(int worldIDToEvaluate, int compareWorldID) {
    return worldIDToEvaluate == compareWorldID || worldIDToEvaluate == 0;
}

// Sets the full duration, replacing the time left rather than adding to it.
void BoostManager::ActivateBoost(BoostModel& boost) { boost.TimeRemainingS = static_cast<float>(boost.MaxTimeS); }

double BoostManager::TotalCoinBoost() {
    const int world = GameData::CurrentWorldID();
    double total = 0.0;
    bool any = false;
    for (const BoostModel& boost : GameData::Boosts()) {
        if (!boost.Active() || boost.Target != Target::Coins || !IncludeXInWorld(boost.WorldID, world)) continue;
        // A second coin boost adds its factor rather than multiplying.
        total += boost.Factor;
        any = true;
    }
    // Two coin boosts of factor 2 give 4. Without one the sum of 0 must not be returned, as it
    // would wipe out the income it multiplies.
    return any ? total : 1.0;
}

// Weights timed coin boosts by the share of the absence they cover, adds the permanent ones in
// full and scales the result by the idle factor.
float BoostManager::DiscountedIdleCoinBoost(float timeDifS, int worldID) {
    const auto& boosts = GameData::Boosts();
    float timed = 0.0f;
    // Keeps a zero or negative absence out of the division below; permanent boosts still count.
    if (timeDifS > 0.0f) {
        for (const BoostModel& boost : boosts) {
            if (!boost.Temporary() || !(boost.TimeRemainingS > 0.0f) || boost.Target != Target::Coins ||
                !IncludeXInWorld(boost.WorldID, worldID))
                continue;
            // A boost that covers half of the time away counts half.
            timed += boost.Factor * std::clamp(boost.TimeRemainingS / timeDifS, 0.0f, 1.0f);
        }
    }
    // Blends from 1 without a boost up to 2. A factor 2 boost with 1800 s left over 3600 s away
    // gives timed = 1 and so 1.5. Both branches meet at 2, so there is no jump.
    float factor = timed < 2.0f ? timed * 0.5f + 1.0f : timed;
    for (const BoostModel& boost : boosts)
        if (boost.Infinite() && boost.Target == Target::Coins && IncludeXInWorld(boost.WorldID, worldID))
            factor += boost.Factor;
    return factor * IdleCashManager::IdleFactor();
}

void BoostManager::ProcessBoostTime(float time) {
    // A clock set back gives a negative time away; it must not lengthen a
    // boost, and NaN would leave one stuck for good.
    if (!(time > 0.0f)) return;
    // Boosts of other worlds stand still; those of the current world and of world 0 run down.
    const int world = GameData::CurrentWorldID();
    auto& boosts = GameData::Boosts();
    // Removal waits until the loop is over, because erasing inside it would shift the entries
    // still to be visited.
    std::vector<size_t> ended;
    for (size_t i = 0; i < boosts.size(); ++i) {
        BoostModel& boost = boosts[i];
        if (!boost.Temporary() || !(boost.TimeRemainingS > 0.0f) || !IncludeXInWorld(boost.WorldID, world)) continue;
        boost.TimeRemainingS -= time;
        if (boost.TimeRemainingS <= 0.0f) {
            boost.TimeRemainingS = 0.0f;
            ended.push_back(i);
        }
    }
    // From the back, so the indices still to come stay valid.
    for (auto it = ended.rbegin(); it != ended.rend(); ++it)
        if (*it < boosts.size()) RemoveBoost(&boosts[*it]);
}

// Matches by address, so the pointer must refer to an entry of the live list; a copy of a boost is
// not found.
void BoostManager::RemoveBoost(const BoostModel* boost) {
    if (boost == nullptr) return;
    auto& boosts = GameData::Boosts();
    const auto it = std::find_if(boosts.begin(), boosts.end(), [boost](const BoostModel& b) { return &b == boost; });
    if (it == boosts.end()) return;
    // Read before the erase, which makes the iterator invalid.
    const bool temporary = it->Temporary();
    boosts.erase(it);
    IdleCashManager::CalculateIdleCashPerSecond(0);
    if (temporary) OnTemporaryBoostEndedEvent.Raise();
}

// Does not ask for time left, so an entry at 0 seconds is found and can be extended instead of
// doubled.
BoostModel* BoostManager::FindDoubleAd() {
    const int world = GameData::CurrentWorldID();
    for (BoostModel& boost : GameData::Boosts())
        if (boost.ID == BoostCatalog::ID::DoubleAd && boost.WorldID == world) return &boost;
    return nullptr;
}

float BoostManager::DoubleAdTimeRemaining() {
    const BoostModel* boost = FindDoubleAd();
    return boost ? boost->TimeRemainingS : 0.0f;
}

void BoostManager::ProcessDoubleBoostAd() {
    const int world = GameData::CurrentWorldID();
    BoostModel* boost = FindDoubleAd();
    if (boost == nullptr)
        boost = &GameData::Boosts().emplace_back(std::string(BoostCatalog::ID::DoubleAd), world, 0.0f);
    // The step follows the seconds left before this ad.
    const float step = static_cast<float>(BoostCatalog::DoubleAdTimeS());
    // With a limit of 36000, 35000 s left plus a step of 7200 ends at 36000.
    boost->TimeRemainingS = std::min(boost->TimeRemainingS + step, static_cast<float>(boost->MaxTimeS));
    GameData::AdOffer().DailyDoubleAdsWatched += 1;
    OnTemporaryBoostActivatedEvent.Raise();

    NotificationManager::ScheduleAdBoostNotificationExternal();
    if (TitleBarUI::instance) TitleBarUI::instance->PopDoubleBoostIcon();
    if (DoubleAdWindow::instance) DoubleAdWindow::instance->UpdateAdBonusPanel();
}

// An empty id matches any running bottleneck boost. The world must match exactly, so world 0 does
// not mean every world here.
const BoostModel* BoostManager::FindBottleneck(std::string_view id) {
    const int world = GameData::CurrentWorldID();
    for (const BoostModel& boost : GameData::Boosts())
        if (boost.Active() && boost.Target == Target::Bottleneck && boost.WorldID == world &&
            (id.empty() || boost.ID == id))
            return &boost;
    return nullptr;
}

bool BoostManager::AnyBottleneckBoostInUse() { return FindBottleneck({}) != nullptr; }

// The empty id is refused first, or FindBottleneck would accept any boost for it.
bool BoostManager::SpecificBottleneckInUse(std::string_view id) { return !id.empty() && FindBottleneck(id) != nullptr; }

bool BoostManager::SpecificBottleneckInUse(StationType stationType) {
    switch (stationType) {
    case StationType::Delivery: return SpecificBottleneckInUse(BoostCatalog::ID::BottleneckDeliveries);
    case StationType::Carrier: return SpecificBottleneckInUse(BoostCatalog::ID::BottleneckCarriers);
    case StationType::Factory: return SpecificBottleneckInUse(BoostCatalog::ID::BottleneckFactories);
    case StationType::Export: return SpecificBottleneckInUse(BoostCatalog::ID::BottleneckExport);
    }
    return false;
}

// Gives 1 when nothing runs, so callers can multiply without a check.
float BoostManager::BottleneckBoostAmount(std::string_view id) {
    const BoostModel* boost = id.empty() ? nullptr : FindBottleneck(id);
    return boost ? boost->Factor : 1.0f;
}

void BoostManager::UseBottleneckBoost(std::string_view id) {
    // One at a time per world.
    if (AnyBottleneckBoostInUse()) return;
    // The target tested below belongs to this local record, so a refused id never reaches the
    // shared list.
    BoostModel boost(std::string(id), GameData::CurrentWorldID(), 0.0f);
    // Any other id would add a boost that never runs out (an unknown one) or
    // ten hours of double income (DoubleAd).
    if (boost.Target != Target::Bottleneck) {
        LogHelper::LogWarning("Boost " + std::string(id) + " is no bottleneck boost. Nothing started.");
        return;
    }
    ActivateBoost(boost);
    GameData::Boosts().push_back(std::move(boost));
    // Comes after the push, so that the calculation can see the new boost.
    IdleCashManager::CalculateIdleCashPerSecond(0);
    OnTemporaryBoostActivatedEvent.Raise();
}

} // namespace vellora
