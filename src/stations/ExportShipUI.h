#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "presentation/InitialLayerHelper.h"
#include "stations/PileUI.h"

namespace vellora {

// The view of the export ship. So far it keeps whether it was set up and
// whether the other stations could be read then; its cargo pile is placed
// (hidden); sailing comes with the station views.
class ExportShipUI : public engine::Component {
public:
    engine::Ref<PileUI> pile;                    // the cargo
    engine::Ref<InitialLayerHelper> layerHelper; // sorts the ship as one
    bool initialized = false;
    // The cargo's box pictures were taken from the unlocked docks' factories,
    // which happens only once the world's build is complete.
    bool boxSpritesFromFactories = false;

    // Called right after the ship is spawned.
    void Init();
};

} // namespace vellora
