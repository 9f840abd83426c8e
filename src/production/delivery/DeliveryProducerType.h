#pragma once

namespace vellora {

// The kind of a delivery slot: a ship, or a mine or pump on a beach.
enum class DeliveryProducerType {
    ShipA = 0,
    ShipB = 1,
    ShipC = 2,
    ShipD = 3,
    ShipE = 4,
    ShipF = 5,
    ShipG = 6,
    ShipH = 7,
    ShipI = 8,
    MineA = 9,
    MineB = 10,
    MineC = 11,
    PumpA = 12,
    PumpB = 13,
    Undefined = 999,
};

} // namespace vellora
