#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "stations/parts/BoxUI.h"
#include "stations/parts/PileUI.h"
#include "support/EngineTest.h"
#include "ui/RisingNumbers.h"

namespace vellora {
namespace {

using engine::GameObject;
using Type = PileUI::VisualType;

class PileUITest : public test::EngineTest {
protected:
    // A pile of `count` boxes, all lit as placed.
    PileUI* MakePile(int count = 10) {
        GameObject* go = Create("Pile");
        auto* pile = go->AddComponent<PileUI>();
        pile->mainContainer = Create("Container", go->transform());
        for (int i = 0; i < count; ++i) {
            GameObject* box = Create("Box" + std::to_string(i), pile->mainContainer->transform());
            box->AddComponent<engine::SpriteRenderer>();
            auto* b = box->AddComponent<BoxUI>();
            b->SetActive(true);
            pile->boxes.emplace_back(b);
        }
        return pile;
    }

    static std::vector<int> Lit(const PileUI& pile) {
        std::vector<int> lit;
        for (int i = 0; i < static_cast<int>(pile.boxes.size()); ++i)
            if (pile.boxes[static_cast<size_t>(i)]->active) lit.push_back(i);
        return lit;
    }
    static std::vector<int> Upto(int n) {
        std::vector<int> v;
        for (int i = 0; i < n; ++i) v.push_back(i);
        return v;
    }
    static float Alpha(const BoxUI& box) { return box.GetComponent<engine::SpriteRenderer>()->color.a; }

    // Steps until the pile's sequence ends, noting the second each box turned
    // from `from` to the other state.
    std::vector<double> Run(PileUI& pile, bool from, int maxFrames = 64 * 10) {
        std::vector<double> at(pile.boxes.size(), -1.0);
        auto note = [&](int frame) {
            for (size_t i = 0; i < pile.boxes.size(); ++i)
                if (at[i] < 0 && pile.boxes[i]->active != from) at[i] = frame * kDt;
        };
        note(0);
        for (int frame = 1; frame <= maxFrames && pile.filling(); ++frame) {
            Step();
            note(frame);
        }
        return at;
    }
};

TEST_F(PileUITest, LitCountsOfTenBoxes) {
    struct Case {
        float rate;
        int lit;
    };
    for (const Case& c : {Case{1.0f, 9}, Case{0.5f, 4}, Case{0.05f, 1}, Case{0.0f, 0}, Case{1.5f, 9}, Case{-1.0f, 0},
                          Case{std::nanf(""), 0}, Case{INFINITY, 0}}) {
        PileUI* pile = MakePile();
        pile->SetFillRate(0.3f, 0.0f, nullptr); // away from the first fill's count
        pile->SetFillRate(c.rate, 0.0f, nullptr);
        EXPECT_EQ(Lit(*pile), Upto(c.lit)) << c.rate;
        EXPECT_EQ(pile->currentFillAmount, c.lit);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Alpha(*pile->boxes[static_cast<size_t>(i)]), i < c.lit ? 1.0f : 0.0f);
    }
    // Through the curve, clamped: a curve that says 2 lights all boxes but the last.
    PileUI* curved = MakePile();
    curved->useCurve = true;
    curved->activationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    EXPECT_EQ(curved->GetFillAmount(0.25f), 4);
    EXPECT_EQ(curved->GetFillAmount(0.9f), 9);
}

TEST_F(PileUITest, TheFirstFillTakesThePileAsFull) {
    PileUI* pile = MakePile();
    const engine::Sprite* other = engine::Sprite::Get("box_cocos_front");
    pile->SetFillRate(1.0f, 0.0f, other);
    EXPECT_TRUE(pile->init);
    EXPECT_EQ(pile->currentFillAmount, 9);
    EXPECT_EQ(Lit(*pile), Upto(10)); // untouched: even the last box, lit as placed
    EXPECT_NE(pile->boxes[0]->GetComponent<engine::SpriteRenderer>()->sprite, other);

    // An immediate change gives newly lit boxes the extra sprite.
    pile->SetFillRate(0.0f, 0.0f, nullptr);
    pile->SetFillRate(0.25f, 0.0f, other);
    EXPECT_EQ(pile->boxes[1]->GetComponent<engine::SpriteRenderer>()->sprite, other);
    EXPECT_EQ(pile->boxes[2]->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
}

TEST_F(PileUITest, TimedFillsWaitPerBoxChanged) {
    PileUI* pile = MakePile();
    pile->SetFillRate(0.25f, 0.0f, nullptr); // 2 lit

    // 2 -> 6 over 2 s: no wait for the boxes already lit, 0.5 s after each new one.
    pile->SetFillRate(0.7f, 2.0f, nullptr);
    EXPECT_EQ(pile->currentFillAmount, 6); // at once, before the boxes
    std::vector<double> at = Run(*pile, false);
    EXPECT_EQ(Lit(*pile), Upto(6));
    for (int i = 3; i <= 5; ++i) EXPECT_NEAR(at[static_cast<size_t>(i)] - at[static_cast<size_t>(i - 1)], 0.5, kDt);
    EXPECT_LE(at[2], 3 * kDt);
    EXPECT_NEAR(at[5], 1.5, 3 * kDt);

    // The fades have run by then: lit boxes opaque, the others clear.
    RunFor(0.6);
    for (int i = 0; i < 10; ++i) {
        const float alpha = Alpha(*pile->boxes[static_cast<size_t>(i)]);
        if (i < 6) EXPECT_GE(alpha, 1.0f) << i;
        else EXPECT_LE(alpha, 0.0f) << i;
    }

    // 6 -> 0 over 3 s: d / 2 = 0.25 s after each of boxes 6 down to 0, nothing for those above.
    pile->SetFillRate(0.0f, 3.0f, nullptr);
    at = Run(*pile, true);
    EXPECT_TRUE(Lit(*pile).empty());
    for (int i = 4; i >= 0; --i) EXPECT_NEAR(at[static_cast<size_t>(i)] - at[static_cast<size_t>(i + 1)], 0.25, kDt);
    EXPECT_NEAR(at[5], 3 * kDt + 0.25, kDt);

    // 6 -> 3 ends with exactly boxes 0 to 2 lit.
    pile->SetFillRate(0.7f, 0.0f, nullptr);
    pile->SetFillRate(0.35f, 1.0f, nullptr);
    Run(*pile, true);
    RunFor(0.6);
    EXPECT_EQ(Lit(*pile), Upto(3));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Alpha(*pile->boxes[static_cast<size_t>(i)]) > 0.5f, i < 3) << i;
}

TEST_F(PileUITest, AHiddenPileIsSetAtOnceAndAnImmediateFillStopsATimedOne) {
    PileUI* hidden = MakePile();
    hidden->SetFillRate(0.25f, 0.0f, nullptr);
    hidden->gameObject()->SetActive(false);
    hidden->SetFillRate(0.7f, 2.0f, nullptr);
    EXPECT_FALSE(hidden->filling());
    EXPECT_EQ(Lit(*hidden), Upto(6));

    // Boxes hidden inside a shown pile switch at once, in step with the sequence.
    PileUI* inside = MakePile();
    inside->SetFillRate(0.0f, 0.0f, nullptr);
    inside->SetActive(false);
    inside->SetFillRate(0.5f, 0.5f, nullptr);
    EXPECT_TRUE(inside->filling());
    RunFor(1.0);
    EXPECT_EQ(Lit(*inside), Upto(4));
    EXPECT_EQ(Alpha(*inside->boxes[3]), 1.0f);

    // A factory pile set at once while a carrier's timed fill still runs:
    // the pile ends on what it holds, and a later fill to that count is a no-op.
    PileUI* pile = MakePile();
    pile->SetFillRate(0.25f, 0.0f, nullptr);
    pile->SetFillRate(0.9f, 4.0f, nullptr); // towards 8
    RunFor(1.0);
    pile->SetFillRate(0.35f, 0.0f, nullptr); // 3, now
    EXPECT_FALSE(pile->filling());
    RunFor(5.0);
    EXPECT_EQ(Lit(*pile), Upto(3));
    pile->SetFillRate(0.35f, 1.0f, nullptr);
    EXPECT_FALSE(pile->filling());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Alpha(*pile->boxes[static_cast<size_t>(i)]) > 0.5f, i < 3) << i;

    // A box set at once stops its running fade, which would undo it.
    BoxUI* box = pile->boxes[9].get();
    box->SetActiveAnimated(true);
    Step(4);
    box->SetActive(false);
    EXPECT_FALSE(box->fading());
    RunFor(1.0);
    EXPECT_EQ(Alpha(*box), 0.0f);
    EXPECT_FALSE(box->active);
}

TEST_F(PileUITest, VisualTypesShowTheirLabelsAndIcons) {
    struct Case {
        Type type;
        bool storage, currency, storageIcon, currencyIcon;
    };
    PileUI* pile = MakePile(2);
    pile->storageText = Create("StorageText");
    pile->storageIcon = Create("StorageIcon");
    pile->currencyText = Create("CurrencyText");
    pile->currencyIcon = Create("CurrencyIcon");
    auto shown = [&] {
        return std::vector<bool>{pile->storageText->activeSelf(), pile->currencyText->activeSelf(),
                                 pile->storageIcon->activeSelf(), pile->currencyIcon->activeSelf()};
    };
    for (const Case& c :
         {Case{Type::NoText, false, false, false, false}, Case{Type::OnlyStorage, true, false, true, false},
          Case{Type::OnlyCurrency, false, true, false, true}, Case{Type::StorageAndCurrency, true, true, true, true}}) {
        pile->SetVisualType(c.type, true);
        EXPECT_EQ(shown(), (std::vector<bool>{c.storage, c.currency, c.storageIcon, c.currencyIcon}))
            << static_cast<int>(c.type);
        EXPECT_EQ(pile->currentVisualType, c.type);
    }
    pile->SetVisualType(Type::OnlyStorage, false);
    pile->SetVisualType(Type::OnlyStorage, true); // the same type: the icon stays hidden
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    for (Type other : {Type::none, static_cast<Type>(9)}) {
        pile->SetVisualType(other, true);
        EXPECT_EQ(pile->currentVisualType, Type::OnlyStorage);
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    }
    // Absent labels are skipped.
    PileUI* bare = MakePile(2);
    bare->SetVisualType(Type::StorageAndCurrency, true);
    EXPECT_EQ(bare->currentVisualType, Type::StorageAndCurrency);
}

TEST_F(PileUITest, AmountsGoToAnimatedNumbersOrTextLabels) {
    PileUI* pile = MakePile(4);
    pile->storageText = Create("Storage");
    pile->storageText->AddComponent<engine::TextMesh>();
    auto* numbers = pile->storageText->AddComponent<RisingNumbers>();
    pile->currencyText = Create("Currency");
    auto* currency = pile->currencyText->AddComponent<engine::TextMesh>();
    pile->SetFillRate(0.5f, 1500.0, 2500000.0, 0.0f, nullptr);
    EXPECT_EQ(numbers->targetAmount(), 1500.0);
    EXPECT_EQ(currency->text, "2.50 m");
    EXPECT_TRUE(logs().Lines().empty());

    // A label object without either says so and changes nothing else.
    pile->currencyText = Create("Bare");
    pile->SetFillRateCurrency(0.0f, 10.0, 0.0f, nullptr);
    ASSERT_EQ(logs().Lines().size(), 1u);
    EXPECT_EQ(logs().Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(logs().Lines()[0].text.find("needs a RisingNumbers or a text label"), std::string::npos);
    EXPECT_TRUE(Lit(*pile).empty());
    pile->SetFillRateStorage(1.0f, 7.0, 0.0f, nullptr);
    EXPECT_EQ(numbers->targetAmount(), 7.0);
    EXPECT_EQ(Lit(*pile), Upto(3));
}

TEST_F(PileUITest, BoxSpritesFromOneOrDrawnFromMany) {
    PileUI* pile = MakePile(6);
    pile->boxes[2] = nullptr; // absent boxes are skipped
    const engine::Sprite* banana = engine::Sprite::Get("box_banana_front");
    const engine::Sprite* cocos = engine::Sprite::Get("box_cocos_front");
    pile->SetBoxSprites(banana);
    pile->SetBoxSprites(static_cast<const engine::Sprite*>(nullptr));
    pile->SetBoxSprites(std::vector<const engine::Sprite*>{});
    for (size_t i : {0u, 1u, 3u, 4u, 5u})
        EXPECT_EQ(pile->boxes[i]->GetComponent<engine::SpriteRenderer>()->sprite, banana);
    pile->SetBoxSprites(std::vector<const engine::Sprite*>{banana, cocos});
    int cocosBoxes = 0;
    for (size_t i : {0u, 1u, 3u, 4u, 5u}) {
        const engine::Sprite* s = pile->boxes[i]->GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_TRUE(s == banana || s == cocos);
        cocosBoxes += s == cocos;
    }
    EXPECT_GT(cocosBoxes, 0);
    EXPECT_LT(cocosBoxes, 5);
}

} // namespace
} // namespace vellora
