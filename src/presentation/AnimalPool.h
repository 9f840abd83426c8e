#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The animal pool; companions are spawned under its object. Its pooling comes
// with the animals.
class AnimalPool : public engine::Component, public engine::SingleInstance<AnimalPool> {
protected:
    void Awake() override { ClaimInstance(); }
};

} // namespace vellora
