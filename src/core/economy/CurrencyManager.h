#pragma once
#include <string_view>

#include "engine/Event.h"

namespace vellora {

// Every balance change of the four currencies passes here: coins (per world),
// gems, tokens (per play mode) and credibility. The balances live in the save
// record; each change raises its currency's event before returning, and
// listeners re-read the balance through GameData.
//
// Wrong amounts are refused without an error: adding a non-positive or
// non-finite amount does nothing. Reductions neither check the balance nor
// clamp at zero, so callers ask CanBuyWith... first.
class CurrencyManager {
public:
    CurrencyManager() = delete;

    // Currency keys of rewards, offers and prices.
    static constexpr std::string_view Coins = "Coins";
    static constexpr std::string_view Gems = "Gems";
    static constexpr std::string_view Tokens = "Tokens";
    static constexpr std::string_view Credibility = "Credibility";
    static constexpr std::string_view RealMoney = "RealMoney";

    static inline engine::Event<> OnCoinsChangedEvent;
    static inline engine::Event<> OnGemsChangedEvent;
    static inline engine::Event<> OnTokensChangedEvent;
    static inline engine::Event<> OnCredibilityChangedEvent;

    // Production-chain payments: credited times the world's total coin boost.
    static void AddCoins(double amount);
    // Idle income and rewards: credited as given. animate flies coins to the
    // title bar and shows the info bar.
    static void AddIdleCoins(double amount, bool animate);
    static void AddGems(int amount);
    static void AddTokens(int amount);
    static void AddCredibility(int amount);

    // Subtracting zero goes through, with all its effects.
    static void ReduceCoins(double amount);
    static void ReduceGems(int amount);
    static void ReduceTokens(int amount);
    static void ReduceCredibility(int amount);

    static bool CanBuyWithCoins(double price);
    static bool CanBuyWithGems(int price);
    static bool CanBuyWithTokens(int price);

private:
    static void CreditCoins(double amount);
};

} // namespace vellora
