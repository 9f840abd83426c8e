#include "ui/TitleBarUI.h"

#include "engine/StaticReset.h"

namespace vellora {

bool TitleBarUI::DEVAllowChampionView = false;

namespace {
[[maybe_unused]] const bool reset = engine::StaticReset::Register([] { TitleBarUI::DEVAllowChampionView = false; });
} // namespace

} // namespace vellora
