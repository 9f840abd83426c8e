#pragma once

namespace vellora {

// The three legs of a dock's carrier: ships to the dock pile, dock pile to the
// factory, factory (or dock pile) to the export station or the order.
enum class CarrierVariant { Delivery = 0, Factory = 1, Export = 2 };

} // namespace vellora
