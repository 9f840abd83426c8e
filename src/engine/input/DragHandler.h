#pragma once
#include "engine/input/PointerEventData.h"

namespace vellora::engine {

// Dragging on a UI element: once a pressed pointer has moved past the drag
// threshold, the nearest object with a drag handler from the pressed element
// upwards takes the pointer (the pressed button gets its up and no click).
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
    virtual void OnDrag(const PointerEventData& /*e*/) {}
    virtual void OnEndDrag(const PointerEventData& /*e*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace vellora::engine
