#pragma once
#include <optional>
#include <string>

#include "champions/ChampionModel.h"
#include "engine/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The small card of a champion: portrait, name, level and economy boost in
// its rarity's colours, or the grey "not assigned" slot without one. The
// assign window's grid, the station windows and the upgrade panel use it.
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp.
class ChampionCardSimpleUI : public engine::Component {
public:
    enum class State { none = 0, notAssigned = 1, Assigned = 2 };

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> lowerBackground;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> minorLevel;
    engine::Ref<engine::GameObject> minorLevelPanel;
    engine::Ref<engine::GameObject> assignPanel;
    engine::Ref<engine::GameObject> champBoost;
    engine::Ref<engine::Text> champName;
    engine::Ref<engine::Image> champPortrait;
    engine::Ref<engine::GameObject> champNewBadge;
    engine::Ref<engine::GameObject> champAssignedSomewherePanel;
    engine::Ref<engine::Text> champAssignedSomewhereText;
    engine::Ref<engine::Text> ecoBoostText;
    engine::Ref<engine::GameObject> ecoBoostPanel;

    std::optional<ChampionModel> champion;
    State currentState = State::none;

    // Stores the champion (or none) and shows it.
    void SetChampion(const std::optional<ChampionModel>& record);
    // Assigned with a champion, notAssigned without.
    void UpdateState();
    void SetState(State state);
    // The tap runs action; the card takes taps only once champions can be assigned.
    void SetClickFunction(engine::Action<> action);
    // The new badge and the champion's station in the current world.
    void SetAssignedSomewhere(bool showWhereAssigned);
    // The level in white, or red when it misses the station's automation level.
    void SetSuitableForAutomation(bool suitable);

    // "x12", "x7.5": the boost in its shortest decimal form.
    static std::string BoostText(double boost);

protected:
    void OnEnable() override;
};

} // namespace vellora
