#pragma once

namespace vellora {

// The buyer of an export offer; 0 (no buyer yet) is not a member. The
// export-order catalog names it ExportOrderCatalog::LookType.
enum class ExportOrderLookType { A = 1, B = 2, C = 3, D = 4 };

} // namespace vellora
