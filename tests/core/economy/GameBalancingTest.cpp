/*
 * Pins the numbers GameBalancing gives for outputs, costs and level steps of deliveries, carriers,
 * factories and exports. Most tests walk a table of inputs and reference results, comparing
 * computed amounts with a tolerance and step boundaries exactly. The results also depend on the
 * save held by the fixture, so changing its delivery count, slots or docks changes them. Level
 * steps build on the per-world and per-dock factors: these set a step's length and gain, the steps
 * passed give the multiplier, and that same count leads to the look level up to a maximum.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/economy/GameBalancing.h"
#include "core/GameData.h"
#include "support/GameDataFixture.h"

namespace vellora {
namespace {

using GB = GameBalancing;
using P = DeliveryProducerType;

// The tolerance scales with the expected value, since the results run from about 1.5 to beyond
// 1e37 and no absolute tolerance fits both ends. At 1e-12 an expected 20.24 may be off by about
// 2e-11. An expected 0 would leave no tolerance, so zero results are compared with EXPECT_EQ
// instead.
void ExpectRel(double actual, double expected, double rel, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << what;
}

// A player past the first delivery, so every cycle has its table length.
class Balancing : public testing::GameDataFixture {
protected:
    Balancing() { data().Statistics.DeliveriesCount = 1; }
};

// Reference values computed independently from the formulas (double
// arithmetic with the single-precision points); the first and the first two
// costs are the hand-worked values.
TEST_F(Balancing, DeliveryOutputAndCost) {
    const struct {
        int w, d, o;
        // Output takes a float level while cost takes a whole one, hence the separate tables. The
        // 10.3f row would miss its reference if the level were widened from a double 10.3 instead.
        float level;
        double output;
    } outputs[] = {
        {1, 1, 2, 1.0f, 20.24}, // ShipB, f = 1, 10 s
        {1, 1, 1, 37.0f, 30959.60815726943},
        {1, 1, 4, 10.3f, 15378.807975877828}, // a fractional level stays single precision
        {1, 2, 3, 120.0f, 99803490353.72995},
        {2, 1, 3, 64.0f, 13458683.637334961},
        {2, 3, 7, 250.0f, 4134509197147783.0},
        {3, 1, 6, 500.0f, 9.831478249320442e+37},
        {3, 2, 4, 99.0f, 2568353009618.9277},
        {3, 3, 2, 333.0f, 1.8925260510708963e+22},
    };
    for (const auto& r : outputs) ExpectRel(GB::GetDeliveryOutput(r.w, r.d, r.o, r.level), r.output, 1e-12, "output");

    // The dock 2 row shows the appendix as a plain addition: 33554432 from GetDockCostAppendix
    // plus about 0.27 from the level formula.
    const struct {
        int w, d, o, level;
        double cost;
    } costs[] = {
        {1, 1, 2, 1, 1.52},
        {1, 1, 2, 2, 7.11845355625096},  // about 7.1185
        {1, 2, 1, 1, 33554432.27291669}, // the dock-2 appendix on top
        {1, 1, 5, 80, 144292197952.51828},
        {2, 2, 4, 150, 1246289334213597.0},
        {3, 1, 2, 500, 1.7072978881131862e+27},
        {3, 3, 6, 42, 1.745631284363363e+24},
    };
    for (const auto& r : costs) ExpectRel(GB::GetDeliveryCost(r.w, r.d, r.o, r.level), r.cost, 1e-12, "cost");
}

TEST_F(Balancing, FirstDeliveriesOfWorldOneShortenTheCycleInTheOutput) {
    // Undoes the count of 1 the fixture's constructor sets, so the short first cycle applies.
    data().Statistics.DeliveriesCount = 0;
    // The same slot and level gives 20.24 with its 10 s cycle; output scales with the cycle
    // length, so 4 s gives 20.24 * 4 / 10 = 8.096.
    ExpectRel(GB::GetDeliveryOutput(1, 1, 2, 1.0f), 8.096, 1e-12, "4 s cycle");
}

// Both functions take a float level here, unlike the delivery cost. The rows cover docks of
// different worlds, because the factors and the dock's slots both enter the result.
TEST_F(Balancing, CarrierOutputAndCost) {
    const struct {
        int w, d;
        float level;
        double output, cost;
    } rows[] = {
        {1, 1, 1.0f, 323.8400149472487, 5.792916688224282},   {1, 2, 25.0f, 595565194232.272, 235609963.62189108},
        {2, 3, 60.0f, 6450349429450.346, 11863252256045.912}, {3, 1, 15.0f, 93611602.79136339, 144672618.533437},
        {3, 2, 77.0f, 80572212913370.75, 68531880331.67997},  {3, 3, 500.0f, 9199282189882652.0, 6.444889181315797e+24},
    };
    for (const auto& r : rows) {
        ExpectRel(GB::GetCarrierOutput(r.w, r.d, r.level), r.output, 1e-12, "output");
        ExpectRel(GB::GetCarrierCost(r.w, r.d, r.level), r.cost, 1e-12, "cost");
    }
}

// Factory levels are whole numbers for output and cost alike, so one row serves both.
TEST_F(Balancing, FactoryOutputAndCost) {
    const struct {
        int w, d, level;
        double output, cost;
    } rows[] = {
        {1, 1, 1, 48579.064540281805, 290810.53601985716},  {1, 2, 5, 2900607106157.029, 80122660893.85895},
        {2, 2, 20, 221194371124.4183, 851835367.6432761},   {2, 3, 137, 2453454136059.3057, 27702848010506.98},
        {3, 1, 10, 103222650.54401267, 3942391236.3139095}, {3, 3, 500, 2.3733546536736604e+18, 9.093104774499314e+33},
    };
    for (const auto& r : rows) {
        ExpectRel(GB::GetFactoryOutput(r.w, r.d, r.level), r.output, 1e-12, "output");
        ExpectRel(GB::GetFactoryCost(r.w, r.d, r.level), r.cost, 1e-12, "cost");
    }
}

// An export ship belongs to a world rather than a dock, so the rows carry no dock number.
TEST_F(Balancing, ExportOutputAndCost) {
    const struct {
        int w, level;
        double output, cost;
    } rows[] = {
        {1, 1, 119112415050.90227, 234881030.58583337},     {1, 25, 595567053349.663, 236130639.78038472},
        {2, 100, 16397818087803.031, 11885141899299.816},   {3, 15, 13993835412238.625, 15251859607978.562},
        {3, 500, 249152655022930.84, 7.35169385281578e+18},
    };
    for (const auto& r : rows) {
        ExpectRel(GB::GetExportOutput(r.w, r.level), r.output, 1e-12, "output");
        ExpectRel(GB::GetExportCost(r.w, r.level), r.cost, 1e-12, "cost");
    }
}

// Carrier and export values are summed over what the save holds, not over a fixed catalog.
// Removing one slot therefore lowers the dock's carrier output and the world's export cost, and an
// empty world gives exactly 0. The values to compare with must be taken before the erase, and the
// erase must precede the clear, after which Docks.at(1) would throw.
TEST_F(Balancing, SumsFollowTheSlotsAndDocksTheSaveHolds) {
    const double before = GB::GetCarrierOutput(1, 1, 10.0f);
    const double exportBefore = GB::GetExportCost(1, 10);
    data().Worlds.at(1).Docks.at(1).Deliveries.erase(5);
    EXPECT_LT(GB::GetCarrierOutput(1, 1, 10.0f), before);
    EXPECT_LT(GB::GetExportCost(1, 10), exportBefore);
    data().Worlds.at(1).Docks.clear();
    EXPECT_EQ(GB::GetExportOutput(1, 10), 0.0);
    EXPECT_EQ(GB::GetCarrierCost(1, 1, 10.0f), 0.0);
    // The lookup has to tolerate a missing world and return 0 rather than throw.
    EXPECT_EQ(GB::GetCarrierOutput(7, 1, 10.0f), 0.0); // a world the save does not hold
}

TEST_F(Balancing, AppendicesAndTransformMultiples) {
    EXPECT_EQ(GB::GetDockOutputAppendix(1, 1), 0.0);
    EXPECT_NEAR(GB::GetDockOutputAppendix(1, 2), 4.4313e8, 0.00005e8);
    EXPECT_EQ(GB::GetDockCostAppendix(1, 2), 33554432.0);
    EXPECT_EQ(GB::GetDockCostAppendix(1, 3), 847288609443.0);

    // To the printed digits: half a unit of the last one.
    const struct {
        // The three tf values are the factory factors of worlds 1, 2 and 3. The smaller the
        // factor, the larger both multiples: 0.2 gives 31.170 for output, 0.8 only 1.6218.
        double tf, output, outputTol, cost, costTol;
    } rows[] = {{0.2, 31.170, 5e-4, 340.06, 5e-3},
                {0.8, 1.6218, 5e-5, 2.2934, 5e-5},
                {0.4, 7.0571, 5e-5, 27.250, 5e-4}};
    for (const auto& r : rows) {
        EXPECT_NEAR(GB::ComputeOutputTransformMultiple(r.tf), r.output, r.outputTol) << r.tf;
        EXPECT_NEAR(GB::ComputeCostTransformMultiple(r.tf), r.cost, r.costTol) << r.tf;
    }
}

TEST_F(Balancing, PerWorldAndPerDockFactors) {
    // Worlds 4 and 0 stand for ids without their own entry: they fall back to 1.0 and 0.4. World 3
    // has 0.4 as well, so only its 0.6 tells it apart from the fallback here.
    const struct {
        int w;
        double c, tf;
    } worlds[] = {{1, 1.0, 0.2}, {2, 1.0, 0.8}, {3, 0.6, 0.4}, {4, 1.0, 0.4}, {0, 1.0, 0.4}};
    for (const auto& r : worlds) {
        EXPECT_EQ(GB::CarrierXTransFactor(r.w, 1), r.c) << r.w;
        EXPECT_EQ(GB::FactoryXTransFactor(r.w), r.tf) << r.w;
    }
    // World 3 adjusts by dock and slot, and dock 2 of world 1 raises at least slot 7. The rows
    // giving 1.0 are places without an adjustment.
    EXPECT_EQ(GB::DeliveryOutputMult(3, 1, 4), 0.7);
    EXPECT_EQ(GB::DeliveryOutputMult(3, 2, 1), 1.7);
    EXPECT_EQ(GB::DeliveryOutputMult(3, 3, 1), 0.85);
    EXPECT_EQ(GB::DeliveryOutputMult(1, 2, 7), 1.2);
    EXPECT_EQ(GB::DeliveryOutputMult(1, 1, 1), 1.0);
    EXPECT_EQ(GB::DeliveryOutputMult(2, 2, 1), 1.0);

    // Slot 0 (no slot) everywhere 1, except world 3.
    EXPECT_EQ(GB::DeliveryXTransFactor(P::Undefined, 1, 2, 0), 1.0);
    EXPECT_EQ(GB::DeliveryXTransFactor(P::Undefined, 2, 3, 0), 1.0);
    // These slot 0 factors return as divisors in the gains of the carrier, factory and export
    // steps below. EXPECT_DOUBLE_EQ accepts a few units in the last place, where the neighbouring
    // values must match exactly.
    EXPECT_DOUBLE_EQ(GB::DeliveryXTransFactor(P::Undefined, 3, 1, 0), 1.1);
    EXPECT_EQ(GB::DeliveryXTransFactor(P::Undefined, 3, 2, 0), 0.5);
    EXPECT_EQ(GB::DeliveryXTransFactor(P::Undefined, 3, 3, 0), 0.5);

    // The number of steps that make up one look level. ShipI answers 1 although it has no look
    // levels, so this value alone does not tell whether a look can change. Undefined and unknown
    // types also give 1, which keeps it usable as a divisor.
    EXPECT_EQ(GB::VisualLevelDistance(P::ShipI), 1);
    EXPECT_EQ(GB::VisualLevelDistance(P::MineB), 2);
    EXPECT_EQ(GB::VisualLevelDistance(P::PumpA), 6);
    EXPECT_EQ(GB::VisualLevelDistance(P::PumpB), 4);
    EXPECT_EQ(GB::VisualLevelDistance(P::Undefined), 1);
    EXPECT_EQ(GB::VisualLevelDistance(static_cast<P>(77)), 1); // logs the warning
    EXPECT_EQ(GB::TransFactorTarget(P::PumpB), std::make_pair(true, true));
    EXPECT_EQ(GB::TransFactorTarget(P::Undefined), std::make_pair(true, false));
}

// The base length s0 is 50 * f cut to a whole number, then raised to a multiple of 5 and to at
// least 10: 32 becomes 35, 7 becomes 10. The gain is 5 / (2 * f), enlarged by the rounding ratio,
// so f = 0.65 gives 5 / 1.3 * 35 / 32. For s0 below 10 the ratio is a whole-number division, hence
// 10 div 7 = 1 and no enlargement. The multiplier is steps passed times gain, but 1 before the
// first step.
TEST_F(Balancing, DeliveryStepBoundaries) {
    const struct {
        int w, d, o, level;
        int start, next;
        double multiplier, perStep;
    } rows[] = {
        // ShipB, f = 1: step 50, gain 2.5.
        {1, 1, 2, 1, 0, 50, 1.0, 2.5},
        {1, 1, 2, 49, 0, 50, 1.0, 2.5},
        {1, 1, 2, 50, 50, 100, 2.5, 2.5},
        {1, 1, 2, 99, 50, 100, 2.5, 2.5},
        {1, 1, 2, 100, 100, 150, 5.0, 2.5},
        // ShipA, f = 1.2: s0 = 60.
        {1, 1, 1, 60, 60, 120, 5.0 / 2.4, 5.0 / 2.4},
        // ShipC, f = 0.2: s0 = 10, gain 12.5.
        {1, 2, 7, 10, 10, 20, 12.5, 12.5},
        // PumpB of world 3 slot 2, f = 0.15: s0 = 7, 10 div 7 = 1.
        {3, 3, 2, 25, 20, 30, 2 * 5.0 / 0.3, 5.0 / 0.3},
        // MineA of world 2 slot 3, f = 0.65: s0 = 32, rounded up to 35.
        {2, 1, 3, 35, 35, 70, 5.0 / 1.3 * 35 / 32, 5.0 / 1.3 * 35 / 32},
    };
    for (const auto& r : rows) {
        const LevelStep s = GB::GetDeliveryLevelBoost(r.w, r.d, r.o, r.level);
        EXPECT_EQ(s.StepStartLevel, r.start) << r.w << r.d << r.o << " @" << r.level;
        EXPECT_EQ(s.NextStepLevel, r.next) << r.w << r.d << r.o << " @" << r.level;
        ExpectRel(s.Multiplier, r.multiplier, 1e-12, "multiplier");
        ExpectRel(s.MultiplierPerStep, r.perStep, 1e-12, "per step");
        // Steps start at multiples of their length, so the count follows from the bounds: level 25
        // with steps of 10 starts at 20, which is 20 / 10 = 2 steps.
        EXPECT_EQ(s.StepCount, r.start / (r.next - r.start));
    }

    // A ShipA slot at world 2, dock 1, slot 3 (f = 1.05): s0 = 52, rounded up to 55.
    const LevelStep shipA = GB::GetDeliveryLevelBoost(P::ShipA, 2, 1, 3, 54);
    // This overload takes the producer from the caller. The same place resolves to MineA with a
    // step of 35 in the table above, so the step depends on the producer as well as the slot.
    // Level 54 is the last one before the boundary and 55 already starts the next step.
    EXPECT_EQ(shipA.NextStepLevel, 55);
    ExpectRel(shipA.MultiplierPerStep, 5.0 / 2.1 * 55 / 52, 1e-12, "rounded-up gain");
    EXPECT_NEAR(shipA.MultiplierPerStep, 2.5183, 5e-5);
    EXPECT_EQ(GB::GetDeliveryLevelBoost(P::ShipA, 2, 1, 3, 55).StepStartLevel, 55);
}

// With a factor under 0.02, 50 * f cuts to 0, and the small-step ratio 10 div s0 would divide by
// zero. A floor of one gives 10 div 1 and a step length of 10, so level 43 lies between 40 and 50.
// The multiplier stays at 1 although four steps are passed.
TEST_F(Balancing, AFactorBelowTwoHundredthsKeepsAStepOfAtLeastOne) {
    // Beyond world 3 dock 1's slots the fallback PumpA gives 0.6 - 0.6 < 0.02.
    const LevelStep s = GB::GetDeliveryLevelBoost(3, 1, 7, 43);
    EXPECT_EQ(s.StepStartLevel, 40);
    EXPECT_EQ(s.NextStepLevel, 50);
    EXPECT_EQ(s.Multiplier, 1.0);
}

enum class Kind { Carrier, Factory, Export };

// Factory steps come back as FactoryLevelStep and the others as LevelStep; this holds the fields
// both share, so one table can check all three stations.
struct SlotZeroStep {
    int start, next, count;
    double multiplier, perStep;
};

// The dock is ignored for Export, whose rows pass 0. That case leaves the switch for the common
// return at the end, so every path returns a value.
SlotZeroStep StepOf(Kind kind, int w, int d, int level) {
    switch (kind) {
    case Kind::Carrier: {
        const LevelStep s = GB::GetCarrierLevelBoost(w, d, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount, s.Multiplier, s.MultiplierPerStep};
    }
    case Kind::Factory: {
        const FactoryLevelStep s = GB::GetFactoryLevelBoost(w, d, level);
        return {s.StepStartLevel, s.NextStepLevel, s.StepCount, s.Multiplier, s.MultiplierPerStep};
    }
    case Kind::Export: break;
    }
    const LevelStep s = GB::GetExportLevelBoost(w, level);
    return {s.StepStartLevel, s.NextStepLevel, s.StepCount, s.Multiplier, s.MultiplierPerStep};
}

// Carrier lengths are 25 times the carrier factor (25 * 0.6 = 15 in world 3), factory lengths 25
// times the factory factor (25 * 0.2 = 5 in world 1), and export steps stay at 25. The gain is 5
// divided by the slot 0 factor and by that same scale: factory 3, dock 2 gives 5 / 0.5 / 0.4 = 25.
// The slot 0 factor changes the gain but not the length.
TEST_F(Balancing, StepsOfTheSlotZeroBasedStations) {
    const struct {
        Kind kind;
        int w, d, length;
        double gain;
    } rows[] = {
        {Kind::Carrier, 1, 1, 25, 5.0},
        {Kind::Carrier, 2, 3, 25, 5.0},
        {Kind::Carrier, 3, 1, 15, 5.0 / 1.1 / 0.6},
        {Kind::Carrier, 3, 2, 15, 5.0 / 0.5 / 0.6},
        {Kind::Carrier, 3, 3, 15, 5.0 / 0.5 / 0.6},
        {Kind::Export, 1, 0, 25, 5.0},
        {Kind::Export, 2, 0, 25, 5.0},
        {Kind::Export, 3, 0, 25, 5.0 / 1.1},
        {Kind::Factory, 1, 2, 5, 25.0},
        {Kind::Factory, 2, 1, 20, 6.25},
        {Kind::Factory, 3, 1, 10, 5.0 / 1.1 / 0.4},
        {Kind::Factory, 3, 2, 10, 25.0},
        {Kind::Factory, 3, 3, 10, 25.0},
    };
    for (const auto& r : rows) {
        for (int n : {0, 1, 3}) {
            // One level before a step start, and the start itself.
            const SlotZeroStep before = StepOf(r.kind, r.w, r.d, (n + 1) * r.length - 1);
            EXPECT_EQ(before.start, n * r.length) << static_cast<int>(r.kind) << r.w << r.d << " n" << n;
            EXPECT_EQ(before.next, (n + 1) * r.length) << static_cast<int>(r.kind) << r.w << r.d << " n" << n;
            const SlotZeroStep at = StepOf(r.kind, r.w, r.d, (n + 1) * r.length);
            EXPECT_EQ(at.start, (n + 1) * r.length) << static_cast<int>(r.kind) << r.w << r.d << " n" << n;
            EXPECT_EQ(at.count, n + 1);
            ExpectRel(at.perStep, r.gain, 1e-12, "gain");
            // Gains add up and do not compound: two steps of 5 give 10, not 25.
            ExpectRel(at.multiplier, std::max((n + 1) * r.gain, 1.0), 1e-12, "multiplier");
        }
    }
    EXPECT_NEAR(GB::GetCarrierLevelBoost(3, 1, 15).MultiplierPerStep, 7.5758, 5e-5);
    EXPECT_NEAR(GB::GetCarrierLevelBoost(3, 2, 15).MultiplierPerStep, 16.667, 5e-4);
    EXPECT_NEAR(GB::GetExportLevelBoost(3, 25).MultiplierPerStep, 4.5455, 5e-5);
    EXPECT_NEAR(GB::GetFactoryLevelBoost(3, 1, 10).MultiplierPerStep, 11.364, 5e-4);
}

TEST_F(Balancing, LookLevelsStopAtTheCatalogsHighest) {
    // ShipB: a look level per step, 14 at most.
    for (int level : {1, 49}) {
        const LevelStep s = GB::GetDeliveryLevelBoost(1, 1, 2, level);
        EXPECT_EQ(s.VisualLevel, 0) << level;
        EXPECT_TRUE(s.NextStepRaisesVisual) << level;
    }
    // With steps of 50, level 650 has passed 13 steps and 700 reaches the maximum of 14. At 800
    // the count is 16, but the look stays at 14 and no further step announces a change.
    const struct {
        int level, visual;
        bool raises;
    } shipB[] = {{650, 13, true}, {699, 13, true}, {700, 14, false}, {800, 14, false}};
    for (const auto& r : shipB) {
        const LevelStep s = GB::GetDeliveryLevelBoost(1, 1, 2, r.level);
        EXPECT_EQ(s.VisualLevel, r.visual) << r.level;
        EXPECT_EQ(s.NextStepRaisesVisual, r.raises) << r.level;
    }

    // ShipI has no look levels.
    const LevelStep shipI = GB::GetDeliveryLevelBoost(1, 1, 4, 100);
    EXPECT_EQ(shipI.VisualLevel, 0);
    EXPECT_FALSE(shipI.NextStepRaisesVisual);

    // PumpA: six steps per look level, 4 at most (steps of 30 at slot 1).
    EXPECT_FALSE(GB::GetDeliveryLevelBoost(3, 1, 1, 149).NextStepRaisesVisual);
    // Level 150 has passed five steps, so the next one, the sixth, completes a look level; at 149
    // only four are passed and the next is the fifth. Level 1000 has passed 33 steps, and 33 div 6
    // = 5 is cut to the maximum of 4.
    EXPECT_TRUE(GB::GetDeliveryLevelBoost(3, 1, 1, 150).NextStepRaisesVisual);
    EXPECT_EQ(GB::GetDeliveryLevelBoost(3, 1, 1, 179).VisualLevel, 0);
    EXPECT_EQ(GB::GetDeliveryLevelBoost(3, 1, 1, 180).VisualLevel, 1);
    EXPECT_EQ(GB::GetDeliveryLevelBoost(3, 1, 1, 1000).VisualLevel, 4);

    // Carrier and export buildings: one look level per two steps, 4 at most.
    const struct {
        int level, visual;
        bool raises;
    } building[] = {{24, 0, false}, {25, 0, true}, {50, 1, false}, {175, 3, true}, {200, 4, false}, {300, 4, false}};
    // Both stations have steps of 25 here, so one table serves them. Level 175 has passed seven
    // steps, giving look 3 with the eighth step raising it; 300 would give 6 and is held at 4.
    for (const auto& r : building) {
        const LevelStep carrier = GB::GetCarrierLevelBoost(1, 1, r.level);
        EXPECT_EQ(carrier.VisualLevel, r.visual) << r.level;
        EXPECT_EQ(carrier.NextStepRaisesVisual, r.raises) << r.level;
        const LevelStep exportStep = GB::GetExportLevelBoost(2, r.level);
        EXPECT_EQ(exportStep.VisualLevel, r.visual) << r.level;
        EXPECT_EQ(exportStep.NextStepRaisesVisual, r.raises) << r.level;
    }
    // No row: no look level.
    EXPECT_EQ(GB::GetExportLevelBoost(4, 100).VisualLevel, 0);
    // Level 25 raises the look where a row exists, as the table above shows, so false here comes
    // from the absent row and not from the level.
    EXPECT_FALSE(GB::GetExportLevelBoost(4, 25).NextStepRaisesVisual);
    EXPECT_EQ(GB::GetCarrierLevelBoost(1, 3, 100).VisualLevel, 0);
}

} // namespace
} // namespace vellora
