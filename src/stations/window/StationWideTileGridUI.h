#pragma once
#include "stations/window/StationPerformanceElementUI.h"

namespace vellora {

// Six stat tiles three a row, for the factory and export windows, whose
// panel is as low as the other station windows': the cells in the order of
// the two-column grid (left, right of each row), the third row's pair in
// the third column.
struct StationWideTileGridUI {
    using Cell = StationPerformanceElementUI::Cell;
    static constexpr Cell Cells[6] = {{{0.005f, 0.52f}, {0.328f, 0.98f}}, {{0.338f, 0.52f}, {0.662f, 0.98f}},
                                      {{0.005f, 0.02f}, {0.328f, 0.48f}}, {{0.338f, 0.02f}, {0.662f, 0.48f}},
                                      {{0.672f, 0.52f}, {0.995f, 0.98f}}, {{0.672f, 0.02f}, {0.995f, 0.48f}}};
};

} // namespace vellora
