#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine

// A champion's card in the battle window: portrait, name and level. Its
// powers, team position and taps come with the battle.
class BattleCardUI : public engine::Component {
public:
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;

    // The card's record.
    std::optional<ChampionModel> champion;

    void Init(const ChampionModel& record);
    // Init again with the card's champion as the player now owns it.
    void UpdateChampion();
};

} // namespace vellora
