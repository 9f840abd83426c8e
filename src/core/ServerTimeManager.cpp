#include "core/ServerTimeManager.h"

namespace vellora {

engine::DateTime ServerTimeManager::lastActualServerTime{};
float ServerTimeManager::timeAdding = 0.0f;

engine::DateTime ServerTimeManager::ServerTime() { return lastActualServerTime.AddSeconds(timeAdding); }

bool ServerTimeManager::IsOnline() { return timeAdding <= 100.0f && lastActualServerTime.Year() >= 2020; }

void ServerTimeManager::SetServerTime(engine::DateTime serverTime) {
    lastActualServerTime = serverTime;
    timeAdding = 0.0f;
}

} // namespace vellora
