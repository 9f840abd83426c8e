#pragma once

namespace vellora {

// A factory's place on its ladder of output steps; factories have no look levels.
struct FactoryLevelStep {
    int StepStartLevel = 0;
    int NextStepLevel = 0;
    double Multiplier = 1.0;
    double MultiplierPerStep = 0.0;
    int StepCount = 0;

    bool operator==(const FactoryLevelStep&) const = default;
};

} // namespace vellora
