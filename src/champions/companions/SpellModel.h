#pragma once

namespace vellora {

// A spell card; spells carry nothing yet.
class SpellModel {};

} // namespace vellora
