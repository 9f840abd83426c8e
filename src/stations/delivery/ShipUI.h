#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

class ActionButtonHelper;
class ButtonHandler;
class CharacterHandler;
class DeliveryShipMovementHandler;
class LockedPanelUI;
class ShipOrientationHandler;

// The parts of a ship template (delivery ships and carrier boats): its coin
// lock, the start button above it, the skipper, and on the ship's own
// object the route mover, the drawn views and the hull's tap area.
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class ShipUI : public engine::Component {
public:
    engine::Ref<LockedPanelUI> lockedPanel;
    engine::Ref<ActionButtonHelper> actionButton;
    engine::Ref<engine::GameObject> characterObject;

    CharacterHandler* character() const;
    DeliveryShipMovementHandler* movement() const;
    ShipOrientationHandler* orientation() const;
    ButtonHandler* button() const;
};

} // namespace vellora
