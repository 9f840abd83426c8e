/*
 * Finds a product's price by one pass over a fixed table, remembering fallback rows on the way.
 */
#include "production/FactoryCatalog.h"

#include <vector>

namespace vellora {
namespace {

struct Row {
    int world, dock, stage;
    float price;
};

// In table order: the fallbacks take the last matching row.
const std::vector<Row>& Products() {
    static const std::vector<Row> rows = {
        {1, 1, 0, 1},   {1, 1, 1, 2},   {1, 1, 2, 5},   {1, 1, 3, 8},   {1, 2, 0, 5},   {1, 2, 1, 10},
        {1, 2, 2, 15},  {1, 2, 3, 20},  {1, 2, 4, 30},  {2, 1, 0, 1},   {2, 1, 1, 8},   {2, 1, 2, 20},
        {2, 1, 3, 30},  {2, 1, 4, 50},  {2, 2, 0, 10},  {2, 2, 1, 25},  {2, 2, 2, 40},  {2, 2, 3, 55},
        {2, 2, 4, 70},  {2, 3, 0, 20},  {2, 3, 1, 30},  {2, 3, 2, 50},  {2, 3, 3, 70},  {2, 3, 4, 90},
        {2, 3, 5, 110}, {3, 1, 0, 3},   {3, 1, 1, 15},  {3, 1, 2, 35},  {3, 1, 3, 60},  {3, 2, 0, 20},
        {3, 2, 1, 40},  {3, 2, 2, 65},  {3, 2, 3, 100}, {3, 2, 4, 150}, {3, 3, 0, 35},  {3, 3, 1, 75},
        {3, 3, 2, 110}, {3, 3, 3, 160}, {3, 3, 4, 200}, {3, 3, 5, 250}, {4, 1, 0, 5},   {4, 1, 1, 20},
        {4, 1, 2, 50},  {4, 1, 3, 80},  {4, 1, 4, 120}, {4, 2, 0, 30},  {4, 2, 1, 60},  {4, 2, 2, 90},
        {4, 2, 3, 150}, {4, 2, 4, 200}, {4, 2, 5, 300}, {4, 3, 0, 50},  {4, 3, 1, 130}, {4, 3, 2, 180},
        {4, 3, 3, 220}, {4, 3, 4, 290},
    };
    return rows;
}

} // namespace

// An exact row returns at once; otherwise the last row seen for the dock wins over the last row
// seen for the world. World 1, dock 1, stage 7 gives 8, the price of stage 3. World 1, dock 9
// gives 30, from dock 2, stage 4. New rows must therefore keep the stages of a dock, and the docks
// of a world, in rising order.
float FactoryCatalog::GetProductPrice(int worldID, int dockOrd, int factoryStage) {
    const Row* ofDock = nullptr;
    const Row* ofWorld = nullptr;
    for (const Row& row : Products()) {
        if (row.world != worldID) continue;
        if (row.dock == dockOrd && row.stage == factoryStage) return row.price;
        ofWorld = &row;
        if (row.dock == dockOrd) ofDock = &row;
    }
    // The dock's row goes first, as ofWorld may already point at a later dock.
    if (ofDock) return ofDock->price;
    return ofWorld ? ofWorld->price : 0.0f;
}

} // namespace vellora
