/*
 * Turns the backend's title news into inbox items and answers what the unread badge should show. A
 * successful fetch empties the list, passes the raw items one by one through
 * ProcessPlayFabNewsItem, which drops or rewrites them, and then raises the refresh event. Read
 * state is kept apart from the items, as ids in the saved game data, so it outlasts the
 * replacement of the list. Version news is compared with the installed app to choose its text and
 * whether it can be marked read.
 */
#include "progression/news/NewsManager.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/boot/GameServices.h"
#include "core/save/DataLoader.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "progression/news/NewsMessagesButtonUI.h"
#include "services/PlayFabUserData.h"

namespace vellora {

engine::Static<std::optional<std::vector<NewsManager::NewsItem>>> NewsManager::NewsItems;

namespace {

// The text of a JSON value: strings as they stand, anything else as JSON.
std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Lets ProcessPlayFabNewsItem keep only the first usable version item of a fetch.
bool HasNewVersion(const std::vector<NewsManager::NewsItem>& items) {
    for (const NewsManager::NewsItem& item : items)
        if (item.Type == NewsManager::NewsType::NewVersion) return true;
    return false;
}

} // namespace

bool NewsManager::NewsItem::Read() const { return GameData::Data().ReadMessages.count(ServerID) > 0; }

// The list changes only on success: after an error the earlier items stay and no event is raised.
// The event comes after the whole list is filled, so listeners see it complete.
void NewsManager::PlayFabGetTitleNews() {
    IBackendClient* backend = GameServices::Current().backend.get();
    if (!backend) return;
    backend->GetTitleNews(
        NewsCount,
        [](const std::vector<IBackendClient::TitleNewsItem>& items) {
            if (!NewsItems.has_value()) NewsItems = std::vector<NewsItem>{};
            NewsItems->clear();
            for (const IBackendClient::TitleNewsItem& item : items) ProcessPlayFabNewsItem(item);
            OnTitleNewsRefreshedEvent.Raise();
        },
        [](const IBackendClient::Error&) {});
}

// Adds at most one item to the list. Items with an empty body, a missing Type or Text, or an empty
// Type are left out silently; a body that is not a JSON object also logs a warning.
void NewsManager::ProcessPlayFabNewsItem(const IBackendClient::TitleNewsItem& item) {
    if (item.Body.empty()) return;
    if (!NewsItems.has_value()) NewsItems = std::vector<NewsItem>{};
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the warning below.
    const nlohmann::json body = nlohmann::json::parse(item.Body, nullptr, false);
    if (!body.is_object()) {
        engine::Log::Warning("News item " + item.NewsId + ": the body is not a JSON object, skipped");
        return;
    }
    if (!body.contains("Type") || !body.contains("Text")) return;
    const std::string type = TextOf(body["Type"]);
    if (type.empty()) return;
    // The presence of the key is what counts, not its value: even a false here hides the item
    // outside DevMode.
    if (body.contains("DEVTEST") && !PlayFabUserData::DevMode) return;

    NewsItem news;
    news.ServerID = item.NewsId;
    news.Timestamp = item.Timestamp;
    news.Type = type;
    news.CanBeMarkedRead = true;
    news.Title = KeepColourTagsOnly(item.Title);
    news.Text = KeepColourTagsOnly(TextOf(body["Text"]));

    if (type == NewsType::NewVersion) {
        if (HasNewVersion(*NewsItems)) return;
        if (!body.contains("Version")) return;
        news.TypeData = TextOf(body["Version"]);
        if (news.TypeData.empty()) return;
        // Both versions must be readable; otherwise the item is dropped, as there is no telling
        // whether the app is out of date.
        const std::optional<std::vector<int>> newest = ParseVersion(news.TypeData);
        const std::optional<std::vector<int>> installed = ParseVersion(engine::Platform::Current().appVersion());
        if (!newest || !installed) return;
        const std::string body_text = news.Text;
        // Installed 1.4.2 against newest 1.5.0 gives -1: the item cannot be marked read by
        // scrolling and asks for an update. An equal or higher installed version takes the other
        // branch and stays an ordinary message.
        if (CompareVersions(*installed, *newest) < 0) {
            news.CanBeMarkedRead = false;
            const bool android = engine::Platform::Current().kind() == engine::PlatformKind::Android;
            news.Text = std::string("To have the best experience, we highly recommend to download the new version "
                                    "from the ") +
                        (android ? "Google Play Store" : "Apple App Store");
        } else {
            news.Text = "Great, you have the newest update!";
        }
        // The server's own text follows the fixed sentence, which is why it was set aside before
        // news.Text was replaced.
        news.Text += "\n\n" + body_text;
        if (!news.CanBeMarkedRead) news.Text += "\n\n";
        // Marks the id directly, even for an item that scrolling could not mark, so a new player
        // gets no badge for it.
        if (DataLoader::instance && DataLoader::instance->NewPlayer) MarkAsRead(news.ServerID);
    }
    NewsItems->push_back(std::move(news));
}

// Nothing is recorded until a DataLoader exists. The button is refreshed at once so that its badge
// matches the saved ids.
void NewsManager::MarkAsRead(const std::string& messageServerID) {
    if (!DataLoader::instance) return;
    GameData::Data().ReadMessages.insert(messageServerID);
    if (NewsMessagesButtonUI::instance) NewsMessagesButtonUI::instance->UpdateUI();
}

// An unread item that cannot be marked read wins over the count wherever it stands in the list:
// three unread items give "3", but "!" if one of them is of that kind. A list not yet fetched
// shows no badge.
std::pair<bool, std::string> NewsManager::GetMessageIconNumber() {
    if (!NewsItems.has_value()) return {false, "0"};
    int unread = 0;
    for (const NewsItem& item : *NewsItems) {
        if (item.Read()) continue;
        if (!item.CanBeMarkedRead) return {true, "!"};
    }
    for (const NewsItem& item : *NewsItems)
        if (item.CanBeMarkedRead && !item.Read()) ++unread;
    if (unread > 0) return {true, std::to_string(unread)};
    return {false, "0"};
}

// Each part must be a number from end to end: "1.4.2" gives 1, 4 and 2, while "1.4b", "1..2" and
// "1.2." are refused, as is a part too large for an int. The count is checked last, so "7" alone
// fails too.
std::optional<std::vector<int>> NewsManager::ParseVersion(const std::string& text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part =
            std::string_view(text).substr(start, dot == std::string::npos ? dot : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

// Parts are compared as numbers from the left, so 1.10 is above 1.9. Where one version runs out
// first it is the lower one: 1.4 against 1.4.0 gives -1.
int NewsManager::CompareVersions(const std::vector<int>& a, const std::vector<int>& b) {
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        if (i >= a.size()) return -1;
        if (i >= b.size()) return 1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Copies the text and leaves out each bracketed tag other than the two colour forms; the words
// between tags remain. The match is exact, so a tag name in capitals is dropped.
std::string NewsManager::KeepColourTagsOnly(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        // An opening bracket with no closing one after it is plain text, so "3 < 4" comes through
        // unchanged.
        if (close == std::string::npos) {
            out += text[i++];
            continue;
        }
        const std::string_view tag = std::string_view(text).substr(i + 1, close - i - 1);
        if (tag.starts_with("color=") || tag == "/color") out.append(text, i, close - i + 1);
        i = close + 1;
    }
    return out;
}

} // namespace vellora
