#include "services/attribution/FileAttribution.h"

#include <cstdio>
#include <fstream>

#include "engine/Fnv1a.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/WallClock.h"
#include "services/analytics/AnalyticsBase.h"

namespace vellora {

namespace {
bool PlausibleId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-')) return false;
    return true;
}
} // namespace

FileAttribution::FileAttribution(std::filesystem::path dataDirectory, std::shared_ptr<AnalyticsBase> analytics)
    : idFile_(std::move(dataDirectory) / IdFileName), analytics_(std::move(analytics)) {}

void FileAttribution::Initialize(const std::string&) {}

void FileAttribution::Start() {
    if (!installId_.empty()) return;
    std::ifstream in(idFile_);
    std::string id;
    std::getline(in, id);
    if (PlausibleId(id)) {
        installId_ = id;
        return;
    }
    // Not the game's random source, whose seeded draws must stay as they are:
    // the device and the moment of the first start make the id.
    const std::string seed =
        engine::Platform::Current().deviceId() + "@" + std::to_string(engine::SystemWallClock().UtcNow().Ticks());
    // Twelve hex digits: short enough for the settings window's Support ID line.
    char text[16];
    std::snprintf(text, sizeof text, "%08x%04x", engine::Fnv1a::Hash32(seed),
                  engine::Fnv1a::Hash32(seed, 0x9747b28cu) & 0xffffu);
    installId_ = text;
    std::ofstream out(idFile_, std::ios::trunc);
    out << installId_ << '\n';
    if (!out) engine::Log::Warning("The attribution id could not be kept in " + idFile_.string());
}

void FileAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    if (!analytics_) return;
    AnalyticsBase::Json event;
    event["kind"] = "attribution";
    event["name"] = name;
    AnalyticsBase::Json values = AnalyticsBase::Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    event["parameters"] = std::move(values);
    analytics_->RecordOther(std::move(event));
}

} // namespace vellora
