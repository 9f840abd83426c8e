#include "production/CatalogSelfCheck.h"

#include <set>

#include "core/device/PlatformHelper.h"
#include "engine/Static.h"

namespace vellora {
namespace {

// The checks run since the last reset, so each catalog checks itself once.
engine::Static<std::set<void (*)()>> ran;

} // namespace

void CatalogSelfCheck::RunOnce(void (*check)()) {
    if (!ran.insert(check).second) return;
    if (PlatformHelper::IsDesktop()) check();
}

} // namespace vellora
