#pragma once
#include <functional>
#include <string>

namespace vellora {

// The app-analytics and crash-reporting service: a dependency check at start
// (its answer may come on a worker thread), crash collection and events by name.
class ICrashReporting {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

    virtual ~ICrashReporting() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual bool IsCrashlyticsCollectionEnabled() const = 0;
    virtual void LogEvent(const std::string& name) = 0;

    static const char* StatusName(DependencyStatus status);
};

} // namespace vellora
