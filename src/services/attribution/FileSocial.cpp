/*
 * Completes initialisation within the Init call itself, ignoring the hide callback, and forwards
 * app events to the shared analytics, dropping them when there is none.
 */
#include "services/attribution/FileSocial.h"

#include "services/analytics/AnalyticsBase.h"

namespace vellora {

void FileSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void FileSocial::LogAppEvent(const std::string& name) {
    if (!analytics_) return;
    AnalyticsBase::Json event;
    event["kind"] = "social";
    event["name"] = name;
    analytics_->RecordOther(std::move(event));
}

} // namespace vellora
