#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"

namespace vellora {

// The box window. Only what the progress locks read so far; the window comes
// with the window framework and the boxes, which decide when it is open.
class BoxWindow : public engine::Component, public engine::SingleInstance<BoxWindow> {
public:
    // Open while its object is shown.
    bool IsOpen() const { return gameObject()->activeInHierarchy(); }

protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
