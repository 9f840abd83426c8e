#pragma once

namespace vellora {

// The self-check of a station catalog's tables, which logs the rows a
// playable world lacks. It runs on the catalog's first use after start (and
// after every reset of the statics), and on desktop only, where the tables are
// edited.
class CatalogSelfCheck {
public:
    CatalogSelfCheck() = delete;

    // Runs check unless it ran since the last reset; each catalog passes its own.
    static void RunOnce(void (*check)());
};

} // namespace vellora
