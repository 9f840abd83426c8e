#pragma once

namespace vellora {

// Static tables of the export orders. So far only the buyers' looks; the offer
// generator, templates and prices come with the export-order handler.
class ExportOrderCatalog {
public:
    // The buyer of an offer; 0 (no buyer yet) is not a member.
    enum class LookType { A = 1, B = 2, C = 3, D = 4 };
};

} // namespace vellora
