#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "progression/tutorial/TutorialCharacterType.h"
#include "progression/tutorial/TutorialCoolGuyExpressions.h"
#include "progression/tutorial/TutorialRichGuyExpressions.h"

namespace vellora {

// The tutorial's tables: each element's activation predicate over the live
// game state, the dialog an element opens, and the dialog scripts. Nothing
// here is stored: every predicate reads the state anew.
class TutorialCatalog {
public:
    TutorialCatalog() = delete;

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

    // One line of a dialog; `expression` is a value of the speaker's
    // expression enum.
    struct DialogLine {
        std::string text;
        TutorialCharacterType speaker = TutorialCharacterType::cool;
        int expression = 0;
        bool armShowing = false;

        TutorialCoolGuyExpressions CoolExpression() const {
            return static_cast<TutorialCoolGuyExpressions>(expression);
        }
        TutorialRichGuyExpressions RichExpression() const {
            return static_cast<TutorialRichGuyExpressions>(expression);
        }
    };
    using Predicate = std::function<bool()>;

    // Built on first use: 27 predicates, one per element but None.
    static const std::map<TutorialElementType, Predicate>& elementActivation();
    // Built on first use, one entry per dialog; the world-visit line names
    // the world only through DialogLines.
    static const std::map<TutorialDialogType, std::vector<DialogLine>>& dialogTextCatalog();

    // False for a type without a predicate.
    static bool IsActivated(TutorialElementType type);
    static std::optional<TutorialDialogType> ElementHasDialog(TutorialElementType type);
    // The lines of a dialog as it opens now (the world-visit line names the
    // current world).
    static std::vector<DialogLine> DialogLines(TutorialDialogType type);

    // The composed lines.
    static std::string NightText();
    static std::string Factory1UnlockedText();
    static std::string Factory1StagedUpText();
    static std::string WorldXFirstVisitText(int worldID);
    // A float as the default general form prints it: at most 7 significant
    // digits, no trailing zeros.
    static std::string GeneralFloat(float value);
};

} // namespace vellora
