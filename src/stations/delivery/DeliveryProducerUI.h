#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "production/delivery/DeliveryHandlerState.h"
#include "production/Orientation.h"
#include "stations/delivery/DeliveryLockedState.h"
#include "stations/parts/StateReporter.h"

namespace vellora {
namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
} // namespace engine
class ActionButtonHelper;
class CharacterHandler;
class DeliveryHandler;
class LockedPanelUI;
class ObjectSwitcherHelper;
class SpriteGroupRecoloringHelper;

// A mine or a pump on land beside the berth: the view of a delivery slot
// whose goods do not come by ship. It plays the slot handler's cycle on the
// spot: the building works while the goods are on their way, its worker
// stands beside it and the goods land in the dock pile at the end. Its
// DeliveryUI on the same object forwards here.
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class DeliveryProducerUI : public engine::Component {
public:
    // The work animation stops this long after a tap when no manager runs the slot.
    static constexpr float PlayOnceSeconds = 0.3f;

    // Scene values.
    engine::Ref<LockedPanelUI> lockedPanel;          // the coin price
    engine::Ref<ActionButtonHelper> actionButton;    // the start button
    engine::Ref<engine::GameObject> characterObject; // the worker
    // The building; hidden while the slot is locked or hidden.
    engine::Ref<engine::GameObject> stationPanel;
    // One group per visual level from 0; a group's animators take "Run".
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;
    std::vector<engine::Ref<engine::ParticleSystem>> newBuildingParticles;
    // Their speed follows the cycle time.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::GameObject>> productIcons;
    std::vector<engine::Ref<engine::GameObject>> coloredObjects;
    std::vector<engine::Ref<SpriteGroupRecoloringHelper>> coloredGroups;
    // Read the same way whichever way the producer faces.
    std::vector<engine::Ref<engine::GameObject>> notFlipped;

    int currentVisualLevel = 0;
    int dockOrd = 0;
    int ord = 0;
    Orientation dockOrientation = Orientation::R;
    DeliveryHandlerState currentState = DeliveryHandlerState::Wait;
    DeliveryLockedState currentLockedState = DeliveryLockedState::none;

    // Every state's report to the slot's handler (through its DeliveryUI).
    StateReporter reports{this, [this] { ReportStateDone(); }};

    void Init(int dockOrd, int shipOrd);
    void SetState(DeliveryHandlerState newState, float timeToComplete);
    // The dock pile over the time.
    void UpdatePile(float timeToComplete);
    // Clamped to the type's highest look unless `editor`; particles only on
    // a rise after the set-up.
    void SetUpgradeLevel(int newLevel, bool init, bool editor);
    // The same state again changes nothing.
    void SetLockedState(DeliveryLockedState newLockedState);
    // The tap of the building and of the start button.
    void StationClick();
    void InitOrientation();

    // The look level the slot's level gives, and the type's highest.
    int VisualLevel() const;
    int MaxVisualLevel() const;
    DeliveryHandler* Handler() const;
    CharacterHandler* Worker() const;
    // The work animation ("Run") of the current level's group.
    void AnimationSetActive(bool active, bool playOnce);

private:
    void ReportStateDone();
    void SetOrientation(Orientation orientation);
    void UpdateProductIcons();
    // Whether a manager runs the slot.
    bool Managed() const;
    void SetTapArea(bool active);
    // The start button: hidden, or shown as `shown` says; a tap is StationClick.
    void SetActionButton(bool shown);
    int WorkGroup() const;
};

} // namespace vellora
