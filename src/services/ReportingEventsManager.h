#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Static.h"
#include "engine/time/DateTime.h"
#include "production/StationType.h"
#include "services/analytics/IAnalytics.h"
#include "shop/ItemBundle.h"

namespace vellora {

// The analytics reports that every subsystem calls. Every event is kept in
// Sent, in order, which is what tests read; design, progress, resource and
// ad events also go to the installed analytics service (GameServices).
class ReportingEventsManager {
public:
    ReportingEventsManager() = delete;

    // One event as it would go out.
    struct Event {
        std::string channel; // "design", "progress", "resource", "ad"
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
        bool operator==(const Event&) const = default;
    };
    static engine::Static<std::vector<Event>> Sent;
    static void Send(std::string channel, std::string name,
                     std::vector<std::pair<std::string, std::string>> parameters = {});
    // An ad action of the rewarded-ad manager for a placement, with its
    // duration in seconds. Only reward received reports: an ad event to
    // analytics (the duration only above 0), "ad" in Sent, and AdWatchCounter + 1.
    static void ReportAd(IAnalytics::AdAction action, const std::string& placement, int64_t time);
    // The network name of the ad events.
    static constexpr const char* AdNetworkName = "mediation";
    // Whether an event of that channel and name was sent.
    static bool WasSent(std::string_view channel, std::string_view name);

    // Attribution progress "delivery_<dock>_<slot>_unlock" or
    // "factory_<dock>_unlock" while the attribution reporter exists.
    static void ReportBuildingUnlocked(StationType station, int dockOrd, int ord);
    // Attribution progress "factory_<dock>_expand" with the stage.
    // The boost step a level purchase reached, as a progress event named by
    // station and dock (and slot for ships).
    static void ReportMajorLevel(StationType station, int dockOrd, int shipOrd, int step);
    static void ReportFactoryExpand(int dockOrd, int expand);
    // Design "OrderCompleted:<reward>"; the completed-order counter + 1.
    static void ReportOrderCompleted(const std::string& reward);
    // The first start of a new world, once: credibility back to 0, design
    // "WorldStarted:World<id>", attribution tutorial step 1 for world 1.
    static void ReportWorldStarted(int worldID);
    // Design "WorldCompleted:World<id>", once per world id reached.
    static void ReportWorldCompleted(int worldID);
    // Design "QuestStarted:World<w>:Quest<id>", then "MaxQuestID:<cursor>".
    static void ReportQuestStarted(int questID);
    // Design "QuestCompleted:World<w>:Quest<id>", with the minutes the quest
    // took as value when its start time is valid and the server time fresh.
    static void ReportQuestCompleted(int questID, engine::DateTime dateStarted, bool startTimeValid);
    // Design "StarEarned:<stars over all worlds>".
    static void ReportStarEarned();

    // Attribution "progress_manager" of an owned champion, with its level
    // and stage after the change, while the attribution reporter exists. The
    // evolve report sends "level_up" and the level-up report "evolve_up": the
    // analytics side reads the words as they have always been sent.
    static void ReportChampionUnlock(int championID);
    static void ReportChampionEvolve(int championID);
    static void ReportChampionLevelUp(int championID);
    // A free box opened: the statistics' free-box counter + 1, design "FreeBox".
    static void ReportFreeBox();
    // The id text of the notification that opened the app, or "None".
    static void ReportNotificationResponse(const std::string& id);
    // Progression "Battle<id>" with the status "start", "complete" or "fail".
    static void ReportBattleStarted(int battleID);
    static void ReportBattleWon(int battleID);
    static void ReportBattleLost(int battleID);

    class Resource {
    public:
        // Item types of gem spending.
        class GemsSinkTypes {
        public:
            static constexpr const char* Boxes = "Boxes";
            static constexpr const char* VCShop = "VCShop";
            static constexpr const char* IdleWithGems = "IdleWithGems";
            static constexpr const char* SkipTime = "SkipTime";
            static constexpr const char* ShopOffer = "ShopOffer";
        };
        // Item types of gems and tokens received.
        class GemsSourceTypes {
        public:
            static constexpr const char* IAP = "IAP";
            static constexpr const char* AdOffer = "AdOffer";
            static constexpr const char* Boxes = "Boxes";
            static constexpr const char* LevelUpReward = "LevelUpReward";
            static constexpr const char* RemoteGift = "RemoteGift";
        };
        class TokensSourceTypes {
        public:
            static constexpr const char* IAP = "IAP";
            static constexpr const char* VCShop = "VCShop";
            static constexpr const char* AdOffer = "AdOffer";
            static constexpr const char* Boxes = "Boxes";
            static constexpr const char* LevelUpReward = "LevelUpReward";
            static constexpr const char* BattleReward = "BattleReward";
            static constexpr const char* RemoteGift = "RemoteGift";
        };
        // Item types of token spending.
        class TokensSinkTypes {
        public:
            static constexpr const char* ChampionUpgrade = "ChampionUpgrade";
            static constexpr const char* ShopOffer = "ShopOffer";
        };
        // A resource source event of "Gems" (or "Tokens"); gems also go to
        // attribution as hard currency while the attribution reporter exists.
        static void ReportGemsAdded(float amount, const std::string& itemType, const std::string& itemID);
        static void ReportTokensAdded(float amount, const std::string& itemType, const std::string& itemID);
        static void ReportPurchaseWithGems(float amount, const std::string& itemType, const std::string& itemID);
        static void ReportPurchaseWithTokens(float amount, const std::string& itemType, const std::string& itemID);
        // A shop bundle: gains of its Amount, spends of its price, with the
        // item type of its key ("ShopOffer" and "Champion<id>" for card offers).
        static void ReportGemsAdded(const ItemBundle& bundle);
        static void ReportTokensAdded(const ItemBundle& bundle);
        static void ReportPurchaseWithGems(const ItemBundle& bundle);
        static void ReportPurchaseWithTokens(const ItemBundle& bundle);
    };
};

} // namespace vellora
