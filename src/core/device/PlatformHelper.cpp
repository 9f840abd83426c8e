/*
 * Classifies the device by platform, API level and memory, and serves the two graphics settings
 * from caches over PlayerPrefs. A switch in PlayerPrefs stores the value and then calls the
 * matching Report method here, which empties the cache and, once the main scene has loaded, raises
 * the change event. The next read fills the cache again from the store. NewPlayerInit goes through
 * the same switches, so its defaults follow the same path.
 */
#include "core/device/PlatformHelper.h"

#include <string>

#include "core/boot/InitGame.h"
#include "core/device/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "engine/Static.h"

namespace vellora {

namespace {
// In these four, an empty optional means not worked out yet, which differs from a cached false.
engine::Static<std::optional<bool>> isOldDevice;
engine::Static<std::optional<bool>> isTopDevice;
engine::Static<std::optional<bool>> betterGraphicsEnabled;
engine::Static<std::optional<bool>> maxZoomEnabled;

bool IsAndroid() { return engine::Platform::Current().kind() == engine::PlatformKind::Android; }

bool MainSceneLoaded() { return InitGame::instance && InitGame::instance->MainSceneLoaded; }
} // namespace

bool PlatformHelper::IsDesktop() {
    const engine::PlatformKind kind = engine::Platform::Current().kind();
    return kind != engine::PlatformKind::Android && kind != engine::PlatformKind::IPhone;
}

std::optional<int> PlatformHelper::ApiLevel(const std::string& operatingSystem) {
    const size_t hyphen = operatingSystem.find('-');
    // Two characters must follow the hyphen: "API-30" has it at index 3 and size 6, which just
    // passes, while "API-9" with size 5 gives none.
    if (hyphen == std::string::npos || operatingSystem.size() < hyphen + 3) return std::nullopt;
    const std::string digits = operatingSystem.substr(hyphen + 1, 2);
    // Read as a whole number: white space around it and a sign are allowed, nothing else.
    size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
    int value = 0;
    int count = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i, ++count)
        value = value * 10 + (digits[i] - '0');
    while (i < digits.size() && digits[i] == ' ') ++i;
    // Both characters must be used up and hold at least one digit: "9 " gives 9, but "3x" stops at
    // the x and gives none.
    if (count == 0 || i != digits.size()) return std::nullopt;
    return negative ? -value : value;
}

bool PlatformHelper::IsOldDevive() {
    if (!IsAndroid()) return false;
    if (!isOldDevice) {
        const engine::Platform& platform = engine::Platform::Current();
        const std::optional<int> api = ApiLevel(platform.operatingSystem());
        if (!api) return false;
        const int memoryMB = platform.systemMemoryMB();
        // API 25 with 4000 MB is old by the first test and API 30 with 2500 MB by the second; API
        // 26 with 4000 MB is not old.
        isOldDevice = (*api <= 25 && memoryMB < 6000) || memoryMB < 2800;
    }
    return *isOldDevice;
}

bool PlatformHelper::IsTopDevice() {
    if (!IsAndroid()) return false;
    if (!isTopDevice) {
        const engine::Platform& platform = engine::Platform::Current();
        const std::optional<int> api = ApiLevel(platform.operatingSystem());
        if (!api) return false;
        isTopDevice = *api >= 29 && platform.systemMemoryMB() >= 3900;
    }
    return *isTopDevice;
}

bool PlatformHelper::Performance::BetterGraphicsEnabled() {
    if (!betterGraphicsEnabled) betterGraphicsEnabled = !SaveGameManager::PlayerPrefs::BetterGraphicsDisabled();
    return *betterGraphicsEnabled;
}

bool PlatformHelper::Performance::MaxZoomEnabled() {
    if (!maxZoomEnabled) maxZoomEnabled = !SaveGameManager::PlayerPrefs::MaxZoomDisabled();
    return *maxZoomEnabled;
}

void PlatformHelper::Performance::ReportBetterGraphicsSwitched() {
    // Emptied before the event, so a listener that asks BetterGraphicsEnabled gets the new value.
    // Before the main scene has loaded, the cache is still dropped and only the event is left out.
    betterGraphicsEnabled.reset();
    if (MainSceneLoaded()) OnGraphicsSettingsChangedEvent.Raise();
}

void PlatformHelper::Performance::ReportMaxZoomSwitched() {
    maxZoomEnabled.reset();
    if (MainSceneLoaded()) OnZoomSettingsChangedEvent.Raise();
}

void PlatformHelper::Performance::NewPlayerInit() {
    if (IsDesktop()) {
        SaveGameManager::PlayerPrefs::SwitchMaxZoomDisabled(false);
        SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(false);
        return;
    }
    // The store keeps the negated settings, hence the negation here and none below. On an iPhone
    // both device queries are false, so maximum zoom starts off and better graphics on.
    SaveGameManager::PlayerPrefs::SwitchMaxZoomDisabled(!IsTopDevice());
    SaveGameManager::PlayerPrefs::SwitchBetterGraphicsDisabled(IsOldDevive());
}

} // namespace vellora
