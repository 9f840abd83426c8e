#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"
#include "production/orders/ExportOrderLookType.h"

namespace vellora {

// The export-order state, one for all worlds and both play modes. Docks are
// named by their dock ordinal.
class ExportOrderModel {
public:
    // Dock ordinal -> goods; offers fill them in ascending dock order.
    using DockAmountMap = std::map<int, double>;
    // (item key, amount); the key is absent until a reward is set.
    using RewardPair = std::pair<std::optional<std::string>, double>;

    // One offer of a batch.
    class IncomingOrderModel {
    public:
        RewardPair Reward{std::nullopt, 0.0};
        DockAmountMap OrderTarget;
        bool CanDouble = false;
        bool RequiresAd = false;
        bool Rejected = false;
        ExportOrderLookType Look{};

        template <class Self, class V>
        static void Visit(Self& self, V&& v) {
            v("Reward", self.Reward, SaveMemberKind::Property, SaveMerge::Kept);
            v("OrderTarget", self.OrderTarget, SaveMemberKind::Property, SaveMerge::Kept);
            v("CanDouble", self.CanDouble, SaveMemberKind::Property, SaveMerge::Kept);
            v("RequiresAd", self.RequiresAd, SaveMemberKind::Property, SaveMerge::Kept);
            v("Rejected", self.Rejected, SaveMemberKind::Property, SaveMerge::Kept);
            v("Look", self.Look, SaveMemberKind::Property, SaveMerge::Kept);
        }
    };
    // Offer slot (1 to 3) -> offer.
    using IncomingOrderMap = std::map<int, IncomingOrderModel>;

    DockAmountMap AmountAtStation;
    engine::DateTime NextOrdersAt; // server time of the next batch
    bool InProgress = false;
    DockAmountMap OrderTarget;
    bool Doubled = false;
    bool CanDouble = false;
    bool RequiresAd = false;
    ExportOrderLookType Look{};
    IncomingOrderMap IncomingOrders;
    bool ReadyToClaim = false;
    RewardPair NextReward{std::nullopt, 0.0};

    // Derived, not saved. The dock queries read a dock missing from a map
    // (a merged save may lack one) as 0 and never add it.

    // Orders belong to the most advanced world the player has touched.
    bool AvailableInWorld() const;
    bool Active() const { return InProgress && AvailableInWorld(); }
    // Orders may be used here and a factory of the current world is unlocked.
    bool Unlocked() const;
    // The dock has delivered its target.
    bool OrderDone(int slot) const;
    // The goods the dock's carrier has on the way complete its target.
    bool OrderDoneable(int slot) const;
    // Share of the dock's target delivered; 1 for a target of 0 or less.
    float OrderProgress(int slot) const;
    // The mean OrderProgress of the ordered docks; 1 without any.
    float OrdersProgress() const;
    // Goods the dock still owes the order, never below 0.
    double AmountLeft(int slot) const;
    // Every ordered dock has its target (also when none is ordered).
    bool AllOrdersDone() const;
    // Server time left until the next offers; negative once they are due.
    engine::TimeSpan NextOrdersIn() const;
    bool NextOrdersAvailable() const;
    // "DONE" once the offers are due, else the time left ("2min 5s").
    std::string NextOrderInString() const;
    // Gems to skip the wait now.
    int FinishGemCost() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("AmountAtStation", self.AmountAtStation, SaveMemberKind::Property, SaveMerge::Read);
        v("NextOrdersAt", self.NextOrdersAt, SaveMemberKind::Property, SaveMerge::Read);
        v("InProgress", self.InProgress, SaveMemberKind::Property, SaveMerge::Read);
        v("OrderTarget", self.OrderTarget, SaveMemberKind::Property, SaveMerge::Read);
        v("Doubled", self.Doubled, SaveMemberKind::Property, SaveMerge::Read);
        v("CanDouble", self.CanDouble, SaveMemberKind::Property, SaveMerge::Read);
        v("RequiresAd", self.RequiresAd, SaveMemberKind::Property, SaveMerge::Read);
        v("Look", self.Look, SaveMemberKind::Property, SaveMerge::Read);
        v("IncomingOrders", self.IncomingOrders, SaveMemberKind::Property, SaveMerge::Kept);
        v("ReadyToClaim", self.ReadyToClaim, SaveMemberKind::Property, SaveMerge::Read);
        v("NextReward", self.NextReward, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
