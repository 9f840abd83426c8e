#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextAnchor.h"
#include "engine/Vec2.h"

namespace vellora::engine {

class RectTransform;

// Places the active children of its object in a grid of equal cells, row by
// row from the top left: padding inside the edges, spacing between cells,
// and a column count that is fixed, follows from a fixed row count, or fits
// the width. The block of cells sits in the rectangle by `childAlignment`.
// It lays out again whenever the children, their active state, the settings
// or the rectangle's size change (worked out lazily, like the rectangles).
class GridLayoutGroup : public Component {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
        friend bool operator==(const Padding&, const Padding&) = default;
    };

    Padding padding;
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Columns and rows of the last layout.
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Lays out the children now if anything changed since the last time.
    void LayOutIfNeeded();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Signature {
        Padding padding;
        Vec2 cellSize, spacing, size;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        friend bool operator==(const Signature&, const Signature&) = default;
    };

    Signature last_;
    std::vector<RectTransform*> laidOut_;
    std::vector<RectTransform*> scratch_;
    bool valid_ = false;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace vellora::engine
