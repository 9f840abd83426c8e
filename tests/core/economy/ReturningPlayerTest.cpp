/*
 * Boots the whole game from a save written to disk and checks what a returning player meets. A
 * test fills a PreparedSave, and Load writes it, launches and steps until the main scene is there;
 * only then do the window and GameData hold values worth reading. One test collects the waiting
 * income with a scripted tap inside a real engine run. The other checks that bad values are
 * refused with an exact message and good ones reach GameData.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameData.h"
#include "core/economy/IdleCashManager.h"
#include "core/economy/WelcomeBackWindow.h"
#include "engine/input/ScriptedTaps.h"
#include "engine/text/Text.h"
#include "engine/time/Time.h"
#include "support/BootedGameTest.h"
#include "support/PreparedSave.h"

namespace vellora {
namespace {

using Type = WelcomeBackWindow::WindowType;

// A player back after two hours to a world that earns by itself, one star.
class ReturningPlayerTest : public test::BootedGameTest {
protected:
    static test::PreparedSave Earning() {
        test::PreparedSave save;
        save.stars = 1;
        // The parsed result is dereferenced at once, so each string here must be one ParseStation
        // accepts.
        for (const char* station : {"delivery:1:1", "carrier:1", "export"})
            save.managed.push_back(*test::PreparedSave::ParseStation(station, nullptr));
        return save;
    }
    // The save must be on disk before Launch. A failed write is reported but does not stop the
    // boot, so callers assert on the returned value.
    bool Load(const test::PreparedSave& save) {
        std::string error;
        EXPECT_TRUE(save.Write(dataDir(), &error)) << error;
        Launch();
        return StepUntil([] { return InitGame::instance && InitGame::instance->MainSceneLoaded; });
    }
};

TEST_F(ReturningPlayerTest, APreparedSaveOpensTheTwoButtonLayoutAndANamedTapCollects) {
    ASSERT_TRUE(Load(Earning()));
    WelcomeBackWindow* window = WelcomeBackWindow::instance.get();
    ASSERT_TRUE(window && window->IsOpen());
    EXPECT_EQ(window->currentType.first, Type::FullScreenTwoButton);
    EXPECT_EQ(window->idleTimeText->text, "2h 0min");
    const double pending = IdleCashManager::CurrentIdleCash;
    EXPECT_GT(pending, 0.0);
    EXPECT_EQ(GameData::TotalStars(), 1);

    // As --tap NAME@T does it: at the centre of the element the path names.
    const double coins = GameData::Coins();
    std::string error;
    // Tap times are absolute on the engine clock, and boot has already used some of it, hence now
    // plus two seconds.
    const double at = engine::Time::time() + 2.0;
    auto tap =
        engine::ScriptedTap::Parse(window->simpleButton->transform()->GetPath() + "@" + std::to_string(at), &error);
    ASSERT_TRUE(tap) << error;
    engine::ScriptedTaps taps({*tap});
    engine::RunOptions run;
    run.seconds = at + 0.5;
    run.fixedDeltaTime = kDt;
    run.beforeStep = [&](float dt) { taps.BeforeFrame(engine(), dt); };
    engine().Run(run);
    // Tells a tap that was never sent from one that was sent and missed the button.
    EXPECT_EQ(taps.sentCount(), 1u);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_DOUBLE_EQ(GameData::Coins(), coins + pending);
}

TEST_F(ReturningPlayerTest, SetValuesMustExistAndKeepTheirKind) {
    const struct {
        const char *path, *value, *error; // error: null when it is taken
    } cases[] = {
        {"Gems", "30", nullptr},
        {"Worlds.1.Coins", "5000", nullptr},
        {"Worlds.1.Factories.1.Stage", "2", nullptr},
        {"Worlds.1.Unlocked", "true", nullptr},
        {"Gemz", "30", "the save has no Gemz"},
        {"Worlds.9.Coins", "1", "the save has no Worlds.9.Coins"},
        {"Gems", "lots", "Gems=lots: expects a whole number"},
        {"Worlds.1.Unlocked", "yes", "Worlds.1.Unlocked=yes: expects true or false"},
        {"Worlds.1.GameTimeM", "nan", "Worlds.1.GameTimeM=nan: expects a number"},
    };
    // Each case starts from a fresh save, so a refused value cannot spoil the next one.
    for (const auto& c : cases) {
        test::PreparedSave save = Earning();
        save.values = {{c.path, c.value}};
        std::string error;
        const bool written = save.Write(dataDir(), &error);
        EXPECT_EQ(written, c.error == nullptr) << c.path << " " << error;
        if (c.error) {
            EXPECT_EQ(error, c.error);
        }
    }
    test::PreparedSave save = Earning();
    save.values = {{"Gems", "30"}, {"Worlds.1.Coins", "5000"}};
    ASSERT_TRUE(Load(save));
    EXPECT_EQ(GameData::Gems(), 30);
    EXPECT_EQ(GameData::Coins(), 5000.0);
    // A delivery station needs both numbers, though a carrier takes one and export none.
    EXPECT_FALSE(test::PreparedSave::ParseStation("delivery:1", nullptr));
    EXPECT_FALSE(test::PreparedSave::ParseStation("ship:1:1", nullptr));
}

} // namespace
} // namespace vellora
