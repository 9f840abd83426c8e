/*
 * Checks how an amount shown on a label counts up or down to a new value, frame by frame on a
 * fixed clock of 1/64 s. A set divides the difference into eight equal steps, shows the first at
 * once and the others 0.05 s apart, while the state tells whether a count is running and in which
 * direction. A later set, a hidden object or an amount below 1 changes how the count ends.
 * Expected texts come from the same number formatter, so the amounts are tested and not the
 * spelling of numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "engine/scene/Animator.h"
#include "engine/text/Text.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using State = RisingNumbers::State;

class RisingNumbersTest : public test::EngineTest {
protected:
    // The base set-up has to come first, as the objects below are created in the engine it
    // prepares.
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        GameObject* go = Create("Coins", canvas->transform());
        engine::RectTransform::For(go);
        label = go->AddComponent<engine::Text>();
        numbers = go->AddComponent<RisingNumbers>();
    }
    // The usual call: animated, zero shown, decimals.
    void Set(RisingNumbers* n, double amount, bool animated = true, bool showZero = true, bool withAnimator = false) {
        n->SetAmount(amount, animated, showZero, withAnimator, "", "", true, false);
    }
    static std::string N(double x) { return NumberFormat::Default(x, false); }

    using GameObject = engine::GameObject;
    engine::Text* label = nullptr;
    RisingNumbers* numbers = nullptr;
};

TEST_F(RisingNumbersTest, ACountShowsEightStepsOnTheSetsClock) {
    Set(numbers, 100);
    // Begins with the text right after the set, because the first step, 100 / 8 = 12.5, is shown
    // before a frame has passed.
    std::vector<std::string> shown{label->text};
    EXPECT_EQ(numbers->currentState(), State::rise);
    for (int frame = 1; frame <= 26; ++frame) {
        Step();
        if (label->text != shown.back()) shown.push_back(label->text);
        // Step n falls at (n - 1) × 0.05 s, so the eighth is due at 0.35 s. Frame 22 is at 22 / 64
        // = 0.344 s, just before it, and frame 23 just after.
        if (frame == 22) {
            EXPECT_EQ(label->text, N(87.5)); // 0.344 s
        } else if (frame == 23) {
            EXPECT_EQ(label->text, N(100)); // 0.359 s
        } else if (frame == 25) {
            EXPECT_EQ(numbers->currentState(), State::rise);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{N(12.5), N(25), N(37.5), N(50), N(62.5), N(75), N(87.5), N(100)}));
    // The state turns idle one interval after the last step, at 0.4 s: frame 25 (0.391 s) is still
    // rising and frame 26 is past it.
    EXPECT_EQ(numbers->currentState(), State::idle); // 0.406 s
    EXPECT_EQ(numbers->currentAmount(), 100.0);

    // The amount shown already changes nothing.
    Set(numbers, 100);
    EXPECT_EQ(numbers->currentState(), State::idle);
    EXPECT_EQ(label->text, N(100));
}

TEST_F(RisingNumbersTest, FallingCountsEndOnZeroOrOnTheLatestSet) {
    numbers->Reset(100);
    Set(numbers, 0.5);
    RunFor(0.35 - 1.0 / 64);
    // A step is (100 - 0.5) / 8 = 12.4375; seven of them leave 12.9375.
    EXPECT_EQ(label->text, N(100 - 7 * 12.4375));
    Step();
    // The eighth step would land on 0.5, but a target below 1 ends on a plain zero, and the count
    // is idle in that same frame.
    EXPECT_EQ(label->text, "0"); // the eighth step
    EXPECT_EQ(numbers->currentAmount(), 0.0);
    EXPECT_EQ(numbers->currentState(), State::idle);

    // Counting from 20 to 100, at 60 a set of 50 falls from 60 in steps of 1.25.
    numbers->Reset(20);
    Set(numbers, 100);
    RunFor(0.15);
    // Steps of (100 - 20) / 8 = 10 give 30 at once, then 40, 50 and 60 by 0.15 s.
    EXPECT_EQ(label->text, N(60));
    Set(numbers, 50);
    EXPECT_EQ(numbers->currentAmount(), 58.75);
    EXPECT_EQ(numbers->currentState(), State::descend);
    RunFor(0.05);
    // Just one step of 1.25 since the set; the abandoned count to 100 no longer moves the amount.
    EXPECT_EQ(numbers->currentAmount(), 57.5);
    RunFor(0.4);
    EXPECT_EQ(label->text, N(50));
    EXPECT_EQ(numbers->currentState(), State::idle);

    // Amounts too large for a step to register still end on the target.
    numbers->Reset(1e20);
    // Doubles near 1e20 lie 16384 apart, so a step of 16384 / 8 = 2048 is rounded away and the sum
    // never moves. The count must therefore set the target itself at the end.
    Set(numbers, 1e20 + 16384);
    RunFor(0.5);
    EXPECT_EQ(numbers->currentAmount(), 1e20 + 16384);
    EXPECT_EQ(numbers->currentState(), State::idle);
}

TEST_F(RisingNumbersTest, SmallAmountsHiddenLabelsAndTheStartTrigger) {
    Set(numbers, 0.4, true, false);
    // With showZero off, an amount below 1 leaves the label empty, whether animated or written
    // directly.
    EXPECT_EQ(label->text, "");
    Set(numbers, 0.4, false, false);
    EXPECT_EQ(label->text, "");

    // A set below 1 ends a count that is still below 1.
    numbers->Reset(0);
    Set(numbers, 5);
    // The first step of 5 / 8 is already below 1, which sets up the case that follows.
    EXPECT_EQ(numbers->currentAmount(), 0.625);
    Set(numbers, 0.4);
    RunFor(0.5);
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(numbers->currentState(), State::idle);

    // A hidden label is written at once; one hidden while counting shows its target.
    Set(numbers, 40);
    numbers->gameObject()->SetActive(false);
    // A hidden object could leave the label halfway, so hiding it jumps to the target and ends the
    // count.
    EXPECT_EQ(label->text, N(40));
    EXPECT_EQ(numbers->currentState(), State::idle);
    Set(numbers, 70);
    // Set while still hidden, the amount is written in full with no count, although animation was
    // asked for.
    EXPECT_EQ(label->text, N(70));
    EXPECT_EQ(numbers->currentAmount(), 70.0);
    numbers->gameObject()->SetActive(true);

    // "start" only when the amount goes above the last animated target.
    auto* animator = numbers->gameObject()->AddComponent<engine::Animator>();
    numbers->Reset(5);
    Set(numbers, 6, true, true, true);
    // Going to 5 after a target of 6 is a fall, so the log keeps its one entry from the set
    // before.
    Set(numbers, 5, true, true, true);
    EXPECT_EQ(animator->triggerLog, (std::vector<std::string>{"start"}));

    // Prefix, suffix and the number formats.
    numbers->SetAmount(1234.5, false, true, false, "x", " left", false, false);
    EXPECT_EQ(label->text, "x" + NumberFormat::NoDecimals(1234.5) + " left");
    numbers->SetAmount(0.2, false, true, false, "x", " left", false, false);
    // An amount below 1 becomes a bare zero, but prefix and suffix still surround it.
    EXPECT_EQ(label->text, "x0 left");
}

TEST_F(RisingNumbersTest, AWorldLabelEndsOnTheLatestSetWhateverCountsRan) {
    GameObject* go = Create("Pile");
    auto* world = go->AddComponent<engine::TextMesh>();
    go->AddComponent<engine::Text>(); // the world label comes first
    auto* pile = go->AddComponent<RisingNumbers>();
    pile->Reset(0);
    Set(pile, 100);
    RunFor(0.1);
    // Replaces a count that is still heading for 100; if both kept running, the label could end on
    // the wrong amount.
    Set(pile, 40);
    RunFor(0.5);
    EXPECT_EQ(world->text, N(40));
    EXPECT_EQ(pile->currentAmount(), 40.0);
    EXPECT_EQ(pile->currentState(), State::idle);
    // The second label on the same object is left untouched once the world label has been chosen.
    EXPECT_EQ(go->GetComponent<engine::Text>()->text, "");
}

} // namespace
} // namespace vellora
