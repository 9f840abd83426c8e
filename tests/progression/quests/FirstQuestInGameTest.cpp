#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/save/DataLoader.h"
#include "core/save/SaveFilePipeline.h"
#include "core/boot/InitGame.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/input/TapTargets.h"
#include "engine/time/Time.h"
#include "support/BootedGameTest.h"

namespace vellora {
namespace {

// A new player, no prepared save, who only closes the greeting, reads the
// tutorial dialogs and then taps the bubbles of whatever waits (the first ship, the carriers, the export
// ship), by name as a scripted run does, until the first quest is done.
class FirstQuestInGameTest : public test::BootedGameTest {
protected:
    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    // What the player taps now, if anything: the greeting's close button
    // first, then a shown tutorial dialog, then a waiting station's bubble.
    static std::optional<std::string> NextTap() {
        const std::vector<engine::TapTargets::Target> targets = engine::TapTargets::List();
        for (const auto& t : targets)
            if (t.interactable && EndsWith(t.path, "WelcomeBackWindowPrefab(Clone)/FullScreenPanel/Frame/CloseButton"))
                return t.path;
        // A tutorial dialog is read to its end.
        for (const auto& t : targets)
            if (t.interactable && t.path == "HUD/TutorialDialog/MainClick") return t.path;
        for (const auto& t : targets)
            if (t.interactable && !t.covered && EndsWith(t.path, "/ActionButton")) return t.path;
        return std::nullopt;
    }
};

TEST_F(FirstQuestInGameTest, TappingWhatWaitsFinishesQuest1001WithinMinutes) {
    Launch();
    ASSERT_TRUE(StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; }));
    // Loaded with the starting coins only: no quest yet.
    EXPECT_TRUE(GameData::Quests().empty());
    EXPECT_EQ(GameData::MaxQuestID(), 0);

    int taps = 0;
    std::optional<engine::ScriptedTaps> inFlight;
    double nextLook = engine::Time::time();
    volatile int done = 0;
    engine::RunOptions run;
    run.fixedDeltaTime = kDt;
    run.seconds = 5.0 * 60.0;
    run.stopFlag = &done;
    run.beforeStep = [&](float dt) {
        const auto it = GameData::Quests().find(1001);
        if (it != GameData::Quests().end() && it->second.Done()) {
            done = 1;
            return;
        }
        if (inFlight) {
            inFlight->BeforeFrame(engine(), dt);
            // Down in one frame, up in the next.
            if (engine::Time::time() >= nextLook) inFlight.reset();
        }
        if (inFlight || engine::Time::time() < nextLook) return;
        nextLook = engine::Time::time() + 0.5;
        if (const auto path = NextTap()) {
            std::string error;
            const auto tap = engine::ScriptedTap::Parse(*path + "@" + std::to_string(engine::Time::time()), &error);
            ASSERT_TRUE(tap) << error;
            ++taps;
            inFlight.emplace(std::vector<engine::ScriptedTap>{*tap});
            inFlight->BeforeFrame(engine(), dt);
        }
    };
    engine().Run(run);

    const auto it = GameData::Quests().find(1001);
    ASSERT_NE(it, GameData::Quests().end());
    EXPECT_TRUE(it->second.Done()) << it->second.ReachedValue << " after " << taps << " taps";
    EXPECT_EQ(done, 1) << "not done within the five minutes";

    // The save holds it done.
    DataLoader::instance->Save();
    const auto saved =
        SaveFilePipeline::Load(std::filesystem::path(dataDir()) / "UserData", SaveFilePipeline::Form::Desktop);
    const auto& quests = saved.data.Worlds.at(1).Quests;
    ASSERT_TRUE(quests.contains(1001));
    EXPECT_GE(quests.at(1001).ReachedValue, 30.0);
}

} // namespace
} // namespace vellora
