/*
 * Computes station outputs, prices and level steps from curves built on the delivery slot. A
 * slot's transform factor divides its level before the curve is applied, so small factors climb
 * faster. Carrier formulas sum the delivery formulas over the slots of a dock, and factory and
 * export formulas go through the carrier ones. The step ladders also derive from the delivery
 * ladder, so a change to a delivery formula reaches the other stations too. Slots and docks come
 * from the save through GameData; a missing dock or world sums to 0.
 */
#include "core/economy/GameBalancing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "production/carrier/CarrierCatalog.h"
#include "production/delivery/DeliveryCatalog.h"
#include "production/export/ExportCatalog.h"

namespace vellora {
namespace {

// The result divides levels: at 0.4, level 10 sits where a factor of 1 puts level 25.
double TypeFactor(DeliveryProducerType type) {
    using P = DeliveryProducerType;
    switch (type) {
    case P::ShipA: return 1.2;
    case P::ShipB: return 1.0;
    case P::ShipC: return 0.2;
    case P::ShipD: return 0.8;
    case P::ShipE: return 0.4;
    case P::ShipF: return 1.2;
    case P::ShipG: return 1.0;
    case P::ShipH: return 0.4;
    case P::ShipI: return 0.6;
    case P::MineA: return 0.8;
    case P::MineB: return 0.6;
    case P::MineC: return 0.4;
    case P::PumpA: return 0.6;
    case P::PumpB: return 0.4;
    default: return 1.0;
    }
}

// Factory cost level factor.
double FactoryCostLevelFactor(int worldID) { return worldID == 3 ? 0.6 : 1.0; }

// Divides the factory's step levels back out of the delivery ladder.
double FactoryStepDivisor(int worldID) {
    // Must match FactoryXTransFactor: GetFactoryLevelBoost divides the level by that value and
    // multiplies the step levels by this one, so a mismatch would place steps at wrong factory
    // levels.
    switch (worldID) {
    case 1: return 0.2;
    case 2: return 0.8;
    default: return 0.4;
    }
}

// Drops the fraction; saturates rather than overflowing on levels no save holds.
int Trunc(double x) {
    // NaN compares false with both bounds and would reach the cast, which is undefined for NaN and
    // out-of-range values.
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

const DockModel::DeliveryMap* DeliveriesOf(int worldID, int dockOrd) {
    const DockModel* dock = GameData::Dock(worldID, dockOrd);
    return dock ? &dock->Deliveries : nullptr;
}

const WorldModel::DockMap* DocksOf(int worldID) {
    const WorldModel* world = GameData::World(worldID);
    return world ? &world->Docks : nullptr;
}

double SlotTransFactor(int worldID, int dockOrd, int deliveryOrd) {
    const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, deliveryOrd);
    return GameBalancing::DeliveryXTransFactor(type, worldID, dockOrd, deliveryOrd);
}

// Look level of the carrier and export buildings: one per two steps.
void SetBuildingVisual(LevelStep& step, int maxVis) {
    // Three steps give look 1, and as 3 is odd, the fourth brings look 2.
    const int vis = step.StepCount / 2;
    step.VisualLevel = std::min(vis, maxVis);
    step.NextStepRaisesVisual = vis < maxVis && step.StepCount % 2 != 0;
}

} // namespace

// Callers divide by the result, so it has to stay above zero for the slots in use. World 3, dock
// 3, slot 2 with a type factor of 0.8 gives (0.8 - 0.1) * 0.5 = 0.35.
double GameBalancing::DeliveryXTransFactor(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd) {
    const double a = TypeFactor(type);
    const double o = deliveryOrd;
    if (worldID == 2 && (dockOrd == 1 || dockOrd == 2)) return a - 0.05 * o;
    if (worldID == 2 && dockOrd == 3) return a - 0.025 * o;
    if (worldID == 3 && dockOrd == 1) return a + (o - 1) * -0.1;
    if (worldID == 3 && dockOrd == 2) return a * 0.5;
    if (worldID == 3 && dockOrd == 3) return (a + o * -0.05) * 0.5;
    return a;
}

double GameBalancing::CarrierXTransFactor(int worldID, int) { return worldID == 3 ? 0.6 : 1.0; }

double GameBalancing::FactoryXTransFactor(int worldID) {
    switch (worldID) {
    case 1: return 0.2;
    case 2: return 0.8;
    default: return 0.4;
    }
}

double GameBalancing::DeliveryOutputMult(int worldID, int dockOrd, int) {
    if (worldID == 3) {
        switch (dockOrd) {
        case 1: return 0.7;
        case 2: return 1.7;
        case 3: return 0.85;
        default: return 1.0;
        }
    }
    return worldID == 1 && dockOrd == 2 ? 1.2 : 1.0;
}

// A dock below 1 would raise a negative number to a fractional power and give NaN. Dock 2 of world
// 1 gets about 443 million, before GetDeliveryOutput applies boost and cycle time.
double GameBalancing::GetDockOutputAppendix(int worldID, int dockOrd) {
    const int offset = (dockOrd - 1) * 1500000;
    return std::pow(static_cast<double>(worldID), 1.3) * std::pow(static_cast<double>(offset), 1.4);
}

// The power of 25 sets docks far apart: in world 1, dock 1 adds 1, dock 2 adds 33,554,432 and dock
// 3 about 847 billion.
double GameBalancing::GetDockCostAppendix(int worldID, int dockOrd) {
    return std::pow(static_cast<double>(dockOrd), 25.0) * worldID;
}

// The delivery curve at level 1 with this factor, without outputLin. A factor of 0.2 gives 5 *
// 5^1.1 * 1.012^5, about 31.2; a factor of 1 gives 1.012, not 1.
double GameBalancing::ComputeOutputTransformMultiple(double transformFactor) {
    const double inv = 1.0 / transformFactor;
    return inv * std::pow(inv, outputPoly) * std::pow(outputExp, inv);
}

// The same for the price curve: a factor of 0.2 gives about 340.
double GameBalancing::ComputeCostTransformMultiple(double transformFactor) {
    const double inv = 1.0 / transformFactor;
    return inv * std::pow(inv, costPoly) * std::pow(costExp, inv);
}

int GameBalancing::VisualLevelDistance(DeliveryProducerType type) {
    using P = DeliveryProducerType;
    // GetDeliveryLevelBoost divides by this value, so no case may return 0.
    switch (type) {
    case P::ShipA:
    case P::ShipB:
    case P::ShipC:
    case P::ShipD:
    case P::ShipE:
    case P::ShipF:
    case P::ShipG:
    case P::ShipH:
    case P::ShipI:
    case P::Undefined: return 1;
    case P::MineA:
    case P::MineB:
    case P::MineC: return 2;
    case P::PumpA: return 6;
    case P::PumpB: return 4;
    }
    LogHelper::LogWarning("Visual Level Distance not defined for " + std::to_string(static_cast<int>(type)));
    return 1;
}

// Relies on the enum order: a type added after PumpB would get the plain 25-level steps unless
// this bound moves too.
std::pair<bool, bool> GameBalancing::TransFactorTarget(DeliveryProducerType type) {
    const int value = static_cast<int>(type);
    return {true, value >= 0 && value <= static_cast<int>(DeliveryProducerType::PumpB)};
}

LevelStep GameBalancing::GetDeliveryLevelBoost(int worldID, int dockOrd, int deliveryOrd, int level) {
    const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, deliveryOrd);
    return GetDeliveryLevelBoost(type, worldID, dockOrd, deliveryOrd, level);
}

LevelStep GameBalancing::GetDeliveryLevelBoost(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd,
                                               int level) {
    const double f = DeliveryXTransFactor(type, worldID, dockOrd, deliveryOrd);
    const int v = VisualLevelDistance(type);

    int length = 25;
    double gain = 5.0 / f;
    if (TransFactorTarget(type).second) {
        // At least 1: a factor below 0.02 would leave no step at all and divide by zero.
        const int s0 = std::max(Trunc(f * 25.0 + f * 25.0), 1);
        // Steps are at least 10 levels long. A factor of 0.1 gives s0 = 5, so the length doubles
        // to 10 and the gain with it, from 25 to 50. The integer division length / s0 drops any
        // remainder.
        length = std::max(s0, 10);
        gain = 5.0 / (f + f) * static_cast<double>(length / s0);
        if (length % 5 != 0) {
            // Round the step up to a multiple of 5 and stretch the gain with it.
            const double q = length / 5.0;
            // At a factor of 0.35, 17 levels become 20 and the gain grows from about 7.14 to 8.40.
            const int rounded = 5 * Trunc(std::ceil(static_cast<float>(q)));
            gain = gain * rounded / (q * 5.0);
            length = rounded;
        }
    }

    LevelStep step;
    // At a factor of 0.8 the length is 40 and the gain 3.125, so level 100 has 2 steps, a
    // multiplier of 6.25 and its next step at 120.
    const int steps = Trunc(std::floor(static_cast<float>(level) / static_cast<float>(length)));
    // The + 1 makes a level exactly on a step look ahead: level 40 with length 40 gives 80, not 40
    // again.
    const int next = Trunc(std::ceil(static_cast<float>(level + 1) / static_cast<float>(length)));
    step.StepStartLevel = steps * length;
    step.NextStepLevel = next * length;
    // Before the first step the product is 0 and would wipe out the output.
    step.Multiplier = std::max(gain * steps, 1.0);
    step.MultiplierPerStep = gain;
    step.StepCount = steps;

    const int vis = steps / v;
    const int maxVis = DeliveryCatalog::GetMaxVisualLevel(type, dockOrd);
    // True when the coming step completes a group of v: with v = 6 and 5 steps done, next / v
    // reaches 1.
    step.NextStepRaisesVisual = vis < maxVis && next / v == vis + 1;
    step.VisualLevel = std::min(vis, maxVis);
    return step;
}

LevelStep GameBalancing::GetCarrierLevelBoost(int worldID, int dockOrd, int level) {
    const double c = CarrierXTransFactor(worldID, dockOrd);
    // Looks up slot 0's ladder at the stretched level, then scales the step levels back by c. With
    // c = 0.6 and steps of 25, level 30 reads level 50, so the step starts at 30 and the next is
    // at 45.
    const LevelStep t = GetDeliveryLevelBoost(worldID, dockOrd, 0, Trunc(level / c));
    LevelStep step;
    step.StepStartLevel = Trunc(c * t.StepStartLevel);
    step.NextStepLevel = Trunc(c * t.NextStepLevel);
    step.Multiplier = t.Multiplier / c;
    step.MultiplierPerStep = t.MultiplierPerStep / c;
    step.StepCount = t.StepCount;
    SetBuildingVisual(step, CarrierCatalog::GetMaxVisualLevel(worldID, dockOrd));
    return step;
}

LevelStep GameBalancing::GetExportLevelBoost(int worldID, int level) {
    // Dock 1 stands in for the whole world here; only the look fields are replaced afterwards.
    LevelStep step = GetDeliveryLevelBoost(worldID, 1, 0, level);
    SetBuildingVisual(step, ExportCatalog::GetMaxVisualLevel(worldID));
    return step;
}

FactoryLevelStep GameBalancing::GetFactoryLevelBoost(int worldID, int dockOrd, int level) {
    const double e = FactoryStepDivisor(worldID);
    // In world 1, with steps of 25, factory level 10 reads level 50: the step starts at 10 and the
    // next is at 15.
    const LevelStep t = GetDeliveryLevelBoost(worldID, dockOrd, 0, Trunc(level / FactoryXTransFactor(worldID)));
    return {Trunc(t.StepStartLevel * e), Trunc(e * t.NextStepLevel), t.Multiplier / e, t.MultiplierPerStep / e,
            t.StepCount};
}

double GameBalancing::GetDeliveryOutput(int worldID, int dockOrd, int deliveryOrd, float level) {
    const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, deliveryOrd);
    const double cycle = DeliveryCatalog::GetTotalTimePerDeliveryType(type);
    const double boost = GetDeliveryLevelBoost(type, worldID, dockOrd, deliveryOrd, Trunc(level)).Multiplier;
    const double f = DeliveryXTransFactor(type, worldID, dockOrd, deliveryOrd);

    const double lvl = level;
    const double x = lvl / f;
    const double base = outputLin * lvl / f * std::pow(x, outputPoly);
    const double w = worldID;
    // The last term is zero in world 1 and adds about 14.1 times base in world 2. At level 0 base
    // is 0 and only the dock appendix remains.
    const double core = base * std::pow(outputExp, x) + GetDockOutputAppendix(worldID, dockOrd) +
                        base * std::pow(w, 1.5) * 5.0 * (worldID - 1);
    return boost * core * cycle * DeliveryOutputMult(worldID, dockOrd, deliveryOrd);
}

double GameBalancing::GetCarrierOutput(int worldID, int dockOrd, float level) {
    const double lc = level / CarrierXTransFactor(worldID, dockOrd);
    const double boost = GetCarrierLevelBoost(worldID, dockOrd, Trunc(lc)).Multiplier;
    double sum = 0.0;
    if (const auto* deliveries = DeliveriesOf(worldID, dockOrd)) {
        for (const auto& [ord, slot] : *deliveries) {
            // The slot's raw output per second, without its own step multiplier.
            const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, ord);
            // Multiplying by the slot's factor cancels the division in GetDeliveryOutput, so every
            // slot is read at the same curve point, lc.
            const double x = lc * DeliveryXTransFactor(type, worldID, dockOrd, ord);
            const double cycle = DeliveryCatalog::GetTotalTimePerDeliveryType(type);
            sum += GetDeliveryOutput(worldID, dockOrd, ord, static_cast<float>(x)) / cycle /
                   GetDeliveryLevelBoost(type, worldID, dockOrd, ord, Trunc(x)).Multiplier;
        }
    }
    return boost * sum * carrierMult;
}

double GameBalancing::GetFactoryOutput(int worldID, int dockOrd, int level) {
    const double tf = FactoryXTransFactor(worldID);
    const double m = ComputeOutputTransformMultiple(tf);
    const float lf = static_cast<float>(CarrierXTransFactor(worldID, dockOrd) * (level / tf));
    // 0.03125 is 1 / 32 and cancels carrierMult, so the two must change together. The last divisor
    // is an integer division: world 1, dock 3 divides by 1, world 2, dock 3 by 2.
    return m * GetCarrierOutput(worldID, dockOrd, lf) * 0.03125 * 5.0 / ((worldID + dockOrd) / 5 + 1);
}

double GameBalancing::GetExportOutput(int worldID, int level) {
    const double boost = GetExportLevelBoost(worldID, level).Multiplier;
    const int le = Trunc(CarrierXTransFactor(worldID, 0) * level);
    double sum = 0.0;
    if (const auto* docks = DocksOf(worldID)) {
        for (const auto& [dockOrd, dock] : *docks)
            sum += GetCarrierOutput(worldID, dockOrd, static_cast<float>(le)) /
                   GetCarrierLevelBoost(worldID, dockOrd, le).Multiplier;
    }
    return boost * sum;
}

double GameBalancing::GetDeliveryCost(int worldID, int dockOrd, int deliveryOrd, int level) {
    const double f = SlotTransFactor(worldID, dockOrd, deliveryOrd);
    const double x = level / f;
    const double a = level * costLin / f;
    const double b = a * std::pow(x, costPoly);
    const double w = worldID;
    // Level 1 at factor 1 in world 1, dock 1 costs 0.5 * 1.04 + 1 = 1.52.
    return b * std::pow(costExp, x) + GetDockCostAppendix(worldID, dockOrd) +
           b * std::pow(w, 1.8) * 60.0 * (worldID - 1);
}

double GameBalancing::GetCarrierCost(int worldID, int dockOrd, float level) {
    const double c = CarrierXTransFactor(worldID, dockOrd);
    double sum = 0.0;
    if (const auto* deliveries = DeliveriesOf(worldID, dockOrd)) {
        // Truncation makes prices move in jumps: with c = 1, carrier levels 1 and 2 both read a
        // 0.4 slot at level 0, leaving its dock appendix.
        for (const auto& [ord, slot] : *deliveries)
            sum += GetDeliveryCost(worldID, dockOrd, ord, Trunc(SlotTransFactor(worldID, dockOrd, ord) * level / c));
    }
    return sum;
}

double GameBalancing::GetFactoryCost(int worldID, int dockOrd, int level) {
    const double tf = FactoryXTransFactor(worldID);
    const double mc = ComputeCostTransformMultiple(tf);
    // World 3's 0.6 cancels the carrier factor that GetCarrierCost divides by, so it must follow
    // CarrierXTransFactor.
    return mc * GetCarrierCost(worldID, dockOrd, static_cast<float>(FactoryCostLevelFactor(worldID) * level / tf));
}

double GameBalancing::GetExportCost(int worldID, int level) {
    const int le = Trunc(CarrierXTransFactor(worldID, 0) * level);
    double sum = 0.0;
    if (const auto* docks = DocksOf(worldID)) {
        for (const auto& [dockOrd, dock] : *docks) sum += GetCarrierCost(worldID, dockOrd, static_cast<float>(le));
    }
    return sum;
}

double GameBalancing::GetLevelScaleFactor(StationType stationType, int worldID, int dockOrd, int deliveryOrd) {
    switch (stationType) {
    case StationType::Factory: return FactoryXTransFactor(worldID);
    case StationType::Carrier: return CarrierXTransFactor(worldID, dockOrd);
    case StationType::Delivery: {
        const DeliveryProducerType type = DeliveryCatalog::GetDeliveryProducerType(worldID, dockOrd, deliveryOrd);
        if (!TransFactorTarget(type).second) return 1.0;
        // Times 25 this is the step length before the minimum and rounding: 0.8 gives 1.6, or 40
        // levels.
        return 2.0 * DeliveryXTransFactor(type, worldID, dockOrd, deliveryOrd);
    }
    default: return 1.0;
    }
}

} // namespace vellora
