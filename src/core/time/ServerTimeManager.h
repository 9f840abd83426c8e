#pragma once
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "engine/Event.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The backend's clock: the last time the backend reported plus the seconds
// counted locally since. Time-gated features (free boxes, card offers, daily
// counters, monuments, export orders, the cloud copy) trust it only while it
// is fresh. The state is static, so the reads work without the scene
// instance; the instance counts the frames and asks the backend every 20 s.
class ServerTimeManager : public engine::Component, public engine::SingleInstance<ServerTimeManager> {
public:
    // The backend's "not authenticated" error: the login was lost.
    static constexpr int NotAuthenticatedError = 1074;
    static constexpr float RefreshPeriodS = 20.0f;
    // Seconds after the last report up to which the time counts as fresh.
    static constexpr float MaxFreshSeconds = 100.0f;

    // After every new backend time.
    static inline engine::Event<> OnServerTimeUpdatedEvent;

    // Year 1 plus the seconds counted until the backend has reported once.
    static engine::DateTime ServerTime();
    // A backend time (of 2020 or later) has been received and at most 100 s
    // were counted since.
    static bool IsOnline();

    // Stores a backend time, restarts the local count, then runs the free-box
    // queue, the shop card offers and (when its manager exists) the daily ad
    // counters, in that order, and raises OnServerTimeUpdatedEvent.
    static void SetServerTime(engine::DateTime serverTime);
    // Asks the backend for its time; nothing while not logged in.
    static void RefreshTime();
    // The seconds of a pause, which no frame counted, then a refresh. A
    // negative span (the device clock was set back) counts as none.
    static void ProcessSoftIdle(float idleTimeSeconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void OnServerTimeAnswer(engine::DateTime serverTime);
    static void OnServerTimeError(int errorCode);

    bool counting_ = false;
};

} // namespace vellora
