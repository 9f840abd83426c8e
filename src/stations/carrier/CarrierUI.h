#pragma once
#include <vector>

#include "engine/Action.h"
#include "engine/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/carrier/CarrierHandlerState.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"
#include "stations/parts/LevelButtonUI.h"
#include "stations/parts/PileUI.h"
#include "stations/parts/StateReporter.h"

namespace vellora {
namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class CarrierCarrierUI;
class CarrierHandler;
class CharacterHandler;
class CharacterOutfitModel;
class LockedPanelUI;
class ObjectSwitcherHelper;
class SilhouetteUI;
class StationWalkingPathHelper;

// The carrier building of a dock: its look per level, the dock pile, the
// badge, the star lock with its fog, the empty champion place and the
// champion standing there. It is the one receiver of the carrier handler's
// view calls and hands each leg's state to that leg's carrier
// (CarrierCarrierUI), whose report it passes back.
//
// The handler installs its report before the first state:
//   view->reportUIStateDone = engine::Bind(this, &CarrierHandler::ReportUIStateDone);
//
// Its template is built by content/stations/StationPrefabs.cpp.
class CarrierUI : public engine::Component {
public:
    enum class LockedState { None = 0, Unlocked = 1, Locked = 2, Invisible = 3 };

    struct Call {
        CarrierHandlerState state;
        float timeToComplete;
        CarrierVariant carrierType;
        int shipOrd;
        bool operator==(const Call&) const = default;
    };

    // Scene values.
    // Where the factory leg loads (and the export leg, while the factory is locked).
    engine::Ref<StationWalkingPathHelper> pathFactory;
    // The delivery leg's walk points; its carrier starts at the last.
    engine::Ref<StationWalkingPathHelper> pathDeliveryShips;
    // Arc 1 the export leg, arc 2 the factory leg, arc 3 the delivery leg.
    engine::Ref<LevelButtonUI> levelButton;
    engine::Ref<PileUI> pile; // the dock pile waiting at the building
    engine::Ref<engine::GameObject> championPoint;
    engine::Ref<engine::GameObject> viewFocusPoint;
    // Children mirrored back whenever the building is, to read the right way.
    std::vector<engine::Ref<engine::GameObject>> notFlipped;
    engine::Ref<SilhouetteUI> silhouette;
    engine::Ref<LockedPanelUI> lockedPanel;
    // Its scale is the look's; hidden while the building is not shown.
    engine::Ref<engine::GameObject> mainBuildingPanel;
    std::vector<engine::Ref<engine::SpriteRenderer>> mainBuildings;
    // One decoration set per visual level, at least one.
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;
    std::vector<engine::Ref<engine::ParticleSystem>> newBuildingParticles;
    engine::Ref<engine::GameObject> lights; // may be absent
    // The clouds over a building not open yet: bool "show".
    std::vector<engine::Ref<engine::Animator>> fog;
    int visualLevelEditor = 0;
    int worldIDEditor = 1;

    engine::Ref<CharacterHandler> champion;
    Orientation orientation = Orientation::L;
    int currentVisualLevel = 0;
    LockedState currentLockedState = LockedState::None;
    int visuallyAssignedChampionID = 0;

    // Called once for every state a leg played, when its animation is over.
    engine::Action<CarrierVariant> reportUIStateDone;
    // Every SetState, while recordCalls (tests).
    bool recordCalls = StateReporter::defaults.recordCalls;
    std::vector<Call> calls;

    // The handler on this object, and the dock's registered handler and carriers.
    CarrierHandler* Handler() const;
    CarrierHandler* RegisteredHandler() const;
    CarrierCarrierUI* CarrierDeliveryShip() const;
    CarrierCarrierUI* CarrierFactory() const;
    CarrierCarrierUI* CarrierExport() const;
    CarrierCarrierUI* Carrier(CarrierVariant leg) const;
    // The look level of the carrier's level; 0 without a record.
    int CarrierVisualLevel() const;

    // R mirrors the building, L keeps it; any other value is refused with a
    // warning. The value is stored in every case.
    void SetDirection(Orientation orientation);
    void Init();

    // Hands a leg's new state to its carrier; the delivery leg's Unload also
    // fills the pile over its time. A value that names no leg does nothing.
    void SetState(CarrierHandlerState handlerState, float timeToComplete, CarrierVariant carrierType, int shipOrd);
    // A leg's carrier finished its animation.
    void ReportStateDone(CarrierVariant carrierType) { reportUIStateDone(carrierType); }
    // A tap on a leg's carrier: starts a waiting leg, else says there is
    // nothing to pick up.
    void OnCharacterClick(CarrierVariant carrierType);
    // The dock pile: full at four boosted carrier loads.
    void UpdatePile(float timeToComplete);

    // The star message while the station needs stars, else its window.
    void OnBuildingClick();
    engine::Vec3 GetViewFocusPosition() const;

    void ReceiveUpdateEvent();
    void UpdateLevelButton();
    void UpdateLockedState();
    void SetLockedState(LockedState newLockedState);
    void UpdateSilhouette();
    // The assigned champion stands at the building, or nobody.
    void SetChampion();
    void SetChampion(const CharacterOutfitModel& outfit);
    void RemoveChampion();
    // The catalog's look for the level; the decoration set clamped to those there are.
    void SetVisualLevel(int level, bool editor);
    // After any dock's level-up: particles when the look rose, then the look.
    void UpdateVisualLevel();
    void SetXScale(float x);
    // The carrier building has no boost look.
    void UpdateAdBoostVisuals();
    void SetBoostView(LevelButtonUI::BoostViewType) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Whether the badge's automate marker may be bought now.
    bool CanPurchaseManager() const;
    void Unsubscribe();
    bool subscribed_ = false;
};

} // namespace vellora
