#pragma once
#include <span>
#include <vector>

#include "engine/input/InputHandler.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Ref.h"

namespace vellora::engine {

class GameObject;
class Graphic;

// The engine's pointer handling, run in the frame's pointer phase: it places
// the canvases that follow a camera, builds the input state (Input) and hands
// presses, releases, clicks and drags to UI elements and to scene colliders
// (see PointerHandler, DragHandler).
// Each engine owns one; EventSystem::current() reaches it.
class EventSystem final : public InputHandler {
public:
    // Moves shorter than this (pixels) are no drag.
    float dragThreshold = 10.0f;

    static EventSystem* current();

    void Dispatch(std::span<const PlatformEvent> events) override;
    const InputState& input() const { return input_; }

    // Whether the mouse, or the finger pressing scene objects, is over a UI
    // raycast target.
    bool IsPointerOverUI();
    bool IsPointerOverUI(Vec2 screen) { return RaycastUI(screen) != nullptr; }
    // The top-most raycast target at a screen point, or null.
    Graphic* RaycastUI(Vec2 screen);
    // Every raycast target at the point, top-most first.
    std::vector<Graphic*> RaycastAllUI(Vec2 screen);
    // Where the pointer of IsPointerOverUI is; false when there is none.
    bool primaryPointerPosition(Vec2& out) const;

private:
    struct Pointer {
        int id = PointerEventData::kMouseId;
        bool isTouch = false;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressPosition;
        Vec2 position;
        Ref<GameObject> press; // the object whose handlers got the press
        Ref<GameObject> drag;  // the object whose drag handlers may take it over
    };

    Pointer& PointerFor(int id, bool isTouch);
    PointerEventData DataOf(const Pointer& p, Vec2 delta) const;
    void Down(const PlatformEvent& e, Vec2 at);
    void Move(const PlatformEvent& e, Vec2 at);
    void Up(const PlatformEvent& e, Vec2 at, bool canceled);
    void SceneDown(const PointerEventData& data);
    void SceneUp(const PointerEventData& data, bool canceled);
    GameObject* SceneHit(Vec2 screen) const;

    InputState input_;
    std::vector<Pointer> pointers_;
    int primaryId_ = 0; // the pointer that presses scene objects
    bool primaryTouch_ = false;
    bool primaryDown_ = false;
    bool hasPrimary_ = false; // its position is known
    Vec2 primaryPosition_;
    Ref<GameObject> scenePress_;
};

} // namespace vellora::engine
