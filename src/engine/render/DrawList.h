#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Rgba8.h"
#include "engine/text/TextLayout.h"

namespace vellora::engine {

class Sprite;

// One frame's drawing, in target pixels (origin top left, y down), in the
// order to draw: what the builder made of the scene, for a back end to carry
// out. Sizes may be negative: the picture is mirrored about the pivot.
struct DrawCommand {
    enum class Kind : uint8_t {
        Clear,    // fill the whole target with `color`
        Multiply, // colour multiply of what follows (the world's light)
        Clip,     // clip what follows to x, y, width, height; none when width < 0
        Sprite,   // `sprite` (a plain rectangle when null)
        Text,     // `layout` with its box's top left at x, y, scaled by `scale`
        Geometry, // triangles: indices [first, first + count) of the list's indices
    };
    enum class Mode : uint8_t { Simple, Sliced, Filled };
    enum class Fill : uint8_t { Horizontal, Vertical, Radial };

    Kind kind = Kind::Sprite;
    Mode mode = Mode::Simple;
    Fill fill = Fill::Radial;
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    bool fillReverse = false;
    Rgba8 color{};
    const Sprite* sprite = nullptr;
    const TextLayout::Result* layout = nullptr; // owned by its label, valid until the next frame
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float pivotX = 0.5f, pivotY = 0.5f; // fraction of the rectangle, from its top left
    float angle = 0.0f;                 // degrees, clockwise on the target
    float fillAmount = 1.0f;
    float radialStart = 0.0f; // degrees from 12 o'clock
    float borderScale = 1.0f; // target pixels per sprite pixel of the slice margins
    float scale = 1.0f;       // text
    int first = 0, count = 0; // geometry

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawVertex {
    float x = 0.0f, y = 0.0f;
    Rgba8 color{};

    friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

class DrawList {
public:
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    int width = 0;
    int height = 0;

    // Keeps the memory for the next frame.
    void Clear() {
        commands.clear();
        vertices.clear();
        indices.clear();
    }
};

} // namespace vellora::engine
