#pragma once

namespace vellora {

// The four station kinds; catalogs, formulas and windows take these values.
enum class StationType { Delivery = 0, Carrier = 1, Factory = 2, Export = 3 };

} // namespace vellora
