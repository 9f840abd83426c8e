#pragma once
#include "engine/scene/Component.h"

namespace vellora {

// The view of the export ship. So far it keeps whether it was set up and
// whether the other stations could be read then; sailing and its cargo pile
// come with the station views.
class ExportShipUI : public engine::Component {
public:
    bool initialized = false;
    // The cargo's box pictures were taken from the unlocked docks' factories,
    // which happens only once the world's build is complete.
    bool boxSpritesFromFactories = false;

    // Called right after the ship is spawned.
    void Init();
};

} // namespace vellora
