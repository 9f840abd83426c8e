#pragma once
#include <string>

namespace vellora {

// Static tables of the export orders. So far the buyers' looks and the order
// building's template; the offer generator, the other templates and the
// prices come with the export-order handler.
class ExportOrderCatalog {
public:
    // The buyer of an offer; 0 (no buyer yet) is not a member.
    enum class LookType { A = 1, B = 2, C = 3, D = 4 };

    // The order building's template; a world without one logs an error and
    // gets the fallback row's.
    static std::string GetExportOrderPrefabName(int worldID);
};

} // namespace vellora
