#pragma once

namespace vellora {

// The effects of thrown products, "ProjectileEffect_<n>": a trail in flight
// and a burst on landing, each with its colour; 2 and 3 also burn while held
// (sparks and a flame). Their switchboard is a ProductProjectileEffectsHelper.
class ProjectilePrefabs {
public:
    ProjectilePrefabs() = delete;

    static void Register();
};

} // namespace vellora
