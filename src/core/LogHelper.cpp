#include "core/LogHelper.h"

#include <string>

#include "engine/Log.h"

namespace vellora {
namespace {
std::string WithTrace(std::string_view message) {
    std::string line(message);
    line += "\n\n";
    line += engine::Log::StackTrace();
    return line;
}
} // namespace

void LogHelper::Log(std::string_view message) { engine::Log::Info(WithTrace(message)); }
void LogHelper::LogWarning(std::string_view message) { engine::Log::Warning(WithTrace(message)); }
void LogHelper::LogError(std::string_view message) { engine::Log::Error(WithTrace(message)); }

} // namespace vellora
