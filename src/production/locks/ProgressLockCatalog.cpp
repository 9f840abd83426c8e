/*
 * Answers whether a feature may be shown or used by comparing stars, quest id, world, battles won
 * and statistics with fixed thresholds. Small helpers read those values afresh, and the gates
 * combine them. Some gates build on others, such as champion assignment on the collection and the
 * footer on the shop and collection, so changing one moves its dependents too. No result is kept,
 * so a view has to ask again after the progress event.
 */
#include "production/locks/ProgressLockCatalog.h"

#include <array>

#include "champions/boxes/BoxWindow.h"
#include "core/GameData.h"
#include "production/locks/StarLockCatalog.h"
#include "progression/tutorial/TutorialDialogUI.h"
#include "services/PlayFabUserData.h"
#include "ui/TitleBarUI.h"

namespace vellora {
namespace {

int Stars() { return GameData::TotalStars(); }
int Quest() { return GameData::MaxQuestID(); }
int World() { return GameData::CurrentWorldID(); }
int BattlesWon() { return GameData::Data().Battle.CompletedBattleID(); }
const StatisticsModel& Statistics() { return GameData::Data().Statistics; }

// Level of slot 1 of dock 1 of the current world; 0 when the save lacks it.
int FirstSlotLevel() {
    const auto& docks = GameData::Docks();
    const auto dock = docks.find(1);
    if (dock == docks.end()) return 0;
    const auto slot = dock->second.Deliveries.find(1);
    return slot == dock->second.Deliveries.end() ? 0 : slot->second.Level;
}

bool FirstFactoryUnlocked() {
    const auto& factories = GameData::Factories();
    const auto factory = factories.find(1);
    return factory != factories.end() && factory->second.Unlocked();
}

bool AnyChampionAboveLevel1() {
    for (const auto& [id, champion] : GameData::Champions())
        if (champion.Level > 1) return true;
    return false;
}

// Stars that reveal a dock behind the fog; -1: never. World 2 dock 1 needs
// one star although the fog lookup gives 0.
int FogReveal(int worldID, int dockOrd) {
    // Rows are worlds 1 to 4, columns docks 1 to 3: world 2, dock 3 reads reveal[1][2], which is
    // 8.
    static constexpr std::array<std::array<int, 3>, 4> reveal = {{
        {0, 3, -1},
        {1, 6, 8},
        {10, 11, 13},
        {15, 16, 18},
    }};
    // Must come before the casts, since an id of 0 would turn into a huge unsigned index.
    if (worldID < 1 || worldID > 4 || dockOrd < 1 || dockOrd > 3) return -1;
    return reveal[static_cast<size_t>(worldID - 1)][static_cast<size_t>(dockOrd - 1)];
}

} // namespace

void ProgressLockCatalog::InvokeProgressEvent() {
    if (OnProgressEvent.HasListeners()) OnProgressEvent.Raise();
}

bool ProgressLockCatalog::ViewModeTutorial() { return BattlesWon() < 1; }

bool ProgressLockCatalog::CanShowSilhouette() { return World() > 1 || Quest() > 1004; }

// The rules run from special to general, and the first that applies decides. The switch at the end
// is reached only with no stars.
bool ProgressLockCatalog::CanShowStation(StationType stationType, int worldID, int dockOrd, int shipOrd) {
    // From the first won battle, carriers of world 1 show at every dock, whatever the star count.
    if (stationType == StationType::Carrier && worldID == 1 && BattlesWon() >= 1) return true;
    if (Stars() >= 1) {
        // The first factory waits for its quest even when stars are present; without this line one
        // star would reveal it early.
        if (stationType == StationType::Factory && worldID == 1 && dockOrd == 1) return Quest() > 1021;
        return true;
    }
    switch (stationType) {
    case StationType::Export: return Statistics().CarrierPicksCountE > 0;
    case StationType::Carrier: return dockOrd == 1;
    case StationType::Factory: return dockOrd == 1 && Quest() > 1021;
    case StationType::Delivery:
        if (dockOrd != 1) return false;
        // Slot 1 of dock 1 is there from the start; its other slots follow the first won battle.
        return shipOrd == 1 || BattlesWon() >= 1;
    }
    return false;
}

bool ProgressLockCatalog::CanShowCarrier(StationType stationType, int worldID, int dockOrd) {
    const int stars = Stars();
    // Tested first so that the shortcut for more than two stars cannot reveal a dock early: with 5
    // stars, world 2, dock 2 stays hidden because it needs 6.
    if (stars < StarLockCatalog::StarsNeededForStation(StationType::Carrier, worldID, dockOrd)) return false;
    if (stars > 2) return true;
    // With two stars or fewer only dock 1 qualifies, and each leg appears once the statistics show
    // there is something for it to carry on: a delivery, then a pick.
    if (dockOrd != 1) return false;
    if (stationType == StationType::Delivery) return Statistics().DeliveriesCount >= 1;
    if (stationType == StationType::Export) return Statistics().CarrierPicksCountDS >= 1;
    return false;
}

bool ProgressLockCatalog::CanShowLevelButton(StationType stationType, int, int) {
    if (Stars() > 1) return true;
    if (stationType == StationType::Delivery) return Quest() > 1001;
    // Other stations get their button once the first delivery slot has reached level 5, so a new
    // player meets levelling there first.
    return FirstSlotLevel() >= 5;
}

bool ProgressLockCatalog::CanShowDockBehindFog(int worldID, int dockOrd) {
    const int needed = FogReveal(worldID, dockOrd);
    // The test for zero keeps -1 meaning never; otherwise any star count would exceed it, and
    // world 1, dock 3 would show.
    return needed >= 0 && Stars() >= needed;
}

bool ProgressLockCatalog::CanShowMonument() { return Stars() > 0; }

bool ProgressLockCatalog::CanShowAllBattles() { return Stars() > 2 || Quest() > 1024; }

// One star opens this for good reasons of order: the later tests matter only without stars. From
// quest 1005 the night dialog having been shown is enough; failing that, a box window must exist
// and be closed.
bool ProgressLockCatalog::CanChangeDaylight() {
    if (Stars() > 0) return true;
    if (Quest() <= 1004) return false;
    if (TutorialDialogUI::instance &&
        TutorialDialogUI::instance->alreadyShown.contains(TutorialCatalog::TutorialDialogType::Night))
        return true;
    if (BoxWindow::instance) return !BoxWindow::instance->IsOpen();
    return false;
}

bool ProgressLockCatalog::CanShowSpawningPresents() { return Quest() > 1046 || Stars() > 2; }
bool ProgressLockCatalog::CanShowCanAutomateAnimation() { return Quest() > 1000; }
bool ProgressLockCatalog::CanUseExportOrders() { return World() > 1; }
bool ProgressLockCatalog::CanShowCollection() { return World() > 1 || Quest() > 1022; }
bool ProgressLockCatalog::CanAssignChampion() { return CanShowCollection(); }
// Opens at quest 1024 itself, whereas CanShowAllBattles needs a quest beyond 1024.
bool ProgressLockCatalog::CanShowAdsDouble() { return Stars() > 2 || Quest() >= 1024; }
bool ProgressLockCatalog::CanShowPopInGold() { return Stars() > 2 || Quest() >= 1024; }
bool ProgressLockCatalog::CanShowPopInTokens() { return Stars() > 3; }

bool ProgressLockCatalog::CanShowPopInBottleneck() {
    const int stars = Stars();
    if (stars > 2) return true;
    // At exactly two stars the factory of dock 1 must also be unlocked; below that the answer is
    // no.
    return stars == 2 && FirstFactoryUnlocked();
}

bool ProgressLockCatalog::PopInGoldOnlyFree() { return Stars() < 2; }
bool ProgressLockCatalog::CanShowNightSkipAd() { return Stars() > 2 || Quest() > 1046; }
bool ProgressLockCatalog::CanShowNightSkipFree() { return CanChangeDaylight(); }

bool ProgressLockCatalog::CanEnabledNotifications() {
    // Below four stars both conditions are needed: a free box counted in the statistics and quest
    // 1024 reached.
    return Stars() > 3 || (Statistics().FreeBoxCounter >= 1 && Quest() >= 1024);
}

bool ProgressLockCatalog::ShopCanShowCardOffers() { return Stars() > 1; }

// The purchase review flag opens the shop regardless of progress, and the footer's shop button
// follows.
bool ProgressLockCatalog::CanShowShop() { return World() > 1 || Quest() >= 1024 || PlayFabUserData::PurchaseReview; }

bool ProgressLockCatalog::CanShowMessageButton() { return Stars() > 0; }

FooterButtonLockedState ProgressLockCatalog::FooterLockedState(FooterButtonType buttonType) {
    using State = FooterButtonLockedState;
    using Button = FooterButtonType;
    switch (buttonType) {
    case Button::shop: return CanShowShop() ? State::unlocked : State::locked;
    case Button::collectibles:
        if (TitleBarUI::DEVAllowChampionView) return State::unlocked;
        if (!CanShowCollection()) return State::locked;
        // Up to quest 1059 the button stays unlockable until some champion is above level 1; from
        // 1060 on it is plainly unlocked.
        if (Quest() <= 1059) return AnyChampionAboveLevel1() ? State::unlocked : State::unlockable;
        return State::unlocked;
    // Opens one star before world 2 itself: that world needs 4 stars, so the map unlocks at 3.
    case Button::map: return Stars() < StarLockCatalog::StardNeededForWorld(2) - 1 ? State::locked : State::unlocked;
    case Button::battle:
        // Battle id 0 falls into the first range of the star table, so one star is enough here.
        if (Stars() < StarLockCatalog::StarsNeededForBattle(0)) return State::locked;
        return GameData::Battle().MaxBattleID <= 0 ? State::unlockable : State::unlocked;
    // The kinds main and none have no rule of their own and end up locked.
    default: return State::locked;
    }
}

} // namespace vellora
