#pragma once
#include <string>
#include <string_view>

#include "champions/rewards/GrantAnimationConfig.h"
#include "core/save/StorePersistModel.h"

namespace vellora {

// Gifts the backend sends with an upload answer (gems or stars, which grant
// tokens): each new one is kept once in the save record's gift list and waits
// for its claim through the grant window.
class PlayFabRemoteGift {
public:
    PlayFabRemoteGift() = delete;
    using Gift = StorePersistModel::RemoteGiftModel;

    class GiftTypes {
    public:
        static constexpr const char* gems = "gems";
        static constexpr const char* stars = "stars";
        static bool IsGiftType(std::string_view key);
    };
    class GiftOrigins {
    public:
        static constexpr const char* instagram = "instagram";
        static constexpr const char* facebook = "facebook";
        static constexpr const char* generic = "generic";
        // "insta", else "face" or "fb" (any case), else generic.
        static std::string Classify(std::string_view origin);
    };

    // Adds the list's new valid gifts; grants nothing. Throws std::exception
    // at a text that is no list or a grant date that names no day: the gifts
    // before it stay.
    static void InvokeRemoteGiftGranting(const std::string& giftList);

    // The first gift not picked up, in list order; nullptr when none.
    static Gift* NextGift();
    static bool RemoteGiftAvailable() { return NextGift() != nullptr; }

    // The grant window's configuration: amount, message and a claim button.
    static ::vellora::GrantAnimationConfig GrantAnimationConfig(const Gift& gift);
    // Shows the next gift in the grant window; grants nothing.
    static void RemoteGiftOnClick();
    // Grants the next gift, reports it and marks it picked up.
    static void RemoteGiftGrantReward();
    // On the main island with no window open, a waiting gift is shown.
    static void OfferAtQuietMoment();
};

} // namespace vellora
