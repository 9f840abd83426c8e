/*
 * Tests the info bar through its manager: which text a message produces, how numbers and texts
 * fill placeholders, and how the bar grows, stays, shrinks and hides. The fixture builds the bar's
 * prefab and then takes the manager from its static instance. Time moves only through Step, at 64
 * steps to the second, so each phase can be checked at an exact step and a message's effect can be
 * read right after it is sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/hud/InfoBarPrefab.h"
#include "core/GameData.h"
#include "support/GameStateTest.h"
#include "ui/PopUpInfoBarManager.h"

namespace vellora {
namespace {

using M = PopUpInfoBarManager::Message;

class InfoBarTest : public test::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Build has to come before the instance is read, since the bar under test is the one it
        // creates.
        InfoBarPrefab::Build(*Create("PopUpInfoBar"));
        bar = PopUpInfoBarManager::instance;
    }
    std::string text() const { return bar->messageText->text; }
    bool shown() const { return bar->messageBar->gameObject()->activeSelf(); }
    engine::Vec3 scale() const { return bar->messageBar->transform()->localScale(); }
    // Compares each axis with a small tolerance, as the scales come from float interpolation; the
    // label tells which phase failed.
    void ExpectScale(engine::Vec3 want, const char* when) const {
        const engine::Vec3 s = scale();
        EXPECT_NEAR(s.x, want.x, 1e-5f) << when;
        EXPECT_NEAR(s.y, want.y, 1e-5f) << when;
        EXPECT_NEAR(s.z, want.z, 1e-5f) << when;
    }

    PopUpInfoBarManager* bar = nullptr;
};

TEST_F(InfoBarTest, EveryMessageHasItsText) {
    // Placeholders stay as they are without a number or a text.
    const char* texts[] = {
        "Not enough Cash",
        "Not enough Tokens",
        "Not enough Gems",
        "Not enough Badges",
        "Already received",
        "Idle Cash added",
        "Day lasts from 07:00 AM to 11:00 PM",
        "Night lasts from 11:00 PM to 07:00 AM",
        "Requires Champion at level {NUMBER}",
        "Assign a Champion first",
        "Choose Champion below",
        "Champion at max level",
        "Evolve Champion before leveling up",
        "Already at max",
        "Not enough cards",
        "Can be found in boxes",
        "Not all champions selected",
        "Already automated",
        "Factory max expanded",
        "Nothing to pick up",
        "Nothing to export",
        "Monument at max stage",
        "Reward already received",
        "Carrier unlocks with the factory",
        "All Characters carry the same amount",
        "Complete {NUMBER} more quest{TEXT} to star up",
        "You need a factory to receive orders",
        "Finish order to expand the factory",
        "You already won battle {TEXT}",
        "Complete previous battle first",
        "Win {NUMBER} more battles",
        "Win {NUMBER} more battle",
        "Complete more quests to unlock next battles",
        "More battles coming soon",
        "Boost already maxed",
        "Video is not available yet",
        "Free Box available in {TIME}",
        "All videos watched for this stage",
        "Ad Reward granted",
        "Copied",
        "Wait {TIME} to sync again",
        "iOS 13.5 or higher needed",
        "Please connect to the Internet",
        "This device is not supported",
        "We are working on it :-)",
    };
    // Position in the table is the message's numeric value, so the order matters. A new message
    // needs its text at the matching index, and both the 45 here and the loop's limit raised.
    static_assert(std::size(texts) == 45);
    for (int i = 0; i < 45; ++i) {
        bar->Init(static_cast<M>(i));
        EXPECT_EQ(text(), texts[i]) << "message " << i;
    }
    // Values outside the table, on either side, give an empty text, yet the bar still appears.
    for (int unknown : {45, 46, -1}) {
        bar->Init(static_cast<M>(unknown), 3, "s");
        EXPECT_EQ(text(), "") << unknown;
        EXPECT_TRUE(shown());
    }
}

TEST_F(InfoBarTest, NumberAndTextFillTheirPlaceholders) {
    // A number of 0 counts as none and leaves {NUMBER} standing, while a negative one is written
    // out. An empty text does replace {TEXT}, with nothing. {TIME} is filled by neither.
    const struct {
        M message;
        int par;
        const char* replace; // null: no replacement
        const char* text;
    } cases[] = {
        {M::QuestsLeft, 1, "", "Complete 1 more quest to star up"},
        {M::QuestsLeft, 3, "s", "Complete 3 more quests to star up"},
        {M::QuestsLeft, 3, nullptr, "Complete 3 more quest{TEXT} to star up"},
        {M::ChampionLevelNeeded, 0, nullptr, "Requires Champion at level {NUMBER}"},
        {M::ChampionLevelNeeded, 12, nullptr, "Requires Champion at level 12"},
        {M::BattleXMorePl, -2, "x", "Win -2 more battles"},
        {M::BattleCompleted, 0, "Coral Reef", "You already won battle Coral Reef"},
        {M::BattleCompleted, 0, "", "You already won battle "},
        {M::FreeBoxNotReady, 5, "5 min", "Free Box available in {TIME}"},
        {M::Copied, 7, "x", "Copied"},
    };
    for (const auto& c : cases) {
        // A null entry picks the call without a text; the empty string goes through the other one,
        // and the two give different results.
        if (c.replace) bar->Init(c.message, c.par, c.replace);
        else bar->Init(c.message, c.par);
        EXPECT_EQ(text(), c.text);
    }
}

// Grow 0.3 s along the square root, stay 1.5 s, shrink 0.2 s, then hide; a
// new message starts over at once.
TEST_F(InfoBarTest, BarGrowsStaysShrinksAndRestarts) {
    const engine::Vec3 start{0.5f, 1.4f, 1.0f};
    const engine::Vec3 target{1.0f, 1.0f, 1.0f};
    EXPECT_FALSE(shown());
    bar->Init(M::NotEnoughGems);
    EXPECT_TRUE(shown());
    ExpectScale(start, "shown");
    Step(10);
    // Ten steps are 0.156 s of the 0.3 s growth, or 0.52; the root makes that about 0.72. The
    // width is then about 0.86 and the height about 1.11.
    const float grown = std::sqrt((10.0f / 64.0f) / 0.3f);
    ExpectScale(engine::Vec3::LerpUnclamped(start, target, grown), "growing");
    Step(10);
    ExpectScale(target, "grown");
    // Phases end on whole steps: growth takes 20 (0.3 s is 19.2), the stay 96 and the shrinking 13
    // (0.2 s is 12.8), 129 in all. This step ends the stay, still at full size.
    Step(96);
    ExpectScale(target, "end of the stay");
    Step(6);
    // Shrinking is linear and on all three axes: six steps leave 1 - 0.09375 / 0.2, about 0.53.
    ExpectScale(target * (1.0f - (6.0f / 64.0f) / 0.2f), "shrinking");
    Step(6);
    // Step 128 is the last one with the bar showing; the next hides it.
    EXPECT_TRUE(shown());
    Step();
    EXPECT_FALSE(shown());

    bar->Init(M::NotEnoughCash);
    Step(32);
    // Sent 32 steps into the previous message. Were the old timing still running, the bar would
    // hide after 97 more steps; instead it lasts a full 129 again.
    bar->InitStars(4);
    ExpectScale(start, "restarted");
    EXPECT_TRUE(bar->starContent->activeSelf());
    EXPECT_FALSE(bar->messageContent->activeSelf());
    EXPECT_EQ(bar->starAmountText->text, "4");
    Step(128);
    EXPECT_TRUE(shown());
    Step();
    EXPECT_FALSE(shown());

    bar->Init(M::Copied);
    EXPECT_TRUE(bar->messageContent->activeSelf());
    EXPECT_FALSE(bar->starContent->activeSelf());
}

TEST_F(InfoBarTest, TimeMessagesRefreshUntilTheNextMessageOrTheEnd) {
    int calls = 0;
    // The function is called at once and again as time passes, so the number in the text shows
    // which call produced it. It captures calls by reference, and the count runs on through the
    // whole test.
    bar->InitTime(M::SyncWaitTime, [&calls] { return std::to_string(++calls) + "s"; });
    EXPECT_EQ(text(), "Wait 1s to sync again");
    Step(16);
    EXPECT_EQ(text(), "Wait 2s to sync again");
    Step(48);
    // One call at the start and four within 64 steps, which fits a refresh every 16 steps, or 0.25
    // s.
    EXPECT_EQ(calls, 5);

    bar->Init(M::Copied);
    Step(64);
    EXPECT_EQ(text(), "Copied");
    EXPECT_EQ(calls, 5);

    // The refresh ends with the bar.
    bar->InitTime(M::FreeBoxNotReady, [&calls] { return std::to_string(++calls); });
    // 192 steps go well past the 129 after which the bar hides; the count must then stand still.
    Step(64 * 3);
    EXPECT_FALSE(shown());
    const int atEnd = calls;
    Step(64);
    EXPECT_EQ(calls, atEnd);

    // Without a function the placeholder stays.
    bar->InitTime(M::FreeBoxNotReady, nullptr);
    Step(32);
    EXPECT_EQ(text(), "Free Box available in {TIME}");
}

TEST_F(InfoBarTest, QuestsLeftCountTheRowsUpToTheTarget) {
    // With 1002 as the highest quest, target 1005 leaves 3. A target already reached, such as 900,
    // gives 0 and not a negative number. Only exactly 1 takes the singular, so 0 reads "quests".
    GameData::SetMaxQuestID(1002);
    const struct {
        int target;
        const char* text;
    } cases[] = {
        {1003, "Complete 1 more quest to unlock"},
        {1005, "Complete 3 more quests to unlock"},
        {1002, "Complete 0 more quests to unlock"},
        {900, "Complete 0 more quests to unlock"},
    };
    for (const auto& c : cases) {
        bar->InitQuests(c.target);
        EXPECT_EQ(text(), c.text) << c.target;
    }
}

} // namespace
} // namespace vellora
