#pragma once

namespace vellora {
namespace engine {
class GameObject;
}

// The reward flights: "BackgroundAnimation", built once per run, is an
// overlay canvas over the windows, the HUD and the info bar (so a reward is
// seen all the way to its icon), whose nine emitters burst rewards and pull
// them to their icons; "FlyingObjectPrefab"
// is one picture that flies (a UI element, for that canvas's flight space).
// Flights move in flight units of FlightUnit canvas units, so the screen is
// about 40 units high and a coin about one and a half.
class FlightPrefabs {
public:
    FlightPrefabs() = delete;

    // Drawing order: windows 10 < HUD 15 < info bar 20 < flights 25 < busy overlay 30.
    static constexpr int CanvasSortingOrder = 25;
    static constexpr float FlightUnit = 48.0f;

    static void Register();
    static void BuildBackgroundAnimation(engine::GameObject& root);
    static void BuildFlyingObject(engine::GameObject& root);
};

} // namespace vellora
