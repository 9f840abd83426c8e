#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "stations/parts/BoxUI.h"
#include "stations/delivery/DeliveryShipPileSize.h"

namespace vellora {
namespace engine {
class Sprite;
}

// The cargo boxes on one view of a ship, in three sets of which only the
// current size shows. A fill lights the boxes from the last to the first,
// an empty darkens them from the first to the last, one box every
// time / boxes seconds.
//
//   pile->SetSize(DeliveryShipPileUI::Size::large);
//   pile->SetEmptyAnimated(unloadTime);
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class DeliveryShipPileUI : public engine::Component {
public:
    using Size = DeliveryShipPileSize;

    std::vector<engine::Ref<BoxUI>> boxes_small;
    std::vector<engine::Ref<BoxUI>> boxes_medium;
    std::vector<engine::Ref<BoxUI>> boxes_large;
    Size currentSize = Size::none;

    // Nothing for none or the size it has; else that set lit, the others dark.
    void SetSize(Size newSize);
    void SetMaxInstant();
    void SetEmptyInstant();
    // A sequence over the time while the pile is shown, else at once. A
    // running sequence goes on beside a new one.
    void SetMaxAnimated(float timeToComplete);
    void SetEmptyAnimated(float timeToComplete);
    // Every box of the three sets.
    void SetBoxSprites(const engine::Sprite* sprite);

    // The boxes of a size; none has none.
    const std::vector<engine::Ref<BoxUI>>& Boxes(Size size) const;

private:
    void SetAll(bool active);
    engine::Routine Sequence(std::vector<engine::Ref<BoxUI>> boxes, bool active, float delay);
};

} // namespace vellora
