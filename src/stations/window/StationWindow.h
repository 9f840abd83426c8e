#pragma once
#include <optional>

#include "core/economy/LevelPurchase.h"
#include "engine/scene/Ref.h"
#include "production/StationType.h"
#include "ui/WindowBase.h"

namespace vellora {

class ChampionCardSimpleUI;
class StationAutomateButtonUI;
class StationLevelAreaUI;
class StationUpgradeButtonUI;
class StationUpgradeFactorToggleUI;

// What the station windows share: their widgets, the listeners while
// enabled, the upgrade offer, the automate rule, the champion card, the
// arrows and the close that gives the camera its zoom back.
class StationWindow : public WindowBase {
public:
    engine::Ref<StationLevelAreaUI> levelArea;
    engine::Ref<ChampionCardSimpleUI> championCard;
    engine::Ref<StationUpgradeButtonUI> upgradeButton;
    engine::Ref<StationAutomateButtonUI> automateButton;
    engine::Ref<StationUpgradeFactorToggleUI> upgradeFactorToggle;
    engine::Ref<engine::Button> nextWindowButton;
    engine::Ref<engine::Button> previousWindowButton;
    bool wasManaged = false;

    using WindowBase::Open;
    void Close() override;

    virtual void UpdateUI() = 0;
    void ToggleOnValueChanged() { UpdateUI(); }
    void ChampionEventListener();
    void NextWindowClick();
    void PreviousWindowClick();

    // The levels the upgrade button offers: one, or in Max mode what the
    // coins pay up to the next milestone (one when they pay for none).
    static LevelPurchase::Affordable UpgradeOffer(bool max, const LevelPurchase::Affordable& maxAffordable, int level,
                                                  double nextCost);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shared start of an opening: toggle on the global state, refresh,
    // show.
    void OpenWindow();
    bool MaxMode() const;
    // Managed: unlocked; a champion at the needed level: the manager for
    // sale; else locked on that level.
    void UpdateAutomateButton(bool managed, bool suitable, int levelNeeded, bool hasChampion, double managerCost,
                              engine::Action<> unlockManager);
    // The station's champion, or the empty slot; its tap picks one. The
    // Automated sound follows the first refresh that finds the station managed.
    void UpdateChampionCard(StationType type, int dockOrd, int championID, bool managed, bool suitable);
    void BindArrows();
};

} // namespace vellora
