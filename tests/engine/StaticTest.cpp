/*
 * Checks that a Static behaves like the value it wraps and that StaticReset::ResetAll brings back
 * the initial value. The tests change the values, read them back to prove that the changes took
 * hold, reset, and compare with the starting state. One covers static class members of several
 * types, the other a static inside a function.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/Static.h"
#include "engine/StaticReset.h"

using namespace vellora::engine;

namespace {

enum class Mode { None, Day, Night };

struct Settings {
    int speed = 2;
    bool verbose = false;
};

struct Holder {
    static Static<bool> flag;
    static Static<std::string> name;
    static Static<std::optional<std::string>> id;
    static Static<std::map<int, double>> rates;
    static Static<double> cash;
    static Static<Mode> mode;
    static Static<Settings> settings;
};

// Values are given by assignment or in braces. id and settings get none, so they must return to
// their default state: an empty optional and a speed of 2.
Static<bool> Holder::flag = true;
Static<std::string> Holder::name{"start"};
Static<std::optional<std::string>> Holder::id;
Static<std::map<int, double>> Holder::rates = std::map<int, double>{{1, 0.5}};
Static<double> Holder::cash = 1.5;
Static<Mode> Holder::mode = Mode::Day;
Static<Settings> Holder::settings;

TEST(StaticTest, ResetAllRestoresEveryInitialValue) {
    Holder::flag = false;
    Holder::name += "ed";
    Holder::name.append("!");
    Holder::id = "abc";
    // Adds one key and removes the initial one, so the reset has to replace the whole map; merging
    // would leave key 2 behind.
    Holder::rates[2] = 4.0;
    Holder::rates.erase(1);
    Holder::cash += 2.0;
    Holder::mode = Mode::Night;
    Holder::settings.speed = 5;

    // Read back as the plain values, through their own members.
    EXPECT_FALSE(Holder::flag);
    EXPECT_EQ(Holder::name, "started!");
    ASSERT_TRUE(Holder::id.has_value());
    EXPECT_EQ(*Holder::id, "abc");
    EXPECT_EQ(Holder::rates, (std::map<int, double>{{2, 4.0}}));
    EXPECT_EQ(Holder::cash, 3.5);
    EXPECT_TRUE(Holder::mode == Mode::Night);
    EXPECT_EQ(Holder::settings.speed, 5);

    StaticReset::ResetAll();

    EXPECT_TRUE(Holder::flag);
    EXPECT_EQ(Holder::name, "start");
    EXPECT_FALSE(Holder::id.has_value());
    EXPECT_EQ(Holder::rates, (std::map<int, double>{{1, 0.5}}));
    EXPECT_EQ(Holder::cash, 1.5);
    EXPECT_TRUE(Holder::mode == Mode::Day);
    EXPECT_EQ(Holder::settings.speed, 2);
}

TEST(StaticTest, AFunctionLocalStaticIsRestoredFromItsFirstUse) {
    // Returns a reference, as a copy would leave the static untouched. The static is created by
    // the first call, and the arithmetic is (10 + 1) * 3 = 33.
    const auto counter = []() -> Static<int>& {
        static Static<int> count = 10;
        return count;
    };
    ++counter();
    counter() *= 3;
    EXPECT_EQ(counter(), 33);
    StaticReset::ResetAll();
    EXPECT_EQ(counter(), 10);
}

} // namespace
