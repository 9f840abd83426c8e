/*
 * Turns an app event's name into a JSON event for the shared analytics; without analytics it is
 * dropped.
 */
#include "services/attribution/FileCrashReporting.h"

#include "services/analytics/AnalyticsBase.h"

namespace vellora {

void FileCrashReporting::LogEvent(const std::string& name) {
    if (!analytics_) return;
    AnalyticsBase::Json event;
    event["kind"] = "app";
    event["name"] = name;
    analytics_->RecordOther(std::move(event));
}

} // namespace vellora
