/*
 * Copies out the recorded events whose kind matches, in recording order, leaving the list itself
 * unchanged.
 */
#include "services/analytics/RecordingAnalytics.h"

namespace vellora {

std::vector<RecordingAnalytics::Json> RecordingAnalytics::OfKind(const std::string& kind) const {
    std::vector<Json> out;
    for (const Json& e : events)
        if (e.value("kind", "") == kind) out.push_back(e);
    return out;
}

} // namespace vellora
