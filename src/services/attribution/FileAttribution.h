#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "services/attribution/IAttribution.h"

namespace vellora {

class AnalyticsBase;

// The desktop's attribution: events go to the analytics file as kind
// "attribution". The install id is made once, at the first start, and kept
// in <data dir>/attribution_id.txt.
class FileAttribution final : public IAttribution {
public:
    static constexpr const char* IdFileName = "attribution_id.txt";

    FileAttribution(std::filesystem::path dataDirectory, std::shared_ptr<AnalyticsBase> analytics);

    void Initialize(const std::string& developerKey) override;
    void Start() override;
    std::string InstallId() const override { return installId_; }
    void SendEvent(const std::string& name, const Parameters& parameters) override;

private:
    std::filesystem::path idFile_;
    std::shared_ptr<AnalyticsBase> analytics_;
    std::string installId_;
};

} // namespace vellora
