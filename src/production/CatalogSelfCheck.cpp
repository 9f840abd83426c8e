#include "production/CatalogSelfCheck.h"

#include <set>

#include "core/device/PlatformHelper.h"
#include "engine/StaticReset.h"

namespace vellora {
namespace {

std::set<void (*)()>& Ran() {
    static std::set<void (*)()> ran;
    return ran;
}
[[maybe_unused]] const bool ranReset = engine::StaticReset::Register([] { Ran().clear(); });

} // namespace

void CatalogSelfCheck::RunOnce(void (*check)()) {
    if (!Ran().insert(check).second) return;
    if (PlatformHelper::IsDesktop()) check();
}

} // namespace vellora
