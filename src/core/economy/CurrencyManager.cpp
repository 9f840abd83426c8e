/*
 * Changes the player's coins, gems, tokens and credibility in GameData and tells the rest of the
 * game. An operation first rejects an unusable amount, then writes the balance, and only then
 * informs quests, sounds, champions and event listeners, so that these read the new balance. Coins
 * are doubles; the other currencies are ints and go through Sum. The Reduce methods do not compare
 * the amount with the balance, so a caller asks the matching CanBuyWith method before paying.
 */
#include "core/economy/CurrencyManager.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/media/AudioManager.h"
#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "core/save/SaveNumberText.h"
#include "champions/ChampionManager.h"
#include "production/boosts/BoostManager.h"
#include "progression/quests/QuestManager.h"
#include "ui/BackgroundAnimationUI.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

std::string Text(double amount) { return SaveNumberText::General(amount, 15); }

// Balances saturate instead of overflowing.
int Sum(int balance, int64_t change) {
    // Added in 64 bits, where the sum cannot wrap for the int amounts passed here: 2147483600 plus
    // 100 is 2147483700, above INT_MAX, so the balance becomes 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + change;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// Logs on desktop only; on a phone the caller still drops the amount, but without this error.
void WrongSign(const std::string& what) {
    if (PlatformHelper::IsDesktop()) LogHelper::LogError(what + " wrong sign.");
}

// Positive and finite: +inf must not reach the save.
bool Creditable(double amount) { return amount > 0.0 && std::isfinite(amount); }

} // namespace

// Expects an amount already checked by the caller. The balance and the world's total grow in every
// play mode, the overall TotalCoins only in Normal.
void CurrencyManager::CreditCoins(double amount) {
    GameData::SetCoins(GameData::Coins() + amount);
    GameData::SetTotalWorldCoins(GameData::TotalWorldCoins() + amount);
    if (GameData::CurrentPlayMode() == PlayMode::Normal) GameData::Data().TotalCoins += amount;
}

void CurrencyManager::AddCoins(double amount) {
    LogHelper::Log("Add coins " + Text(amount));
    if (!Creditable(amount)) {
        WrongSign("Add Coins " + Text(amount));
        return;
    }
    // The boost applies after the check, and quests count the boosted sum: 100 coins at a boost of
    // 2 credit and report 200.
    const double credited = amount * BoostManager::TotalCoinBoost();
    CreditCoins(credited);
    QuestManager::ReportCoinsEarned(credited);
    OnCoinsChangedEvent.Raise();
    AudioManager::Play(AudioManager::Type::CoinsAdded);
}

void CurrencyManager::AddIdleCoins(double amount, bool animate) {
    LogHelper::Log("Add Idle coins " + Text(amount));
    if (!Creditable(amount)) {
        WrongSign("Add Idle Coins " + Text(amount));
        return;
    }
    // Credited as given, without the coin boost that AddCoins applies.
    CreditCoins(amount);
    AudioManager::Play(AudioManager::Type::CoinsAdded);
    QuestManager::ReportCoinsEarned(amount);
    OnCoinsChangedEvent.Raise();
    if (animate && BackgroundAnimationUI::instance) {
        BackgroundAnimationUI::instance->PlayCoinAnimationTitleBar(25);
        // Nested in the animation branch, so the message appears only when the animation was
        // requested and its UI exists.
        if (PopUpInfoBarManager::instance)
            PopUpInfoBarManager::instance->Init(PopUpInfoBarManager::Message::IdleCashAdded, 0, "");
    }
}

void CurrencyManager::AddGems(int amount) {
    // Zero is refused when adding, whereas the Reduce methods accept it, so a price of 0 goes
    // through.
    if (amount <= 0) {
        WrongSign("Add Gems " + std::to_string(amount));
        return;
    }
    GameData::SetGems(Sum(GameData::Gems(), amount));
    AudioManager::Play(AudioManager::Type::PremiumCurrencyAdded);
    OnGemsChangedEvent.Raise();
}

void CurrencyManager::AddTokens(int amount) {
    if (amount <= 0) {
        WrongSign("Add Tokens " + std::to_string(amount));
        return;
    }
    GameData::SetTokens(Sum(GameData::Tokens(), amount));
    AudioManager::Play(AudioManager::Type::PremiumCurrencyAdded);
    QuestManager::ReportTokensEarned(amount);
    // Champion cards re-check what the new balance lets them upgrade.
    ChampionManager::RefreshStateForUnlockedChampions();
    // Raised last, so token listeners find quests and champion states already updated.
    OnTokensChangedEvent.Raise();
}

void CurrencyManager::AddCredibility(int amount) {
    if (amount <= 0) {
        WrongSign("Add Credibility " + std::to_string(amount));
        return;
    }
    GameData::SetCredibility(Sum(GameData::Credibility(), amount));
    AudioManager::Play(AudioManager::Type::PremiumCurrencyAdded);
    OnCredibilityChangedEvent.Raise();
}

void CurrencyManager::ReduceCoins(double amount) {
    // NaN fails the test; so does +inf, which would leave -inf in the save.
    if (!(amount >= 0.0) || std::isinf(amount)) {
        WrongSign("Reduce Coins " + Text(amount));
        return;
    }
    GameData::SetCoins(GameData::Coins() - amount);
    // Handlers change the station before they pay, so the new rate includes
    // the purchase, and coin listeners already read it.
    IdleCashManager::CalculateIdleCashPerSecond(0);
    OnCoinsChangedEvent.Raise();
    QuestManager::CheckAutomationQuests();
    QuestManager::CheckLevelQuests();
}

void CurrencyManager::ReduceGems(int amount) {
    if (amount < 0) {
        WrongSign("Reduce Gems " + std::to_string(amount));
        return;
    }
    // There is no floor at zero: 50 gems less 80 would leave -30, hence the need to ask
    // CanBuyWithGems first.
    GameData::SetGems(Sum(GameData::Gems(), -static_cast<int64_t>(amount)));
    OnGemsChangedEvent.Raise();
}

void CurrencyManager::ReduceTokens(int amount) {
    if (amount < 0) {
        WrongSign("Reduce Tokens " + std::to_string(amount));
        return;
    }
    GameData::SetTokens(Sum(GameData::Tokens(), -static_cast<int64_t>(amount)));
    // Quests receive the spent amount as a positive number, separately from the earned tokens
    // reported in AddTokens.
    QuestManager::ReportTokensSpent(amount);
    ChampionManager::RefreshStateForUnlockedChampions();
    OnTokensChangedEvent.Raise();
}

void CurrencyManager::ReduceCredibility(int amount) {
    // A negative amount is ignored here without the error the other Reduce methods log.
    if (amount < 0) return;
    GameData::SetCredibility(Sum(GameData::Credibility(), -static_cast<int64_t>(amount)));
    OnCredibilityChangedEvent.Raise();
}

// A price equal to the balance is affordable, here and in the two below. A NaN price compares
// false and so cannot be bought.
bool CurrencyManager::CanBuyWithCoins(double price) { return GameData::Coins() >= price; }
bool CurrencyManager::CanBuyWithGems(int price) { return GameData::Gems() >= price; }
bool CurrencyManager::CanBuyWithTokens(int price) { return GameData::Tokens() >= price; }

} // namespace vellora
