#pragma once
#include "engine/DateTime.h"

namespace vellora {

// The backend's clock: the last time the backend reported plus the seconds
// counted locally since. Only the clock's state is here so far; the refresh
// timer, the backend request and the handlers run on a new time come with the
// backend.
class ServerTimeManager {
public:
    static engine::DateTime ServerTime();
    // A backend time has been received and at most 100 s were counted since.
    static bool IsOnline();

    // Stores a backend time and restarts the local count.
    static void SetServerTime(engine::DateTime serverTime);
    // Asks the backend for its time now.
    static void RefreshTime();

private:
    static engine::DateTime lastActualServerTime;
    static float timeAdding;
};

} // namespace vellora
