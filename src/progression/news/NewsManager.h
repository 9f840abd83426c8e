#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Static.h"
#include "engine/time/DateTime.h"
#include "services/backend/IBackendClient.h"

namespace vellora {

// The backend's title news as inbox items. Only the ids of read items are
// saved (GameData ReadMessages); the items are fetched again at every login.
class NewsManager {
public:
    NewsManager() = delete;

    struct NewsType {
        static constexpr const char* NewVersion = "NewVersion";
        static constexpr const char* News = "News";
    };

    struct NewsItem {
        std::string ServerID;
        engine::DateTime Timestamp; // UTC
        std::string Type;
        std::string TypeData;
        bool CanBeMarkedRead = true;
        std::string Title;
        std::string Text;
        bool Read() const;
    };

    static constexpr int NewsCount = 5;

    // Absent until the first successful fetch.
    static engine::Static<std::optional<std::vector<NewsItem>>> NewsItems;
    using OnTitleNewsRefreshed = engine::Event<>;
    static inline OnTitleNewsRefreshed OnTitleNewsRefreshedEvent;

    static void PlayFabGetTitleNews();
    static void ProcessPlayFabNewsItem(const IBackendClient::TitleNewsItem& item);
    static void MarkAsRead(const std::string& messageServerID);
    // (show, text) for the unread badge.
    static std::pair<bool, std::string> GetMessageIconNumber();

    // Two to four dot-separated non-negative ints; nullopt otherwise.
    static std::optional<std::vector<int>> ParseVersion(const std::string& text);
    // -1, 0, 1; an absent part counts lower than any present one.
    static int CompareVersions(const std::vector<int>& a, const std::vector<int>& b);
    // Outside text keeps its colour tags only.
    static std::string KeepColourTagsOnly(const std::string& text);
};

} // namespace vellora
