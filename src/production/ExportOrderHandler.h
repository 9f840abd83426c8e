#pragma once
#include "engine/Component.h"

namespace vellora {

// The export-order platform's logic. So far only what the carriers' export
// legs use: finding the world's handler and counting the goods they bring.
// The order's life cycle, its view and its commands come with the export
// orders.
class ExportOrderHandler : public engine::Component {
public:
    // The handler registered for the current world; null without one.
    static ExportOrderHandler* Instance();

    // Counts goods a carrier brought for the order: at most what the dock
    // still owes; nothing for a dock outside the order or an amount of 0 or less.
    void AddAmount(double amount, int dockOrd);
};

} // namespace vellora
