#include "core/ServerTimeManager.h"

#include "engine/StaticReset.h"

namespace vellora {

engine::DateTime ServerTimeManager::lastActualServerTime{};
float ServerTimeManager::timeAdding = 0.0f;

namespace {
[[maybe_unused]] const bool reset =
    engine::StaticReset::Register([] { ServerTimeManager::SetServerTime(engine::DateTime()); });
} // namespace

engine::DateTime ServerTimeManager::ServerTime() { return lastActualServerTime.AddSeconds(timeAdding); }

bool ServerTimeManager::IsOnline() { return timeAdding <= 100.0f && lastActualServerTime.Year() >= 2020; }

void ServerTimeManager::SetServerTime(engine::DateTime serverTime) {
    lastActualServerTime = serverTime;
    timeAdding = 0.0f;
}

// Stand-in until the backend's time request exists: the login's data
// comparison already delivers a time.
void ServerTimeManager::RefreshTime() {}

} // namespace vellora
