#pragma once
#include <string>

namespace vellora {

// The monuments' tables. Prices, portraits and names come with the monuments.
class MonumentCatalog {
public:
    MonumentCatalog() = delete;

    // The monument's template name; a pair without an entry gives that of (0, 0).
    static std::string GetMonumentPrefab(int worldID, int monumentOrd);
};

} // namespace vellora
