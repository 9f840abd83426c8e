#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {

// Levels up and evolves a champion.
// Its content comes with the window; until then it shows its frame.
class ChampionUpgradeWindow : public WindowBase, public engine::SingleInstance<ChampionUpgradeWindow> {
public:
    // The champion the window was last opened for.
    std::optional<ChampionModel> champion;

    using WindowBase::Open;
    void Open(const ChampionModel& record) {
        champion = record;
        Open();
    }

protected:
    void Awake() override { ClaimInstance(false, false); }
};

} // namespace vellora
