/*
 * Moves the camera against the frame's pan once the pan has passed a start distance and the gate
 * allows it.
 */
#include "engine/input/DragPan.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {

void DragPan::LateUpdate() {
    // Asked before the early returns, because the gate notes presses and releases from frame to
    // frame.
    const bool allowed = gate_.Allowed();
    if (!Input::isPanning() && Input::panDelta() == Vec2{}) {
        travelled_ = {};
        started_ = false;
        return;
    }
    Vec2 move = Input::panDelta();
    if (!started_) {
        travelled_ += move;
        if (travelled_.magnitude() < startDistance) return;
        started_ = true;
        // With a distance of 10, moves of 6 and 5 pixels to the right are applied together as 11.
        move = travelled_;
    }
    if (!Input::isPanning()) { // released: this was the drag's last move
        started_ = false;
        travelled_ = {};
    }
    Camera* cam = GetComponent<Camera>();
    if (!allowed || !cam) return;
    const float ppu = cam->pixelsPerUnit();
    if (!(ppu > 0.0f)) return;
    const Vec3 at = transform()->position();
    transform()->SetPosition({at.x - move.x / ppu, at.y - move.y / ppu, at.z});
}

} // namespace vellora::engine
