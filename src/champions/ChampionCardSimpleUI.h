#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

// The small card of the assign window's grid: the champion's portrait, name
// and level, or "not assigned" without one. Its colours, boost and taps come
// with the assign window.
class ChampionCardSimpleUI : public engine::Component {
public:
    enum class State { none = 0, notAssigned = 1, Assigned = 2 };

    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Image> champPortrait;
    engine::Ref<engine::Text> champName;
    engine::Ref<engine::Text> minorLevel;
    engine::Ref<engine::GameObject> minorLevelPanel;

    std::optional<ChampionModel> champion;
    State currentState = State::none;

    // Stores the champion (or none) and shows it.
    void SetChampion(const std::optional<ChampionModel>& record);
    // Assigned with a champion, notAssigned without.
    void UpdateState();
    void SetState(State state);
};

} // namespace vellora
