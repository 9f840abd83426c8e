#pragma once
#include <optional>
#include <string>

#include "champions/ChampionManager.h"
#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine
class ChampionCardRarityBackgroundUI;
class ChampionCardRarityBadgeUI;
class LoadingBarFillHelper;
class RisingNumbers;

// The large card of one champion: portrait, name, level, rarity badges and
// background, the cards towards the next stage, its three values, where it
// works, and the overlays of a champion not owned (locked or not found).
// The collection window holds one per catalog champion; the upgrade panel
// and box and shop offers hold further ones.
//
//   card->Init(champion, true, false);
//   card->HighlightCardBar(); // cards missing for the evolution
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp.
class ChampionCardFullUI : public engine::Component {
public:
    enum class ExistState { Locked = 0, NotFound = 1, Unlocked = 2 };
    // Bit 0: can level up, bit 1: can evolve.
    enum class UpgradeState { CanNothing = 0, CanLevelUp = 1, CanRarityEvolve = 2, CanBoth = 3 };

    static constexpr float kBarFillTime = 0.2f;
    static constexpr float kLootboxDelay = 0.08f;
    static constexpr float kHighlightUpTime = 0.25f;
    static constexpr float kHighlightDownTime = 0.12f;

    engine::Ref<engine::Image> championIcon;
    engine::Ref<engine::Text> championNameText;
    engine::Ref<RisingNumbers> championLevelText;
    engine::Ref<ChampionCardRarityBadgeUI> rarityBadgeUI;
    engine::Ref<ChampionCardRarityBackgroundUI> rarityBackgroundUI;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::GameObject> boostsPanel;
    engine::Ref<RisingNumbers> attackPowerText;
    engine::Ref<RisingNumbers> defensePowerText;
    engine::Ref<RisingNumbers> economyPowerText;
    engine::Ref<LoadingBarFillHelper> fillableBar;
    engine::Ref<engine::GameObject> cardBarScalePanel;
    engine::Ref<RisingNumbers> cardAmountText;
    engine::Ref<engine::GameObject> newBadge;
    engine::Ref<engine::GameObject> champAssignedSomewherePanel;
    engine::Ref<engine::Text> champAssignedSomewhereText;
    engine::Ref<engine::GameObject> champUsedInBattlePanel;
    engine::Ref<engine::GameObject> levelUpArrow;
    engine::Ref<engine::GameObject> canEvolvePanel;
    engine::Ref<engine::Image> evolveIcon;
    engine::Ref<engine::GameObject> lockOverlay;
    engine::Ref<engine::GameObject> lockedStarsPanel;
    engine::Ref<engine::Text> lockedStarsAmount;
    engine::Ref<engine::GameObject> levelIconLocked;
    engine::Ref<engine::GameObject> namePanelLocked;
    engine::Ref<engine::GameObject> topPanelLocked;
    engine::Ref<engine::GameObject> topNotFoundText;

    // The card's record as it was last shown.
    std::optional<ChampionModel> champion;
    bool forceMultValues = false;
    bool addonsHidden = false;
    // As last derived by StateCheck.
    ExistState existState = ExistState::Locked;
    UpgradeState upgradeState = UpgradeState::CanNothing;

    // Fills the whole card, then StateCheck. forceMultValues shows computed
    // values whatever the display setting.
    void Init(const ChampionModel& record, bool animated, bool forceMultValues);
    // The owned record of the id, else its not-owned one; an id without
    // either removes the card.
    void Init(int id, bool animated);
    void StateCheck();
    void UpdateByState(ExistState exist, UpgradeState upgrade);
    void RefreshPowerTexts(bool animated);
    void RefreshPowerTexts() { RefreshPowerTexts(false); }
    void RefreshAssignedPanel();
    // How a card names the station: the dock's wording, "CARRIER 2",
    // "FACTORY 1", "EXPORT"; empty for none.
    static std::string WorkplaceWording(const ChampionManager::Workplace& where);
    // Shows the champion as it now stands, shortly after a box granted cards.
    void UpdateForLootbox();
    void UpdateAfterEvolve();
    void UpdateAfterLevelUp();
    // Pulses the card bar; a new call starts the pulse over.
    void HighlightCardBar();
    void ActivateClickFunction();
    // Offer cards: no badges, upgrade, new, station or battle marks.
    void HideAddons();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenUpgrade();
    void ShowNotFound();
    void ShowStarsNeeded();
    engine::Routine InitAfter(float delay);
    engine::Routine Highlight();

    engine::RoutineHandle highlightCardBarTimedInstance;
    engine::RoutineHandle lootboxUpdate_;
};

} // namespace vellora
