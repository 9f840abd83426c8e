#pragma once
#include "engine/Event.h"
#include "production/StationType.h"
#include "production/locks/FooterButtonLockedState.h"
#include "production/locks/FooterButtonType.h"

namespace vellora {

// The feature gates of the player's progress, each a pure rule read from the
// save at the moment of the call: total stars of all worlds, the current
// world's highest quest id, the current world, battles won and a few
// statistics. The progress event tells the views to re-check their gates.
class ProgressLockCatalog {
public:
    ProgressLockCatalog() = delete;

    static inline engine::Event<> OnProgressEvent;
    static void InvokeProgressEvent();

    static constexpr int QuestsNeededForFirstMonument = 1065;
    static constexpr int QuestIDForShop = 1024;
    static constexpr int QuestIDForCollection = 1023;

    // No battle won yet.
    static bool ViewModeTutorial();
    static bool CanShowSilhouette();
    // shipOrd: the delivery slot, for delivery stations.
    static bool CanShowStation(StationType stationType, int worldID, int dockOrd, int shipOrd);
    // stationType names the carrier's leg: Delivery at the slots, Export
    // towards the export station.
    static bool CanShowCarrier(StationType stationType, int worldID, int dockOrd);
    static bool CanShowLevelButton(StationType stationType, int worldID, int dockOrd);
    static bool CanShowDockBehindFog(int worldID, int dockOrd);
    static bool CanShowMonument();
    static bool CanShowAllBattles();
    static bool CanChangeDaylight();
    static bool CanShowSpawningPresents();
    static bool CanShowCanAutomateAnimation();
    static bool CanUseExportOrders();
    static bool CanShowCollection();
    static bool CanAssignChampion();
    static bool CanShowAdsDouble();
    static bool CanShowPopInGold();
    static bool CanShowPopInTokens();
    static bool CanShowPopInBottleneck();
    static bool PopInGoldOnlyFree();
    static bool CanShowNightSkipAd();
    static bool CanShowNightSkipFree();
    static bool CanEnabledNotifications();
    static bool ShopCanShowCardOffers();
    static bool CanShowShop();
    static bool CanShowMessageButton();
    // The lock look of a plain footer button.
    static FooterButtonLockedState FooterLockedState(FooterButtonType buttonType);
};

} // namespace vellora
