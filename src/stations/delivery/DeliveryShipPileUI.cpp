/*
 * Lights and darkens the cargo boxes of a ship's pile, at once or one by one. Fills and empties
 * act on the set of currentSize, so SetSize has to come first: until then Boxes returns an empty
 * set and they change nothing. The animated calls hand Sequence an ordered copy of the set and a
 * delay per box.
 */
#include "stations/delivery/DeliveryShipPileUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace vellora {

const std::vector<engine::Ref<BoxUI>>& DeliveryShipPileUI::Boxes(Size size) const {
    static const std::vector<engine::Ref<BoxUI>> none;
    switch (size) {
    case Size::small: return boxes_small;
    case Size::medium: return boxes_medium;
    case Size::large: return boxes_large;
    case Size::none: break;
    }
    return none;
}

void DeliveryShipPileUI::SetSize(Size newSize) {
    // Setting the size it already has keeps boxes that an unload has darkened dark.
    if (newSize == Size::none || newSize == currentSize) return;
    for (Size size : {Size::small, Size::medium, Size::large})
        for (const auto& box : Boxes(size))
            if (box) box->SetActive(size == newSize);
    currentSize = newSize;
}

void DeliveryShipPileUI::SetAll(bool active) {
    for (const auto& box : Boxes(currentSize))
        if (box) box->SetActive(active);
}

void DeliveryShipPileUI::SetMaxInstant() { SetAll(true); }

void DeliveryShipPileUI::SetEmptyInstant() { SetAll(false); }

void DeliveryShipPileUI::SetMaxAnimated(float timeToComplete) {
    const auto& boxes = Boxes(currentSize);
    // The check for an empty set also keeps the division below from a zero count. Four boxes over
    // 2 seconds give a delay of 0.5 seconds.
    if (!gameObject()->activeInHierarchy() || boxes.empty()) return SetMaxInstant();
    std::vector<engine::Ref<BoxUI>> order(boxes.rbegin(), boxes.rend());
    StartCoroutine(Sequence(std::move(order), true, timeToComplete / static_cast<float>(boxes.size())));
}

void DeliveryShipPileUI::SetEmptyAnimated(float timeToComplete) {
    const auto& boxes = Boxes(currentSize);
    if (!gameObject()->activeInHierarchy() || boxes.empty()) return SetEmptyInstant();
    StartCoroutine(Sequence(boxes, false, timeToComplete / static_cast<float>(boxes.size())));
}

engine::Routine DeliveryShipPileUI::Sequence(std::vector<engine::Ref<BoxUI>> boxes, bool active, float delay) {
    for (const auto& box : boxes) {
        if (box) {
            if (box->gameObject()->activeInHierarchy()) box->SetActiveAnimated(active);
            else box->SetActive(active);
        }
        // A null box still takes its delay, so the sequence keeps its full length.
        co_await engine::WaitSeconds{delay};
    }
}

void DeliveryShipPileUI::SetBoxSprites(const engine::Sprite* sprite) {
    for (Size size : {Size::small, Size::medium, Size::large})
        for (const auto& box : Boxes(size))
            if (box) box->SetSprite(sprite);
}

} // namespace vellora
