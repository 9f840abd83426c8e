#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fnv1a.h"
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
//
// Parameters are found by a hash of their name; a name asked for every frame
// can be hashed once: static constexpr Animator::ParameterName kRun{"Run"};
class Animator : public Component {
public:
    class ParameterName {
    public:
        constexpr ParameterName(std::string_view name) : name_(name), hash_(Fnv1a::Hash32(name)) {}
        constexpr ParameterName(const char* name) : ParameterName(std::string_view(name)) {}
        ParameterName(const std::string& name) : ParameterName(std::string_view(name)) {}
        constexpr std::string_view name() const { return name_; }
        constexpr uint32_t hash() const { return hash_; }

    private:
        friend class Animator;
        constexpr ParameterName(std::string_view name, uint32_t hash) : name_(name), hash_(hash) {}
        std::string_view name_;
        uint32_t hash_;
    };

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

    void SetBool(ParameterName name, bool value);
    bool GetBool(ParameterName name) const;
    void SetInteger(ParameterName name, int value);
    int GetInteger(ParameterName name) const;
    void SetFloat(ParameterName name, float value);
    float GetFloat(ParameterName name) const;
    void SetTrigger(ParameterName name);
    void ResetTrigger(ParameterName name);
    bool IsTriggerSet(ParameterName name) const;
    // True once for a set trigger, which it resets.
    bool ConsumeTrigger(ParameterName name);

    void AddDriver(Driver driver);

    // Moves on whenever a parameter is added or changes its value; 0 while
    // none was ever set. Drawn from one clock for all animators, so a reader
    // that saw a version has seen every value behind it, on any animator.
    uint64_t parametersVersion() const { return version_; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct DriverState {
        Driver driver;
        uint32_t parameterHash = 0;
        // Where the parameter sits in each list (parameters only ever join
        // the end of a list, so a place once found stays), or how far the
        // list was searched for it.
        struct Place {
            size_t index = SIZE_MAX;
            size_t searched = 0;
        };
        Place boolPlace, floatPlace, triggerPlace;
        float time = 0.0f;
        bool running = false;
        float applied = 0.0f;    // offset (bob) or swell (bounce, pulse, pop) now in the transform
        float alpha = 1.0f;      // fade
        Vec3 base;               // bounce, pulse, pop: the scale it began from; shake: the turn, in z
        bool was = false;        // pop: the bool as last seen
        std::vector<Color> from; // tint: the colours it began from
    };
    void Undo(DriverState& d);
    void Changed() {
        version_ = ++clock_;
        WakeLateUpdates();
    }
    void Swell(DriverState& d, float factor);

    // Few parameters per animator: plain lists, found by hash (kept apart,
    // so a lookup scans one short run of numbers) and then by name.
    template <class T>
    struct Parameters {
        struct Slot {
            T value;
        };
        std::vector<uint32_t> hashes;
        std::vector<std::string> names;
        std::vector<Slot> values;
    };
    Parameters<bool> bools_;
    Parameters<int> ints_;
    Parameters<float> floats_;
    Parameters<bool> triggers_;
    uint64_t version_ = 0;
    // Every driver waited for a parameter at the last LateUpdate, with the
    // parameters then at idleAt_: nothing to do until they move.
    bool idle_ = false;
    uint64_t idleAt_ = 0;
    static inline uint64_t clock_ = 0;
    std::vector<DriverState> drivers_;
};

} // namespace vellora::engine
