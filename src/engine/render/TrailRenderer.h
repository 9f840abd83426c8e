#pragma once
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// A fading line behind a moving object (ship wakes): the object's world
// position is recorded after every frame's updates while `emitting`; a point
// lives `time` seconds, and the line narrows and fades from its head (start
// values) to its tail (end values). Enabling it starts a fresh line.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(Kind::Trail) {}

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.0f);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear() { points_.clear(); }
    // Recorded points, oldest first; the object's position is the live head.
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vec3 GetPosition(int index) const { return points_[static_cast<size_t>(index)].position; }
    // Seconds since the point was recorded.
    float GetAge(int index) const;

protected:
    void OnEnable() override { points_.clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::vector<Point> points_;
};

} // namespace vellora::engine
