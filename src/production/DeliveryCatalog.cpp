/*
 * Answers questions about delivery slots from fixed tables that are built on first use and stay
 * unchanged afterwards. One ordered row list is the source of the producer types: a map made from
 * it serves exact hits, and the list itself serves the fallback, where row order matters. The
 * cycle time also reads the live game data, so the answer for one type can change during play.
 */
#include "production/DeliveryCatalog.h"

#include <map>
#include <tuple>
#include <vector>

#include "core/GameData.h"

namespace vellora {
namespace {

using Key = std::tuple<int, int, int>;
using P = DeliveryProducerType;

struct ProducerRow {
    Key key;
    P type;
};

// In the order the rows were added: the fallback takes the first row of a world.
const std::vector<ProducerRow>& ProducerRows() {
    static const std::vector<ProducerRow> rows = [] {
        std::vector<ProducerRow> r;
        // Slot numbers come from the position in the list, starting at 1, so a type inserted in
        // the middle renumbers the slots behind it. In world 1, dock 1, ShipD is third and gets
        // the key {1, 1, 3}.
        auto add = [&r](int world, int dock, std::initializer_list<P> types) {
            int slot = 1;
            for (P t : types) r.push_back({{world, dock, slot++}, t});
        };
        add(1, 1, {P::ShipA, P::ShipB, P::ShipD, P::ShipI, P::ShipH});
        add(1, 2, {P::ShipF, P::ShipG, P::ShipD, P::ShipI, P::ShipE, P::ShipH, P::ShipC});
        add(2, 1, {P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA});
        add(2, 2, {P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB});
        add(2, 3, {P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC});
        add(3, 1, {P::PumpA, P::PumpA, P::PumpA, P::PumpA, P::PumpA, P::PumpA});
        add(3, 2, {P::ShipA, P::ShipG, P::ShipD, P::ShipI, P::ShipE, P::ShipC});
        add(3, 3, {P::PumpB, P::PumpB, P::PumpB, P::PumpB, P::PumpB, P::PumpB});
        return r;
    }();
    return rows;
}

const std::map<Key, P>& ProducerTypes() {
    static const std::map<Key, P> types = [] {
        std::map<Key, P> m;
        // emplace keeps the first row of a repeated key, so a second add for the same dock would
        // not override the earlier one here.
        for (const auto& row : ProducerRows()) m.emplace(row.key, row.type);
        return m;
    }();
    return types;
}

const std::map<P, int>& MaxVisualLevels() {
    // ShipI has no row: its look never changes.
    static const std::map<P, int> levels = {
        {P::ShipA, 14}, {P::ShipB, 14}, {P::ShipC, 14}, {P::ShipD, 14}, {P::ShipE, 14}, {P::ShipF, 14},
        {P::ShipG, 14}, {P::ShipH, 14}, {P::MineA, 4},  {P::MineB, 4},  {P::MineC, 4},  {P::PumpA, 4},
        {P::PumpB, 4},
    };
    return levels;
}

} // namespace

DeliveryProducerType DeliveryCatalog::GetDeliveryProducerType(int worldID, int dock, int producerOrd) {
    const auto& types = ProducerTypes();
    if (auto it = types.find({worldID, dock, producerOrd}); it != types.end()) return it->second;
    // Slot 0 has to leave before the fallback, which would turn it into the world's first
    // producer.
    if (producerOrd == 0) return P::Undefined;
    // World 3, dock 1, slot 7 has no row, so it gets PumpA from {3, 1, 1}.
    for (const auto& row : ProducerRows())
        if (std::get<0>(row.key) == worldID) return row.type;
    return P::Undefined;
}

float DeliveryCatalog::GetTotalTimePerDeliveryType(DeliveryProducerType type) {
    // Tested before the switch and against the current world, so the type plays no part while this
    // holds.
    if (GameData::CurrentWorldID() == 1 && GameData::Data().Statistics.DeliveriesCount < 1) return 4.0f;
    switch (type) {
    case P::ShipA: return 8.0f;
    case P::ShipB: return 10.0f;
    case P::ShipC: return 12.0f;
    case P::ShipD: return 20.0f;
    case P::ShipE: return 18.0f;
    case P::ShipF: return 22.0f;
    case P::ShipG: return 14.0f;
    case P::ShipH: return 24.0f;
    case P::ShipI: return 16.0f;
    case P::MineA:
    case P::MineB:
    case P::MineC:
    case P::PumpA:
    case P::PumpB: return 6.0f;
    // Undefined ends here too and still gets a cycle length above zero.
    default: return 10.0f;
    }
}

int DeliveryCatalog::GetMaxVisualLevel(DeliveryProducerType type, int) {
    const auto& levels = MaxVisualLevels();
    const auto it = levels.find(type);
    return it != levels.end() ? it->second : 0;
}

} // namespace vellora
