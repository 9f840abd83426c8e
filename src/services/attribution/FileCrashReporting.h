#pragma once
#include <memory>
#include <string>

#include "services/attribution/ICrashReporting.h"

namespace vellora {

class AnalyticsBase;

// The desktop's app analytics: every dependency is there, crash collection
// is off, and events go to the analytics file as kind "app".
class FileCrashReporting final : public ICrashReporting {
public:
    explicit FileCrashReporting(std::shared_ptr<AnalyticsBase> analytics) : analytics_(std::move(analytics)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
        if (onDone) onDone(DependencyStatus::Available);
    }
    bool IsCrashlyticsCollectionEnabled() const override { return false; }
    void LogEvent(const std::string& name) override;

private:
    std::shared_ptr<AnalyticsBase> analytics_;
};

} // namespace vellora
