#include "ui/TitleBarUI.h"

namespace vellora {

engine::Static<bool> TitleBarUI::DEVAllowChampionView = false;

} // namespace vellora
