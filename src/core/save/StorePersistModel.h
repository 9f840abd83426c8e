/*
 * Groups the shop-side state that goes into the save: small value models, each with its own Visit,
 * and one outer model that owns them. The outer Visit hands over whole lists and nested models,
 * and a visitor reaches their members through the Visit of the element type. Boxes, ad allowances
 * and card offers exist twice, once plain and once with the Event suffix, and the two copies share
 * no data. Only the boxes depend on a clock here, read afresh at each query.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"

namespace vellora {

// Free boxes, rewarded-ad counters, remote gifts and shop card offers.
class StorePersistModel {
public:
    // A free box waiting to be opened.
    class FreeBoxModel {
    public:
        // There is no default constructor, so a box cannot exist without a time and a type: code
        // that rebuilds a list needs both values before it can add the box, and cannot resize the
        // list first and fill it in later.
        FreeBoxModel(engine::DateTime readyAt, std::string boxType);

        engine::DateTime ReadyAt; // server time from which the box may be opened
        std::string BoxType;

        // Derived, not saved: judged by the server time.
        bool Ready() const;
        engine::TimeSpan ReadyIn() const; // negative once ready

        // Both members are tagged Special, although the lists that hold the boxes are tagged Read
        // in the outer Visit.
        template <class Self, class V>
        static void Visit(Self& self, V&& v) {
            v("ReadyAt", self.ReadyAt, SaveMemberKind::Property, SaveMerge::Special);
            v("BoxType", self.BoxType, SaveMemberKind::Property, SaveMerge::Special);
        }
    };

    // Daily rewarded-ad and order-reward allowances; a new server day sets them
    // back to these values.
    class AdOfferModel {
    public:
        // A new model has a last reset far in the past rather than none, so code comparing dates
        // needs no case for a missing value.
        engine::DateTime UtcLastCycleReset = engine::DateTime::FromCivil(2021, 1, 1);
        int TokenAdsAvailable = 3;
        int GemAdsAvailable = 1;
        int AdBoxBonusAvailable = 1;
        // The one number here that starts at 0; the others start at a full allowance.
        int DailyDoubleAdsWatched = 0;
        int OrderBoxRewardsAvailable = 3;
        int OrderGemsRewardsAvailable = 1;
        int OrderTokensRewardsAvailable = 7;

        // The string is the member's key for the visitor and is separate from the C++ name:
        // renaming a field alone leaves the key as it was, while changing the string changes the
        // key.
        template <class Self, class V>
        static void Visit(Self& self, V&& v) {
            v("UtcLastCycleReset", self.UtcLastCycleReset, SaveMemberKind::Property, SaveMerge::Read);
            v("TokenAdsAvailable", self.TokenAdsAvailable, SaveMemberKind::Property, SaveMerge::Read);
            v("GemAdsAvailable", self.GemAdsAvailable, SaveMemberKind::Property, SaveMerge::Read);
            v("AdBoxBonusAvailable", self.AdBoxBonusAvailable, SaveMemberKind::Property, SaveMerge::Read);
            v("DailyDoubleAdsWatched", self.DailyDoubleAdsWatched, SaveMemberKind::Property, SaveMerge::Read);
            v("OrderBoxRewardsAvailable", self.OrderBoxRewardsAvailable, SaveMemberKind::Property, SaveMerge::Read);
            v("OrderGemsRewardsAvailable", self.OrderGemsRewardsAvailable, SaveMemberKind::Property, SaveMerge::Read);
            v("OrderTokensRewardsAvailable", self.OrderTokensRewardsAvailable, SaveMemberKind::Property,
              SaveMerge::Read);
        }
    };

    // A gift granted by the backend.
    class RemoteGiftModel {
    public:
        engine::DateTime GrantDate;
        std::optional<std::string> Origin;
        // Equals skips this, so a gift already picked up still matches a fresh copy of itself with
        // the flag unset.
        bool PickedUp = false;
        std::optional<std::string> Type;
        // Two gifts that differ in nothing but their message are equal to Equals.
        std::optional<std::string> Message;
        int Amount = 0;

        // Same calendar day of grant (time and kind ignored), amount, type and
        // origin; false against no gift. Message and pick-up take no part.
        bool Equals(const RemoteGiftModel* compareModel) const;

        // Lists all six fields, including the pick-up flag and message that Equals leaves out, so
        // a visitor that copies through this list keeps them.
        template <class Self, class V>
        static void Visit(Self& self, V&& v) {
            v("GrantDate", self.GrantDate, SaveMemberKind::Property, SaveMerge::Read);
            v("Origin", self.Origin, SaveMemberKind::Property, SaveMerge::Read);
            v("PickedUp", self.PickedUp, SaveMemberKind::Property, SaveMerge::Read);
            v("Type", self.Type, SaveMemberKind::Property, SaveMerge::Read);
            v("Message", self.Message, SaveMemberKind::Property, SaveMerge::Read);
            v("Amount", self.Amount, SaveMemberKind::Property, SaveMerge::Read);
        }
    };

    // A champion-card offer of the shop.
    class ShopCardOfferModel {
    public:
        engine::DateTime CreatedAt;
        std::optional<std::string> ItemKey;
        int OptID = 0;
        int Amount = 0;
        bool Purchased = false;
        std::optional<std::string> Currency;
        int Price = 0;

        // Each member is tagged Special, as with the free boxes and unlike the ad allowances and
        // gifts, whose members are tagged Read.
        template <class Self, class V>
        static void Visit(Self& self, V&& v) {
            v("CreatedAt", self.CreatedAt, SaveMemberKind::Property, SaveMerge::Special);
            v("ItemKey", self.ItemKey, SaveMemberKind::Property, SaveMerge::Special);
            v("OptID", self.OptID, SaveMemberKind::Property, SaveMerge::Special);
            v("Amount", self.Amount, SaveMemberKind::Property, SaveMerge::Special);
            v("Purchased", self.Purchased, SaveMemberKind::Property, SaveMerge::Special);
            v("Currency", self.Currency, SaveMemberKind::Property, SaveMerge::Special);
            v("Price", self.Price, SaveMemberKind::Property, SaveMerge::Special);
        }
    };

    using FreeBoxList = std::vector<FreeBoxModel>;
    using RemoteGiftList = std::vector<RemoteGiftModel>;
    using ShopCardOfferList = std::vector<ShopCardOfferModel>;

    // The plain and Event members have the same types and defaults, so code for one play mode can
    // work on the other by being given the other member.
    FreeBoxList FreeBoxes;
    FreeBoxList FreeBoxesEvent;
    AdOfferModel AdOffer;
    AdOfferModel AdOfferEvent;
    RemoteGiftList RemoteGifts; // shared by both play modes
    ShopCardOfferList ShopCardOffers;
    ShopCardOfferList ShopCardOffersEvent;

    // A member added above must be listed here too, or it stays out of whatever the visitor does.
    // The visitor is called by name and not forwarded, because the same object takes the members
    // one after another.
    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("FreeBoxes", self.FreeBoxes, SaveMemberKind::Property, SaveMerge::Read);
        v("FreeBoxesEvent", self.FreeBoxesEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("AdOffer", self.AdOffer, SaveMemberKind::Property, SaveMerge::Read);
        v("AdOfferEvent", self.AdOfferEvent, SaveMemberKind::Property, SaveMerge::Read);
        v("RemoteGifts", self.RemoteGifts, SaveMemberKind::Property, SaveMerge::Read);
        v("ShopCardOffers", self.ShopCardOffers, SaveMemberKind::Property, SaveMerge::Read);
        v("ShopCardOffersEvent", self.ShopCardOffersEvent, SaveMemberKind::Property, SaveMerge::Read);
    }
};

} // namespace vellora
