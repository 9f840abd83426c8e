#pragma once
#include "engine/scene/Component.h"
#include "progression/TutorialCatalog.h"

namespace vellora {

// A tutorial highlight on a scene object. Its activation on the progress
// event comes with the tutorial and the progress locks.
class TutorialElementUI : public engine::Component {
public:
    TutorialCatalog::TutorialElementType type = TutorialCatalog::TutorialElementType::None;
};

} // namespace vellora
