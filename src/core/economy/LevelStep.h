#pragma once

namespace vellora {

// Where a station's level stands on its ladder of output steps and looks.
struct LevelStep {
    int StepStartLevel = 0;         // level at which the current step began
    int NextStepLevel = 0;          // level at which the next step is reached
    double Multiplier = 1.0;        // output multiplier of the completed steps, at least 1
    double MultiplierPerStep = 0.0; // gained by each step
    int StepCount = 0;              // completed steps
    int VisualLevel = 0;            // look level reached, capped by the catalog
    bool NextStepRaisesVisual = false;

    bool operator==(const LevelStep&) const = default;
};

} // namespace vellora
