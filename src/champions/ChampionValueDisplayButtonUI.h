#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The switch between the cards' computed values (on) and their raw factors;
// it drives the CustomToggleUI on its own object and stores the choice.
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp.
class ChampionValueDisplayButtonUI : public engine::Component {
protected:
    void OnEnable() override;

private:
    void Changed();
};

} // namespace vellora
