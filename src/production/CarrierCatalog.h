#pragma once

namespace vellora {

// Static tables of the carrier stations. So far the highest look level of each
// carrier building; leg kinds, templates, looks and facings join it with the
// carrier handler.
class CarrierCatalog {
public:
    // 0 when the dock has no row.
    static int GetMaxVisualLevel(int worldID, int dockOrd);
};

} // namespace vellora
