#pragma once
#include <utility>

#include "core/economy/FactoryLevelStep.h"
#include "core/economy/LevelStep.h"
#include "production/delivery/DeliveryProducerType.h"
#include "production/StationType.h"

namespace vellora {

// Closed-form balancing of the economy: every output, price and level step
// that depends on a station's level. Worlds 1 to 3 have their own values, any
// other world takes a default; slot 0 stands for no slot. The carrier, factory
// and export formulas sum over the slots and docks the current save holds.
// Nothing is cached: every call recomputes from scratch.
//
// Levels declared float are single precision on purpose: the numbers the
// economy was tuned with were computed that way.
class GameBalancing {
public:
    GameBalancing() = delete;

    static constexpr double outputLin = 2.0;
    static constexpr double outputPoly = 1.1;
    static constexpr double outputExp = 1.012;
    static constexpr double carrierMult = 32.0;
    static constexpr double costLin = 0.5;
    static constexpr double costPoly = 2.5;
    static constexpr double costExp = 1.04;

    // Goods of one delivery cycle.
    static double GetDeliveryOutput(int worldID, int dockOrd, int deliveryOrd, float level);
    // Goods of one carrier trip.
    static double GetCarrierOutput(int worldID, int dockOrd, float level);
    static double GetFactoryOutput(int worldID, int dockOrd, int level);
    static double GetExportOutput(int worldID, int level);

    // Price of reaching `level` from the level below.
    static double GetDeliveryCost(int worldID, int dockOrd, int deliveryOrd, int level);
    static double GetCarrierCost(int worldID, int dockOrd, float level);
    static double GetFactoryCost(int worldID, int dockOrd, int level);
    static double GetExportCost(int worldID, int level);

    static LevelStep GetDeliveryLevelBoost(int worldID, int dockOrd, int deliveryOrd, int level);
    // The same for a slot of the given producer type, for callers that hold it already.
    static LevelStep GetDeliveryLevelBoost(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd,
                                           int level);
    static LevelStep GetCarrierLevelBoost(int worldID, int dockOrd, int level);
    static FactoryLevelStep GetFactoryLevelBoost(int worldID, int dockOrd, int level);
    static LevelStep GetExportLevelBoost(int worldID, int level);

    // Factory: the world's factory factor; Carrier: the carrier factor;
    // Delivery: twice the slot's transform factor (1 for no slot); else 1.
    static double GetLevelScaleFactor(StationType stationType, int worldID, int dockOrd, int deliveryOrd);

    static double DeliveryXTransFactor(DeliveryProducerType type, int worldID, int dockOrd, int deliveryOrd);
    // The dock is not used.
    static double CarrierXTransFactor(int worldID, int dockOrd);
    static double FactoryXTransFactor(int worldID);
    // The slot is not used.
    static double DeliveryOutputMult(int worldID, int dockOrd, int deliveryOrd);

    // Added to every delivery output of the dock; 0 for dock 1.
    static double GetDockOutputAppendix(int worldID, int dockOrd);
    // Added to every delivery price of the dock.
    static double GetDockCostAppendix(int worldID, int dockOrd);

    static double ComputeOutputTransformMultiple(double transformFactor);
    static double ComputeCostTransformMultiple(double transformFactor);

    // Steps per look level of the type.
    static int VisualLevelDistance(DeliveryProducerType type);
    // The second flag marks the fourteen real producer types.
    static std::pair<bool, bool> TransFactorTarget(DeliveryProducerType type);
};

} // namespace vellora
