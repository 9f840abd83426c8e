#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace vellora {
namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class ChampionCardFullUI;
class ChampionCardSimpleUI;
class StationUpgradeFactorToggleUI;

// Where a champion's tokens buy levels and its cards and badges buy the next
// evolution: the card, the gains of either purchase, the level caps, and an
// empty slot when the station has no champion.
//
//   panel->Init(champion); // or std::nullopt for the empty slot
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp.
class UpgradeChampionPanelUI : public engine::Component {
public:
    enum class State {
        NotAssigned = 0,
        LevelUpPossible = 1,
        EvolvePossible = 2,
        BothPossible = 3,
        NothingPossible = 4
    };
    enum class MaxState { None = 0, MaxLevelEvolveable = 1, MaxEvolve = 2, MaxEvolveAndMaxLevel = 3 };
    struct CombinedState {
        State state = State::NotAssigned;
        MaxState maxState = MaxState::None;
        friend bool operator==(const CombinedState&, const CombinedState&) = default;
    };

    // Between the purchase and the refresh, while the card shows its change.
    static constexpr float kRefreshDelay = 0.5f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopUpTime = 0.2f;
    static constexpr float kPopDownTime = 0.1f;

    engine::Ref<engine::Text> attackLevelText;
    engine::Ref<engine::Text> defenseLevelText;
    engine::Ref<engine::Text> economyLevelText;
    engine::Ref<engine::Text> currentMaxLevelText;
    engine::Ref<StationUpgradeFactorToggleUI> toggle;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::Button> levelAtMaxButton;
    engine::Ref<engine::Text> buttonLevelTitleText;
    engine::Ref<engine::Text> buttonLevelCostText;
    engine::Ref<engine::Text> attackEvolveText;
    engine::Ref<engine::Text> defenseEvolveText;
    engine::Ref<engine::Text> economyEvolveText;
    engine::Ref<engine::Text> nextMaxLevelText;
    engine::Ref<engine::Button> evolveButton;
    engine::Ref<engine::Button> evolveAtMaxButton;
    engine::Ref<engine::Text> buttonEvolveCostText;
    engine::Ref<engine::Image> rarityBadgeIcon;
    engine::Ref<ChampionCardFullUI> championCard;
    engine::Ref<ChampionCardSimpleUI> unassignedChampion;

    std::optional<ChampionModel> currentChampion;
    CombinedState combinedState;

    void Init(const std::optional<ChampionModel>& champion);
    void UpdateUI();
    // A short pop of the card, after a champion was put on the station.
    void PopChampionCard();

    void LevelUpClick(int levelsToBuy, int cost);
    void EvolveClick();
    void EvolveAtMaxClick();
    void LevelUpAtMaxClick();

    // The panel state of a champion (none: NotAssigned).
    static CombinedState StateFor(const ChampionModel* champion);

private:
    void ShowLevelGains(int levels);
    void SetPurchaseShown(bool shown);
    engine::Routine AfterPurchase(bool evolved);
    engine::Routine Pop();

    engine::RoutineHandle championCardAnimationRoutine;
    engine::RoutineHandle purchaseRoutine_;
};

} // namespace vellora
