#pragma once
#include <map>

namespace vellora {

// The static configuration of one world.
class WorldConfigObject {
public:
    // Ordinal (from 1) to a count; rows are added 1..n, so key order is row order.
    using CountMap = std::map<int, int>;

    double CoinsStartingAmount = 0.0;
    int CredibilityNeeded = 0;
    int AmountCarriers = 0;
    CountMap AmountStationsPerDock; // dock ordinal -> delivery slots of that dock
    CountMap StagesPerMonuments;    // monument ordinal -> build stages

    int AmountDocks() const { return static_cast<int>(AmountStationsPerDock.size()); }
};

} // namespace vellora
