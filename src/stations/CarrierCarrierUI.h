#pragma once
#include "engine/scene/Component.h"
#include "production/carrier/CarrierType.h"
#include "production/carrier/CarrierVariant.h"
#include "production/Orientation.h"

namespace vellora {

// The bridge of one carrier leg to what runs it: a carrier boat or a walking
// character. So far it keeps its dock, leg and facing; the boat and the
// walker come with the carrier views.
class CarrierCarrierUI : public engine::Component {
public:
    int dockOrder = 0;
    CarrierType carrierType = CarrierType::Character;
    CarrierVariant carrierVariant = CarrierVariant::Delivery;
    Orientation orientation = Orientation::none;

    void Init(int dockOrder, CarrierType carrierType, CarrierVariant carrierVariant, Orientation orientation) {
        this->dockOrder = dockOrder;
        this->carrierType = carrierType;
        this->carrierVariant = carrierVariant;
        this->orientation = orientation;
    }
};

} // namespace vellora
