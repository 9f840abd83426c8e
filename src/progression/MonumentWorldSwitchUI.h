#pragma once
#include "engine/scene/Component.h"

namespace vellora {

class MonumentModel;

// One monument tile of a world's row in the islands window. Its portrait,
// stage text and timer come with the monuments.
class MonumentWorldSwitchUI : public engine::Component {
public:
    void Init(const MonumentModel& monument) { this->monument = &monument; }

    const MonumentModel* monument = nullptr;
};

} // namespace vellora
