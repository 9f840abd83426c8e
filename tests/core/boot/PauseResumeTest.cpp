/*
 * Pauses and resumes a booted game on a test clock and checks what is saved, when the session
 * number rises and who hears of the resume. The outcome hangs on three things: whether the main
 * scene has loaded, whether idle income is waiting, and how long the pause lasted.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/boot/InitGame.h"
#include "shop/AdOfferManager.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

class PauseResumeTest : public test::BootedGameTest {
protected:
    static int Session() { return GameData::Data().Statistics.SessionID; }

    // Announcements of the night-skip offer, which every resume repeats.
    int nightSkipAnnouncements = 0;
    void CountAnnouncements() {
        AdOfferManager::OnAdStateChangedEvent.Add(Create("Listener"), [this](AdOfferManager::AdStateChange change) {
            if (change.type == AdOfferCatalog::Type::NightSkip) ++nightSkipAnnouncements;
        });
    }
};

TEST_F(PauseResumeTest, APauseDuringTheStartUpChangesNothing) {
    Launch();
    Step(5);
    ASSERT_FALSE(InitGame::instance->MainSceneLoaded);
    // Well over the thirty seconds that start a new session later on, so it is the unfinished
    // start-up that keeps the number at 1.
    PauseFor(120.0);
    EXPECT_TRUE(InitGame::instance->ColdStart);
    EXPECT_EQ(store().flushCount, 0);
    EXPECT_EQ(Session(), 1);
    // The start-up goes on to the first world.
    ASSERT_TRUE(StepToWorld());
}

TEST_F(PauseResumeTest, PauseSavesAndAResumeAfterMoreThanThirtySecondsIsANewSession) {
    ASSERT_TRUE(BootToWorld(64 * 60, false));
    CountAnnouncements();
    ASSERT_TRUE(InitGame::instance->ColdStart);

    Pause();
    EXPECT_FALSE(InitGame::instance->ColdStart);
    EXPECT_EQ(store().flushCount, 1);
    EXPECT_EQ(GameData::SaveTimeStamp(), clock().UtcNow());
    // The limit itself does not count: exactly 30 seconds keep session 1, and the 31 seconds
    // further down make session 2.
    clock().AdvanceSeconds(30.0);
    Resume();
    EXPECT_EQ(Session(), 1);
    EXPECT_EQ(nightSkipAnnouncements, 1);

    PauseFor(31.0);
    EXPECT_EQ(store().flushCount, 2);
    EXPECT_EQ(Session(), 2);
    EXPECT_EQ(nightSkipAnnouncements, 2);
    // Nothing sets the cold start again.
    EXPECT_FALSE(InitGame::instance->ColdStart);
}

TEST_F(PauseResumeTest, WhileIdleIncomeWaitsPauseDoesNotSaveAndResumeStartsNoIdleProcess) {
    ASSERT_TRUE(BootToWorld(64 * 60, false));
    CountAnnouncements();
    // Set by hand to stand for income not yet collected; the pause must then leave both the store
    // and the save time untouched, though it still ends the cold start.
    IdleCashManager::IdleCashInProgress = true;
    const engine::DateTime saved = GameData::SaveTimeStamp();
    PauseFor(600.0);
    EXPECT_FALSE(InitGame::instance->ColdStart);
    EXPECT_EQ(store().flushCount, 0);
    EXPECT_EQ(GameData::SaveTimeStamp(), saved);
    EXPECT_EQ(Session(), 1);
    // The ad offers hear of every resume.
    EXPECT_EQ(nightSkipAnnouncements, 1);
}

} // namespace
} // namespace vellora
