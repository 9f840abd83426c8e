#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace vellora::engine {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Renderer;
class SortingGroup;

// Turns the scene into a draw list for a target of width x height pixels:
// for each enabled camera (by depth) its background, the world's renderers
// sorted as Renderer describes, under the global light's colour multiply,
// then the point lights as additive glows and the canvases placed for that
// camera; the overlay canvases last, each in sibling order with its masks
// as clip rectangles. A particle system inside a canvas is drawn by that
// canvas at its place in the hierarchy (above what comes before it), its
// particles placed in the canvas's space, and not by the world. Only real back ends call it: headless, no list is
// built at all. The vectors are kept between frames.
class DrawListBuilder {
public:
    // What cannot show (outside the target, which is the camera's view, or
    // fully transparent) adds no command; off only to check that culling
    // changes no pixel. The order of what remains is the same either way.
    bool cull = true;

    void Build(Engine& engine, int width, int height, DrawList& out);

    // The world's renderers in drawing order, as the last Build sorted them.
    const std::vector<Renderer*>& sortedRenderers() const { return sorted_; }
    // Sorts without building commands (tests, hit order).
    void SortWorld(Engine& engine);

private:
    static constexpr int kDepth = 6; // sorting groups nest this deep at most
    struct Level {
        int order;
        float z;
        uint32_t seq;
    };
    struct Item {
        Level levels[kDepth];
        int depth;
        Renderer* renderer;
    };

    void Walk(GameObject* go, Level* stack, int depth, uint32_t& seq, bool inCanvas);
    const SortingGroup* GroupOf(const GameObject* go) const;
    void EmitWorld(const Camera& camera, DrawList& out);
    void EmitCanvas(Canvas& canvas, DrawList& out);

    std::vector<Item> items_;
    std::vector<Renderer*> sorted_;
    std::vector<std::pair<const GameObject*, const SortingGroup*>> groups_;
    std::vector<DrawCommand> clipStack_;
    std::vector<const void*> clipOwners_; // the mask that opened each clip
    int width_ = 0, height_ = 0;
};

} // namespace vellora::engine
