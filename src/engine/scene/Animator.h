#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/Vec3.h"

namespace vellora::engine {

// Named parameters the game sets for its animations (bools, ints, floats and
// triggers) and a speed. Logic never waits for it. Every SetTrigger is
// written to `triggerLog`, so tests can see which animations were asked for;
// a trigger stays set until ResetTrigger or until a driver uses it.
//
// Optional drivers turn parameters into small visual changes of the object
// (after the frame's updates):
//   Bob     while the bool `parameter` is true (always when empty): the object
//           moves up and down by `amount` world units every `period` seconds
//   Bounce  when the trigger `parameter` is set: the scale swells by the
//           factor `amount` and back within `period` seconds
//   Fade    the sprites of the object and its children fade towards the
//           bool (1 or 0) or float `parameter`, taking `period` seconds
//           for the whole way; with `deactivateWhenFaded` the object
//           switches itself off once it has faded out
//   Shake   when the trigger `parameter` is set: the object swings about z
//           by up to `amount` degrees, dying away within `period` seconds
//   Pulse   while the bool `parameter` is true (always when empty): the
//           scale swells by the factor `amount` and back every `period`
//           seconds
//   Pop     when the bool `parameter` turns true: the scale swells by the
//           factor `amount` and then shrinks to nothing within `period`
//           seconds, staying gone while the bool holds
//   Tint    when the trigger `parameter` is set: the sprites of the object
//           and its children turn to `color` (their alpha kept) within
//           `period` seconds
//
//   auto* a = go->AddComponent<Animator>();
//   a->AddDriver({Animator::DriverKind::Bounce, "mousedown", 0.1f, 0.2f});
//   a->SetTrigger("mousedown");
class Animator : public Component {
public:
    enum class DriverKind { Bob, Bounce, Fade, Shake, Pulse, Pop, Tint };
    struct Driver {
        DriverKind kind = DriverKind::Bob;
        std::string parameter;
        float amount = 0.1f;
        float period = 1.0f;
        Color color = Color::white();     // Tint
        bool deactivateWhenFaded = false; // Fade
    };

    float speed = 1.0f;
    std::vector<std::string> triggerLog;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once for a set trigger, which it resets.
    bool ConsumeTrigger(std::string_view name);

    void AddDriver(Driver driver);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct DriverState {
        Driver driver;
        float time = 0.0f;
        bool running = false;
        float applied = 0.0f;    // offset (bob) or swell (bounce, pulse, pop) now in the transform
        float alpha = 1.0f;      // fade
        Vec3 base;               // bounce, pulse, pop: the scale it began from; shake: the turn, in z
        bool was = false;        // pop: the bool as last seen
        std::vector<Color> from; // tint: the colours it began from
    };
    void Undo(DriverState& d);
    void Swell(DriverState& d, float factor);

    // Few parameters per animator: plain lists, found by name.
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, int>> ints_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, bool>> triggers_;
    std::vector<DriverState> drivers_;
};

} // namespace vellora::engine
