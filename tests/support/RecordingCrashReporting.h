#pragma once
#include <string>
#include <vector>

#include "services/attribution/ICrashReporting.h"

namespace vellora::test {

// Answers the dependency check with the given status at once, and keeps the
// events by name.
class RecordingCrashReporting : public ICrashReporting {
public:
    DependencyStatus status = DependencyStatus::Available;
    int checks = 0;
    std::vector<std::string> events;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
        ++checks;
        onDone(status);
    }
    bool IsCrashlyticsCollectionEnabled() const override { return true; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
};

} // namespace vellora::test
