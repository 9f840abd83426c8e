/*
 * Holds the player's running totals as plain public fields and lists them for the save code
 * through Visit. Stored figures reach the visitor as references to the fields, while the three
 * derived ones go as pointers to const methods, to be called on the model. AdRevenue and
 * ReviewCode carry the Special merge tag where the other stored figures carry Read.
 */
#pragma once
#include <optional>
#include <string>

#include "core/Decimal.h"
#include "core/save/SaveMemberKind.h"

namespace vellora {

// Counters and figures of the player's play.
class StatisticsModel {
public:
    float AdRevenue = 0.0f; // never negative after loading
    float IAPRevenue = 0.0f;
    int AdWatchCounter = 0;
    int IAPCounter = 0;
    int SessionID = 0;
    int Progress = 0; // progress events reported to attribution
    int DeliveriesCount = 0;
    int CarrierPicksCountE = 0;  // pick-ups on the leg to the export station
    int CarrierPicksCountDS = 0; // pick-ups at the delivery ships
    int FreeBoxCounter = 0;
    int OrderCounter = 0;
    int MaxWorldStartReport = 0;
    int MaxWorldEndReport = 0;
    bool UsedFreeDouble = false;
    // TimeReduceHelper adds each tick's seconds divided by 3600, so 1800 s on screen add 0.5.
    Decimal ScreenTimeH; // hours on screen
    int ReportedPlayMinute = 0;
    int ReviewCode = 0;

    // Derived: written to the save, never read back. The installer and install
    // mode are empty until the platform layer reports them.
    std::string InstallSource() const { return {}; }
    std::string InstallMode() const { return {}; }
    std::optional<std::string> AdvertiserID() const;

    // Self may be const or not, so one list serves code that reads the model and code that fills
    // it. The visitor is called once per member, in this order, and must accept both a reference
    // to a field and a pointer to a method. A new figure needs its own line here, or no visitor
    // sees it.
    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("AdRevenue", self.AdRevenue, SaveMemberKind::Property, SaveMerge::Special);
        v("IAPRevenue", self.IAPRevenue, SaveMemberKind::Property, SaveMerge::Read);
        v("AdWatchCounter", self.AdWatchCounter, SaveMemberKind::Property, SaveMerge::Read);
        v("IAPCounter", self.IAPCounter, SaveMemberKind::Property, SaveMerge::Read);
        v("SessionID", self.SessionID, SaveMemberKind::Property, SaveMerge::Read);
        v("Progress", self.Progress, SaveMemberKind::Property, SaveMerge::Read);
        v("InstallSource", &StatisticsModel::InstallSource, SaveMemberKind::Derived, SaveMerge::Derived);
        v("InstallMode", &StatisticsModel::InstallMode, SaveMemberKind::Derived, SaveMerge::Derived);
        // Returns an optional where the two above return a plain string, so the visitor has to
        // handle both result types.
        v("AdvertiserID", &StatisticsModel::AdvertiserID, SaveMemberKind::Derived, SaveMerge::Derived);
        v("DeliveriesCount", self.DeliveriesCount, SaveMemberKind::Property, SaveMerge::Read);
        v("CarrierPicksCountE", self.CarrierPicksCountE, SaveMemberKind::Property, SaveMerge::Read);
        v("CarrierPicksCountDS", self.CarrierPicksCountDS, SaveMemberKind::Property, SaveMerge::Read);
        v("FreeBoxCounter", self.FreeBoxCounter, SaveMemberKind::Property, SaveMerge::Read);
        v("OrderCounter", self.OrderCounter, SaveMemberKind::Property, SaveMerge::Read);
        v("MaxWorldStartReport", self.MaxWorldStartReport, SaveMemberKind::Property, SaveMerge::Read);
        v("MaxWorldEndReport", self.MaxWorldEndReport, SaveMemberKind::Property, SaveMerge::Read);
        v("UsedFreeDouble", self.UsedFreeDouble, SaveMemberKind::Property, SaveMerge::Read);
        v("ScreenTimeH", self.ScreenTimeH, SaveMemberKind::Property, SaveMerge::Read);
        v("ReportedPlayMinute", self.ReportedPlayMinute, SaveMemberKind::Property, SaveMerge::Read);
        v("ReviewCode", self.ReviewCode, SaveMemberKind::Property, SaveMerge::Special);
    }
};

} // namespace vellora
