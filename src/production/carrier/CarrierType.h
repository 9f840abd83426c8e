#pragma once

namespace vellora {

// What runs a carrier leg: a walking character or a carrier boat.
enum class CarrierType { Character = 0, Ship = 1 };

} // namespace vellora
