#pragma once
#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The local tick: collects the frame time and every 0.5 s hands what was
// collected (not a fixed 0.5, so a slow frame makes the next tick hand out
// more) to the boosts, the day clock, the presents and the screen time, then
// tells every on-screen countdown to redraw. It never reads the server clock.
class TimeReduceHelper : public engine::Component, public engine::SingleInstance<TimeReduceHelper> {
public:
    static constexpr float TickPeriodS = 0.5f;

    // After every tick; countdowns and the cloud-copy check listen.
    static inline engine::Event<> OnLocalTimeUpdatedEvent;

    // The tick; run by the repeating timer only.
    void ProcessTimes();
    // Hands out the time collected since the last tick now: the quit save
    // runs between two ticks and must hold the whole play time.
    void ProcessPendingTime();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool ticking_ = false;
    // Seconds collected since the last tick.
    float timer_ = 0.0f;
};

} // namespace vellora
