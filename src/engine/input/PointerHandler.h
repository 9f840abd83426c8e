#pragma once
#include "engine/input/PointerEventData.h"

namespace vellora::engine {

// Pointer presses on an object, for UI elements and scene objects alike
// (add it as a second base of a component):
//   OnPointerDown   the pointer went down on it
//   OnPointerUp     the pointer that went down on it came up, wherever
//   OnPointerClick  ... and came up over it (not after a drag of a scroll
//                   view that took over the pointer)
// UI: the top-most raycast target under the pointer decides; the nearest
// object from it upwards with a handler receives the calls (every handler
// component of that object). Scene objects: the top-most enabled 2D
// collider under the pointer (highest sorting order, then the newest); only
// the mouse and the first finger press scene objects, and a press over UI
// still reaches them (they ask EventSystem::IsPointerOverUI themselves).
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData& /*e*/) {}
    virtual void OnPointerUp(const PointerEventData& /*e*/) {}
    virtual void OnPointerClick(const PointerEventData& /*e*/) {}

protected:
    ~PointerHandler() = default;
};

} // namespace vellora::engine
