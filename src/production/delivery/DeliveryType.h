#pragma once

namespace vellora {

// The kind of a dock's delivery slots: ships at a pier, or mines and pumps on
// a beach. Only Ship, Mine and Pump occur in the tables.
enum class DeliveryType { Ship = 0, Character = 1, Mine = 2, Pump = 3, Producer = 4 };

} // namespace vellora
