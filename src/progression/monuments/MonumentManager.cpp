/*
 * Runs a monument stage from payment to claim on the record kept in the save: coins start it, ads
 * or gems bring its completion time forward, and the claim ends it and raises CurrentStage. The
 * commands look the record up through Find and leave before changing it when a condition fails.
 * Ads and gems only move BuildCompleteAt; CheckDoneAndClaimReward is what finishes the stage, and
 * an open window's timed refresh calls it as soon as the stage is due.
 */
#include "progression/monuments/MonumentManager.h"

#include <algorithm>
#include <string>

#include "core/GameData.h"
#include "core/economy/CurrencyManager.h"
#include "core/media/AudioManager.h"
#include "core/time/ServerTimeManager.h"
#include "progression/monuments/MonumentModel.h"
#include "progression/monuments/MonumentWindow.h"
#include "progression/quests/QuestManager.h"
#include "services/NotificationManager.h"
#include "services/ReportingEventsManager.h"
#include "shop/AppLovinManager.h"

namespace vellora {

namespace {

// Null for a closed window too, so the commands refresh the window only while it is open.
MonumentWindow* OpenWindow() {
    MonumentWindow* window = MonumentWindow::instance;
    return window && window->IsOpen() ? window : nullptr;
}

// Called after the record has changed, so that the notifications are planned from the new state.
void Reschedule() { NotificationManager::ScheduleMonumentNotifications(true); }

} // namespace

// The pointer leads into the save's own map, so writes through it change the save.
MonumentModel* MonumentManager::Find(int worldID, int monumentOrd) {
    auto& worlds = GameData::Data().Worlds;
    auto world = worlds.find(worldID);
    if (world == worlds.end()) return nullptr;
    auto monument = world->second.Monuments.find(monumentOrd);
    return monument != world->second.Monuments.end() ? &monument->second : nullptr;
}

void MonumentManager::StartBuilding(int worldID, int monumentOrd) {
    MonumentModel* monument = Find(worldID, monumentOrd);
    if (!monument || monument->CurrentStage >= monument->MaxStage) return;
    // A second tap would pay again, and a stale clock would make the stage due at once.
    if (monument->InProgress || !ServerTimeManager::IsOnline()) return;
    // CurrentStage counts finished stages, so with 2 finished this is the price of stage 3, the
    // same figure UpgradeCost gives the window.
    const double price = MonumentCatalog::GetStageGoldCost(worldID, monumentOrd, monument->CurrentStage + 1);
    if (!CurrencyManager::CanBuyWithCoins(price)) return;
    AudioManager::Play(AudioManager::Type::MonumentStart);
    monument->BuildCompleteAt = ServerTimeManager::ServerTime().AddMinutes(monument->TimeForNextStageM());
    monument->InProgress = true;
    monument->StageAdsRemaining = MonumentCatalog::AdsPerStage;
    CurrencyManager::ReduceCoins(price);
    if (MonumentWindow* window = OpenWindow()) window->UpdateTimedElements();
    Reschedule();
}

void MonumentManager::CheckDoneAndClaimReward(int worldID, int monumentOrd) {
    MonumentModel* monument = Find(worldID, monumentOrd);
    if (!monument || !monument->InProgress || !ServerTimeManager::IsOnline() ||
        monument->CurrentStage >= monument->MaxStage || monument->BuildCompleteIn().TotalSeconds() > 0.0)
        return;
    // Cleared before the grant, so a repeated call finds no running stage and cannot give the box
    // twice.
    monument->InProgress = false;
    // The row of the stage just finished, read before the counter moves.
    if (monument->HasNextReward()) ItemManager::GrantReward(monument->NextReward());
    monument->CurrentStage += 1;
    if (MonumentWindow* window = OpenWindow()) window->UpdateStaticElements();
    QuestManager::CheckMonumentQuests();
    Reschedule();
}

void MonumentManager::ReduceWithAds(int worldID, int monumentOrd) {
    MonumentModel* monument = Find(worldID, monumentOrd);
    if (!monument || monument->StageAdsRemaining <= 0 || !AppLovinManager::instance ||
        !AppLovinManager::IsRewardedAdReady())
        return;
    // Stored before the ad is shown, since the time comes off only later, in ProcessReduceTimeAd.
    CurrentAdTarget = std::pair<int, int>{worldID, monumentOrd};
    AppLovinManager::instance->ShowReduceBuildTimeAd();
}

void MonumentManager::ProcessReduceTimeAd(int worldID, int monumentOrd) {
    MonumentModel* monument = Find(worldID, monumentOrd);
    // A late reward must not move a stage that is no longer running.
    if (!monument || !monument->InProgress || monument->StageAdsRemaining <= 0) return;
    monument->StageAdsRemaining = std::max(0, monument->StageAdsRemaining - 1);
    // The new time may lie in the past: with 20 minutes left, one ad gives minus 10, and the stage
    // is due. The refresh below then claims it if the window is open and the server time is fresh.
    monument->BuildCompleteAt = monument->BuildCompleteAt.AddMinutes(-MonumentCatalog::AdReduceTimeM);
    if (MonumentWindow* window = OpenWindow()) {
        window->UpdateTimedElements();
        window->UpdateAdButton();
    }
    Reschedule();
}

bool MonumentManager::FinishNowWithGems(int worldID, int monumentOrd) {
    MonumentModel* monument = Find(worldID, monumentOrd);
    if (!monument || !monument->InProgress) return false;
    // Priced again from the time left at this moment, so it can differ from the amount the dialog
    // showed.
    const int amount = monument->FinishGemCost();
    // The dialog's price may be stale: gems spent elsewhere do not floor.
    if (!CurrencyManager::CanBuyWithGems(amount)) return false;
    CurrencyManager::ReduceGems(amount);
    // Due from now on but not yet claimed: UpdateTimedElements claims it below, or the window does
    // when it is next opened.
    monument->BuildCompleteAt = ServerTimeManager::ServerTime();
    if (MonumentWindow* window = OpenWindow()) {
        window->UpdateTimedElements();
        window->UpdateAdButton();
    }
    using Sinks = ReportingEventsManager::Resource::GemsSinkTypes;
    ReportingEventsManager::Resource::ReportPurchaseWithGems(static_cast<float>(amount), Sinks::SkipTime,
                                                             std::string(Sinks::SkipTime) + "Monument");
    Reschedule();
    return true;
}

} // namespace vellora
