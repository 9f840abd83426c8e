#pragma once
#include "production/StationType.h"

namespace vellora {

// The rule every station shares for its champion: the champion's economy
// boost of the station, its level, and automation, which needs a bought
// manager and a champion of at least the station's automation level. The
// station records build one for each question and forward to it.
class StationChampion {
public:
    // dockOrd 0 for the export station; championID 0 for none.
    StationChampion(StationType station, int worldID, int dockOrd, int championID);

    // The factor of the champion the live record assigns to the station; 1
    // without one.
    double EconomyBoost() const;
    // 0 without a champion or for an id the current play mode lacks.
    int AssignedLevel() const;
    int LevelNeededForAutomation() const;
    bool SuitableForAutomation() const;
    // autoPurchased: the station's manager has been bought.
    bool Managed(bool autoPurchased) const;

private:
    StationType station_;
    int worldID_;
    int dockOrd_;
    int championID_;
};

} // namespace vellora
