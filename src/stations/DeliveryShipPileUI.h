#pragma once
#include "engine/scene/Component.h"
#include "stations/DeliveryShipPileSize.h"

namespace vellora {
namespace engine {
class Sprite;
}

// The cargo boxes on one view of a ship. A stand-in until the ship views
// come: it keeps what it was last told (size, full or empty and over which
// time, the box pictures) and draws nothing.
class DeliveryShipPileUI : public engine::Component {
public:
    using Size = DeliveryShipPileSize;

    Size currentSize = Size::none;
    bool full = false;
    // The time of the last animated fill or empty; 0 for an instant one.
    float lastTimeToComplete = 0.0f;
    const engine::Sprite* boxSprite = nullptr;

    // Nothing for none or the size it has.
    void SetSize(Size newSize);
    void SetMaxInstant();
    void SetEmptyInstant();
    void SetMaxAnimated(float timeToComplete);
    void SetEmptyAnimated(float timeToComplete);
    void SetBoxSprites(const engine::Sprite* sprite) { boxSprite = sprite; }
};

} // namespace vellora
