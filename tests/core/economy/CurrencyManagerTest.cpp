/*
 * Checks how CurrencyManager changes the balances and in which order it informs the rest of the
 * game. The fixture leaves the cached idle rate out of date on purpose, then registers listeners
 * that append to a shared journal. Because each listener reads live state when it runs, comparing
 * the journal shows both which events were raised and what was already updated at that moment.
 * Tests prepare balances and quests directly, call CurrencyManager, then read back balances, quest
 * values, journal and log, so a reordered step shows up even where the final balances agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/economy/CurrencyManager.h"
#include "core/economy/IdleCashManager.h"
#include "production/boosts/BoostManager.h"
#include "progression/quests/QuestManager.h"
#include "support/GameStateTest.h"
#include "support/IdleWorld.h"
#include "ui/BackgroundAnimationUI.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

class CurrencyManagerTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // A world that earns while away, changed in a way the cached idle
        // rate has not seen yet: only a recomputation makes it fresh.
        test::IdleWorld::Earn(1, 3.0, 4.0);
        // The call also stores its result as the cached rate, so it has to sit between the two
        // Earn calls. Here the export ship takes 4 of the 6 goods delivered; after the second call
        // it could take all 6, so a fresh rate is one and a half times this one.
        staleRate = IdleCashManager::CalculateIdleCashPerSecond(0);
        test::IdleWorld::Earn(1, 3.0, 10.0);
        // Needed by the test that expects an empty log after a valid reduction.
        logs().Clear(); // the catalogs' first-use checks
        listener = Create("listener");
        // Each entry shows what a listener sees when it runs.
        CurrencyManager::OnCoinsChangedEvent.Add(listener, [this] {
            // The cast drops the six decimals std::to_string would print for a double, giving
            // "coins 60". The exact comparison with staleRate works because an untouched cache
            // still holds the very same double.
            journal.push_back("coins " + std::to_string(static_cast<long long>(GameData::Coins())) +
                              (IdleCashManager::IdleCashPerSecond() == staleRate ? " rate stale" : " rate fresh") +
                              " quests " + std::to_string(static_cast<long long>(EarnedForQuests())));
        });
        CurrencyManager::OnGemsChangedEvent.Add(listener, [this] { journal.push_back("gems"); });
        CurrencyManager::OnTokensChangedEvent.Add(listener, [this] { journal.push_back("tokens"); });
        CurrencyManager::OnCredibilityChangedEvent.Add(listener, [this] { journal.push_back("credibility"); });
        // With the re-read quests 2 (automation) and 3 (levels), their values.
        QuestManager::OnQuestProgressEvent.Add(listener, [this] {
            std::string entry = "quest progress";
            const auto& quests = GameData::Quests();
            auto value = [&quests](int id) { return std::to_string(static_cast<int>(quests.at(id).ReachedValue)); };
            // Other tests reuse these ids for different quests, such as id 2 for spent tokens, so
            // the type is checked as well; those entries stay a plain "quest progress".
            if (quests.contains(2) && quests.at(2).Type == QuestCatalog::Type::AutomateTotal)
                entry += " automate " + value(2);
            if (quests.contains(3) && quests.at(3).Type == QuestCatalog::Type::OwnTotalLevel)
                entry += " level " + value(3);
            journal.push_back(entry);
        });
    }
    // An existing quest with the same id is replaced. The returned reference points into the
    // save's container, so callers can set or read ReachedValue in place; the token test keeps one
    // across a second insertion and relies on it staying valid.
    QuestModel& AddQuest(int id, QuestCatalog::Type type) {
        QuestModel quest(id);
        quest.Type = type;
        return GameData::Quests().insert_or_assign(id, quest).first->second;
    }
    // Throws when quest 1 was not added, unlike EarnedForQuests, which the coin listener also
    // calls in tests without that quest and which then has to yield 0.
    QuestModel& earnCoins() { return GameData::Quests().at(1); }
    static double EarnedForQuests() {
        const auto it = GameData::Quests().find(1);
        return it == GameData::Quests().end() ? 0.0 : it->second.ReachedValue;
    }

    double staleRate = 0.0;
    engine::GameObject* listener = nullptr;
    // Entries from all events share one list, which is what makes the order between different
    // events testable.
    std::vector<std::string> journal;
};

TEST_F(CurrencyManagerTest, ReduceCoinsSubtractsRecomputesTheRateAnnouncesThenChecksQuests) {
    AddQuest(1, QuestCatalog::Type::EarnCoins);
    // A value no re-read would give. As long as an entry shows -1, that quest has not been read
    // again, so "automate 5 level -1" followed by "automate 5 level 4" proves the automation pass
    // ends before the level pass starts.
    AddQuest(2, QuestCatalog::Type::AutomateTotal).ReachedValue = -1.0;
    AddQuest(3, QuestCatalog::Type::OwnTotalLevel).ReachedValue = -1.0;
    GameData::SetCoins(100.0);

    CurrencyManager::ReduceCoins(40.0);

    // The coin listener already sees the new balance and the recomputed rate;
    // then the automation quests are re-read, then the level quests.
    EXPECT_EQ(journal, (std::vector<std::string>{"coins 60 rate fresh quests 0", "quest progress automate 5 level -1",
                                                 "quest progress automate 5 level 4"}));
    EXPECT_GT(IdleCashManager::IdleCashPerSecond(), staleRate);
    EXPECT_TRUE(logs().Lines().empty());
}

// The running boost doubles 100 to 200, and that boosted amount reaches the balance, the world
// total (10 + 200), the overall total (30 + 200) and the quest. The log line keeps the amount
// passed in, 100. The rate stays stale because a credit, unlike a reduction, does not recompute
// it.
TEST_F(CurrencyManagerTest, AddCoinsCreditsTimesTheCoinBoostAndReportsBeforeAnnouncing) {
    AddQuest(1, QuestCatalog::Type::EarnCoins);
    BoostManager::ProcessDoubleBoostAd();
    GameData::SetCoins(0.0);
    GameData::SetTotalWorldCoins(10.0);
    data().TotalCoins = 30.0;

    CurrencyManager::AddCoins(100.0);

    EXPECT_EQ(GameData::Coins(), 200.0);
    EXPECT_EQ(GameData::TotalWorldCoins(), 210.0);
    EXPECT_EQ(data().TotalCoins, 230.0);
    EXPECT_EQ(earnCoins().ReachedValue, 200.0);
    // The earn-coins quest, then the refill's level and automation re-reads.
    const std::vector<std::string> credited{"quest progress", "quest progress", "quest progress"};
    // Copies the three quest entries and puts the coin entry last, so the comparison fails if
    // coins are announced before the quests are updated.
    auto then = [&credited](std::string coins) {
        std::vector<std::string> entries = credited;
        entries.push_back(std::move(coins));
        return entries;
    };
    EXPECT_EQ(journal, then("coins 200 rate stale quests 200"));
    EXPECT_TRUE(logs().Contains("Add coins 100\n"));

    // Idle coins are credited as given whatever boost runs.
    journal.clear();
    // IdleCashManager already weighs double income into the amount it grants; doubling here would
    // pay the boost twice. So 200 + 50 gives 250, not 300.
    CurrencyManager::AddIdleCoins(50.0, false);
    EXPECT_EQ(GameData::Coins(), 250.0);
    EXPECT_EQ(earnCoins().ReachedValue, 250.0);
    EXPECT_EQ(journal, then("coins 250 rate stale quests 250"));
    EXPECT_TRUE(logs().Contains("Add Idle coins 50\n"));
}

// In event mode both kinds of credit raise the world's coins, 5 + 5 = 10, while TotalCoins keeps
// its 7.
TEST_F(CurrencyManagerTest, EventPlayModeEarnsWorldCoinsButNotTheTotal) {
    data().CurrentPlayMode = PlayMode::Event;
    data().TotalCoins = 7.0;
    const double world = GameData::TotalWorldCoins();
    CurrencyManager::AddCoins(5.0);
    CurrencyManager::AddIdleCoins(5.0, false);
    EXPECT_EQ(data().TotalCoins, 7.0);
    EXPECT_EQ(GameData::TotalWorldCoins(), world + 10.0);
}

// The animation is optional decoration: the credit must not depend on the particles or the info
// bar being in the scene. The balance starts at 100, so three credits of 5 give 115, with one coin
// announcement each.
TEST_F(CurrencyManagerTest, AnimatedIdleCoinsGoThroughWithOrWithoutTheHud) {
    CurrencyManager::AddIdleCoins(5.0, true); // no reward particles, no info bar
    Create("Particles")->AddComponent<BackgroundAnimationUI>();
    CurrencyManager::AddIdleCoins(5.0, true); // particles, no info bar
    Create("InfoBar")->AddComponent<PopUpInfoBarManager>();
    CurrencyManager::AddIdleCoins(5.0, true);
    EXPECT_EQ(GameData::Coins(), 115.0);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& e) { return e.starts_with("coins"); }),
              3);
}

// Adding refuses zero, while reducing refuses only negative or non-finite amounts, so zero appears
// here just for the add calls. NaN and infinity have their own rows because a simple sign
// comparison treats them differently: NaN fails every ordering test, positive infinity passes
// "greater than zero".
TEST_F(CurrencyManagerTest, WrongAmountsChangeNothingAndRaiseNothing) {
    struct Case {
        const char* name;
        std::function<void()> call;
        // Null marks a call that is refused without a log line; here that is only the negative
        // credibility reduction.
        const char* error; // desktop error log, or null
    };
    const Case cases[] = {
        {"coins 0", [] { CurrencyManager::AddCoins(0.0); }, "Add Coins 0 wrong sign."},
        {"coins -1", [] { CurrencyManager::AddCoins(-1.0); }, "Add Coins -1 wrong sign."},
        {"coins NaN", [] { CurrencyManager::AddCoins(std::nan("")); }, "Add Coins NaN wrong sign."},
        {"coins +inf", [] { CurrencyManager::AddCoins(INFINITY); }, "Add Coins Infinity wrong sign."},
        {"idle 0", [] { CurrencyManager::AddIdleCoins(0.0, true); }, "Add Idle Coins 0 wrong sign."},
        {"idle +inf", [] { CurrencyManager::AddIdleCoins(INFINITY, false); }, "Add Idle Coins Infinity wrong sign."},
        {"idle -inf", [] { CurrencyManager::AddIdleCoins(-INFINITY, false); }, "Add Idle Coins -Infinity wrong sign."},
        {"gems 0", [] { CurrencyManager::AddGems(0); }, "Add Gems 0 wrong sign."},
        {"tokens -3", [] { CurrencyManager::AddTokens(-3); }, "Add Tokens -3 wrong sign."},
        {"credibility 0", [] { CurrencyManager::AddCredibility(0); }, "Add Credibility 0 wrong sign."},
        {"reduce coins -1", [] { CurrencyManager::ReduceCoins(-1.0); }, "Reduce Coins -1 wrong sign."},
        {"reduce coins NaN", [] { CurrencyManager::ReduceCoins(std::nan("")); }, "Reduce Coins NaN wrong sign."},
        {"reduce coins +inf", [] { CurrencyManager::ReduceCoins(INFINITY); }, "Reduce Coins Infinity wrong sign."},
        {"reduce gems -1", [] { CurrencyManager::ReduceGems(-1); }, "Reduce Gems -1 wrong sign."},
        {"reduce tokens -1", [] { CurrencyManager::ReduceTokens(-1); }, "Reduce Tokens -1 wrong sign."},
        {"reduce credibility -1", [] { CurrencyManager::ReduceCredibility(-1); }, nullptr},
    };
    // Three different amounts, so a call that touched the wrong currency would show.
    data().Gems = 5;
    data().Tokens = 6;
    data().Credibility = 7;
    for (const Case& c : cases) {
        // Cleared per case, since the count below expects exactly one error from the call, or
        // none.
        logs().Clear();
        c.call();
        EXPECT_EQ(GameData::Coins(), 100.0) << c.name;
        EXPECT_EQ(GameData::TotalWorldCoins(), 100.0) << c.name;
        EXPECT_EQ(GameData::Gems(), 5) << c.name;
        EXPECT_EQ(GameData::Tokens(), 6) << c.name;
        EXPECT_EQ(GameData::Credibility(), 7) << c.name;
        EXPECT_EQ(logs().Count("wrong sign.", engine::LogLevel::Error), c.error ? 1 : 0) << c.name;
        if (c.error) {
            EXPECT_TRUE(logs().Contains(std::string(c.error) + "\n")) << c.name;
        }
    }
    // Checked once after the loop, as no case may leave an entry. The rate must still be the stale
    // one, which shows that a refused coin reduction returns before the recomputation.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(IdleCashManager::IdleCashPerSecond(), staleRate);
}

// A reduction by zero runs the whole path: the event is raised, and for coins the rate is
// recomputed and the quests are re-read. The affordability checks accept an exact match, but the
// reductions do not consult them: 100 - 101 leaves -1. Callers have to ask CanBuy first if a
// balance must not go below zero.
TEST_F(CurrencyManagerTest, ZeroReductionsGoThroughAndReductionsDoNotClamp) {
    data().Gems = 3;
    CurrencyManager::ReduceGems(0);
    CurrencyManager::ReduceCredibility(0);
    CurrencyManager::ReduceTokens(0);
    CurrencyManager::ReduceCoins(0.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"gems", "credibility", "tokens", "coins 100 rate fresh quests 0",
                                                 "quest progress", "quest progress"}));

    EXPECT_TRUE(CurrencyManager::CanBuyWithCoins(100.0));
    EXPECT_FALSE(CurrencyManager::CanBuyWithCoins(100.5));
    CurrencyManager::ReduceCoins(101.0);
    EXPECT_EQ(GameData::Coins(), -1.0);
    EXPECT_TRUE(CurrencyManager::CanBuyWithGems(3));
    EXPECT_FALSE(CurrencyManager::CanBuyWithGems(4));
    CurrencyManager::ReduceGems(4);
    EXPECT_EQ(GameData::Gems(), -1);
}

// In event mode tokens go to and from TokensEvent, 8 - 3 = 5, and the normal balance stays 0. Each
// quest counts its own direction, so spending does not lower the 8 earned. The quest is updated
// before the token event in both directions.
TEST_F(CurrencyManagerTest, TokensFollowThePlayModeAndFeedTheTokenQuests) {
    QuestModel& earned = AddQuest(1, QuestCatalog::Type::EarnAmountTokens);
    QuestModel& spent = AddQuest(2, QuestCatalog::Type::SpendAmountTokens);
    data().CurrentPlayMode = PlayMode::Event;
    CurrencyManager::AddTokens(8);
    CurrencyManager::ReduceTokens(3);
    EXPECT_EQ(data().TokensEvent, 5);
    EXPECT_EQ(data().Tokens, 0);
    EXPECT_TRUE(CurrencyManager::CanBuyWithTokens(5));
    EXPECT_FALSE(CurrencyManager::CanBuyWithTokens(6));
    EXPECT_EQ(earned.ReachedValue, 8.0);
    EXPECT_EQ(spent.ReachedValue, 3.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"quest progress", "tokens", "quest progress", "tokens"}));
}

// Signed overflow is undefined in C++, so the sum has to be limited before it is stored. INT_MAX -
// 1 plus 5 stops at INT_MAX, and INT_MIN + 1 minus INT_MAX stops at INT_MIN. A balance at the
// limit still moves normally afterwards, as adding 2 shows.
TEST_F(CurrencyManagerTest, WholeNumberBalancesSaturateInsteadOfWrapping) {
    data().Gems = INT_MAX - 1;
    CurrencyManager::AddGems(5);
    EXPECT_EQ(GameData::Gems(), INT_MAX);
    data().Credibility = INT_MIN + 1;
    CurrencyManager::ReduceCredibility(INT_MAX);
    EXPECT_EQ(GameData::Credibility(), INT_MIN);
    CurrencyManager::AddCredibility(2);
    EXPECT_EQ(GameData::Credibility(), INT_MIN + 2);
}

} // namespace
} // namespace vellora
