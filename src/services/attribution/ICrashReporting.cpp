/*
 * Maps a dependency status to a fixed text with static lifetime.
 */
#include "services/attribution/ICrashReporting.h"

namespace vellora {

const char* ICrashReporting::StatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached when the value matches no enumerator, as after a cast from an integer.
    return "Unknown";
}

} // namespace vellora
