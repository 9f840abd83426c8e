/*
 * Turns the backend's star-count object into a table and computes from it what share of players a
 * star count beats. SetPlayerAmountPerStar must fill the table first; until entry 0 is positive,
 * the rank methods return their fallbacks. The percentage is built from BeatXStarRank, which is
 * the complement of TopXStarRank.
 */
#include "services/LeaderboardManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace vellora {

engine::Static<engine::OrderedMap<int, int>> LeaderboardManager::playerAmountPerStar;

namespace {

// An integer text as the backend writes one: blanks around, an optional sign.
std::optional<int> ParseInt(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    // from_chars accepts a minus sign but no plus, so the plus is stepped over here.
    if (start < text.size() && text[start] == '+') ++start;
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be consumed: "12a", an empty text and a number beyond int all give no
    // value.
    if (error != std::errc{} || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<int> ValueInt(const nlohmann::ordered_json& value) {
    if (value.is_string()) return ParseInt(value.get<std::string>());
    if (value.is_number_integer()) {
        const auto wide = value.get<long long>();
        // Read wide first, so a number outside 32 bits is left out instead of being cut to a wrong
        // count.
        if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
        return static_cast<int>(wide);
    }
    return std::nullopt;
}

} // namespace

bool LeaderboardManager::SetPlayerAmountPerStar(const nlohmann::ordered_json& playerAmountObject) {
    // Cleared before the type check, so a wrong object also discards the earlier counts.
    playerAmountPerStar = engine::OrderedMap<int, int>{};
    if (!playerAmountObject.is_object()) return false;
    for (const auto& [name, value] : playerAmountObject.items()) {
        const std::optional<int> stars = ParseInt(name);
        const std::optional<int> players = ValueInt(value);
        if (!stars || !players) continue;
        // Different names can give the same count, as "5" and "05" do; the second one ends the
        // reading.
        if (!playerAmountPerStar.Add(*stars, *players)) return false;
    }
    return true;
}

bool LeaderboardManager::CanShowStarRank() {
    const int* all = playerAmountPerStar.Find(0);
    return all && *all > 0;
}

float LeaderboardManager::TopXStarRank(int totalStars) {
    if (!CanShowStarRank()) return 1.0f;
    const int* players = playerAmountPerStar.Find(totalStars);
    // Without an exact entry, only a count at or above the highest populated one gets a share.
    // With {0: 1000, 5: 400, 10: 50}, 12 stars use entry 10 and give 0.05, while 7 stars give 1.
    if (!players) {
        std::optional<int> highest;
        for (const auto& [stars, amount] : playerAmountPerStar)
            if (amount > 0 && (!highest || stars > *highest)) highest = stars;
        if (!highest || totalStars < *highest) return 1.0f;
        players = playerAmountPerStar.Find(*highest);
    }
    return static_cast<float>(static_cast<double>(*players) / *playerAmountPerStar.Find(0));
}

float LeaderboardManager::BeatXStarRank(int totalStars) { return 1.0f - TopXStarRank(totalStars); }

double LeaderboardManager::BeatXStarRankConverted(int totalStars) {
    if (!CanShowStarRank()) return 0.0;
    // The cap keeps the result from reaching 100: a share of 0.0005 would give 99.95 and becomes
    // 99.9, while 0.05 gives 95.
    return static_cast<double>(std::min(BeatXStarRank(totalStars), 0.999f) * 100.0f);
}

} // namespace vellora
