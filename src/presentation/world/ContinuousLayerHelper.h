#pragma once
#include "presentation/world/InitialLayerHelper.h"

namespace vellora {

// Sorts an object that moves: every frame once its transform has changed
// (the flag is left set, so from its first move on it is sorted every frame).
//
// Its template is built by content/stations/DeliveryPrefabs.cpp.
class ContinuousLayerHelper : public InitialLayerHelper {
protected:
    void Update() override {
        if (transform()->hasChanged) UpdateLayer();
    }
};

} // namespace vellora
