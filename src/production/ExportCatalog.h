#pragma once

namespace vellora {

// Static tables of the export station. So far the highest look level of each
// world's building; looks, templates, facings and step times join it with the
// export handler.
class ExportCatalog {
public:
    // 0 when the world has no row.
    static int GetMaxVisualLevel(int worldID);
};

} // namespace vellora
