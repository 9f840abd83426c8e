#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SingleInstance.h"

namespace vellora {

// The world builder of the main scene. It builds, once per run, the objects
// every world shares (reward particles, character pool, battle object and
// maps) under its own object, and for every world the registry with the
// world's stations under worldObjectsPanel, in a fixed order: registry and
// background, export ship, export station, factories, docks with their
// delivery slots, carrier buildings with their three legs, monuments and the
// export-order platform. Each station's handler is added to its object when
// the template lacks it, registered, and initialised with its view.
//
// A template the catalogs name but the game lacks is logged by the loader and
// its station is left out; the build goes on with the rest.
//
// The start-up builds a world in one frame (InitGameObjects); the world
// switch calls the steps one by one, 0.15 s apart.
class InitGameObjectManager : public engine::Component, public engine::SingleInstance<InitGameObjectManager> {
public:
    // Raised at the end of every world build; station handlers and views listen.
    static inline engine::Event<> OnGameObjectsInitializedEvent;

    // The parent of the current world's registry object, and with it of every
    // world object. Set in the scene; a child of the builder without one.
    engine::Ref<engine::GameObject> worldObjectsPanel;

    // False from the start of a world build until its end; views created
    // during a build skip what reads the other stations.
    bool initCompleted = false;

    // The objects of the whole run, once.
    void InitPermanentGameObjects();
    // The current world's objects, in one frame: the world's sprites, then
    // every step in order.
    void InitGameObjects();

    // The build steps, each for the current world.
    void InitGameObjectsStart();
    void InitExport();
    void InitFactory();
    void InitDelivery();
    void InitCarriers();
    void InitMonuments();
    void InitExportOrder();
    void InitGameObjectsEnd();

protected:
    // A later copy does not replace the first.
    void Awake() override;

private:
    // The tutorial arrows over borrowed walkers: they belong to the world
    // and go with it, while the walkers go back to the pool.
    std::vector<engine::Ref<engine::GameObject>> carrierArrows_;
};

} // namespace vellora
