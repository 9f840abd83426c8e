#pragma once
#include <optional>

#include "champions/ChampionModel.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"
#include "ui/WindowBase.h"

namespace vellora {
namespace engine {
class Image;
class Text;
} // namespace engine
class UpgradeChampionPanelUI;

// One owned champion, opened from its collection card: its name, rarity and
// base factors over the upgrade panel.
//
//   ChampionUpgradeWindow::instance->Open(champion);
class ChampionUpgradeWindow : public WindowBase, public engine::SingleInstance<ChampionUpgradeWindow> {
public:
    engine::Ref<engine::Text> championName;
    engine::Ref<engine::Text> rarityName;
    engine::Ref<engine::Image> rarityBackground;
    engine::Ref<engine::Text> baseAttack;
    engine::Ref<engine::Text> baseDefense;
    engine::Ref<engine::Text> baseEco;
    engine::Ref<UpgradeChampionPanelUI> upgradeChampionPanel;
    // The champion the window was last opened for.
    std::optional<ChampionModel> champion;

    // Only with a champion: Open(champion).
    void Open() override {}
    void Open(const ChampionModel& record);
    // The name and colour of the champion's rarity as it now stands.
    void UpdateRarity();

protected:
    void Awake() override { ClaimInstance(false, false); }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
