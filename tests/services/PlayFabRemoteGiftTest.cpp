/*
 * Follows remote gifts from the backend's JSON list to the player's balance.
 * InvokeRemoteGiftGranting adds the valid new gifts to the list in the saved store data, the grant
 * window shows the next one not yet picked up, and claiming it pays it out and marks it. Most
 * tests call these steps directly on a HUD fixture. The last one boots the whole game and waits
 * for the window to open without being asked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "champions/rewards/GrantAnimationWindow.h"
#include "core/GameData.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "services/PlayFabRemoteGift.h"
#include "support/BootedGameTest.h"
#include "support/HudTest.h"

namespace vellora {
namespace {

using Gift = PlayFabRemoteGift::Gift;

class PlayFabRemoteGiftTest : public test::HudTest {
protected:
    // Returns the saved list itself and not a copy, so tests can clear it, mark gifts in it and
    // compare addresses with NextGift.
    StorePersistModel::RemoteGiftList& gifts() { return data().StorePersist.RemoteGifts; }
    // Taps the screen at the component's centre, so the tap has to find the button there. The step
    // afterwards lets the game handle it.
    void TapOn(engine::Component* c) {
        Tap(CentreOf(c->gameObject()));
        Step();
    }
};

TEST_F(PlayFabRemoteGiftTest, NewValidGiftsAreKeptOnceInListOrder) {
    PlayFabRemoteGift::InvokeRemoteGiftGranting(R"([
        {"GrantDate": "2023-07-05", "Type": "GEMS", "Amount": 50, "Message": "Thank you!", "Origin": "FB page"},
        {"GrantDate": "2023/7/5", "Type": "gems", "Amount": 50, "Message": "Again", "Origin": "facebook"},
        {"GrantDate": "2023.07.06", "Type": "stars", "Origin": "Instagram story"},
        {"GrantDate": "2023,7,7", "Type": "coins"},
        {"Type": "gems"},
        {"GrantDate": "2023-7-8", "Type": "gems", "Amount": 0},
        {"GrantDate": "2023-7-8", "Type": "gems", "Amount": -3},
        {"GrantDate": "2023:7:9", "Type": "Stars", "Amount": 2, "Origin": "the newsletter"}
    ])");
    // Of the eight entries three stay. The second repeats the first with another date style,
    // letter case and name for the same origin, so the first message is kept. Coins, a missing
    // date and the amounts 0 and -3 are dropped without stopping the list. An assertion, because
    // the lines below index up to 2.
    ASSERT_EQ(gifts().size(), 3u);
    EXPECT_EQ(gifts()[0].GrantDate, engine::DateTime::FromCivil(2023, 7, 5, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(gifts()[0].Type, "gems");
    EXPECT_EQ(gifts()[0].Origin, "facebook");
    EXPECT_EQ(gifts()[0].Message, "Thank you!");
    EXPECT_EQ(gifts()[1].Type, "stars");
    EXPECT_EQ(gifts()[1].Amount, 1) << "no amount grants one";
    EXPECT_EQ(gifts()[1].Origin, "instagram");
    EXPECT_EQ(gifts()[2].Origin, "generic");

    // Sent again with every upload answer, even once picked up: still once.
    gifts()[0].PickedUp = true;
    PlayFabRemoteGift::InvokeRemoteGiftGranting(R"([{"GrantDate": "2023-07-05", "Type": "gems", "Amount": 50,
                                                     "Origin": "fb"}])");
    EXPECT_EQ(gifts().size(), 3u);
    EXPECT_EQ(PlayFabRemoteGift::NextGift(), &gifts()[1]);
}

TEST_F(PlayFabRemoteGiftTest, ABadDateStopsTheListKeepingTheGiftsBeforeIt) {
    // In turn: no day, letters for the month, 30 February, month 13 and month 0. Unlike an entry
    // with no date at all, which is skipped, these throw.
    for (const char* date : {"2023-07", "2023-xx-05", "2023-02-30", "2023-13-01", "2023-00-05"}) {
        SCOPED_TRACE(date);
        // Without this the gift of 1 July from the round before would count as a repeat, and the
        // size would be 1 even if nothing had been added. One gift also means that the entry of 3
        // July, after the bad date, was not reached.
        gifts().clear();
        const std::string list = std::string(R"([{"GrantDate": "2023-07-01", "Type": "gems"},)") +
                                 R"({"GrantDate": ")" + date + R"(", "Type": "gems"},)" +
                                 R"({"GrantDate": "2023-07-03", "Type": "gems"}])";
        EXPECT_THROW(PlayFabRemoteGift::InvokeRemoteGiftGranting(list), std::exception);
        EXPECT_EQ(gifts().size(), 1u);
    }
    // A JSON object is not a list and throws, while empty text simply means no gifts.
    EXPECT_THROW(PlayFabRemoteGift::InvokeRemoteGiftGranting("{}"), std::exception);
    EXPECT_NO_THROW(PlayFabRemoteGift::InvokeRemoteGiftGranting(""));
}

TEST_F(PlayFabRemoteGiftTest, TheGrantWindowShowsTheGiftAndItsClaimGrantsIt) {
    data().Gems = 7;
    PlayFabRemoteGift::InvokeRemoteGiftGranting(
        R"([{"GrantDate": "2023-07-05", "Type": "gems", "Amount": 50,
             "Message": "<size=300><color=red>Thank</color> <b>you</b>!</size>"}])");
    PlayFabRemoteGift::RemoteGiftOnClick();
    GrantAnimationWindow& window = *GrantAnimationWindow::instance;
    ASSERT_TRUE(window.IsOpen());
    // Size and bold tags are stripped from the message, but colour tags stay for the text to show.
    EXPECT_EQ(window.subtitleText->text, "<color=red>Thank</color> you!");
    EXPECT_EQ(window.optionalAmountText->text, "x50");
    EXPECT_EQ(data().Gems, 7) << "showing grants nothing";
    RunFor(1.0);
    TapOn(window.claimButton.get());
    EXPECT_EQ(data().Gems, 57);
    EXPECT_TRUE(gifts()[0].PickedUp);
    EXPECT_FALSE(PlayFabRemoteGift::RemoteGiftAvailable());
    // With the one gift already picked up there is nothing left to grant, so a second call must
    // not pay the 50 gems again.
    PlayFabRemoteGift::RemoteGiftGrantReward();
    EXPECT_EQ(data().Gems, 57);
}

TEST_F(PlayFabRemoteGiftTest, StarsGrantTokensAndNoGrantOverflowsTheBalance) {
    data().Tokens = 4;
    // Adding 50 to INT_MAX - 10 would overflow by 40, so the balance stops at INT_MAX. The gift is
    // still used up. Each call grants one gift in list order: the stars first, taking the tokens
    // from 4 to 10.
    data().Gems = INT_MAX - 10;
    PlayFabRemoteGift::InvokeRemoteGiftGranting(R"([{"GrantDate": "2023-07-05", "Type": "stars", "Amount": 6},
                                                   {"GrantDate": "2023-07-06", "Type": "gems", "Amount": 50}])");
    PlayFabRemoteGift::RemoteGiftGrantReward();
    EXPECT_EQ(data().Tokens, 10);
    PlayFabRemoteGift::RemoteGiftGrantReward();
    EXPECT_EQ(data().Gems, INT_MAX);
    EXPECT_FALSE(PlayFabRemoteGift::RemoteGiftAvailable());
}

class RemoteGiftInTheGame : public test::BootedGameTest {};

// A waiting gift shows at the next quiet moment on the island; closed
// without its claim, it comes back.
TEST_F(RemoteGiftInTheGame, AWaitingGiftShowsOnTheIslandWhenNoWindowIsOpen) {
    ASSERT_TRUE(BootToWorld());
    // Read after the boot, so the checks compare against whatever balance the booted game starts
    // with.
    const int gems = GameData::Gems();
    PlayFabRemoteGift::InvokeRemoteGiftGranting(R"([{"GrantDate": "2023-07-05", "Type": "gems", "Amount": 50}])");
    GrantAnimationWindow& window = *GrantAnimationWindow::instance;
    ASSERT_TRUE(StepUntil([&] { return window.IsOpen(); }, 64 * 2));
    // Closing pays nothing and leaves the gift waiting, so the window has to open again within the
    // next 128 steps.
    window.Close();
    Step();
    EXPECT_EQ(GameData::Gems(), gems);
    ASSERT_TRUE(StepUntil([&] { return window.IsOpen(); }, 64 * 2));
    RunFor(1.0);
    window.claimButton->onClick.Invoke();
    RunFor(1.0);
    EXPECT_EQ(GameData::Gems(), gems + 50);
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
} // namespace vellora
