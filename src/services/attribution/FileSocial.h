#pragma once
#include <memory>
#include <string>

#include "services/attribution/ISocial.h"

namespace vellora {

class AnalyticsBase;

// The desktop's social service: initialises at once, and the activation and
// app events go to the analytics file as kind "social".
class FileSocial final : public ISocial {
public:
    explicit FileSocial(std::shared_ptr<AnalyticsBase> analytics) : analytics_(std::move(analytics)) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { LogAppEvent("activate_app"); }
    void LogAppEvent(const std::string& name) override;

private:
    std::shared_ptr<AnalyticsBase> analytics_;
    bool initialized_ = false;
};

} // namespace vellora
