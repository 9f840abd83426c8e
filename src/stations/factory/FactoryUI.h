#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"
#include "production/factory/FactoryHandlerState.h"
#include "production/Orientation.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/PileUI.h"
#include "stations/carrier/StationWalkingPathHelper.h"

namespace vellora {
namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine
class CarrierCarrierUI;
class CarrierHandler;
class CharacterHandler;
class CharacterOutfitModel;
class FactoryAnimationUI;
class FactoryHandler;
class LockedPanelUI;
class ObjectSwitcherHelper;
class SilhouetteUI;

// The view of one dock's factory building: the input pile the factory leg
// fills, the output pile the export leg takes from, the stage extensions and
// level looks, the machines, the lock with its coin or star panel and fog,
// the empty champion place and the champion. The factory's handler never
// waits for it: it is told the state and refreshes the piles itself.
//
// Its template is built by content/stations/StationPrefabs.cpp.
class FactoryUI : public engine::Component {
public:
    enum class LockedState { None = 0, Unlocked = 1, Unlockable = 2, Locked = 3, Invisible = 4 };

    // Scene values.
    engine::Ref<StationWalkingPathHelper> pathExport;  // where the export leg loads
    engine::Ref<StationWalkingPathHelper> pathCarrier; // the factory leg's home
    engine::Ref<LevelButtonUI> levelButton;            // one arc
    engine::Ref<LockedPanelUI> lockedPanel;
    engine::Ref<engine::GameObject> viewFocusPoint;
    // Children mirrored back whenever the building is, to read the right way.
    std::vector<engine::Ref<engine::GameObject>> notFlipped;
    engine::Ref<engine::GameObject> championPoint;
    engine::Ref<PileUI> pileInput;  // goods waiting to be processed
    engine::Ref<PileUI> pileOutput; // products waiting for the export leg
    engine::Ref<SilhouetteUI> silhouette;
    std::vector<engine::Ref<engine::ParticleSystem>> particles; // on while producing
    std::vector<engine::Ref<FactoryAnimationUI>> animations;    // the machines
    std::vector<engine::Ref<engine::ParticleSystem>> newBuildingParticles;
    std::vector<engine::Ref<engine::GameObject>> coloredObjects;
    // Sets 0 .. current are active; at least one each.
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualExtensions;
    // The clouds over a locked factory: bool "show".
    std::vector<engine::Ref<engine::Animator>> fog;
    int visualLevelEditor = 0;
    int visualExtensionEditor = 0;
    // The building itself (pictures, machines, looks), hidden while the
    // factory is invisible; the handler's object stays active.
    engine::Ref<engine::GameObject> building;

    engine::Ref<CharacterHandler> champion;
    Orientation orientation = Orientation::R;
    LockedState currentLockedState = LockedState::None;
    int currentVisualExtensionLevel = 0;
    int currentVisualLevel = 0;
    int visuallyAssignedChampionID = 0;

    FactoryHandler* Handler() const;
    // The dock's registered carrier handler and factory-leg carrier.
    CarrierHandler* DockCarrierHandler() const;
    CarrierCarrierUI* CarrierFactory() const;
    int FactoryStage() const;

    // R mirrors the building, L keeps it; any other value is refused with an
    // error. The value is stored in every case.
    void SetDirection(Orientation orientation);
    void Init();
    // Produce starts and Wait stops the particles and machines.
    void SetProduceState(FactoryHandlerState newState);
    // Both piles over the given seconds: full at four boosted carrier loads.
    void UpdatePile(float timeToComplete);
    void UpdatePile() { UpdatePile(0.0f); }
    void UpdateVisualUpgradeLevel(bool init, bool forceMaxStage);
    engine::Vec3 GetViewFocusPosition() const;
    // The star message while the factory needs stars, else its window.
    void OnBuildingClick();

    void UpdateAdBoostVisuals();
    void UpdateLevelButton();
    void UpdateLockedState();
    void SetLockedState(LockedState newLockedState);
    void UpdateSilhouette();
    void SetChampion();
    void SetChampion(const CharacterOutfitModel& outfit);
    void RemoveChampion();
    void SetVisualExtensionLevel(int level);
    void SetVisualLevel(int level);
    // The input pile shows the raw good's box, the output pile the current stage's.
    void UpdateBoxSprites();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LateInit();
    void ReceiveCoinsChangedEvent();
    void SetOrientation(float x);
    void SetParticlesActive(bool active);
    void SetAnimationsActive(bool active);
    void PlayNewBuildingParticles();
    void SetFog(bool show);
    // Clamps, plays the particles on a rise and switches the sets 0 .. level on.
    static int ShowCumulative(std::vector<engine::Ref<ObjectSwitcherHelper>>& sets, int shown, int level,
                              FactoryUI& view);
    void Unsubscribe();
    bool subscribed_ = false;
};

} // namespace vellora
