#pragma once
#include <optional>
#include <string>

#include "engine/Event.h"

namespace vellora {

// Platform queries: desktop or phone, and whether an Android phone counts as
// an old or a top device; the graphics settings with their change events and
// their new-player defaults. The device classes are computed once and cached;
// the settings are cached until they are switched.
class PlatformHelper {
public:
    PlatformHelper() = delete;

    // Neither Android nor iPhone.
    static bool IsDesktop();
    // Android only: API level at most 25 with less than 6000 MB, or less than
    // 2800 MB at any level. False elsewhere and when the system description
    // cannot be read (asked again next time).
    static bool IsOldDevive();
    // Android only: API level at least 29 with 3900 MB or more.
    static bool IsTopDevice();

    // The API level read from an Android system description: the first two
    // characters after its first "-" as a whole number; none when unreadable.
    static std::optional<int> ApiLevel(const std::string& operatingSystem);

    // The two graphics settings, cached from the device settings.
    class Performance {
    public:
        Performance() = delete;

        // Raised only once the main scene has loaded.
        static inline engine::Event<> OnGraphicsSettingsChangedEvent;
        static inline engine::Event<> OnZoomSettingsChangedEvent;

        static bool BetterGraphicsEnabled();
        static bool MaxZoomEnabled();
        // The device settings call these after storing a new value.
        static void ReportBetterGraphicsSwitched();
        static void ReportMaxZoomSwitched();
        // Defaults for a new player: both on for desktop; on a phone maximum
        // zoom only on a top device and better graphics unless on an old one.
        static void NewPlayerInit();
    };
};

} // namespace vellora
