/*
 * Names the tutorial's steps in two separate enums, one for highlighted scene elements and one for
 * dialogs. TutorialElementUI carries an element type, and TutorialDialogUI collects the dialog
 * types already shown.
 */
#pragma once

namespace vellora {

// The tutorial's element and dialog kinds. The predicates, dialog scripts
// and element-to-dialog map come with the tutorial.
class TutorialCatalog {
public:
    // The class is only a scope for its enums, so no object of it can be made.
    TutorialCatalog() = delete;

    // Values are written out and have gaps, so a new entry needs an unused number and must not
    // shift the others.
    enum class TutorialElementType {
        None = 0,
        DeliveryShip1 = 1,
        CarrierDock1 = 2,
        CarrierExport1 = 3,
        ExportShip = 4,
        FirstQuest = 5,
        CollectQuest = 6,
        Ship1LevelPanel = 7,
        Ship1LevelUpWindow = 8,
        AutomateWindow = 9,
        CompleteBattle1 = 10,
        UpgradeCard = 11,
        VisitDoubleAd = 12,
        Factory1Unlocked = 13,
        Factory1StagedUp = 14,
        Dock2Unlocked = 15,
        MonumentUnlocked = 16,
        // One letter apart from Factory1StagedUp, which is 14.
        Factory1StageUp = 17,
        World2Unlocked = 20,
        World2Visited = 21,
        WorldXFirstVisit = 22,
        OrderUnlocked = 25,
        UpgradeCardWindow = 27,
        Ship2Unlock = 28,
        Ship2UnlockWindow = 29,
        FirstNight = 30,
        Notifications = 31,
        RateReview = 70,
    };

    // Numbered independently of the element types, so never cast between the two: UpgradeCard is
    // 10 here but 11 there, although some names, such as Dock2Unlocked, share a number. There is
    // no None either: a zero value means Test.
    enum class TutorialDialogType {
        Test = 0,
        Welcome = 1,
        CarrierDock1 = 2,
        CarrierExport1 = 3,
        ExportShip = 4,
        FirstQuest = 5,
        LevelUp = 6,
        Champion = 7,
        Night = 8,
        FirstBattle = 9,
        UpgradeCard = 10,
        VisitDoubleAd = 11,
        Notifications = 12,
        Factory1Unlocked = 13,
        Factory1StagedUp = 14,
        Dock2Unlocked = 15,
        MonumentUnlocked = 16,
        World2Unlocked = 17,
        World2Visited = 18,
        RateReview = 19,
        WorldXFirstVisit = 20,
        OrderUnlocked = 21,
    };
};

} // namespace vellora
